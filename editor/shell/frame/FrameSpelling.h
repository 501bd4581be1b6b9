#pragma once
// The frame's spelling: the spelling checker, the frame's side of it (status bar, scrolling,
// the Spelling dialog) and each document pane's list of ignored words, and the commands
// OptionsSpelling, SpellingDocument and SpellingWordCurrent.

#include <map>
#include <memory>

#include "editor/automation/spelling/SpellBinding.h"
#include "editor/automation/spelling/SpellChecker.h"
#include "platform/win/Types.h"

class CommandContext;
class EditPane;
class MainFrame;

class FrameSpelling : public SpellFrame {
 public:
  explicit FrameSpelling(MainFrame& frame);
  ~FrameSpelling() override;

  SpellChecker& Checker() { return *checker_; }
  // The pane as the checker sees it, with its list of ignored words; null for none.
  SpellPane* SeatOf(EditPane* pane);

  MainStatusBar* StatusBar() override;
  void ScrollTextIntoView(int column, int line, int width) override;
  int RunSpellingDialog(int mode) override;

 private:
  class PaneSeat;
  // Seats of panes whose windows are gone go with them.
  void ForgetClosedPanes();

  MainFrame& frame_;
  std::unique_ptr<SpellChecker> checker_;
  std::map<win::HWND, std::unique_ptr<PaneSeat>> seats_;
};

void InstallSpellingCommands();
