// The line, word, character, blank, tab, backspace, insert-mode and undo commands, and the
// typed-character path with the Enter commands (TypedCharacters.cpp).
#pragma once

#include <span>

#include "editor/commands/table/CommandTable.h"

std::span<const CommandHandlerBinding> EditingCommands();
std::span<const CommandHandlerBinding> EnterCommands();

// Used by other families and by template expansion.
int LineCut(CommandContext& context);
int LineCopy(CommandContext& context);
int CharDelete(CommandContext& context);
int Tab(CommandContext& context);
int TabBack(CommandContext& context);
int Enter(CommandContext& context);

// Wraps the cursor line at the wrap column when the offset after a typed character reached
// it; 1 when the line was wrapped.
int WrapAtMargin(CommandContext& context, int offset, char typed);
// Replaces the keyword before the cursor by its template; 1 when it did.
int ExpandTemplate(CommandContext& context);
// Completes an opening brace before the cursor on Enter; 1 when it did.
int BraceEnter(CommandContext& context);
// Indents the cursor line like the nearest line above that holds text; 1 when indenting
// is on.
int AutoIndent(CommandContext& context);
