// The core's record of one window and the table that owns every live window.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/Types.h"
#include "platform/win/gdi/Canvas.h"
#include "platform/win/window/WindowClass.h"

namespace win::detail {

struct ScrollBarState {
  int min = 0;
  int max = 0;
  int pos = 0;
};

struct WindowObject {
  HWND handle = nullptr;
  WindowClassRecord* windowClass = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;  // WS_VISIBLE, WS_DISABLED, WS_MINIMIZE and WS_MAXIMIZE are the state itself
  DWORD exStyle = 0;
  HWND parent = nullptr;       // children only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // topmost first
  RECT rect;  // children: in the parent's client coordinates; top-level windows: on the screen
  RECT restoreRect;               // the rectangle before a maximise or minimise
  bool restoreMaximized = false;  // minimised from maximised: SW_RESTORE maximises again
  std::string text;
  LONG_PTR id = 0;       // GWL_ID of a child
  HMENU menu = nullptr;  // menu of a top-level window
  LONG_PTR userData = 0;
  std::vector<BYTE> extra;  // the class's window-extra bytes
  HINSTANCE instance = nullptr;
  bool destroying = false;
  bool created = false;  // WM_CREATE answered
  MemoryCanvas image;    // the client area's backing image
  RECT invalid{};        // client coordinates; empty when valid
  bool eraseNeeded = false;
  ScrollBarState bars[3];  // SB_HORZ, SB_VERT, SB_CTL

  bool IsChild() const;
  bool Visible() const;
};

class WindowTable {
 public:
  static WindowTable& Get();
  // nullptr for anything that is not a live window, whatever the value.
  WindowObject* Find(HWND hwnd);
  HWND Add(std::unique_ptr<WindowObject> window);
  void Remove(HWND hwnd);
  bool AnyOfClass(const WindowClassRecord* cls) const;
  // In creation order.
  std::vector<HWND> All() const;
  std::vector<HWND> TopLevels() const;

 private:
  std::map<std::uintptr_t, std::unique_ptr<WindowObject>> windows_;
  std::uintptr_t next_ = 0x10000;
};

inline WindowObject* Find(HWND hwnd) { return WindowTable::Get().Find(hwnd); }

// Border and scroll-bar sizes around the client area.
RECT NonClientInsets(const WindowObject& w);
// The client rectangle in the window's own coordinates (0, 0 at its top-left corner).
RECT ClientAreaInWindow(const WindowObject& w);
// The screen position of a window's client (0, 0).
POINT ClientOriginOnScreen(HWND hwnd);
// The top-level ancestor (the window itself for a top-level window).
HWND RootOf(HWND hwnd);
// hwnd is ancestor itself or one of its descendants.
bool IsWithin(HWND hwnd, HWND ancestor);
// Pixels changed: tell the presenter.
void ReportImageChanged(HWND hwnd);

}  // namespace win::detail
