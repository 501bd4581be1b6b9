// The Quick Configuration dialog (2000): the help files of a folder on the left, the help
// files quick help searches on the right; Add builds a help file's keyword index in the help
// folder, Remove deletes it.
#pragma once

#include <string>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/ListBox.h"

class MainStatusBar;

class QuickConfigDialog : public HelpDialog {
 public:
  static constexpr int kResource = 2000;
  static constexpr int kHelpId = 79;
  static constexpr int kAdd = 2001;
  static constexpr int kRemove = 2002;
  static constexpr int kFiles = 2003;
  static constexpr int kPath = 2004;
  static constexpr int kSelected = 1902;

  QuickConfigDialog(win::HWND owner, MainStatusBar* statusBar);

  // Builds the index of the help file (a name in the current folder); 1 when it was built,
  // else the reason is shown in a message box.
  int AddHelpFile(const std::string& helpName);
  // Deletes the index of the entry of the selected list; the entry goes in either case.
  void RemoveHelpFile(int index);

 protected:
  int OnCommand(int id) override;

 private:
  win::LRESULT OnFileSelected(const kit::Event&);
  win::LRESULT OnFileDoubleClick(const kit::Event&);
  win::LRESULT OnSelectedChanged(const kit::Event&);
  void ListHelpFiles(const char* pathSpec);
  void ListInstalled();
  void ClearSelections();
  void EnableButton(int id, bool on);
  // The selected name of the left list and whether it is a folder.
  bool SelectedFile(std::string& name);

  MainStatusBar* statusBar_;
  kit::ListBox files_;
  kit::ListBox selected_;
};
