#include "platform/win/cursor/Cursor.h"

#include "platform/win/window/Presenter.h"

namespace win {

namespace {

constexpr std::uintptr_t kCursorBase = 0x400000;
HCURSOR g_cursor = nullptr;

bool IsStockShape(std::uintptr_t id) {
  return (id >= 32512 && id <= 32516) || (id >= 32642 && id <= 32646) || id == 32648;
}

}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  auto id = reinterpret_cast<std::uintptr_t>(name);
  return IsStockShape(id) ? HandleFromValue<HCURSOR>(kCursorBase + id) : nullptr;
}

int CursorShapeId(HCURSOR cursor) {
  std::uintptr_t v = HandleValue(cursor);
  return v > kCursorBase && IsStockShape(v - kCursorBase) ? static_cast<int>(v - kCursorBase) : 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = g_cursor;
  if (cursor != g_cursor) {
    g_cursor = cursor;
    if (Presenter* p = GetPresenter()) p->CursorChanged(cursor);
  }
  return old;
}

HCURSOR GetCursor() { return g_cursor; }

}  // namespace win
