// The commands that open the editor's dialogs (find, replace, goto, the option dialogs and
// the editor font): the frame puts them into the command table when it is made.
#pragma once

void InstallDialogCommands();
