#include "platform/win/clipboard/Clipboard.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "platform/win/clipboard/ClipboardBackend.h"

namespace win {

namespace {

constexpr UINT kFirstRegistered = 0xC000;

struct State {
  bool open = false;
  bool changed = false;
  std::map<UINT, HGLOBAL> data;
  std::vector<std::string> names;  // registered, by number - kFirstRegistered
  ClipboardBackend* backend = nullptr;
};

State& TheState() {
  static State state;
  return state;
}

std::string Folded(const char* name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

void FreeAll(State& s) {
  for (auto& [format, memory] : s.data) GlobalFree(memory);
  s.data.clear();
}

HGLOBAL BlockOf(const std::vector<BYTE>& bytes) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (memory && !bytes.empty()) std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
  return memory;
}

// Takes what another program put on the system clipboard.
void TakeForeignChange(State& s) {
  std::vector<ClipboardItem> items;
  if (!s.backend || !s.backend->FetchForeignChange(items)) return;
  FreeAll(s);
  for (const ClipboardItem& item : items) {
    const UINT format =
        item.name.empty() ? item.format : RegisterClipboardFormatA(item.name.c_str());
    if (format != 0) s.data[format] = BlockOf(item.bytes);
  }
}

void Publish(State& s) {
  if (!s.backend) return;
  std::vector<ClipboardItem> items;
  for (const auto& [format, memory] : s.data) {
    ClipboardItem item;
    item.format = format;
    if (format >= kFirstRegistered) {
      // A number nobody registered has no name to carry it by.
      if (format - kFirstRegistered >= s.names.size()) continue;
      item.name = s.names[format - kFirstRegistered];
    }
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(memory));
    if (bytes) item.bytes.assign(bytes, bytes + GlobalSize(memory));
    items.push_back(std::move(item));
  }
  s.backend->Publish(items);
}

}  // namespace

void SetClipboardBackend(ClipboardBackend* backend) { TheState().backend = backend; }

BOOL OpenClipboard(HWND) {
  State& s = TheState();
  if (s.open) return FALSE;
  TakeForeignChange(s);
  s.open = true;
  s.changed = false;
  return TRUE;
}

BOOL CloseClipboard() {
  State& s = TheState();
  if (!s.open) return FALSE;
  s.open = false;
  if (s.changed) Publish(s);
  s.changed = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  State& s = TheState();
  if (!s.open) return FALSE;
  FreeAll(s);
  s.changed = true;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE memory) {
  State& s = TheState();
  if (!s.open || format == 0 || GlobalSize(memory) == 0) return nullptr;
  auto it = s.data.find(format);
  if (it != s.data.end() && it->second != memory) GlobalFree(it->second);
  s.data[format] = memory;
  s.changed = true;
  return memory;
}

HANDLE GetClipboardData(UINT format) {
  State& s = TheState();
  if (!s.open) return nullptr;
  auto it = s.data.find(format);
  return it == s.data.end() ? nullptr : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  State& s = TheState();
  if (!s.open) TakeForeignChange(s);
  return s.data.count(format) ? TRUE : FALSE;
}

UINT RegisterClipboardFormatA(LPCSTR name) {
  if (!name || !*name) return 0;
  State& s = TheState();
  const std::string folded = Folded(name);
  for (std::size_t i = 0; i < s.names.size(); ++i)
    if (Folded(s.names[i].c_str()) == folded) return kFirstRegistered + static_cast<UINT>(i);
  if (s.names.size() >= 0x4000) return 0;
  s.names.emplace_back(name);
  return kFirstRegistered + static_cast<UINT>(s.names.size() - 1);
}

}  // namespace win
