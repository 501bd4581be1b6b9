#include "editor/commands/view/ViewCommands.h"

#include <array>

#include "editor/commands/context/CommandContext.h"
#include "editor/view/keymaps/CommandIds.h"

int ScreenUpdate(CommandContext& context) {
  context.refresh = true;
  return 1;
}

std::span<const CommandHandlerBinding> ViewCommandHandlers() {
  static const std::array<CommandHandlerBinding, 1> handlers = {
      {{cmd::ScreenUpdate, ScreenUpdate}}};
  return handlers;
}
