#include <chrono>
#include <thread>

#include "tests/platform/win/WindowFixture.h"

using namespace win;

namespace wintest {
namespace {

class QueueTest : public WindowFixture {};

TEST_F(QueueTest, PostedInOrderThenQuitThenPaintThenTimers) {
  HWND w = Top();
  Pump();  // the first paint
  SetTimer(w, 5, 1, nullptr);
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  InvalidateRect(w, nullptr, FALSE);
  PostMessageA(w, WM_USER + 1, 1, 0);
  PostMessageA(w, WM_USER + 2, 2, 0);
  PostQuitMessage(3);
  std::vector<UINT> order;
  MSG msg;
  for (int i = 0; i < 5 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    order.push_back(msg.message);
    if (msg.message == WM_PAINT) ValidateRect(w, nullptr);
  }
  std::vector<UINT> expected{WM_USER + 1, WM_USER + 2, WM_QUIT, WM_PAINT, WM_TIMER};
  EXPECT_EQ(order, expected);
}

TEST_F(QueueTest, QuitStaysQueuedUntilTakenAndCarriesTheExitCode) {
  PostQuitMessage(42);
  MSG msg;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
  }
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 42u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(QueueTest, SendInsideSendRunsAtOnceAndNests) {
  HWND a = Top();
  HWND b = Child(a, 1);
  std::vector<int> trace;
  handler = [&](HWND hwnd, UINT m, WPARAM wp, LPARAM, LRESULT& result) {
    if (m != WM_USER) return false;
    trace.push_back(static_cast<int>(wp));
    if (hwnd == a)
      result = 10 + SendMessageA(b, WM_USER, wp + 1, 0);
    else
      result = 5;
    trace.push_back(-static_cast<int>(wp));
    return true;
  };
  EXPECT_EQ(SendMessageA(a, WM_USER, 1, 0), 15);
  EXPECT_EQ(trace, (std::vector<int>{1, 2, -2, -1}));
}

TEST_F(QueueTest, ProcedureMayDestroyItsOwnWindowWhileHandlingAMessage) {
  HWND w = Top();
  handler = [](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m == WM_USER) DestroyWindow(hwnd);
    return m == WM_USER;
  };
  PostMessageA(w, WM_USER, 0, 0);
  PostMessageA(w, WM_USER, 0, 0);  // arrives for a dead window and is dropped
  Pump();
  EXPECT_FALSE(IsWindow(w));
}

TEST_F(QueueTest, PeekFiltersByWindowAndRangeAndLeavesTheRest) {
  HWND a = Top();
  HWND b = Top();
  Pump();
  PostMessageA(a, WM_USER + 1, 0, 0);
  PostMessageA(b, WM_USER + 2, 0, 0);
  PostMessageA(a, WM_USER + 3, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 2);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER + 3, WM_USER + 3, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 3);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_USER + 1);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, BroadcastReachesUnownedTopLevelWindowsOnly) {
  HWND a = Top();
  HWND b = Top();
  HWND owned =
      CreateWindowExA(0, "Recorder", "", WS_POPUP, 0, 0, 10, 10, a, nullptr, nullptr, nullptr);
  HWND child = Child(a, 1);
  Pump();
  log.clear();
  UINT id = RegisterWindowMessageA("VexaFileOpen");
  EXPECT_TRUE(PostMessageA(HWND_BROADCAST, id, 0, 0));
  Pump();
  EXPECT_EQ(Of(a, id).size(), 1u);
  EXPECT_EQ(Of(b, id).size(), 1u);
  EXPECT_EQ(Of(owned, id).size(), 0u);
  EXPECT_EQ(Of(child, id).size(), 0u);
}

TEST_F(QueueTest, RegisteredMessagesOneIdPerNameCaseBlind) {
  UINT a = RegisterWindowMessageA("VexaAutoScroll");
  UINT b = RegisterWindowMessageA("VexaSizeMessage");
  EXPECT_GE(a, 0xC000u);
  EXPECT_NE(a, b);
  EXPECT_EQ(RegisterWindowMessageA("vexaautoscroll"), a);
  EXPECT_EQ(RegisterWindowMessageA(""), 0u);
  EXPECT_EQ(RegisterWindowMessageA(nullptr), 0u);
}

TEST_F(QueueTest, ParametersCarryPointers) {
  HWND w = Top();
  static int target = 0;
  handler = [](HWND, UINT m, WPARAM wp, LPARAM lp, LRESULT&) {
    if (m == WM_USER)
      *reinterpret_cast<int*>(lp) = static_cast<int>(*reinterpret_cast<const int*>(wp));
    return m == WM_USER;
  };
  int source = 77;
  PostMessageA(w, WM_USER, reinterpret_cast<WPARAM>(&source), reinterpret_cast<LPARAM>(&target));
  Pump();
  EXPECT_EQ(target, 77);
}

std::vector<UINT_PTR> g_procCalls;
void TimerProc(HWND, UINT message, UINT_PTR id, DWORD) {
  if (message == WM_TIMER) g_procCalls.push_back(id);
}

