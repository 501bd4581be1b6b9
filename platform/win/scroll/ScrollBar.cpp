#include "platform/win/scroll/ScrollBar.h"

#include <algorithm>

#include "platform/win/message/MessageQueue.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

constexpr int kLimit = 32767;

// A scroll-bar control paints its own bar: it shows a change at its next paint.
void Changed(HWND hwnd, int bar) {
  if (bar == SB_CTL) InvalidateRect(hwnd, nullptr, FALSE);
  if (Presenter* p = GetPresenter()) p->ScrollBarChanged(hwnd, bar);
}

detail::ScrollBarState* Bar(HWND hwnd, int bar) {
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || bar < SB_HORZ || bar > SB_CTL) return nullptr;
  return &w->bars[bar];
}

}  // namespace

BOOL SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL) {
  detail::ScrollBarState* b = Bar(hwnd, bar);
  if (!b) return FALSE;
  min = std::clamp(min, 0, kLimit);
  max = std::clamp(max, min, kLimit);
  b->min = min;
  b->max = max;
  b->pos = std::clamp(b->pos, min, max);
  Changed(hwnd, bar);
  return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
  detail::ScrollBarState* b = Bar(hwnd, bar);
  if (!b) return FALSE;
  if (min) *min = b->min;
  if (max) *max = b->max;
  return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL) {
  detail::ScrollBarState* b = Bar(hwnd, bar);
  if (!b) return 0;
  int old = b->pos;
  b->pos = std::clamp(pos, b->min, b->max);
  if (b->pos != old) Changed(hwnd, bar);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  detail::ScrollBarState* b = Bar(hwnd, bar);
  return b ? b->pos : 0;
}

namespace detail {

void PostScrollRequest(HWND hwnd, int bar, WORD request, int thumb) {
  if (!Find(hwnd) || (bar != SB_HORZ && bar != SB_VERT)) return;
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
  msg.wParam = MAKEWPARAM(request, static_cast<WORD>(std::clamp(thumb, 0, kLimit)));
  msg.lParam = 0;
  PostInput(msg);
}

}  // namespace detail

}  // namespace win
