// The help topics of the menu commands and of the dialogs' help ids.
#pragma once

#include <cstdint>

// The context of a menu command, 0 for a command without one (the help index answers).
std::uint32_t HelpContextForCommand(int commandId);
// The context of a dialog's help id, 0 for an id without one.
std::uint32_t HelpContextForDialog(int helpId);
