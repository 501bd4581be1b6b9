#include "platform/win/input/Mouse.h"

#include "platform/win/input/InputState.h"
#include "platform/win/input/KeyState.h"
#include "platform/win/menu/MenuLoop.h"
#include "platform/win/message/MessageQueue.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/Window.h"

namespace win {

namespace {
HWND g_capture = nullptr;
POINT g_lastPos;
}  // namespace

HWND SetCapture(HWND hwnd) {
  HWND old = GetCapture();
  if (!IsWindow(hwnd)) return old;
  if (hwnd != g_capture) {
    g_capture = hwnd;
    if (old) SendMessageA(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    if (Presenter* p = GetPresenter()) p->CaptureChanged(hwnd);
  }
  return old;
}

BOOL ReleaseCapture() {
  HWND old = g_capture;
  g_capture = nullptr;
  if (old) {
    if (IsWindow(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    if (Presenter* p = GetPresenter()) p->CaptureChanged(nullptr);
  }
  return TRUE;
}

HWND GetCapture() { return IsWindow(g_capture) ? g_capture : nullptr; }

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  if (Presenter* p = GetPresenter())
    *point = p->CursorPos();
  else
    *point = g_lastPos;
  return TRUE;
}

UINT GetDoubleClickTime() { return 500; }

namespace detail {

POINT LastCursorPos() { return g_lastPos; }
void SetLastCursorPos(POINT p) { g_lastPos = p; }

void OnMessageRetrieved(const MSG& msg) {
  ApplyToKeyState(msg);
  NoteMenuKey(msg);
  bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
  if (mouse && !GetCapture() && IsWindow(msg.hwnd))
    SendMessageA(msg.hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(msg.hwnd),
                 MAKELPARAM(HTCLIENT, static_cast<WORD>(msg.message)));
}

}  // namespace detail

}  // namespace win
