// The key list of the key-binding dialog: while it has the focus, a message-filter hook takes
// every keystroke but Tab and the bare modifiers as the key to bind, Enter and Escape included.
#pragma once

#include <cstdint>

#include "platform/kit/ComboBox.h"
#include "platform/win/message/Hook.h"

class KeyBindingDialog;

class KeyCaptureCombo : public kit::ComboBox {
 public:
  // Fills the list with the key names in table order; becomes the program's capture combo.
  KeyCaptureCombo(KeyBindingDialog* dialog, int id);
  ~KeyCaptureCombo() override;
  KeyCaptureCombo(const KeyCaptureCombo&) = delete;
  KeyCaptureCombo& operator=(const KeyCaptureCombo&) = delete;

  // The capture step for one key-down message (wParam and lParam as the message has them).
  void Capture(win::WPARAM wParam, win::LPARAM lParam);
  // The key code of a row of the key-name table, or 0xFFFF for no row.
  static std::uint16_t KeyOfRow(int row);

  std::uint16_t recordedKey = 0xFFFF;
  int recordedAlt = -1;
  int recordedShift = -1;
  int recordedCtrl = -1;

  static KeyCaptureCombo* Active() { return active_; }
  static bool HookInstalled() { return hook_ != nullptr; }

 private:
  win::LRESULT OnFocusGained(const kit::Event&);
  win::LRESULT OnFocusLost(const kit::Event&);
  static win::LRESULT FilterProc(int code, win::WPARAM wParam, win::LPARAM lParam);
  void RemoveHook();

  KeyBindingDialog* dialog_;
  static KeyCaptureCombo* active_;
  static win::HHOOK hook_;
};
