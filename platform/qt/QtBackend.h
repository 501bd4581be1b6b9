// Message boxes, the font, file and print dialogs, beeps and the present key state through Qt.
#pragma once

#include "platform/win/Backend.h"

namespace qt {

class QtBackend : public win::Backend {
 public:
  int MessageBox(win::HWND owner, win::LPCSTR text, win::LPCSTR caption, win::UINT style) override;
  // Qt's own font dialog (it runs offscreen too).
  win::BOOL ChooseFont(win::CHOOSEFONTA& choice) override;
  // Qt's own (not the desktop's) file and print dialogs, run in the program's queue.
  win::BOOL FileDialog(win::FileDialogRequest& request) override;
  win::BOOL PrintDialog(win::PrintDialogRequest& request) override;
  void MessageBeep(win::UINT type) override;
  // On X11 the keyboard's present state (the keymap query); elsewhere the last key events seen.
  win::SHORT GetAsyncKeyState(int virtualKey) override;
};

}  // namespace qt
