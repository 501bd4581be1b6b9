#include "platform/win/backend/BackendCalls.h"

#include "platform/win/commdlg/CommonDialogs.h"

namespace win {

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  return CurrentBackend().MessageBox(owner, text, caption, style);
}

BOOL ChooseFont(CHOOSEFONTA* choice) {
  if (!choice) return FALSE;
  detail::CommonDialogScope dialog(choice->hwndOwner);
  return CurrentBackend().ChooseFont(*choice);
}

BOOL MessageBeep(UINT type) {
  CurrentBackend().MessageBeep(type);
  return TRUE;
}

SHORT GetAsyncKeyState(int virtualKey) { return CurrentBackend().GetAsyncKeyState(virtualKey); }

UINT waveOutGetNumDevs() { return CurrentBackend().WaveOutDeviceCount(); }

}  // namespace win
