#include <gtest/gtest.h>

#include "editor/document/helpers/MainFrameWindow.h"
#include "editor/document/helpers/MessageBoxes.h"
#include "editor/document/helpers/WaitCursor.h"
#include "editor/document/options/EditorOptions.h"
#include "platform/win/Gui.h"
#include "tests/editor/document/helpers/HelpersFixture.h"

using BeepsBoxesCursor = HelpersFixture;

namespace {
win::HWND FakeFrame() { return reinterpret_cast<win::HWND>(std::uintptr_t(0x1234)); }
}  // namespace

TEST_F(BeepsBoxesCursor, AlertBeepFollowsSoundOptionAndDevices) {
  struct Case {
    int makeSound;
    unsigned devices;
    int kind;
    std::vector<win::UINT> beeps;
  } cases[] = {
      {1, 1, 16, {16}}, {1, 1, 48, {48}}, {1, 1, 32, {32}}, {1, 1, 0, {}},
      {0, 1, 16, {}},   {1, 0, 16, {64}}, {1, 0, 48, {64}},
  };
  for (const Case& c : cases) {
    win::TheNullBackend().Clear();
    win::TheNullBackend().SetWaveOutDeviceCount(c.devices);
    EditorOptions options(ProgramIn("prog"));
    options.makeSound = c.makeSound;
    EXPECT_EQ(AlertBeep(c.kind), 1);
    EXPECT_EQ(win::TheNullBackend().Beeps(), c.beeps)
        << c.makeSound << " " << c.devices << " " << c.kind;
  }
}

TEST_F(BeepsBoxesCursor, MessageBoxesBelongToTheMainFrame) {
  win::TheNullBackend().QueueAnswer(win::IDNO);
  EXPECT_EQ(ShowMessageBox("before the frame", "Vexa", win::MB_YESNO), win::IDNO);
  SetMainFrameWindow(FakeFrame());
  EXPECT_EQ(ShowMessageBox("with the frame", "Vexa Error", win::MB_OK | win::MB_ICONHAND),
            win::IDOK);
  EXPECT_EQ(MessageBoxFor(nullptr, "explicit", "Vexa", win::MB_OK), win::IDOK);
  SetMainFrameWindow(nullptr);
  const auto& boxes = win::TheNullBackend().Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(boxes[1].owner, FakeFrame());
  EXPECT_EQ(boxes[1].caption, "Vexa Error");
  EXPECT_EQ(boxes[2].owner, nullptr);
}

TEST_F(BeepsBoxesCursor, WaitCursorNestsAndNeverGoesBelowZero) {
  using win::GetCapture;
  auto shape = [] { return win::CursorShapeId(win::GetCursor()); };
  win::WNDCLASSA frameClass;
  frameClass.lpfnWndProc = &win::DefWindowProcA;
  frameClass.lpszClassName = "WaitFrame";
  win::RegisterClassA(&frameClass);
  win::HWND frame = win::CreateWindowExA(0, "WaitFrame", "Vexa", win::WS_OVERLAPPEDWINDOW, 0, 0,
                                         300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(win::IsWindow(frame));
  win::SetCursor(win::LoadCursor(nullptr, win::IDC_IBEAM));

  BeginWaitCursor();  // no frame yet: nothing shown, nothing counted
  EXPECT_EQ(WaitCursorDepth(), 0);
  EXPECT_EQ(GetCapture(), nullptr);

  SetMainFrameWindow(frame);
  BeginWaitCursor();
  BeginWaitCursor();
  EXPECT_EQ(GetCapture(), frame);
  EXPECT_EQ(shape(), 32514);  // IDC_WAIT
  EndWaitCursor();
  EXPECT_EQ(GetCapture(), frame);  // one level still open
  EXPECT_EQ(shape(), 32514);
  EndWaitCursor();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(shape(), 32513);  // the frame's own cursor is back
  EndWaitCursor();            // unmatched
  EXPECT_EQ(WaitCursorDepth(), 0);
  BeginWaitCursor();
  EXPECT_EQ(shape(), 32514);
  EndWaitCursor();
  EXPECT_EQ(shape(), 32513);
  SetMainFrameWindow(nullptr);
  win::DestroyWindow(frame);
}
