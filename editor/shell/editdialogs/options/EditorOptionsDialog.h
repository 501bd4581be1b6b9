// Editor Options: the options of windows, tabs, wrapping, backups, searching, smart editing,
// start-up, keys and file formats, edited in place in the options object. Update checks the
// tab size and writes every field; Cancel changes nothing.
#pragma once

#include <memory>
#include <vector>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"

class DialogFrame;
class EditorOptions;
class MainStatusBar;

class EditorOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 1500;
  static constexpr int kHelpId = 64;
  static constexpr int kUpdate = 91;
  static constexpr int kSearchPathLimit = 121;

  // Runs modally; Result() is 1 after Update.
  EditorOptionsDialog(DialogFrame& frame, EditorOptions& options);
  ~EditorOptionsDialog() override;

 protected:
  virtual void OnBackupClicked();
  virtual void OnWrapClicked();
  void Apply();

 private:
  struct Flag {
    int id;
    int EditorOptions::*option;
    std::unique_ptr<kit::CheckBox> box;
  };

  win::LRESULT OnUpdateClicked(const kit::Event&);
  win::LRESULT OnBackup(const kit::Event&);
  win::LRESULT OnWrap(const kit::Event&);
  void ShowTabSize();

  EditorOptions& options_;
  MainStatusBar* statusBar_;
  kit::RadioButton createMaximized_;
  kit::RadioButton createTiled_;
  kit::RadioButton createMinimized_;
  kit::RadioButton createDefault_;
  kit::CheckBox tabsAsSpaces_;
  kit::Edit tabSize_;
  kit::CheckBox lineWrap_;
  kit::Edit wrapColumn_;
  kit::CheckBox autoBackup_;
  kit::Edit interval_;
  kit::Edit searchPath_;
  kit::RadioButton indentBraces_;
  kit::RadioButton normalBraces_;
  kit::Button update_;
  std::vector<Flag> flags_;
};
