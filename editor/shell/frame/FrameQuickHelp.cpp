// The main frame's quick help: the word at the cursor or a keyword typed in, looked up in the
// installed help files' indexes, and the configuration of those files.
#include "editor/commands/context/CommandContext.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/shell/frame/MainFrame.h"
#include "editor/shell/help/QuickConfigDialog.h"
#include "editor/shell/help/QuickHelp.h"
#include "editor/shell/help/QuickHelpDialog.h"
#include "editor/shell/status/ReportStatus.h"

namespace {

constexpr int kNoWord = 4147;
constexpr int kTopicNotFound = 4146;
constexpr int kNoHelpFiles = 4121;
constexpr int kUnknownError = 4133;
constexpr int kMaxWord = 100;

}  // namespace

// The status bar is fetched through a function at each use, so quick help follows the frame when
// one bar takes another's place.
std::unique_ptr<QuickHelp> MainFrame::MakeQuickHelp() {
  return std::make_unique<QuickHelp>(Handle(), [this]() -> MainStatusBar* { return StatusBar(); });
}

// The common end of each successful lookup: it shows the hit that quickHelp_ holds from the last
// search or dialog, and notes the outcome.
int MainFrame::ShowQuickHelpHit() {
  const int shown = quickHelp_ ? quickHelp_->Show(Handle()) : 0;
  NoteHelpUsed(shown);
  return shown;
}

int MainFrame::QuickHelpAtCursor() {
  char word[kMaxWord + 1] = "";
  // The tests run in this order so that the context is never used when null. A missing quick help
  // object is reported as if there were no word.
  if (context_ == nullptr || quickHelp_ == nullptr ||
      context_->WordAtCursor(word, sizeof word) <= 0 || word[0] == '\0') {
    ReportStatus(StatusBar(), TheMessageText().Load(kNoWord), 64);
    return 0;
  }
  switch (quickHelp_->Search(word)) {
    case QuickHelp::kOneHit:
      return ShowQuickHelpHit();
    case QuickHelp::kSeveralHits: {
      QuickHelpDialog dialog(*quickHelp_, false);
      // The dialog lets the user pick among the hits; leaving it without a choice gives 0 and
      // shows nothing.
      return dialog.RunModal() ? ShowQuickHelpHit() : 0;
    }
    case QuickHelp::kNoHit:
      ReportStatus(StatusBar(), TheMessageText().Format(kTopicNotFound, word), 64);
      return 0;
    case QuickHelp::kNoIndexes:
      ReportStatus(StatusBar(), TheMessageText().Load(kNoHelpFiles), 64);
      return 0;
    default:
      ReportStatus(StatusBar(), TheMessageText().Load(kUnknownError), -1);
      return 0;
  }
}

// Opens the same dialog with its second argument true, without a search beforehand.
int MainFrame::ShowQuickHelp() {
  if (quickHelp_ == nullptr) return 0;
  QuickHelpDialog dialog(*quickHelp_, true);
  return dialog.RunModal() ? ShowQuickHelpHit() : 0;
}

int MainFrame::ShowHelpFileSetup() {
  QuickConfigDialog dialog(Handle(), StatusBar());
  dialog.RunModal();
  return 1;
}
