// Window classes: registration, class styles, class icon, cursor and background.
#pragma once

#include <string>

#include "platform/win/Types.h"

namespace win {

struct WNDCLASSA {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  HBRUSH hbrBackground = nullptr;  // a brush, or a system colour index + 1
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};
using WNDCLASS = WNDCLASSA;

// 0 when the name is taken (names match without regard to case) or missing.
ATOM RegisterClassA(const WNDCLASSA* wc);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* wc);
// GCL_STYLE, GCL_HCURSOR, GCL_HICON, GCL_HBRBACKGROUND; a change affects every window of the class.
std::uintptr_t GetClassLongA(HWND hwnd, int index);
std::uintptr_t SetClassLongA(HWND hwnd, int index, LONG_PTR value);
int GetClassNameA(HWND hwnd, LPSTR buffer, int size);

inline constexpr auto& RegisterClass = RegisterClassA;
inline constexpr auto& UnregisterClass = UnregisterClassA;
inline constexpr auto& GetClassInfo = GetClassInfoA;
inline constexpr auto& GetClassLong = GetClassLongA;
inline constexpr auto& SetClassLong = SetClassLongA;
inline constexpr auto& GetClassName = GetClassNameA;

namespace detail {
struct WindowClassRecord {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  int wndExtra = 0;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  ATOM atom = 0;
};
// The class of that name, or nullptr; records live until the class is unregistered.
WindowClassRecord* FindClass(LPCSTR name);
}  // namespace detail

}  // namespace win
