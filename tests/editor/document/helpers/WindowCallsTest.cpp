#include "editor/document/helpers/WindowCalls.h"

#include <gtest/gtest.h>

#include "platform/win/Gui.h"

namespace {

// A window that keeps the data words a list box would, to see the wrappers reach it.
win::LRESULT FakeListProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                          win::LPARAM lParam) {
  static win::LPARAM data[4];
  if (message == 0x019A) {
    data[wParam & 3] = lParam;
    return 0;
  }
  if (message == 0x0199) return data[wParam & 3];
  return win::DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

TEST(WindowCalls, ReachTheWindowSystem) {
  win::WNDCLASSA listClass;
  listClass.lpfnWndProc = &FakeListProc;
  listClass.lpszClassName = "FakeList";
  win::RegisterClassA(&listClass);
  win::HWND list = win::CreateWindowExA(0, "FakeList", "", win::WS_OVERLAPPED, 0, 0, 50, 50,
                                        nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(win::IsWindow(list));

  EXPECT_EQ(ListSetItemData(list, 2, 77), 0);
  EXPECT_EQ(ListGetItemData(list, 2), 77);
  win::UINT reload = RegisterMessage("VexaFileReload");
  EXPECT_GE(reload, 0xC000u);
  EXPECT_EQ(RegisterMessage("vexafilereload"), reload);
  EXPECT_EQ(SendMessageTo(list, 0x0199, 2, 0), 77);
  EXPECT_TRUE(PostMessageTo(list, reload, 0, 0));

  EXPECT_EQ(CaptureMouse(list), 1);
  EXPECT_EQ(win::GetCapture(), list);
  EXPECT_EQ(ReleaseMouse(), 1);
  EXPECT_EQ(win::GetCapture(), nullptr);
  win::DestroyWindow(list);
  win::detail::ResetQueue();
}
