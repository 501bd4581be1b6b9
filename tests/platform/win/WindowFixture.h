// A clean window system per test and a window class that records what it receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/win/Gui.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/window/WindowObject.h"

namespace wintest {

struct Received {
  win::HWND hwnd;
  win::UINT message;
  win::WPARAM wParam;
  win::LPARAM lParam;
};

class WindowFixture : public testing::Test {
 protected:
  static inline std::vector<Received> log;
  // Called before default processing; answer true to take the message with result.
  static inline std::function<bool(win::HWND, win::UINT, win::WPARAM, win::LPARAM, win::LRESULT&)>
      handler;

  static win::LRESULT Proc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                           win::LPARAM lParam) {
    log.push_back({hwnd, message, wParam, lParam});
    win::LRESULT result = 0;
    if (handler && handler(hwnd, message, wParam, lParam, result)) return result;
    return win::DefWindowProcA(hwnd, message, wParam, lParam);
  }

  void SetUp() override {
    Reset();
    for (const char* name : {"Recorder", "DoubleClicker"}) {
      win::WNDCLASSA wc;
      wc.lpfnWndProc = &Proc;
      wc.lpszClassName = name;
      bool dbl = std::string_view(name) == "DoubleClicker";
      wc.hCursor = win::LoadCursorA(nullptr, dbl ? win::IDC_IBEAM : win::IDC_ARROW);
      wc.style = dbl ? win::CS_DBLCLKS : 0;
      wc.cbWndExtra = 8;
      win::RegisterClassA(&wc);
    }
  }

  void TearDown() override { Reset(); }

  static void Reset() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
    win::detail::ResetKeyState();
    win::ReleaseCapture();
    log.clear();
    handler = nullptr;
  }

  static win::HWND Top(win::DWORD style = win::WS_OVERLAPPEDWINDOW | win::WS_VISIBLE,
                       const char* cls = "Recorder") {
    return win::CreateWindowExA(0, cls, "Top", style, 100, 50, 400, 300, nullptr, nullptr, nullptr,
                                nullptr);
  }

  static win::HWND Child(win::HWND parent, int id, win::DWORD style = win::WS_VISIBLE,
                         const char* cls = "Recorder", win::RECT r = {10, 20, 110, 70}) {
    return win::CreateWindowExA(0, cls, "", win::WS_CHILD | style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, parent,
                                win::HandleFromValue<win::HMENU>(static_cast<std::uintptr_t>(id)),
                                nullptr, nullptr);
  }

  // Messages of that kind the log holds for the window.
  static std::vector<Received> Of(win::HWND hwnd, win::UINT message) {
    std::vector<Received> found;
    for (auto& r : log)
      if (r.hwnd == hwnd && r.message == message) found.push_back(r);
    return found;
  }

  // Takes every queued message and dispatches it (as a program's loop does).
  static void Pump() {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      if (msg.message == win::WM_QUIT) break;
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
};

}  // namespace wintest
