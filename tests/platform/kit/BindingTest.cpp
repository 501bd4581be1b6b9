#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/kit/Frame.h"
#include "tests/platform/kit/KitFixture.h"

using namespace win;

namespace {

class BindingTest : public kittest::KitFixture {};

// Records which handler ran; can remove or move records while it runs.
struct Listener : kit::EventHandler {
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> during;
  LRESULT answer = 0;
  Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  LRESULT On(const kit::Event& e) {
    log->push_back(name + ":" + std::to_string(e.message));
    if (during) during();
    return answer;
  }
};

TEST_F(BindingTest, SeveralHandlersRunInOrderAndAHandledOneStopsDefaultProcessing) {
  std::vector<std::string> log;
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW, "Frame");
  Listener a("a", &log), b("b", &log), c("c", &log);
  frame.Bind(WM_MENUSELECT, &a, &Listener::On);
  frame.Bind(WM_MENUSELECT, &b, &Listener::On);
  frame.Bind(WM_MENUSELECT, &c, &Listener::On);
  b.answer = 7;
  EXPECT_EQ(frame.Send(WM_MENUSELECT), 7);
  EXPECT_EQ(log, (std::vector<std::string>{"a:287", "b:287", "c:287"}));

  // A registered message by name; a handled WM_CLOSE never reaches the default (no destroy).
  UINT reload = RegisterWindowMessageA("VexaFileReload");
  frame.BindRegistered("VexaFileReload", &a, &Listener::On);
  frame.Bind(WM_CLOSE, &c, &Listener::On);
  c.answer = 1;
  log.clear();
  frame.Send(reload);
  frame.Send(WM_CLOSE);
  EXPECT_EQ(log, (std::vector<std::string>{"a:" + std::to_string(reload), "c:16"}));
  EXPECT_TRUE(IsWindow(frame.Handle()));
}

TEST_F(BindingTest, RemovingAndAddingWhileHandlersRunIsSafe) {
  std::vector<std::string> log;
  kit::Frame frame(nullptr, WS_OVERLAPPEDWINDOW, "Frame");
  Listener a("a", &log), b("b", &log), c("c", &log), late("late", &log);
  kit::BindingId ida = frame.Bind(WM_USER, &a, &Listener::On);
  kit::BindingId idb = frame.Bind(WM_USER, &b, &Listener::On);
  frame.Bind(WM_USER, &c, &Listener::On);
  // a removes itself and b, and binds a late one: b is skipped now, late runs next time.
  a.during = [&] {
    kit::Bindings::Remove(ida);
    kit::Bindings::Remove(idb);
    frame.Bind(WM_USER, &late, &Listener::On);
  };
  frame.Send(WM_USER);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1024", "c:1024"}));
  log.clear();
  frame.Send(WM_USER);
  EXPECT_EQ(log, (std::vector<std::string>{"c:1024", "late:1024"}));

  // An object destroyed inside another's handler leaves no record behind.
  auto doomed = std::make_unique<Listener>("doomed", &log);
  frame.Bind(WM_USER + 1, &c, &Listener::On);
  frame.Bind(WM_USER + 1, doomed.get(), &Listener::On);
  c.during = [&] { doomed.reset(); };
  log.clear();
  frame.Send(WM_USER + 1);
  EXPECT_EQ(log, (std::vector<std::string>{"c:1025"}));
  EXPECT_EQ(kit::Bindings::Count(frame.Handle(), kit::BindKind::Message, WM_USER + 1), 1);
}

TEST_F(BindingTest, ARecordMovesToAnotherWindowAndDiesWithItsWindow) {
  std::vector<std::string> log;
  kit::Frame one(nullptr, WS_OVERLAPPEDWINDOW, "One");
  auto two = std::make_unique<kit::Frame>(nullptr, WS_OVERLAPPEDWINDOW, "Two");
  Listener a("a", &log);
  kit::BindingId id = one.Bind(WM_MENUSELECT, &a, &Listener::On);
  ASSERT_TRUE(kit::Bindings::Move(id, two->Handle()));
  one.Send(WM_MENUSELECT);
  EXPECT_TRUE(log.empty());
  two->Send(WM_MENUSELECT);
  EXPECT_EQ(log.size(), 1u);
  // Moving back while it runs: it does not run twice in that dispatch.
  a.during = [&] { kit::Bindings::Move(id, one.Handle()); };
  log.clear();
  two->Send(WM_MENUSELECT);
  one.Send(WM_MENUSELECT);
  EXPECT_EQ(log.size(), 2u);
  // The window's records go with it.
  HWND h = two->Handle();
  two->Bind(WM_MENUSELECT, &a, &Listener::On);
  two.reset();
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(kit::Bindings::Count(h, kit::BindKind::Message, WM_MENUSELECT), 0);
}

}  // namespace
