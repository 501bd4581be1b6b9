#include "platform/win/message/MessageQueue.h"

#include <strings.h>
#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/input/InputState.h"
#include "platform/win/message/Timer.h"
#include "platform/win/paint/Painting.h"
#include "platform/win/peer/PeerLink.h"
#include "platform/win/peer/PrivateFolder.h"
#include "platform/win/peer/SharedMessages.h"
#include "platform/win/window/Messages.h"
#include "platform/win/window/Presenter.h"
#include "platform/win/window/WindowObject.h"

namespace win {

namespace {

struct Queue {
  std::deque<MSG> posted;
  bool quit = false;
  int quitCode = 0;
  DWORD lastTime = 0;
  POINT lastPos;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

std::chrono::steady_clock::time_point Start() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

bool InRange(UINT message, UINT lo, UINT hi) {
  return (lo == 0 && hi == 0) || (message >= lo && message <= hi);
}

// A window filter takes that window's messages and its children's.
bool ForWindow(HWND target, HWND filter) {
  return !filter || (target && detail::IsWithin(target, filter));
}

POINT CurrentCursorPos() {
  if (Presenter* p = GetPresenter()) return p->CursorPos();
  return detail::LastCursorPos();
}

bool Take(MSG* msg, HWND filter, UINT lo, UINT hi, bool remove) {
  Queue& q = TheQueue();
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (!ForWindow(it->hwnd, filter)) continue;
    if (!InRange(it->message, lo, hi)) continue;
    *msg = *it;
    if (remove) q.posted.erase(it);
    return true;
  }
  if (q.quit) {
    *msg = MSG{};
    msg->message = WM_QUIT;
    msg->wParam = static_cast<WPARAM>(q.quitCode);
    msg->time = GetTickCount();
    msg->pt = CurrentCursorPos();
    if (remove) q.quit = false;
    return true;
  }
  if (InRange(WM_PAINT, lo, hi) && detail::TakePaintMessage(msg, filter)) {
    msg->time = GetTickCount();
    msg->pt = CurrentCursorPos();
    return true;
  }
  if (InRange(WM_TIMER, lo, hi) && detail::TakeTimerMessage(msg, filter, remove)) {
    msg->pt = CurrentCursorPos();
    return true;
  }
  return false;
}

bool Retrieve(MSG* msg, HWND filter, UINT lo, UINT hi, bool remove) {
  if (!Take(msg, filter, lo, hi, remove)) return false;
  if (remove) {
    Queue& q = TheQueue();
    q.lastTime = msg->time;
    q.lastPos = msg->pt;
    detail::OnMessageRetrieved(*msg);
  }
  return true;
}

struct Registered {
  std::string name;
  UINT id;
};

std::vector<Registered>& RegisteredHere() {
  static std::vector<Registered> names;
  return names;
}

// The numbers are those of one private folder's table; another folder (tests) starts afresh.
std::vector<Registered>& RegisteredFor(const std::string& folder) {
  static std::string numberedIn;
  if (folder != numberedIn) {
    RegisteredHere().clear();
    numberedIn = folder;
  }
  return RegisteredHere();
}

}  // namespace

DWORD GetTickCount() {
  auto elapsed = std::chrono::steady_clock::now() - Start();
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

LRESULT SendMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : detail::WindowTable::Get().TopLevels())
      SendMessageA(top, message, wParam, lParam);
    peer::BroadcastSend(message, wParam, lParam);
    return 0;
  }
  if (peer::IsProxy(hwnd)) return peer::SendToProxy(hwnd, message, wParam, lParam);
  detail::WindowObject* w = detail::Find(hwnd);
  if (!w || !w->proc) return 0;
  WNDPROC proc = w->proc;  // w may be gone once the procedure returns
  return proc(hwnd, message, wParam, lParam);
}

LRESULT CallWindowProcA(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

BOOL PostMessageA(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND top : detail::WindowTable::Get().TopLevels()) {
      detail::WindowObject* w = detail::Find(top);
      if (w && !w->owner) PostMessageA(top, message, wParam, lParam);
    }
    peer::BroadcastPost(message, wParam, lParam);
    return TRUE;
  }
  if (peer::IsProxy(hwnd)) return peer::PostToProxy(hwnd, message, wParam, lParam);
  if (hwnd && !detail::Find(hwnd)) return FALSE;
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  msg.time = GetTickCount();
  msg.pt = CurrentCursorPos();
  TheQueue().posted.push_back(msg);
  return TRUE;
}

namespace detail {

void PostInput(MSG msg) {
  msg.time = GetTickCount();
  TheQueue().posted.push_back(msg);
}

void PostMouseInput(MSG msg) {
  auto& posted = TheQueue().posted;
  if (msg.message == WM_MOUSEMOVE && !posted.empty() && posted.back().message == WM_MOUSEMOVE &&
      posted.back().hwnd == msg.hwnd && posted.back().wParam == msg.wParam) {
    posted.pop_back();
  }
  PostInput(msg);
}

void PostInFront(const MSG& msg) { TheQueue().posted.push_front(msg); }

void ResetQueue() {
  Queue& q = TheQueue();
  q.posted.clear();
  q.quit = false;
  q.quitCode = 0;
  ResetTimers();
}

}  // namespace detail

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg) return FALSE;
  peer::ServiceIncoming();
  if (Presenter* p = GetPresenter()) p->ProcessPendingEvents();
  return Retrieve(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return FALSE;
  for (;;) {
    peer::ServiceIncoming();
    if (Presenter* p = GetPresenter()) p->ProcessPendingEvents();
    if (Retrieve(msg, hwnd, filterMin, filterMax, true))
      return msg->message == WM_QUIT ? FALSE : TRUE;
    int wait = detail::MillisecondsToNextTimer();
    if (Presenter* p = GetPresenter()) {
      p->WaitForEvents(wait);
    } else if (wait >= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    } else {
      *msg = MSG{};
      msg->message = WM_QUIT;
      return FALSE;
    }
  }
}

BOOL WaitMessage() {
  MSG msg;
  if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) return TRUE;
  int wait = detail::MillisecondsToNextTimer();
  if (Presenter* p = GetPresenter()) {
    p->WaitForEvents(wait);
  } else if (wait >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(wait));
  }
  return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  if (!msg->hwnd) return 0;
  return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) {
  Queue& q = TheQueue();
  q.quit = true;
  q.quitCode = exitCode;
}

UINT RegisterWindowMessageA(LPCSTR name) {
  if (!name || !*name) return 0;
  auto& names = RegisteredFor(peer::PrivateFolder());
  for (const Registered& r : names)
    if (strcasecmp(r.name.c_str(), name) == 0) return r.id;
  // The number is the user's processes' shared one; without the private folder, ours alone.
  UINT id = peer::SharedMessageId(name);
  if (id == 0) {
    id = WM_REGISTERED_FIRST;
    for (const Registered& r : names) id = std::max(id, r.id + 1);
    if (id > 0xFFFF) return 0;
  }
  names.push_back({name, id});
  peer::Listen();  // a process that registered a message hears its broadcasts
  return id;
}

namespace detail {

bool IsRegisteredHere(UINT message) {
  for (const Registered& r : RegisteredHere())
    if (r.id == message) return true;
  return false;
}

}  // namespace detail

DWORD GetMessageTime() { return TheQueue().lastTime; }
POINT GetMessagePosPoint() { return TheQueue().lastPos; }

}  // namespace win
