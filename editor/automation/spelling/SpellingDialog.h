#pragma once
// The Spelling dialog: the unknown word the checker found, its suggestions, and Change, Add,
// Ignore and Options. For a whole document it steps from one unknown word to the next until
// the checker reports the end; for one word it ends after the first answer.

#include <functional>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"
#include "platform/kit/ListBox.h"

class MainStatusBar;
class SpellChecker;

class SpellingDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3900;
  static constexpr int kHelpId = 84;

  // mode: SpellFrame::kOneWord or kDocument. markWord marks the word at the cursor (one-word
  // mode marks it before it is replaced). Built, shown and run by RunModal.
  SpellingDialog(kit::Window* owner, SpellChecker& checker, MainStatusBar* statusBar, int mode,
                 std::function<void()> markWord);
  int Run();

 protected:
  int OnCommand(int id) override;

 private:
  void SetCaption();
  void ShowWord();
  void ClearWord();
  void NextWord();
  // One answer given: one-word mode ends, document mode goes on behind the word.
  void Answered();
  void Change();
  win::LRESULT OnWordChanged(const kit::Event&);
  win::LRESULT OnSelection(const kit::Event&);
  win::LRESULT OnDoubleClick(const kit::Event&);
  void Report(const char* text, int beepKind);

  MainStatusBar* statusBar_;
  SpellChecker& checker_;
  kit::Button add_{this, 2001};
  kit::Button change_{this, 3904};
  kit::Button ignore_{this, 3903};
  kit::Button options_{this, 3907};
  kit::ListBox suggestions_{this, 3902};
  kit::Edit word_{this, 3901};
  bool edited_ = false;
  bool showing_ = false;  // the word field is being filled by the dialog, not typed
  int mode_;
  std::function<void()> markWord_;
};
