/*
 * Exercises the application's idle handlers and the kit's timers while messages are being pumped.
 * Handlers remove other handlers, delete their own timer, pump messages from inside a call or keep
 * posting to themselves, and counters or a shared log show what ran. The timer tests run a message
 * loop until enough ticks have come, with a limit of two seconds checked between messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/kit/Frame.h"
#include "platform/kit/Pane.h"
#include "platform/kit/Timer.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class IdleTimerTest : public kittest::KitFixture {};

struct Worker : kit::EventHandler {
  std::vector<std::string>* log;
  explicit Worker(std::vector<std::string>* l) : log(l) {}
  void Wait() { log->push_back("wait"); }
  void AutoSave() { log->push_back("autosave"); }
  void Document() { log->push_back("document"); }
};

TEST_F(IdleTimerTest, IdleHandlersRunNewestFirstAndARemovalDuringThePassIsSkipped) {
  std::vector<std::string> log;
  Worker w(&log);
  EXPECT_FALSE(app->HasIdleHandlers());
  app->AddIdleHandler(&w, &Worker::Wait);
  app->AddIdleHandler(&w, &Worker::AutoSave);
  app->AddIdleHandler(&w, &Worker::Document);
  app->RunIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"document", "autosave", "wait"}));

  struct Remover : kit::EventHandler {
    kit::Application* app;
    Worker* w;
    void Run() { app->RemoveIdleHandler(w, &Worker::Wait); }
  } remover;
  remover.app = app.get();
  remover.w = &w;
  // Added last, so it runs first in the next pass, before the handler it removes has had its turn.
  app->AddIdleHandler(&remover, &Remover::Run);
  log.clear();
  app->RunIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"document", "autosave"}));
  EXPECT_EQ(app->CommandLine(), "one.c two.c");
  EXPECT_EQ(app->ShowCommand(), SW_SHOWNORMAL);
  EXPECT_EQ(kit::Application::Current(), app.get());
}

// A handler that deletes its own timer, pumps messages and makes a new timer.
struct Poller : kit::EventHandler {
  std::unique_ptr<kit::Timer> timer;
  std::unique_ptr<kit::Timer> next;
  int ticks = 0;
  int nextTicks = 0;
  // Destroys the timer whose call is still running, then starts another and empties the queue, so
  // a tick left over from the old timer would show up as a second count in ticks.
  void OnTimer() {
    ++ticks;
    timer.reset();
    next = std::make_unique<kit::Timer>(this, &Poller::OnNext, 1);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  void OnNext() { ++nextTicks; }
};

TEST_F(IdleTimerTest, ATimerDeletedInItsOwnHandlerNeverCallsAgain) {
  Poller p;
  p.timer = std::make_unique<kit::Timer>(&p, &Poller::OnTimer, 1);
  DWORD start = GetTickCount();
  while (p.nextTicks < 3 && GetTickCount() - start < 2000) {
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
  }
  EXPECT_EQ(p.ticks, 1);
  EXPECT_GE(p.nextTicks, 3);
  // Only the timer in next is left; the deleted one no longer counts.
  EXPECT_EQ(kit::Timer::Count(), 1);
  p.next.reset();
  EXPECT_EQ(kit::Timer::Count(), 0);
}

// A handler that pumps while its timer keeps running is not entered again.
TEST_F(IdleTimerTest, AHandlerThatPumpsIsNotReentered) {
  struct Slow : kit::EventHandler {
    std::unique_ptr<kit::Timer> timer;
    int depth = 0, deepest = 0, calls = 0;
    void OnTimer() {
      ++calls;
      // Depth is raised before it is compared and lowered on the way out, so a nested call would
      // make deepest 2.
      deepest = std::max(deepest, ++depth);
      DWORD start = GetTickCount();
      // Pumping for 20 ms with a 2 ms timer gives the timer many chances to enter the handler
      // again.
      while (GetTickCount() - start < 20) {
        MSG msg;
        if (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
      }
      --depth;
    }
  } slow;
  slow.timer = std::make_unique<kit::Timer>(&slow, &Slow::OnTimer, 2);
  DWORD start = GetTickCount();
  while (slow.calls < 3 && GetTickCount() - start < 2000) {
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
  }
  EXPECT_GE(slow.calls, 3);
  EXPECT_EQ(slow.deepest, 1);
}

// Drag scrolling: each step posts the next. Posted for the idle pass, it leaves paints,
// timers and idle handlers their turn.
struct DragPane : kit::Pane {
  // Registering the same name gives the same message number, so the number posted here reaches the
  // handler bound by name below.
  UINT autoScroll = RegisterWindowMessageA("VexaAutoScroll");
  int steps = 0, paints = 0;
  explicit DragPane(kit::Window* p) : kit::Pane(p, WS_VISIBLE) {
    BindRegistered("VexaAutoScroll", this, &DragPane::OnAutoScroll);
  }
  // Marks the pane for painting and posts the next step for the idle pass. An ordinary post would
  // keep the queue filled, and paint and timer messages come only when no posted message is
  // waiting.
  LRESULT OnAutoScroll(const kit::Event&) {
    ++steps;
    Invalidate(false);
    kit::Application::Current()->PostWhenIdle(Handle(), autoScroll, 0, 0);
    return 1;
  }
  int OnPaint(kit::DisplayContext&) override {
    ++paints;
    return 1;
  }
};

TEST_F(IdleTimerTest, ASelfPostingDragStepStarvesNeitherTimersNorIdleNorPaints) {
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, "Frame");
  DragPane pane(&frame);
  pane.Move(0, 0, 100, 100);
  Pump();
  std::vector<std::string> log;
  Worker idle(&log);
  app->AddIdleHandler(&idle, &Worker::Document);
  struct Ticker : kit::EventHandler {
    int ticks = 0;
    void Tick() { ++ticks; }
  } ticker;
  kit::Timer timer(&ticker, &Ticker::Tick, 1);
  // The first step is posted the ordinary way; from then on each step posts its successor.
  pane.Post(pane.autoScroll);
  // Drops the paints from showing and moving the pane, so only those caused by the steps count.
  pane.paints = 0;
  DWORD start = GetTickCount();
  while ((ticker.ticks < 3 || pane.steps < 50) && GetTickCount() - start < 2000) Step();
  EXPECT_GE(ticker.ticks, 3);
  // With at least 50 steps run, 40 leaves some slack for steps that share an idle pass or a paint.
  EXPECT_GE(log.size(), 40u);  // an idle pass between steps
  EXPECT_GE(pane.paints, 40);  // each step's invalid area painted before the next step
}

}  // namespace
