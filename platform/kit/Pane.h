// The pane: a child window with both scroll bars, slots for scroll requests, characters and
// painting, the kit caret shown only while it has the focus, and mouse capture.
#pragma once

#include <memory>

#include "platform/kit/Caret.h"
#include "platform/kit/Window.h"

namespace kit {

class Pane : public Window {
 public:
  // WS_HSCROLL and WS_VSCROLL are added to the style.
  Pane(Window* parent, win::DWORD style, int id = 0);

  // The pane owns its caret; nullptr removes it.
  void SetCaret(std::unique_ptr<Caret> caret);
  Caret* GetCaret() const { return caret_.get(); }
  void CaptureMouse();
  void ReleaseMouse();
  bool HasCapture() const;
  // The class style of every pane (CS_DBLCLKS to get double clicks).
  void SetClassStyle(win::UINT style);

 protected:
  void ClassInfo(win::WNDCLASSA& wc) override;
  // SB_HORZ or SB_VERT, the request (SB_LINEUP ...) and, for thumb requests, the position.
  virtual int OnScroll(int bar, int request, int thumb);
  // WM_CHAR or WM_SYSCHAR with the character and the key data. An unhandled WM_SYSCHAR goes
  // to default processing, so Alt+letter reaches the frame's menu.
  virtual int OnCharacter(win::UINT message, int character, win::LPARAM keyData);
  // Shows or hides the caret with the focus.
  int OnFocus(bool gained, win::HWND other) override;
  bool OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                    win::LRESULT& result) override;

 private:
  std::unique_ptr<Caret> caret_;
};

}  // namespace kit
