#include "platform/win/caret/Caret.h"

#include <optional>

#include "platform/win/window/Presenter.h"
#include "platform/win/window/RectFunctions.h"
#include "platform/win/window/ShowState.h"
#include "platform/win/window/Window.h"

namespace win {

namespace {

std::optional<detail::CaretState>& Caret() {
  static std::optional<detail::CaretState> caret;
  return caret;
}

void Report(HWND hwnd) {
  if (Presenter* p = GetPresenter()) p->CaretChanged(hwnd);
}

bool OwnedBy(HWND hwnd) {
  auto& c = Caret();
  return c && (!hwnd || c->owner == hwnd);
}

}  // namespace

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
  if (!IsWindow(hwnd)) return FALSE;
  DestroyCaret();
  detail::CaretState c;
  c.owner = hwnd;
  c.width = width > 0 ? width : 1;
  c.height = height > 0 ? height : 1;
  c.gray = HandleValue(bitmap) == 1;
  Caret() = c;
  Report(hwnd);
  return TRUE;
}

BOOL DestroyCaret() {
  auto& c = Caret();
  if (!c) return FALSE;
  HWND owner = c->owner;
  c.reset();
  Report(owner);
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  auto& c = Caret();
  if (!c) return FALSE;
  if (c->pos.x == x && c->pos.y == y) return TRUE;
  c->pos = POINT{x, y};
  Report(c->owner);
  return TRUE;
}

BOOL GetCaretPos(POINT* point) {
  auto& c = Caret();
  if (!c || !point) return FALSE;
  *point = c->pos;
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  if (!OwnedBy(hwnd)) return FALSE;
  auto& c = Caret();
  if (c->hideLevel > 0 && --c->hideLevel == 0) Report(c->owner);
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  if (!OwnedBy(hwnd)) return FALSE;
  auto& c = Caret();
  if (c->hideLevel++ == 0) Report(c->owner);
  return TRUE;
}

UINT GetCaretBlinkTime() { return 530; }

namespace detail {

const CaretState* CurrentCaret() {
  auto& c = Caret();
  return c ? &*c : nullptr;
}

bool CaretShown() {
  auto& c = Caret();
  return c && c->hideLevel == 0 && IsWindowVisible(c->owner);
}

void ForgetCaretOf(HWND hwnd) {
  auto& c = Caret();
  if (c && c->owner == hwnd) DestroyCaret();
}

void OffsetCaret(HWND hwnd, int dx, int dy, const RECT& area) {
  auto& c = Caret();
  if (!c || c->owner != hwnd || !PtInRect(&area, c->pos)) return;
  c->pos.x += dx;
  c->pos.y += dy;
  Report(hwnd);
}

}  // namespace detail

}  // namespace win
