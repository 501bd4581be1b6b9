// The help topics of the menu commands and of the dialogs' help ids.
#pragma once

#include <cstdint>

// A row of the help-context table: a command id and its topic's context number.
struct HelpContextRow {
  std::uint16_t commandId;
  std::uint32_t context;
};

// The menu commands' table, searched from its first row, and its row count.
const HelpContextRow* CommandHelpContexts();
int CommandHelpContextCount();

// The context of a menu command, 0 for a command without one (the help index answers).
std::uint32_t HelpContextForCommand(int commandId);
// The context of a dialog's help id, 0 for an id without one.
std::uint32_t HelpContextForDialog(int helpId);
