#include "editor/document/helpers/MessageBoxes.h"

#include "editor/document/helpers/MainFrameWindow.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/win/backend/BackendCalls.h"

int ShowMessageBox(const char* text, const char* caption, win::UINT style) {
  return win::MessageBox(MainFrameWindow(), text, caption, style);
}

int MessageBoxFor(win::HWND owner, const char* text, const char* caption, win::UINT style) {
  return win::MessageBox(owner, text, caption, style);
}

int AlertBeep(int kind) {
  const EditorOptions* options = EditorOptions::Instance();
  if (kind == 0 || (options && !options->makeSound)) return 1;
  bool haveWaveDevice = !options || options->waveOutDevices > 0;
  win::MessageBeep(haveWaveDevice ? win::UINT(kind) : win::MB_ICONASTERISK);
  return 1;
}
