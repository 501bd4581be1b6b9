#include "platform/win/Backend.h"

#include <fstream>
#include <string>

#include "platform/win/backend/NullBackend.h"
#include "platform/win/input/KeyState.h"

namespace win {

BOOL Backend::FileDialog(FileDialogRequest&) { return FALSE; }
BOOL Backend::PrintDialog(PrintDialogRequest&) { return FALSE; }

namespace {
Backend* installed = nullptr;
}

Backend& CurrentBackend() { return installed ? *installed : TheNullBackend(); }

void SetBackend(Backend* backend) { installed = backend; }

UINT Backend::WaveOutDeviceCount() { return CountPlaybackDevices(); }

SHORT Backend::GetAsyncKeyState(int virtualKey) {
  return detail::AsyncKeyDown(virtualKey) ? SHORT(0x8000) : SHORT(0);
}

int DefaultMessageBoxAnswer(UINT style) {
  static const int buttons[][3] = {{IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
                                   {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                   {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
  UINT type = style & MB_TYPEMASK;
  if (type > MB_RETRYCANCEL) type = MB_OK;
  UINT def = (style & MB_DEFMASK) >> 8;
  if (def > 2) def = 0;
  return buttons[type][def];
}

UINT CountPlaybackDevices(const char* pcmListing) {
  // Each line is one PCM device, e.g. "00-00: ALC892 Analog : ALC892 Analog : playback 1 : capture
  // 1".
  std::ifstream in(pcmListing);
  UINT count = 0;
  for (std::string line; std::getline(in, line);)
    if (line.find(": playback ") != std::string::npos) ++count;
  return count;
}

}  // namespace win
