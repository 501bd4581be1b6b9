/*
 * Turns keystrokes in the focused key list into a selected row and a look-up by the owning dialog.
 * Gaining the focus installs a message-filter hook and losing it removes the hook. The hook
 * procedure is static and has no object of its own, so it reaches the list through the shared
 * active_ pointer. It passes a key-down to Capture, which records key and modifiers, selects the
 * row and calls LookupKey.
 */
#include "editor/shell/keyboard/KeyCaptureCombo.h"

#include "editor/shell/keyboard/KeyBindingDialog.h"
#include "editor/view/keymaps/KeyNames.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/window/Messages.h"

KeyCaptureCombo* KeyCaptureCombo::active_ = nullptr;
win::HHOOK KeyCaptureCombo::hook_ = nullptr;

namespace {

constexpr int kTabKey = 9;
constexpr int kShiftKey = 16;
constexpr int kCtrlKey = 17;
constexpr int kAltKey = 18;

// Searches from the top, so the first row wins if a key appears twice; -1 means the table has no
// name for the key.
int RowOfKey(std::uint16_t key) {
  for (int row = 0; row < kKeyNameCount; ++row)
    if (KeyNameTable()[row].key == key) return row;
  return -1;
}

// The high bit of GetKeyState says the key is down; the low bit is only the toggle state and is
// masked out.
int IsDown(int virtualKey) { return (win::GetKeyState(virtualKey) & 0x8000) ? 1 : 0; }

}  // namespace

KeyCaptureCombo::KeyCaptureCombo(KeyBindingDialog* dialog, int id)
    : kit::ComboBox(dialog, id), dialog_(dialog) {
  active_ = this;
  for (int row = 0; row < kKeyNameCount; ++row) {
    const int index = Add(KeyNameTable()[row].name);
    SetItemData(index, row);
  }
  BindFocus(true, this, &KeyCaptureCombo::OnFocusGained);
  BindFocus(false, this, &KeyCaptureCombo::OnFocusLost);
}

KeyCaptureCombo::~KeyCaptureCombo() {
  RemoveHook();
  // A combo built later may have taken over active_, so only the current holder clears it.
  if (active_ == this) active_ = nullptr;
}

std::uint16_t KeyCaptureCombo::KeyOfRow(int row) {
  if (row < 0 || row >= kKeyNameCount) return 0xFFFF;
  return KeyNameTable()[row].key;
}

win::LRESULT KeyCaptureCombo::OnFocusGained(const kit::Event&) {
  // A hook already in place is kept, since overwriting its handle would leave it impossible to
  // remove.
  if (hook_ == nullptr)
    hook_ = win::SetWindowsHookExA(win::WH_MSGFILTER, &KeyCaptureCombo::FilterProc, nullptr, 0);
  return 0;
}

win::LRESULT KeyCaptureCombo::OnFocusLost(const kit::Event&) {
  RemoveHook();
  return 0;
}

void KeyCaptureCombo::RemoveHook() {
  if (hook_ == nullptr) return;
  win::UnhookWindowsHookEx(hook_);
  hook_ = nullptr;
}

win::LRESULT KeyCaptureCombo::FilterProc(int code, win::WPARAM wParam, win::LPARAM lParam) {
  const auto* msg = reinterpret_cast<const win::MSG*>(lParam);
  if (code == win::MSGF_DIALOGBOX && msg != nullptr && active_ != nullptr &&
      (msg->message == win::WM_KEYDOWN || msg->message == win::WM_SYSKEYDOWN)) {
    const int key = static_cast<int>(msg->wParam & 0xFF);
    // Tab must still move the focus, and a bare modifier is only the first half of a combination,
    // so these go on to the next hook.
    if (key != kTabKey && key != kAltKey && key != kShiftKey && key != kCtrlKey) {
      active_->Capture(msg->wParam, msg->lParam);
      // A nonzero answer marks the message as handled, so Enter and Escape do not press the
      // dialog's buttons.
      return 1;
    }
  }
  return win::CallNextHookEx(hook_, code, wParam, lParam);
}

void KeyCaptureCombo::Capture(win::WPARAM wParam, win::LPARAM lParam) {
  const auto key = static_cast<std::uint16_t>(wParam & 0xFF);
  // Bit 29 of lParam is set while Alt is held: 0x20000000 shifted right by 29 gives 1.
  const int alt = (static_cast<std::uint32_t>(lParam) >> 29) & 1;
  const int shift = IsDown(kShiftKey);
  const int ctrl = IsDown(kCtrlKey);
  // A held key repeats the same message: the look-up is not repeated.
  if (key == recordedKey && alt == recordedAlt && shift == recordedShift && ctrl == recordedCtrl)
    return;
  recordedKey = key;
  recordedAlt = alt;
  recordedShift = shift;
  recordedCtrl = ctrl;
  const int row = RowOfKey(key);
  // A key without a name is recorded but leaves the selection alone and starts no look-up.
  if (row < 0) return;
  Select(row);
  dialog_->LookupKey(true);
}
