// The families of command handlers that fill the rows of the command table. Each family
// (movement, marking, lines and words, files and windows, search, macros and tools...)
// is a list of {id, handler} in a file named after its menu; list it here when it lands.
#include <array>

#include "editor/commands/editing/EditingCommands.h"
#include "editor/commands/marking/MarkingCommands.h"
#include "editor/commands/movement/MovementCommands.h"
#include "editor/commands/search/SearchCommands.h"
#include "editor/commands/stamps/StampCommands.h"
#include "editor/commands/system/SystemCommands.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/commands/view/ViewCommands.h"

std::span<const std::span<const CommandHandlerBinding>> CommandHandlerFamilies() {
  static const std::array<std::span<const CommandHandlerBinding>, 8> families = {
      MovementCommands(), MarkingCommands(),     EditingCommands(), EnterCommands(),
      SearchCommands(),   ViewCommandHandlers(), StampCommands(),   SystemCommands(),
  };
  return families;
}
