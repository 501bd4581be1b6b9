#include "platform/win/window/WindowClass.h"

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/win/window/Styles.h"
#include "platform/win/window/SystemClasses.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

std::vector<std::unique_ptr<detail::WindowClassRecord>>& Classes() {
  static std::vector<std::unique_ptr<detail::WindowClassRecord>> classes;
  return classes;
}

ATOM g_nextAtom = 0xC000;

std::string NameOf(LPCSTR name) {
  if (!name) return {};
  if (!IS_INTRESOURCE(name)) return name;
  std::string text = "#";
  text += std::to_string(reinterpret_cast<std::uintptr_t>(name));
  return text;
}

}  // namespace

namespace detail {
WindowClassRecord* FindClass(LPCSTR name) {
  RegisterSystemClasses();  // the controls, dialogs and MDI client exist in every program
  std::string wanted = NameOf(name);
  for (auto& c : Classes()) {
    if (strcasecmp(c->name.c_str(), wanted.c_str()) == 0) return c.get();
    if (IS_INTRESOURCE(name) && name && c->atom == reinterpret_cast<std::uintptr_t>(name))
      return c.get();
  }
  return nullptr;
}
}  // namespace detail

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || detail::FindClass(wc->lpszClassName))
    return 0;
  auto record = std::make_unique<detail::WindowClassRecord>();
  record->name = NameOf(wc->lpszClassName);
  record->style = wc->style;
  record->proc = wc->lpfnWndProc;
  record->wndExtra = std::max(0, wc->cbWndExtra);
  record->instance = wc->hInstance;
  record->icon = wc->hIcon;
  record->cursor = wc->hCursor;
  record->background = wc->hbrBackground;
  record->atom = g_nextAtom++;
  ATOM atom = record->atom;
  Classes().push_back(std::move(record));
  return atom;
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE) {
  detail::WindowClassRecord* record = detail::FindClass(className);
  if (!record || detail::WindowTable::Get().AnyOfClass(record)) return FALSE;
  auto& classes = Classes();
  classes.erase(
      std::remove_if(classes.begin(), classes.end(), [&](auto& c) { return c.get() == record; }),
      classes.end());
  return TRUE;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* wc) {
  detail::WindowClassRecord* record = detail::FindClass(className);
  if (!record || !wc) return FALSE;
  wc->style = record->style;
  wc->lpfnWndProc = record->proc;
  wc->cbClsExtra = 0;
  wc->cbWndExtra = record->wndExtra;
  wc->hInstance = record->instance;
  wc->hIcon = record->icon;
  wc->hCursor = record->cursor;
  wc->hbrBackground = record->background;
  wc->lpszMenuName = nullptr;
  wc->lpszClassName = record->name.c_str();
  return TRUE;
}

std::uintptr_t GetClassLongA(HWND hwnd, int index) {
  detail::WindowObject* w = detail::WindowTable::Get().Find(hwnd);
  if (!w) return 0;
  detail::WindowClassRecord* c = w->windowClass;
  switch (index) {
    case GCL_STYLE:
      return c->style;
    case GCL_HCURSOR:
      return HandleValue(c->cursor);
    case GCL_HICON:
      return HandleValue(c->icon);
    case GCL_HBRBACKGROUND:
      return HandleValue(c->background);
    default:
      return 0;
  }
}

std::uintptr_t SetClassLongA(HWND hwnd, int index, LONG_PTR value) {
  detail::WindowObject* w = detail::WindowTable::Get().Find(hwnd);
  if (!w) return 0;
  detail::WindowClassRecord* c = w->windowClass;
  std::uintptr_t old = GetClassLongA(hwnd, index);
  auto v = static_cast<std::uintptr_t>(value);
  switch (index) {
    case GCL_STYLE:
      c->style = static_cast<UINT>(v);
      break;
    case GCL_HCURSOR:
      c->cursor = HandleFromValue<HCURSOR>(v);
      break;
    case GCL_HICON:
      c->icon = HandleFromValue<HICON>(v);
      break;
    case GCL_HBRBACKGROUND:
      c->background = HandleFromValue<HBRUSH>(v);
      break;
    default:
      return 0;
  }
  return old;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int size) {
  detail::WindowObject* w = detail::WindowTable::Get().Find(hwnd);
  if (!w || !buffer || size <= 0) return 0;
  int n = std::min<int>(size - 1, static_cast<int>(w->windowClass->name.size()));
  std::memcpy(buffer, w->windowClass->name.data(), n);
  buffer[n] = '\0';
  return n;
}

}  // namespace win
