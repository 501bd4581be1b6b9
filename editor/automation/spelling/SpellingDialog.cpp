/*
 * Shows the checker's current unknown word with its suggestions and turns the user's answer into
 * calls on the checker. In document mode an answer skips the word, clears the fields and asks for
 * the next unknown word; in one-word mode it ends the dialog. The checker holds the word and its
 * position, while the dialog tracks whether the replacement comes from the word field or from the
 * list.
 */
#include "editor/automation/spelling/SpellingDialog.h"

#include <string>
#include <vector>

#include "editor/automation/spelling/SpellBinding.h"
#include "editor/automation/spelling/SpellChecker.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/MessageText.h"
#include "editor/shell/status/ReportStatus.h"
#include "platform/win/Gui.h"

namespace {

constexpr int kNoWordSelected = 2949;
constexpr int kWordIsUnknown = 2952;
constexpr int kUseUnknownWord = 2953;

}  // namespace

SpellingDialog::SpellingDialog(kit::Window* owner, SpellChecker& checker, MainStatusBar* statusBar,
                               int mode, std::function<void()> markWord)
    : HelpDialog(owner, kResource, kHelpId, true),
      statusBar_(statusBar),
      checker_(checker),
      mode_(mode),
      markWord_(std::move(markWord)) {
  if (!Handle()) return;
  SetCaption();
  word_.BindChange(this, &SpellingDialog::OnWordChanged);
  suggestions_.BindSelectionChange(this, &SpellingDialog::OnSelection);
  suggestions_.BindDoubleClick(this, &SpellingDialog::OnDoubleClick);
  ShowWord();
}

int SpellingDialog::Run() { return Handle() ? RunModal() : 0; }

void SpellingDialog::SetCaption() {
  const std::string caption = std::string("Spelling: ") + checker_.DictionaryName();
  SetText(caption.c_str());
}

void SpellingDialog::Report(const char* text, int beepKind) {
  ReportStatus(statusBar_, text, beepKind);
}

void SpellingDialog::ShowWord() {
  showing_ = true;
  // Setting the text can raise the same change event as typing; showing_ makes OnWordChanged
  // ignore it.
  word_.SetText(checker_.BadWord());
  showing_ = false;
  edited_ = false;
  word_.Enable();
  std::vector<std::string> list;
  checker_.FillSuggestions(list);
  suggestions_.Clear();
  for (const std::string& suggestion : list) suggestions_.Add(suggestion.c_str());
  // A single suggestion is selected at once, so Change is ready to use. With none or several, the
  // button waits for a selection or an edit.
  if (list.size() == 1) {
    suggestions_.Select(0);
    change_.Enable();
  } else {
    change_.Disable();
  }
  add_.Enable();
  ignore_.Enable();
  suggestions_.Enable();
  word_.SetFocus();
  Report(TheMessageText().Format(kWordIsUnknown, checker_.BadWord()), 0);
}

void SpellingDialog::ClearWord() {
  add_.Disable();
  change_.Disable();
  ignore_.Disable();
  showing_ = true;
  word_.SetText("");
  showing_ = false;
  word_.Disable();
  edited_ = false;
  suggestions_.Clear();
  suggestions_.Disable();
  // The word field has just been disabled, so the focus goes to a control that can still take
  // keys.
  if (win::HWND cancel = win::GetDlgItem(Handle(), win::IDCANCEL)) win::SetFocus(cancel);
}

void SpellingDialog::NextWord() {
  ClearWord();
  // At the end of the check the fields stay cleared and disabled, and the dialog remains open
  // until it is closed.
  if (checker_.FindNextBadWord() == 0) ShowWord();
}

void SpellingDialog::Answered() {
  if (mode_ == SpellFrame::kOneWord) {
    EndDialog(win::IDOK);
    return;
  }
  checker_.SkipWord();
  NextWord();
}

win::LRESULT SpellingDialog::OnWordChanged(const kit::Event&) {
  if (showing_) return 0;
  if (word_.Text() != checker_.BadWord()) {
    edited_ = true;
    change_.Enable();
  }
  return 0;
}

win::LRESULT SpellingDialog::OnSelection(const kit::Event&) {
  if (suggestions_.Selection() < 0) {
    change_.Disable();
    return 0;
  }
  // Picking a suggestion drops the typed text, because Change prefers an edited word to the
  // selected one.
  if (edited_) {
    showing_ = true;
    word_.SetText(checker_.BadWord());
    showing_ = false;
    edited_ = false;
  }
  change_.Enable();
  return 0;
}

win::LRESULT SpellingDialog::OnDoubleClick(const kit::Event&) {
  Change();
  return 0;
}

void SpellingDialog::Change() {
  std::string replacement;
  bool split = false;
  if (!edited_) {
    const int selected = suggestions_.Selection();
    if (selected < 0) {
      Report(TheMessageText().Load(kNoWordSelected), 64);
      return;
    }
    replacement = suggestions_.ItemText(selected);
  } else {
    replacement = word_.Text();
    // Text up to the first blank becomes the replacement. If "infact" is edited to "in fact", "in"
    // replaces the first two letters, a blank follows, and the "fact" already in the document
    // stays.
    if (const std::size_t blank = replacement.find(' '); blank != std::string::npos) {
      replacement.resize(blank);
      split = true;
    }
    if (!checker_.CheckWordAt(replacement.c_str(), static_cast<int>(replacement.size()))) {
      const char* question = TheMessageText().Format(kUseUnknownWord, replacement.c_str());
      if (MessageBoxFor(Handle(), question, "Vexa", win::MB_YESNO) != win::IDYES) return;
      checker_.AddToPaneList(replacement.c_str());
    }
  }
  // ReplaceWord does nothing without a mark, and in this mode the word is not marked until now.
  if (mode_ == SpellFrame::kOneWord && markWord_) markWord_();
  checker_.ReplaceWord(replacement.c_str(), split);
  if (mode_ == SpellFrame::kOneWord) {
    EndDialog(win::IDOK);
    return;
  }
  // ReplaceWord has set the bad length to that of the new word, so the scan goes on right behind
  // it; after a split it checks the rest of the old word next.
  checker_.SkipWord();
  NextWord();
}

int SpellingDialog::OnCommand(int id) {
  switch (id) {
    case 3904:
      Change();
      return 1;
    case 2001:
      checker_.AddToCustom();
      Answered();
      return 1;
    case 3903:
      checker_.IgnoreWord();
      Answered();
      return 1;
    case 3907:
      // The caption names the main dictionary, which the options may have replaced.
      if (checker_.ShowOptions(this)) SetCaption();
      return 1;
    default:
      return HelpDialog::OnCommand(id);
  }
}
