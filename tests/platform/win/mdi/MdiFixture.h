// A frame with an MDI client and document children that use the default MDI procedures.
#pragma once

#include <string>

#include "tests/platform/win/WindowFixture.h"

namespace wintest {

// Tests drive the client by sending it MDI messages through the helpers below, and read the
// results from the windows, the menus and the log. Both window procedures share the base fixture's
// log and handler.
class MdiFixture : public WindowFixture {
 protected:
  // Static because FrameProc, a plain callback, has to pass it to DefFrameProcA. It is still null
  // while the frame is being created.
  static inline win::HWND client = nullptr;
  win::HWND frame = nullptr;
  win::HMENU bar = nullptr, windowMenu = nullptr;

  static win::LRESULT FrameProc(win::HWND hwnd, win::UINT m, win::WPARAM wp, win::LPARAM lp) {
    // Logged before the handler runs, so messages that a test intercepts are recorded too. A
    // handler that returns true replaces the default processing with its own result.
    log.push_back({hwnd, m, wp, lp});
    win::LRESULT result = 0;
    if (handler && handler(hwnd, m, wp, lp, result)) return result;
    return win::DefFrameProcA(hwnd, client, m, wp, lp);
  }
  static win::LRESULT ChildProc(win::HWND hwnd, win::UINT m, win::WPARAM wp, win::LPARAM lp) {
    log.push_back({hwnd, m, wp, lp});
    win::LRESULT result = 0;
    if (handler && handler(hwnd, m, wp, lp, result)) return result;
    // Unlike the frame's default procedure, this one isn't told the client.
    return win::DefMDIChildProcA(hwnd, m, wp, lp);
  }

  void SetUp() override {
    WindowFixture::SetUp();
    for (auto [name, proc] : {std::pair{"MdiFrame", &FrameProc}, std::pair{"MdiDoc", &ChildProc}}) {
      win::WNDCLASSA wc;
      wc.lpfnWndProc = proc;
      wc.lpszClassName = name;
      win::RegisterClassA(&wc);
    }
    // File and Window on the bar; the Window pop-up carries the client's list of children.
    bar = win::CreateMenu();
    win::HMENU file = win::CreatePopupMenu();
    win::AppendMenuA(file, win::MF_STRING, 1001, "&New");
    windowMenu = win::CreatePopupMenu();
    win::AppendMenuA(windowMenu, win::MF_STRING, 1087, "&Cascade");
    win::AppendMenuA(bar, win::MF_POPUP, win::HandleValue(file), "&File");
    win::AppendMenuA(bar, win::MF_POPUP, win::HandleValue(windowMenu), "&Window");
    frame = win::CreateWindowExA(0, "MdiFrame", "Vexa", win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE,
                                 0, 0, 822, 622, nullptr, bar, nullptr, nullptr);
    // The client lists its children in windowMenu and numbers them from 1500, so the first three
    // get 1500, 1501 and 1502. The menu's own commands, 1001 and 1087, stay below that range.
    win::CLIENTCREATESTRUCT ccs{windowMenu, 1500};
    win::RECT c;
    // Measured once the frame exists with its menu, so that the client fills exactly the area left
    // over.
    win::GetClientRect(frame, &c);
    client = win::CreateWindowExA(
        0, "MDICLIENT", "", win::WS_CHILD | win::WS_VISIBLE | win::WS_VSCROLL | win::WS_HSCROLL, 0,
        0, c.right, c.bottom, frame, nullptr, nullptr, &ccs);
    log.clear();
  }
  void TearDown() override {
    // The base goes first, so that messages reaching the frame during teardown still find their
    // client. Clearing it afterwards keeps a stale handle from the next test's frame.
    WindowFixture::TearDown();
    client = nullptr;
  }

  // The message is sent, not posted, so the child exists on return. The default position and size
  // leave the placing to the client.
  static win::HWND NewChild(const char* title, int x = win::CW_USEDEFAULT, int y = 0,
                            int cx = win::CW_USEDEFAULT, int cy = 0) {
    win::MDICREATESTRUCTA cs;
    cs.szClass = "MdiDoc";
    cs.szTitle = title;
    cs.x = x;
    cs.y = y;
    cs.cx = cx;
    cs.cy = cy;
    return reinterpret_cast<win::HWND>(
        win::SendMessageA(client, win::WM_MDICREATE, 0, reinterpret_cast<win::LPARAM>(&cs)));
  }
  static win::HWND Active(bool* maximized = nullptr) {
    // Starts at 0 so that maximized reads false if the client writes nothing to it.
    win::BOOL flag = 0;
    auto hwnd = reinterpret_cast<win::HWND>(
        win::SendMessageA(client, win::WM_MDIGETACTIVE, 0, reinterpret_cast<win::LPARAM>(&flag)));
    if (maximized) *maximized = flag != 0;
    return hwnd;
  }
  // Looks items up by position, counted from 0 with separators included. Text beyond 127
  // characters is cut to fit the buffer.
  static std::string ItemText(win::HMENU menu, int position) {
    char buffer[128];
    win::GetMenuStringA(menu, static_cast<win::UINT>(position), buffer, sizeof buffer,
                        win::MF_BYPOSITION);
    return buffer;
  }
  // The rectangle of a child in the client's coordinates.
  static win::RECT Place(win::HWND child) {
    win::RECT r;
    win::GetWindowRect(child, &r);
    // Both corners are converted separately because ScreenToClient shifts one point at a time.
    win::POINT tl{r.left, r.top}, br{r.right, r.bottom};
    win::ScreenToClient(client, &tl);
    win::ScreenToClient(client, &br);
    return win::RECT{tl.x, tl.y, br.x, br.y};
  }
};

}  // namespace wintest
