#include "setup/dde/DdeClient.h"

#include <chrono>
#include <cstring>

#include "platform/win/Gui.h"
#include "platform/win/clipboard/GlobalMemory.h"
#include "platform/win/cursor/Cursor.h"
#include "platform/win/module/WinExec.h"
#include "platform/win/peer/Dde.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "platform/win/peer/PeerLink.h"
#include "setup/progman/ProgmanItems.h"

namespace setup {

namespace {

constexpr const char* kProgman = "PROGMAN";
// The window's extra data holds the server: a handle here is as wide as a pointer.
constexpr int kServerOffset = 0;
constexpr int kTerminateWaitMs = 3000;
// A program started by WinExec answers once it listens; it is given this long to.
constexpr int kStartWaitMs = 5000;
// A server that never acknowledges would otherwise hold the installer for ever.
constexpr int kAcknowledgeWaitMs = 30000;

using Clock = std::chrono::steady_clock;

int MsUntil(Clock::time_point end) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
}

win::HWND ServerOf(win::HWND client) {
  return win::HandleFromValue<win::HWND>(
      static_cast<std::uintptr_t>(win::GetWindowLongPtrA(client, kServerOffset)));
}

void SetServer(win::HWND client, win::HWND server) {
  win::SetWindowLongPtrA(client, kServerOffset,
                         static_cast<win::LONG_PTR>(win::HandleValue(server)));
}

// Waits for `message` from the server to the client, taking peer frames meanwhile; other
// messages to the client are handled as they come. False when the time ran out.
bool WaitFor(win::HWND client, win::UINT message, int ms, win::MSG& got) {
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    while (win::PeekMessageA(&got, client, win::WM_DDE_FIRST, win::WM_DDE_LAST, win::PM_REMOVE)) {
      if (got.message == message) return true;
      win::DispatchMessageA(&got);
    }
    if (Clock::now() >= end) return false;
    win::peer::WaitForPeers(20);
  }
}

void Initiate(win::HWND client, win::LPARAM atoms) {
  win::SendMessageA(win::HWND_BROADCAST, win::WM_DDE_INITIATE, win::HandleValue(client), atoms);
}

void OpenConversation(win::HWND client, win::LPARAM atoms) {
  win::peer::Listen();
  Initiate(client, atoms);
  if (ServerOf(client)) return;
  char name[256] = {};
  win::GlobalGetAtomNameA(win::LOWORD(static_cast<std::uintptr_t>(atoms)), name, sizeof name);
  if (win::WinExec(name, win::SW_RESTORE) <= 31) return;
  // The program started answers once it listens: ask again until it does.
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kStartWaitMs);
  while (!ServerOf(client) && Clock::now() < end) {
    win::peer::WaitForPeers(100);
    Initiate(client, atoms);
  }
}

win::LRESULT Execute(win::HWND client, win::LPARAM lParam) {
  win::HWND server = ServerOf(client);
  if (!server) return 0;
  win::WORD block = win::HIWORD(static_cast<std::uintptr_t>(lParam));
  if (!win::PostMessageA(server, win::WM_DDE_EXECUTE, win::HandleValue(client),
                         win::MAKELPARAM(0, block)))
    return 0;
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kAcknowledgeWaitMs);
  for (;;) {
    int left = MsUntil(end);
    win::MSG ack;
    if (left <= 0 || !WaitFor(client, win::WM_DDE_ACK, left, ack)) return 0;
    if (win::HandleFromValue<win::HWND>(ack.wParam) == server)
      return (win::LOWORD(static_cast<std::uintptr_t>(ack.lParam)) & win::DDE_FACK) ? 1 : 0;
    win::DispatchMessageA(&ack);  // another server's: refused there
  }
}

}  // namespace

bool RegisterDdeClientClass(win::HINSTANCE instance) {
  win::WNDCLASSA existing{};
  if (win::GetClassInfoA(instance, kDdeClientClass, &existing)) return true;
  win::WNDCLASSA wc{};
  wc.lpfnWndProc = &DdeClientWndProc;
  wc.cbWndExtra = sizeof(win::LONG_PTR);
  wc.hInstance = instance;
  wc.lpszClassName = kDdeClientClass;
  return win::RegisterClassA(&wc) != 0;
}

