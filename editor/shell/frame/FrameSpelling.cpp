/*
 * Connects the spelling checker to the frame and its document panes. A command finds the frame's
 * FrameSpelling, has CheckedPane pick the pane, and passes the checker that pane's seat from
 * SeatOf. The checker calls back through the SpellFrame functions for the status bar, scrolling
 * and the dialog. Seats are kept by window handle, and those whose windows are gone are cleared
 * out whenever a seat is asked for, so the checker must be told before a seat is destroyed.
 */
#include "editor/shell/frame/FrameSpelling.h"

#include <cstring>
#include <string>

#include "editor/automation/spelling/Dictionary.h"
#include "editor/automation/spelling/SpellingDialog.h"
#include "editor/commands/context/CommandContext.h"
#include "editor/commands/table/CommandTable.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/document/options/EditorOptions.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/view/keymaps/CommandIds.h"
#include "editor/view/pane/EditPane.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNoActiveDocument = 4142;
constexpr int kMaxCurrentWord = 80;

std::string FolderOf(const EditorOptions* options, int bit) {
  const DynString* folder = options ? options->Folder(bit) : nullptr;
  return folder ? folder->Text() : "";
}

}  // namespace

// A document pane for the checker: its document, its document type's tokenizer and the words
// ignored in it, kept as long as the pane's window.
class FrameSpelling::PaneSeat : public SpellPane {
 public:
  // The seat only refers to its pane but owns the ignored words, so ignoring a word in one
  // document does not affect another.
  explicit PaneSeat(EditPane& pane) : pane_(pane), ignored_(nullptr, false, nullptr) {}
  TextDocument* Document() override { return pane_.Document(); }
  SyntaxTokenizer* Tokenizer() override { return pane_.Tokenizer(); }
  Dictionary* WordList() override { return &ignored_; }
  void Refresh() override { pane_.Refresh(ContextPane::kRepaintChangedLines); }

 private:
  EditPane& pane_;
  Dictionary ignored_;
};

FrameSpelling::FrameSpelling(MainFrame& frame) : frame_(frame) {
  const EditorOptions* options = EditorOptions::Instance();
  // The options may be missing; the checker then gets a null settings store and empty folder
  // names.
  checker_ = std::make_unique<SpellChecker>(this, options ? &options->Ini() : nullptr,
                                            FolderOf(options, EditorOptions::kSpellFolder),
                                            FolderOf(options, EditorOptions::kProgramFolder));
}

FrameSpelling::~FrameSpelling() {
  // The checker may still hold a pane seat.
  checker_.reset();
  seats_.clear();
}

void FrameSpelling::ForgetClosedPanes() {
  for (auto it = seats_.begin(); it != seats_.end();) {
    if (win::IsWindow(it->first)) {
      ++it;
      continue;
    }
    // The checker lets go of the seat before erase destroys it, or it could be left with a
    // dangling pointer. Only the handle is tested, because the pane object itself may already be
    // gone.
    checker_->ReleasePane(it->second.get());
    it = seats_.erase(it);
  }
}

SpellPane* FrameSpelling::SeatOf(EditPane* pane) {
  // Clearing out comes first, so a new window that is given an old handle value does not pick up a
  // seat left by a closed one.
  ForgetClosedPanes();
  if (pane == nullptr || pane->Handle() == nullptr) return nullptr;
  // Indexing the map adds an empty entry for a new handle, which the next line fills. Later calls
  // return the same seat, with its ignored words, and the map keeps ownership.
  std::unique_ptr<PaneSeat>& seat = seats_[pane->Handle()];
  if (!seat) seat = std::make_unique<PaneSeat>(*pane);
  return seat.get();
}

MainStatusBar* FrameSpelling::StatusBar() { return frame_.StatusBar(); }

void FrameSpelling::ScrollTextIntoView(int column, int line, int width) {
  if (CommandContext* context = CurrentCommandContext())
    context->ScrollTextIntoView(column, line, width);
}

int FrameSpelling::RunSpellingDialog(int mode) {
  // The dialog is given a way to mark the current word without knowing the command table: the
  // handler is looked up at each call and skipped if there is no context or no handler.
  SpellingDialog dialog(&frame_, *checker_, StatusBar(), mode, [] {
    CommandContext* context = CurrentCommandContext();
    const CommandEntry* row = CommandRow(cmd::MarkWordCurrent);
    if (context && row && row->handler) row->handler(*context);
  });
  // Without a window the dialog could not be made, and 0 tells the checker that nothing was run.
  if (!dialog.Handle()) return 0;
  dialog.Run();
  return 1;
}

namespace {

FrameSpelling* Spelling() {
  MainFrame* frame = MainFrame::Instance();
  return frame ? frame->Spelling() : nullptr;
}

// The pane the spelling commands check; reports "no active document" when there is none.
EditPane* CheckedPane(CommandContext& context) {
  context.CheckPane();
  auto* pane = dynamic_cast<EditPane*>(context.pane);
  if (pane == nullptr) context.Report(TheMessageText().Load(kNoActiveDocument), 64);
  return pane;
}

int OptionsSpelling(CommandContext&) {
  FrameSpelling* spelling = Spelling();
  if (spelling == nullptr) return 0;
  spelling->Checker().ShowOptions(MainFrame::Instance());
  return 1;
}

int SpellingDocument(CommandContext& context) {
  FrameSpelling* spelling = Spelling();
  EditPane* pane = CheckedPane(context);
  // CheckedPane has already reported a missing pane, so returning 0 is enough here.
  if (spelling == nullptr || pane == nullptr || pane->Document() == nullptr) return 0;
  return spelling->Checker().CheckDocument(spelling->SeatOf(pane));
}

int SpellingWordCurrent(CommandContext& context) {
  FrameSpelling* spelling = Spelling();
  EditPane* pane = CheckedPane(context);
  if (spelling == nullptr || pane == nullptr) return 0;
  char word[kMaxCurrentWord + 1] = "";
  // The word under the cursor or the text of a one-line mark; 1 when there is one.
  if (!context.WordAtCursor(word, sizeof word)) return 0;
  return spelling->Checker().CheckCurrentWord(spelling->SeatOf(pane), word,
                                              static_cast<int>(std::strlen(word)));
}

constexpr CommandHandlerBinding kSpellingCommands[] = {
    {cmd::OptionsSpelling, OptionsSpelling},
    {cmd::SpellingDocument, SpellingDocument},
    {cmd::SpellingWordCurrent, SpellingWordCurrent},
};

}  // namespace

void InstallSpellingCommands() {
  // Replaces the handlers of commands by id, so the table's entries for them must exist
  // beforehand.
  for (const CommandHandlerBinding& binding : kSpellingCommands)
    ReplaceCommandHandler(binding.id, binding.handler);
}
