// The key-binding dialog: binds keys (with or without a prefix key) to commands in one keymap,
// which reaches its .BND file only through Update.
#pragma once

#include <memory>
#include <string>

#include "editor/shell/dialogs/HelpDialog.h"
#include "editor/shell/keyboard/KeyCaptureCombo.h"
#include "editor/view/keymaps/KeyBinding.h"
#include "editor/view/keymaps/Keymap.h"
#include "platform/kit/Control.h"
#include "platform/kit/ListBox.h"

class MainStatusBar;

class KeyBindingDialog : public HelpDialog {
 public:
  static constexpr int kResource = 3200;
  static constexpr int kCreatingHelpId = 67;
  static constexpr int kEditingHelpId = 68;

  // Builds and fills the dialog over the named keymap; when creating, asks whether the new
  // keymap starts from the default bindings. RunModal answers 1 after Update.
  KeyBindingDialog(kit::Window* owner, MainStatusBar* statusBar, const std::string& name,
                   bool editing);
  ~KeyBindingDialog() override;

  // The key step: looks up the key list's recorded key with its recorded modifiers; from a
  // captured keystroke the modifier boxes are set first.
  void LookupKey(bool captured);

  Keymap& EditedKeymap() { return *keymap_; }
  bool Changed() const { return changed_; }
  bool KeyDefined() const { return keyDefined_; }
  const KeyBinding& CurrentKey() const { return currentKey_; }

 private:
  void Report(const char* text, int beepKind);
  void ReportError(const char* text);
  void FillLists();
  // The prefix key chosen in the combo; false when none is selected.
  bool PrefixSelection(std::uint16_t& key, std::uint16_t& modifiers);
  int CommandRow(std::uint16_t command);

  win::LRESULT OnPrefixChange(const kit::Event&);
  win::LRESULT OnKeyChoice(const kit::Event&);
  win::LRESULT OnFunctionChoice(const kit::Event&);
  win::LRESULT OnFlagClick(const kit::Event&);
  win::LRESULT OnRemove(const kit::Event&);
  win::LRESULT OnUpdate(const kit::Event&);

  MainStatusBar* statusBar_;
  std::string name_;
  std::unique_ptr<Keymap> keymap_;
  bool changed_ = false;
  bool keyDefined_ = false;
  KeyBinding currentKey_;

  kit::CheckBox allowCua_;
  kit::CheckBox keyPressRemoves_;
  kit::CheckBox cutCopyRemoves_;
  kit::ComboBox prefix_;
  KeyCaptureCombo keys_;
  kit::CheckBox shift_;
  kit::CheckBox control_;
  kit::CheckBox alt_;
  kit::ListBox functions_;
  kit::Button update_;
  kit::Button remove_;
};