win::HWND DdeClientServer(win::HWND client) { return ServerOf(client); }

win::LRESULT DdeClientWndProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                              win::LPARAM lParam) {
  auto from = win::HandleFromValue<win::HWND>(wParam);
  switch (message) {
    case win::WM_NCCREATE: {
      win::LRESULT made = win::DefWindowProcA(hwnd, message, wParam, lParam);
      const auto* create = reinterpret_cast<const win::CREATESTRUCTA*>(lParam);
      if (made && create)
        OpenConversation(hwnd, static_cast<win::LPARAM>(
                                   reinterpret_cast<std::uintptr_t>(create->lpCreateParams)));
      return made;
    }
    case win::WM_DDE_ACK:
      if (!ServerOf(hwnd))
        SetServer(hwnd, from);
      else if (from != ServerOf(hwnd))
        win::PostMessageA(from, win::WM_DDE_TERMINATE, win::HandleValue(hwnd), 0);
      return 0;
    case win::WM_DDE_EXECUTE:
      return Execute(hwnd, lParam);
    case win::WM_DDE_TERMINATE:
      if (from == ServerOf(hwnd)) {
        win::PostMessageA(from, win::WM_DDE_TERMINATE, win::HandleValue(hwnd), 0);
        SetServer(hwnd, nullptr);
      }
      return 0;
    case win::WM_DDE_DATA:
      if (from != ServerOf(hwnd)) {
        if (win::WORD data = win::LOWORD(static_cast<std::uintptr_t>(lParam)))
          win::GlobalFree(win::HandleFromValue<win::HGLOBAL>(data));
        if (win::WORD item = win::HIWORD(static_cast<std::uintptr_t>(lParam)))
          win::GlobalDeleteAtom(item);
      }
      return 0;
    case win::WM_DESTROY:
      if (win::HWND server = ServerOf(hwnd)) {
        win::PostMessageA(server, win::WM_DDE_TERMINATE, win::HandleValue(hwnd), 0);
        SetServer(hwnd, nullptr);
        win::MSG reply;
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kTerminateWaitMs);
        while (Clock::now() < end) {
          if (!WaitFor(hwnd, win::WM_DDE_TERMINATE, MsUntil(end), reply)) break;
          if (win::HandleFromValue<win::HWND>(reply.wParam) == server) break;
        }
      }
      return 0;
    default:
      return win::DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

int ExecuteDdeCommand(win::HWND client, const std::string& command) {
  win::HGLOBAL block =
      win::GlobalAlloc(win::GMEM_DDESHARE | win::GMEM_MOVEABLE, command.size() + 1);
  if (!block) return 0;
  if (void* text = win::GlobalLock(block)) {
    std::memcpy(text, command.c_str(), command.size() + 1);
    win::GlobalUnlock(block);
  }
  win::LRESULT acknowledged =
      win::SendMessageA(client, win::WM_DDE_EXECUTE, 0,
                        win::MAKELPARAM(0, static_cast<win::WORD>(win::HandleValue(block))));
  win::GlobalFree(block);
  return acknowledged ? 1 : 0;
}

int CreateProgmanItems(win::HINSTANCE instance, const SetupInf& inf,
                       const std::string& installDir) {
  win::HCURSOR previous = win::SetCursor(win::LoadCursorA(nullptr, win::IDC_WAIT));
  win::ATOM application = win::GlobalAddAtomA(kProgman);
  win::ATOM topic = win::GlobalAddAtomA(kProgman);
  win::HWND client = win::CreateWindowExA(
      0, kDdeClientClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, instance,
      reinterpret_cast<void*>(static_cast<std::uintptr_t>(win::MAKELONG(application, topic))));
  win::GlobalDeleteAtom(application);
  win::GlobalDeleteAtom(topic);
  int result = 0;
  if (client) {
    // The stand-in keeps no window here to restore and disable while the commands run.
    result = CreateProgmanItems(inf, installDir, [client](const std::string& command) {
      return ExecuteDdeCommand(client, command) == 1;
    });
    win::DestroyWindow(client);
  }
  win::SetCursor(previous);
  return result;
}

}  // namespace setup
