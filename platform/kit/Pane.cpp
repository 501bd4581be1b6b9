/*
 * Turns scroll and character messages into two virtual slots and ties an optional caret to the
 * keyboard focus. The messages come in through OtherMessage, which the base window calls for those
 * it has no slot for; a slot that answers 0 leaves the message to default processing.
 */
#include "platform/kit/Pane.h"

#include "platform/win/Gui.h"

namespace kit {

Pane::Pane(Window* parent, win::DWORD style, int id) {
  // Starts with zero size, so nothing shows until a layout or Move places it.
  Create(0, "", style | win::WS_CHILD | win::WS_HSCROLL | win::WS_VSCROLL, 0, 0, 0, 0,
         parent ? parent->Handle() : nullptr, id);
}

void Pane::ClassInfo(win::WNDCLASSA& wc) {
  Window::ClassInfo(wc);
  wc.lpszClassName = "kitPane";
  wc.hCursor = win::LoadCursorA(nullptr, win::IDC_IBEAM);
}

void Pane::SetCaret(std::unique_ptr<Caret> caret) { caret_ = std::move(caret); }

void Pane::CaptureMouse() {
  if (Handle()) win::SetCapture(Handle());
}

void Pane::ReleaseMouse() {
  // Gives up only its own capture, so a drag in another window goes on.
  if (HasCapture()) win::ReleaseCapture();
}

bool Pane::HasCapture() const { return Handle() && win::GetCapture() == Handle(); }

void Pane::SetClassStyle(win::UINT style) {
  if (Handle()) win::SetClassLongA(Handle(), win::GCL_STYLE, static_cast<win::LONG_PTR>(style));
}

int Pane::OnScroll(int, int, int) { return 0; }
int Pane::OnCharacter(win::UINT, int, win::LPARAM) { return 0; }

int Pane::OnFocus(bool gained, win::HWND) {
  if (caret_) caret_->OnFocus(gained);
  return 0;
}

bool Pane::OtherMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                        win::LRESULT& result) {
  int answer = 0;
  switch (message) {
    case win::WM_HSCROLL:
    case win::WM_VSCROLL:
      // The thumb position is a signed 16-bit value: a high word of 0xFFFF arrives as -1.
      answer = OnScroll(message == win::WM_HSCROLL ? win::SB_HORZ : win::SB_VERT,
                        win::LOWORD(wParam), static_cast<win::SHORT>(win::HIWORD(wParam)));
      break;
    case win::WM_CHAR:
    case win::WM_SYSCHAR:
      answer = OnCharacter(message, static_cast<int>(wParam & 0xFF), lParam);
      break;
    default:
      return false;
  }
  result = answer;
  return answer != 0;
}

}  // namespace kit
