#include "platform/win/backend/NullBackend.h"

namespace win {

int NullBackend::MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  boxes_.push_back({owner, text ? text : "", caption ? caption : "Error", style});
  if (answers_.empty()) return DefaultMessageBoxAnswer(style);
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void NullBackend::MessageBeep(UINT type) { beeps_.push_back(type); }

void NullBackend::ShowWaitCursor(HWND window, bool on) {
  waitCursorShown_ = on;
  waitWindow_ = on ? window : nullptr;
}

SHORT NullBackend::GetAsyncKeyState(int virtualKey) {
  return keysDown_.count(virtualKey) ? SHORT(0x8000) : SHORT(0);
}

UINT NullBackend::WaveOutDeviceCount() {
  return waveDevices_ ? *waveDevices_ : Backend::WaveOutDeviceCount();
}

void NullBackend::SetKeyDown(int virtualKey, bool down) {
  if (down)
    keysDown_.insert(virtualKey);
  else
    keysDown_.erase(virtualKey);
}

void NullBackend::Clear() {
  answers_.clear();
  boxes_.clear();
  beeps_.clear();
  keysDown_.clear();
  waveDevices_.reset();
  waitCursorShown_ = false;
  waitWindow_ = nullptr;
}

NullBackend& TheNullBackend() {
  static NullBackend backend;
  return backend;
}

}  // namespace win
