#include "editor/document/clipboard/EditorClipboard.h"

#include "platform/win/clipboard/Clipboard.h"

#include <cstring>

namespace {

// Opens the clipboard for one step and closes it again.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(win::HWND owner) : open_(win::OpenClipboard(owner) != 0) {}
  ~OpenedClipboard() {
    if (open_) win::CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  explicit operator bool() const { return open_; }

 private:
  bool open_;
};

}  // namespace

EditorClipboard::EditorClipboard(win::HWND owner)
    : owner_(owner), privateFormat_(win::RegisterClipboardFormat("VexaPrivate")) {}

EditorClipboard::~EditorClipboard() = default;

void EditorClipboard::PutBytes(unsigned format, const void* bytes, std::size_t size) {
  OpenedClipboard clipboard(owner_);
  if (!clipboard) return;
  win::HGLOBAL memory = win::GlobalAlloc(win::GMEM_MOVEABLE | win::GMEM_DDESHARE, size);
  if (!memory) return;
  std::memcpy(win::GlobalLock(memory), bytes, size);
  win::GlobalUnlock(memory);
  if (!win::SetClipboardData(format, memory)) win::GlobalFree(memory);
}

int EditorClipboard::Put(const char* text, int blockType) {
  if (!text) text = "";
  {
    OpenedClipboard clipboard(owner_);
    if (clipboard) win::EmptyClipboard();
  }
  const auto type = static_cast<unsigned>(blockType);
  const unsigned char bytes[4] = {
      static_cast<unsigned char>(type), static_cast<unsigned char>(type >> 8),
      static_cast<unsigned char>(type >> 16), static_cast<unsigned char>(type >> 24)};
  PutBytes(privateFormat_, bytes, sizeof bytes);
  const std::size_t size = std::strlen(text) + 1;
  PutBytes(win::CF_TEXT, text, size);
  PutBytes(win::CF_OEMTEXT, text, size);
  return 1;
}

int EditorClipboard::HasText() { return win::IsClipboardFormatAvailable(win::CF_TEXT) ? 1 : 0; }

std::unique_ptr<char[]> EditorClipboard::GetText() {
  OpenedClipboard clipboard(owner_);
  if (!clipboard) return nullptr;
  win::HANDLE memory = win::GetClipboardData(win::CF_TEXT);
  const char* data = static_cast<const char*>(win::GlobalLock(memory));
  if (!data) return nullptr;
  // The data need not end in a NUL (another program's); the copy always does.
  const std::size_t size = win::GlobalSize(memory);
  const std::size_t length = strnlen(data, size);
  auto copy = std::make_unique<char[]>(length + 1);
  std::memcpy(copy.get(), data, length);
  copy[length] = 0;
  win::GlobalUnlock(memory);
  return copy;
}

int EditorClipboard::BlockType() {
  OpenedClipboard clipboard(owner_);
  if (!clipboard) return 5;
  win::HANDLE memory = win::GetClipboardData(privateFormat_);
  const unsigned char* b = static_cast<const unsigned char*>(win::GlobalLock(memory));
  if (!b || win::GlobalSize(memory) < 4) return 5;
  const unsigned value = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<unsigned>(b[3]) << 24);
  win::GlobalUnlock(memory);
  return static_cast<int>(value);
}
