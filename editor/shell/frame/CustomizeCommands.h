// The Options menu's keyboard, template and extension commands, which open the dialogs that
// customise keymaps, keyword templates and language profiles.
#pragma once

void InstallCustomizeCommands();
