#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/kit/Frame.h"
#include "platform/kit/ModalRun.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class ModalRunTest : public kittest::KitFixture {};

// Runs the queued step when its message arrives.
struct Steps : kit::EventHandler {
  std::vector<std::function<void()>> steps;
  LRESULT On(const kit::Event& e) {
    steps.at(e.wParam)();
    return 1;
  }
};

struct LoopCounter : kit::ModalLoop {
  int runs = 0;
  void RunLoop(kit::Application& app) override {
    ++runs;
    app.Run();
  }
};

TEST_F(ModalRunTest, ARealQuitInsideTwoNestedRunsEndsBothAndThenTheProgram) {
  kit::Frame owner(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Owner");
  kit::Frame outer(owner.Handle(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Outer");
  kit::Frame inner(outer.Handle(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Inner");
  LoopCounter bridge;
  app->SetModalLoop(&bridge);
  kit::ModalRun outerRun, innerRun;
  Steps s;
  owner.Bind(WM_USER, &s, &Steps::On);
  int outerResult = -1, innerResult = -1, depthInside = 0;
  bool ownerEnabledInside = true, outerEnabledInside = true;
  s.steps = {
      [&] {
        PostMessageA(owner.Handle(), WM_USER, 1, 0);
        outerResult = outerRun.Run(outer.Handle(), owner.Handle());
      },
      [&] {
        PostMessageA(owner.Handle(), WM_USER, 2, 0);
        innerResult = innerRun.Run(inner.Handle(), outer.Handle());
      },
      [&] {
        depthInside = app->ModalDepth();
        ownerEnabledInside = IsWindowEnabled(owner.Handle());
        outerEnabledInside = IsWindowEnabled(outer.Handle());
        PostQuitMessage(7);
      },
  };
  PostMessageA(owner.Handle(), WM_USER, 0, 0);
  EXPECT_EQ(app->Run(), 7);
  EXPECT_EQ(app->ExitCode(), 7);
  EXPECT_EQ(bridge.runs, 2);
  EXPECT_EQ(depthInside, 2);
  EXPECT_FALSE(ownerEnabledInside);
  EXPECT_FALSE(outerEnabledInside);
  EXPECT_EQ(innerResult, 0);
  EXPECT_EQ(outerResult, 0);
  EXPECT_FALSE(app->ModalRunning());
  EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
  EXPECT_TRUE(IsWindowEnabled(outer.Handle()));
}

TEST_F(ModalRunTest, TheQuitThatEndsARunNeverEndsTheLoopOutside) {
  kit::Frame owner(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Owner");
  kit::Frame outer(owner.Handle(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Outer");
  kit::Frame inner(outer.Handle(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Inner");
  kit::ModalRun outerRun, innerRun;
  Steps s;
  owner.Bind(WM_USER, &s, &Steps::On);
  std::vector<int> results;
  s.steps = {
      [&] {
        PostMessageA(owner.Handle(), WM_USER, 1, 0);
        results.push_back(outerRun.Run(outer.Handle(), owner.Handle()));
        // Still running the program's loop: a later message is handled.
        PostMessageA(owner.Handle(), WM_USER, 4, 0);
      },
      [&] {
        PostMessageA(owner.Handle(), WM_USER, 2, 0);
        results.push_back(innerRun.Run(inner.Handle(), outer.Handle()));
        PostMessageA(owner.Handle(), WM_USER, 3, 0);
      },
      [&] { innerRun.End(5); },
      [&] { outerRun.End(3); },
      [&] {
        // Ended, and a real quit right after in the same handler: both count.
        PostMessageA(owner.Handle(), WM_USER, 5, 0);
        results.push_back(innerRun.Run(inner.Handle(), owner.Handle()));
      },
      [&] {
        innerRun.End(6);
        PostQuitMessage(9);
      },
  };
  PostMessageA(owner.Handle(), WM_USER, 0, 0);
  EXPECT_EQ(app->Run(), 9);
  EXPECT_EQ(results, (std::vector<int>{5, 3, 6}));

  // A real quit already waiting when a run is ended survives the end.
  s.steps[5] = [&] {
    PostQuitMessage(11);
    innerRun.End(8);
  };
  results.clear();
  PostMessageA(owner.Handle(), WM_USER, 4, 0);
  EXPECT_EQ(app->Run(), 11);
  EXPECT_EQ(results, (std::vector<int>{8}));
}

}  // namespace
