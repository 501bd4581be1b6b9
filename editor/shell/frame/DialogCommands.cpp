/*
 * Opens the find, replace, goto and option dialogs in answer to commands. The handlers get the
 * frame from MainFrame::Instance and answer 0 without one; those that work on text need a document
 * as well. The find, replace, goto and repeat dialogs are owned by the CommandContext, one slot
 * for each kind, so they outlive the handler. The direction and word variants first prepare the
 * frame's SearchEngine, then call the plain handler.
 */
#include "editor/shell/frame/DialogCommands.h"

#include "editor/automation/macros/MacroCommands.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/document/search/SearchEngine.h"
#include "editor/shell/bars/MainStatusControlBar.h"
#include "editor/shell/editdialogs/find/ReplaceTextDialog.h"
#include "editor/shell/editdialogs/goto/GotoBookmarkDialog.h"
#include "editor/shell/editdialogs/goto/GotoLineDialog.h"
#include "editor/shell/editdialogs/goto/RepeatPlaybackDialog.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"

namespace {

MainFrame* Frame() { return MainFrame::Instance(); }

bool HasDocument(CommandContext& context) {
  // CheckPane goes first, so that context.document is read after the pane has been checked.
  context.CheckPane();
  return context.document != nullptr && Frame() != nullptr;
}

// The find text becomes the word at the cursor or the one-line mark, when there is one.
void TakeWordAtCursor(CommandContext& context) {
  char word[SearchEngine::kMaxText + 1] = "";
  SearchEngine* engine = Frame() ? Frame()->Searcher() : nullptr;
  // When WordAtCursor yields nothing, the engine keeps its earlier find text. The extra byte in
  // word is for the terminating null.
  if (engine && context.WordAtCursor(word, sizeof word) > 0) engine->SetFindText(word, 0);
}

void SetDirection(int forward) {
  if (SearchEngine* engine = Frame() ? Frame()->Searcher() : nullptr) engine->forward = forward;
}

int SearchDialog(CommandContext& context) {
  if (!HasDocument(context)) return 0;
  // At most one Find dialog: an open one goes first.
  context.searchDialog.reset();
  context.searchDialog = std::make_unique<FindTextDialog>(*Frame());
  context.refresh = false;
  return 1;
}

int ReplaceDialog(CommandContext& context) {
  if (!HasDocument(context) || context.RefuseReadOnly(*context.document)) return 0;
  // Assignment alone would build the new dialog while the old one still existed; the reset
  // destroys the old one first.
  context.replaceDialog.reset();
  context.replaceDialog = std::make_unique<ReplaceTextDialog>(*Frame());
  context.refresh = false;
  return 1;
}

// Each direction becomes a plain function that the handler table can point to:
// SearchInDirection<0> sets forward to 0, then opens the dialog.
template <int forward>
int SearchInDirection(CommandContext& context) {
  SetDirection(forward);
  return SearchDialog(context);
}

template <int forward>
int ReplaceInDirection(CommandContext& context) {
  context.CheckPane();
  // ReplaceDialog makes this test too, but only after the direction is set. Refusing here leaves
  // engine->forward as it was.
  if (context.document != nullptr && context.RefuseReadOnly(*context.document)) return 0;
  SetDirection(forward);
  return ReplaceDialog(context);
}

int SearchWordCurrent(CommandContext& context) {
  if (!HasDocument(context)) return 0;
  TakeWordAtCursor(context);
  return SearchDialog(context);
}

int ReplaceWordCurrent(CommandContext& context) {
  // Tested before TakeWordAtCursor, so a refused replace does not overwrite the find text.
  if (!HasDocument(context) || context.RefuseReadOnly(*context.document)) return 0;
  TakeWordAtCursor(context);
  return ReplaceDialog(context);
}

int LineGoto(CommandContext& context) {
  if (!HasDocument(context)) return 0;
  context.lineGotoDialog.reset();
  context.lineGotoDialog = std::make_unique<GotoLineDialog>(*Frame());
  return 1;
}

int BookMarkGoto(CommandContext& context) {
  if (!HasDocument(context)) return 0;
  context.bookmarkGotoDialog.reset();
  context.bookmarkGotoDialog = std::make_unique<GotoBookmarkDialog>(*Frame());
  context.refresh = false;
  return 1;
}

// The count MacroRepeat plays the keyboard macro with; false when cancelled.
bool AskRepeatCount(CommandContext& context, int& count) {
  if (Frame() == nullptr) return false;
  context.macroRepeatDialog.reset();
  auto dialog = std::make_unique<RepeatPlaybackDialog>(*Frame());
  // Read before the move below, which leaves dialog null.
  const bool played = dialog->Played();
  context.macroRepeatDialog = std::move(dialog);
  // The count is written even when the result is false, so the return value must be looked at
  // first.
  count = RepeatPlaybackDialog::RepeatCount();
  return played;
}

int OptionsEditor(CommandContext&) {
  MainFrame* frame = Frame();
  if (frame == nullptr) return 0;
  // The indicator is set only when ShowEditorOptions answers nonzero, from the lineWrap value held
  // after the dialog.
  if (frame->ShowEditorOptions() && frame->Bar())
    frame->Bar()->SetWrapIndicator(frame->Options()->lineWrap, 0);
  return 1;
}

int OptionsColors(CommandContext&) { return Frame() ? Frame()->ShowColorOptions() : 0; }
int OptionsFilters(CommandContext&) { return Frame() ? Frame()->ShowFilterOptions() : 0; }
int OptionsFont(CommandContext&) { return Frame() ? Frame()->ChangeEditorFont() : 0; }

constexpr CommandHandlerBinding kDialogCommands[] = {
    {cmd::SearchDialog, SearchDialog},
    {cmd::ReplaceDialog, ReplaceDialog},
    {cmd::SearchForward, SearchInDirection<1>},
    {cmd::SearchReverse, SearchInDirection<0>},
    {cmd::ReplaceForward, ReplaceInDirection<1>},
    {cmd::ReplaceReverse, ReplaceInDirection<0>},
    {cmd::SearchWordCurrent, SearchWordCurrent},
    {cmd::ReplaceWordCurrent, ReplaceWordCurrent},
    {cmd::LineGoto, LineGoto},
    {cmd::BookMarkGoto, BookMarkGoto},
    {cmd::OptionsEditor, OptionsEditor},
    {cmd::OptionsColors, OptionsColors},
    {cmd::OptionsFilters, OptionsFilters},
    {cmd::OptionsFont, OptionsFont},
};

}  // namespace

void InstallDialogCommands() {
  for (const CommandHandlerBinding& binding : kDialogCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
  // The repeat count has no entry in the table: the macro commands get AskRepeatCount as a
  // callback.
  SetRepeatCountDialog(AskRepeatCount);
}
