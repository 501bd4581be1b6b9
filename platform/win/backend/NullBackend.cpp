#include "platform/win/backend/NullBackend.h"

namespace win {

int NullBackend::MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  boxes_.push_back({owner, text ? text : "", caption ? caption : "Error", style});
  if (answers_.empty()) return DefaultMessageBoxAnswer(style);
  int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

BOOL NullBackend::ChooseFont(CHOOSEFONTA& choice) {
  fontDialogs_.push_back(choice);
  if (fontChoices_.empty()) return FALSE;
  if (choice.lpLogFont) *choice.lpLogFont = fontChoices_.front().first;
  choice.iPointSize = fontChoices_.front().second;
  fontChoices_.pop_front();
  return TRUE;
}

void NullBackend::MessageBeep(UINT type) { beeps_.push_back(type); }

SHORT NullBackend::GetAsyncKeyState(int virtualKey) {
  return keysDown_.count(virtualKey) ? SHORT(0x8000) : Backend::GetAsyncKeyState(virtualKey);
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
  fontChoices_.clear();
  fontDialogs_.clear();
  beeps_.clear();
  keysDown_.clear();
  waveDevices_.reset();
}

NullBackend& TheNullBackend() {
  static NullBackend backend;
  return backend;
}

}  // namespace win
