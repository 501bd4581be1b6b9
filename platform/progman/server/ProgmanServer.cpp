#include "platform/progman/server/ProgmanServer.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/win/Gui.h"
#include "platform/win/clipboard/GlobalMemory.h"
#include "platform/win/peer/Dde.h"
#include "platform/win/peer/GlobalAtoms.h"
#include "platform/win/peer/PeerLink.h"

namespace progman {

namespace {

constexpr const char* kClassName = "PROGMAN";
constexpr const char* kService = "PROGMAN";

ProgmanServer* theServer = nullptr;

// An atom of the initiate names our service; 0 stands for any.
bool NamesService(win::ATOM atom) {
  if (atom == 0) return true;
  char name[256] = {};
  if (win::GlobalGetAtomNameA(atom, name, sizeof name) == 0) return false;
  std::string text = name;
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text == kService;
}

}  // namespace

ProgmanServer::ProgmanServer(DesktopFolders folders) : manager_(std::move(folders)) {}

ProgmanServer::~ProgmanServer() {
  if (window_) win::DestroyWindow(window_);
  if (theServer == this) theServer = nullptr;
}

bool ProgmanServer::Start() {
  if (theServer) return false;
  win::WNDCLASSA wc{};
  wc.lpfnWndProc = &ProgmanServer::WndProc;
  wc.lpszClassName = kClassName;
  win::RegisterClassA(&wc);
  theServer = this;
  window_ = win::CreateWindowExA(0, kClassName, "Program Manager", win::WS_OVERLAPPED, 0, 0, 0, 0,
                                 nullptr, nullptr, nullptr, nullptr);
  lastActivity_ = std::chrono::steady_clock::now();
  return window_ != nullptr && win::peer::Listen();
}

void ProgmanServer::Serve(std::chrono::milliseconds idle) {
  for (;;) {
    win::MSG msg;
    while (win::PeekMessageA(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
      if (msg.message == win::WM_QUIT) return;
      win::DispatchMessageA(&msg);
    }
    if (open_ == 0 && std::chrono::steady_clock::now() - lastActivity_ > idle) return;
    win::peer::WaitForPeers(50);
  }
}

win::LRESULT ProgmanServer::WndProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                    win::LPARAM lParam) {
  if (theServer && theServer->window_ == hwnd) return theServer->OnMessage(message, wParam, lParam);
  return win::DefWindowProcA(hwnd, message, wParam, lParam);
}

win::LRESULT ProgmanServer::OnMessage(win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  auto client = win::HandleFromValue<win::HWND>(wParam);
  switch (message) {
    case win::WM_DDE_INITIATE:
      Initiate(client, win::LOWORD(static_cast<std::uintptr_t>(lParam)),
               win::HIWORD(static_cast<std::uintptr_t>(lParam)));
      return 0;
    case win::WM_DDE_EXECUTE:
      Execute(client, lParam);
      return 0;
    case win::WM_DDE_TERMINATE:
      win::PostMessageA(client, win::WM_DDE_TERMINATE, win::HandleValue(window_), 0);
      if (open_ > 0) --open_;
      lastActivity_ = std::chrono::steady_clock::now();
      return 0;
    default:
      return win::DefWindowProcA(window_, message, wParam, lParam);
  }
}

void ProgmanServer::Initiate(win::HWND client, win::ATOM application, win::ATOM topic) {
  if (!NamesService(application) || !NamesService(topic)) return;
  // The answer names the service by atoms of our own, as a server's acknowledgement does.
  win::ATOM ourApplication = win::GlobalAddAtomA(kService);
  win::ATOM ourTopic = win::GlobalAddAtomA(kService);
  ++open_;
  lastActivity_ = std::chrono::steady_clock::now();
  win::SendMessageA(client, win::WM_DDE_ACK, win::HandleValue(window_),
                    win::MAKELPARAM(ourApplication, ourTopic));
}

void ProgmanServer::Execute(win::HWND client, win::LPARAM lParam) {
  win::WORD block = win::HIWORD(static_cast<std::uintptr_t>(lParam));
  auto memory = win::HandleFromValue<win::HGLOBAL>(block);
  bool done = false;
  if (const auto* text = static_cast<const char*>(win::GlobalLock(memory))) {
    std::size_t size = win::GlobalSize(memory);
    done = manager_.Execute(std::string_view(text, strnlen(text, size)));
    win::GlobalUnlock(memory);
  }
  lastActivity_ = std::chrono::steady_clock::now();
  win::PostMessageA(client, win::WM_DDE_ACK, win::HandleValue(window_),
                    win::MAKELPARAM(done ? win::DDE_FACK : 0, block));
}

}  // namespace progman