TEST_F(QueueTest, TimersArriveAsMessagesOrCallTheirProcedureAndStopWhenKilled) {
  HWND w = Top();
  Pump();
  g_procCalls.clear();
  ASSERT_EQ(SetTimer(w, 7, 5, nullptr), 7u);
  UINT_PTR threadTimer = SetTimer(nullptr, 0, 5, &TimerProc);
  ASSERT_NE(threadTimer, 0u);
  log.clear();
  MSG msg;
  int timers = 0;
  while (timers < 2 && GetMessageA(&msg, nullptr, 0, 0)) {
    if (msg.message == WM_TIMER) ++timers;
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(Of(w, WM_TIMER).size(), 1u);
  EXPECT_EQ(Of(w, WM_TIMER)[0].wParam, 7u);
  EXPECT_EQ(g_procCalls, std::vector<UINT_PTR>{threadTimer});
  // Setting a thread timer again by its id restarts that timer rather than adding one.
  EXPECT_EQ(SetTimer(nullptr, threadTimer, 5, &TimerProc), threadTimer);
  EXPECT_TRUE(KillTimer(nullptr, threadTimer));
  EXPECT_FALSE(KillTimer(nullptr, threadTimer));
  threadTimer = SetTimer(nullptr, 0, 5, &TimerProc);
  // WaitMessage returns once something is there, and leaves it there.
  EXPECT_TRUE(WaitMessage());
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_TRUE(KillTimer(w, 7));
  EXPECT_FALSE(KillTimer(w, 7));
  EXPECT_TRUE(KillTimer(nullptr, threadTimer));
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  // A destroyed window takes its timers along.
  SetTimer(w, 8, 1, nullptr);
  DestroyWindow(w);
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(QueueTest, GetMessageWithNothingThatCouldArriveEndsInsteadOfHanging) {
  MSG msg;
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
}

HHOOK g_first = nullptr;
HHOOK g_second = nullptr;
std::vector<std::string> g_hookTrace;
LRESULT FirstHook(int code, WPARAM wp, LPARAM lp) {
  g_hookTrace.push_back("first");
  return CallNextHookEx(g_first, code, wp, lp);
}
LRESULT SecondHook(int code, WPARAM wp, LPARAM lp) {
  g_hookTrace.push_back("second");
  auto* msg = reinterpret_cast<MSG*>(lp);
  if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_F1) return 1;
  return CallNextHookEx(g_second, code, wp, lp);
}

TEST_F(QueueTest, MessageFilterHooksChainNewestFirstAndCanTakeAMessage) {
  g_hookTrace.clear();
  g_first = SetWindowsHookExA(WH_MSGFILTER, &FirstHook, nullptr, 0);
  g_second = SetWindowsHookExA(WH_MSGFILTER, &SecondHook, nullptr, 0);
  MSG f1;
  f1.message = WM_KEYDOWN;
  f1.wParam = VK_F1;
  EXPECT_TRUE(CallMsgFilterA(&f1, MSGF_DIALOGBOX));
  EXPECT_EQ(g_hookTrace, (std::vector<std::string>{"second"}));
  g_hookTrace.clear();
  MSG other = f1;
  other.wParam = VK_F2;
  EXPECT_FALSE(CallMsgFilterA(&other, MSGF_DIALOGBOX));
  EXPECT_EQ(g_hookTrace, (std::vector<std::string>{"second", "first"}));
  EXPECT_TRUE(UnhookWindowsHookEx(g_second));
  EXPECT_FALSE(UnhookWindowsHookEx(g_second));
  g_hookTrace.clear();
  EXPECT_FALSE(CallMsgFilterA(&f1, MSGF_DIALOGBOX));
  EXPECT_EQ(g_hookTrace, (std::vector<std::string>{"first"}));
  UnhookWindowsHookEx(g_first);
  EXPECT_EQ(SetWindowsHookExA(2, &FirstHook, nullptr, 0), nullptr);
}

TEST_F(QueueTest, NestedLoopsForModalRunsEndOnTheirOwnQuit) {
  HWND w = Top();
  Pump();
  int depth = 0, maxDepth = 0;
  handler = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
    if (m != WM_USER) return false;
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    PostMessageA(w, WM_USER + 1, 0, 0);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);  // the modal run
    --depth;
    return true;
  };
  auto inner = handler;
  handler = [&, inner](HWND h, UINT m, WPARAM wp, LPARAM lp, LRESULT& r) {
    if (m == WM_USER + 1) {
      PostQuitMessage(9);
      return true;
    }
    return inner(h, m, wp, lp, r);
  };
  PostMessageA(w, WM_USER, 0, 0);
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  DispatchMessageA(&msg);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(depth, 0);
  // The inner run took its WM_QUIT; the outer loop goes on.
  PostMessageA(w, WM_USER + 2, 0, 0);
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 2);
}

}  // namespace
}  // namespace wintest
