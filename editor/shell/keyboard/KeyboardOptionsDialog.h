// The Keyboard Options dialog: picks the current keymap among the built-in one and the .BND
// files of the qConfig folder; creates, edits, deletes, imports and exports keymaps.
#pragma once

#include <string>

#include "editor/shell/dialogs/HelpDialog.h"
#include "platform/kit/Control.h"
#include "platform/kit/Edit.h"
#include "platform/kit/ListBox.h"

class CommandContext;
class MainStatusBar;

class KeyboardOptionsDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3100;
  static constexpr int kHelpId = 66;
  static constexpr int kNameLimit = 8;

  // Builds and fills the dialog; RunModal answers 1 when OK made a keymap current.
  KeyboardOptionsDialog(kit::Window* owner, MainStatusBar* statusBar, CommandContext* context);
  ~KeyboardOptionsDialog() override;

  // Empties the list and fills it again from the qConfig folder.
  void Refresh();
  // A name the keymap file can be made from: not empty, no blank, no folder separator, no dot.
  static bool IsKeymapBaseName(const std::string& name);

 protected:
  // Runs the key-binding dialog; its result (1 after Update).
  virtual int RunBindingDialog(const std::string& name, bool editing);

 private:
  void Report(const char* text, int beepKind);
  void ReportError(const char* text);
  void UpdateButtons();
  void ShowCurrent();
  std::string SelectedName();
  // The typed name when it may name a keymap file; otherwise reports 3002 and answers false.
  bool TypedBaseName(std::string& name);

  win::LRESULT OnNameChange(const kit::Event&);
  win::LRESULT OnListChange(const kit::Event&);
  win::LRESULT OnNew(const kit::Event&);
  win::LRESULT OnEdit(const kit::Event&);
  win::LRESULT OnDelete(const kit::Event&);
  win::LRESULT OnImport(const kit::Event&);
  win::LRESULT OnExport(const kit::Event&);
  win::LRESULT OnOkButton(const kit::Event&);

  MainStatusBar* statusBar_;
  CommandContext* context_;
  kit::Edit name_;
  kit::StaticText current_;
  kit::ListBox keymaps_;
  kit::Button new_;
  kit::Button edit_;
  kit::Button delete_;
  kit::Button import_;
  kit::Button export_;
  kit::Button ok_;
};
