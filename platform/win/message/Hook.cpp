#include "platform/win/message/Hook.h"

#include <algorithm>
#include <vector>

namespace win {

namespace {

struct Hook {
  HHOOK handle;
  HOOKPROC proc;
};

// Newest first.
std::vector<Hook>& Chain() {
  static std::vector<Hook> chain;
  return chain;
}

std::uintptr_t g_nextHook = 0x3000;

LRESULT CallFrom(std::size_t index, int code, WPARAM wParam, LPARAM lParam) {
  auto& chain = Chain();
  if (index >= chain.size()) return 0;
  return chain[index].proc(code, wParam, lParam);
}

}  // namespace

HHOOK SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE, DWORD) {
  if (idHook != WH_MSGFILTER || !proc) return nullptr;
  HHOOK handle = HandleFromValue<HHOOK>(++g_nextHook);
  Chain().insert(Chain().begin(), Hook{handle, proc});
  return handle;
}

BOOL UnhookWindowsHookEx(HHOOK hook) {
  auto& chain = Chain();
  auto it =
      std::find_if(chain.begin(), chain.end(), [&](const Hook& h) { return h.handle == hook; });
  if (it == chain.end()) return FALSE;
  chain.erase(it);
  return TRUE;
}

LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  auto& chain = Chain();
  auto it =
      std::find_if(chain.begin(), chain.end(), [&](const Hook& h) { return h.handle == hook; });
  if (it == chain.end()) return 0;
  return CallFrom(static_cast<std::size_t>(it - chain.begin()) + 1, code, wParam, lParam);
}

BOOL CallMsgFilterA(MSG* msg, int code) {
  if (!msg) return FALSE;
  return CallFrom(0, code, 0, reinterpret_cast<LPARAM>(msg)) ? TRUE : FALSE;
}

}  // namespace win
