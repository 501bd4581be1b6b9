#include <gtest/gtest.h>

#include <vector>

#include "platform/kit/Frame.h"
#include "platform/kit/Pane.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class WindowTest : public kittest::KitFixture {};

struct Counted : kit::Frame {
  static inline int alive = 0;
  int refuse = 0;
  bool destroyInClose = false;
  Counted() : kit::Frame(nullptr, WS_OVERLAPPEDWINDOW, "Counted") { ++alive; }
  ~Counted() override { --alive; }
  int OnClose() override {
    if (destroyInClose) {
      Destroy();  // the object must outlive this slot
      refuse = 5;
      return 1;
    }
    return refuse;
  }
};

TEST_F(WindowTest, DeleteWithWindowFreesTheObjectOnceAndLeavesOnlyTheHandle) {
  auto* frame = new Counted;
  frame->SetDeleteWithWindow(true);
  HWND kept = frame->Handle();
  EXPECT_EQ(kit::Window::FromHandle(kept), frame);

  frame->refuse = 1;  // a non-zero close refuses
  SendMessageA(kept, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(kept));
  EXPECT_EQ(Counted::alive, 1);

  // Destroyed inside its own close slot: deleted when the slot has returned, not before.
  frame->destroyInClose = true;
  SendMessageA(kept, WM_CLOSE, 0, 0);
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_FALSE(IsWindow(kept));
  EXPECT_EQ(kit::Window::FromHandle(kept), nullptr);
  EXPECT_EQ(SendMessageA(kept, WM_CLOSE, 0, 0), 0);  // the stale handle reaches nothing

  // Without the flag the object outlives its window and forgets the handle.
  Counted plain;
  HWND h = plain.Handle();
  DestroyWindow(h);
  EXPECT_EQ(plain.Handle(), nullptr);
  EXPECT_EQ(Counted::alive, 1);
  // Deleting the object destroys a window that still exists.
  {
    Counted scoped;
    h = scoped.Handle();
  }
  EXPECT_FALSE(IsWindow(h));
}

// Child windows deleted with their parent's destruction.
struct Child : kit::Pane {
  static inline int alive = 0;
  explicit Child(kit::Window* p) : kit::Pane(p, WS_VISIBLE) { ++alive; }
  ~Child() override { --alive; }
};

TEST_F(WindowTest, ChildrenMarkedForDeletionGoWithTheirParent) {
  auto* frame = new Counted;
  frame->SetDeleteWithWindow(true);
  for (int i = 0; i < 3; ++i) (new Child(frame))->SetDeleteWithWindow(true);
  EXPECT_EQ(Child::alive, 3);
  DestroyWindow(frame->Handle());
  EXPECT_EQ(Child::alive, 0);
  EXPECT_EQ(Counted::alive, 0);
}

struct Clicks : kit::Pane {
  std::vector<std::string> seen;
  explicit Clicks(kit::Window* p) : kit::Pane(p, WS_VISIBLE) {}
  int OnButtonDown(kit::MouseButton b, WPARAM, int x, int) override {
    seen.push_back(std::string(b == kit::MouseButton::Left ? "L" : "R") + "down" +
                   std::to_string(x));
    return 1;
  }
  int OnButtonUp(kit::MouseButton b, WPARAM, int, int) override {
    seen.push_back(b == kit::MouseButton::Left ? "Lup" : "Rup");
    return 1;
  }
  int OnDoubleClick(kit::MouseButton b, WPARAM, int, int) override {
    seen.push_back(b == kit::MouseButton::Left ? "Ldbl" : "Rdbl");
    return 1;
  }
};

TEST_F(WindowTest, ADoubleClickIsDeliveredOnceAndButtonsAreToldApart) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  Clicks pane(&frame);
  pane.Move(0, 0, 200, 100);
  // The pane asks for double clicks after it was made.
  pane.SetClassStyle(CS_DBLCLKS);
  POINT at{10, 10};
  ClientToScreen(pane.Handle(), &at);
  input::PostMouse(WM_LBUTTONDOWN, pane.Handle(), at);
  input::PostMouse(WM_LBUTTONUP, pane.Handle(), at);
  input::PostMouse(WM_LBUTTONDOWN, pane.Handle(), at, true);
  input::PostMouse(WM_LBUTTONUP, pane.Handle(), at);
  input::PostMouse(WM_RBUTTONDOWN, pane.Handle(), at);
  input::PostMouse(WM_RBUTTONDOWN, pane.Handle(), at, true);
  Pump();
  EXPECT_EQ(pane.seen,
            (std::vector<std::string>{"Ldown10", "Lup", "Ldbl", "Lup", "Rdown10", "Rdbl"}));
}

}  // namespace
