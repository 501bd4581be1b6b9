// A clean window system per test, an application object and the loop a program runs.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/kit/Application.h"
#include "platform/win/Gui.h"
#include "platform/win/input/InputEvents.h"
#include "platform/win/window/WindowObject.h"

namespace kittest {

class KitFixture : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    app = std::make_unique<kit::Application>(nullptr, nullptr, "one.c two.c", win::SW_SHOWNORMAL);
  }
  void TearDown() override {
    Reset();
    app.reset();
  }
  static void Reset() {
    for (win::HWND top : win::detail::WindowTable::Get().TopLevels()) win::DestroyWindow(top);
    win::detail::ResetQueue();
    win::ReleaseCapture();
  }
  // A key pressed and released as the window system posts it, with the character it typed.
  static void Key(int vk, int typed = -1) {
    win::input::KeyEvent down{vk, true};
    down.typed = typed;
    win::input::PostKey(down);
    win::input::PostKey(win::input::KeyEvent{vk, false});
  }
  static void Type(const char* text) {
    for (const char* p = text; *p; ++p) Key(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p, *p);
  }
  static void AltLetter(int letter) {
    win::input::PostKey(win::input::KeyEvent{win::VK_MENU, true});
    Key(letter, letter - 'A' + 'a');
    win::input::PostKey(win::input::KeyEvent{win::VK_MENU, false});
  }
  // Takes and dispatches what is queued, as the program's loop does, stopping at WM_QUIT.
  static void Pump() {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      if (msg.message == win::WM_QUIT) break;
      win::TranslateMessage(&msg);
      win::DispatchMessageA(&msg);
    }
  }
  // One step of the program's loop with idle handlers: a message, or an idle pass when the
  // queue is empty. Answers false at WM_QUIT.
  bool Step() {
    win::MSG msg;
    if (app->HasIdleHandlers() && !win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_NOREMOVE)) {
      app->RunIdle();
      return true;
    }
    if (!win::GetMessageA(&msg, nullptr, 0, 0)) return false;
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
    return true;
  }

  std::unique_ptr<kit::Application> app;
};

}  // namespace kittest
