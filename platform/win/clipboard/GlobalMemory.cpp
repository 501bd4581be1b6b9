#include "platform/win/clipboard/GlobalMemory.h"

#include <map>
#include <new>
#include <vector>

namespace win {

namespace {

constexpr std::uintptr_t kFirstHandle = 0x10;
constexpr std::uintptr_t kLastHandle = 0xFFFF;

std::uintptr_t Following(std::uintptr_t id) { return id >= kLastHandle ? kFirstHandle : id + 1; }

struct Blocks {
  std::map<std::uintptr_t, std::vector<BYTE>> live;
  std::uintptr_t next = kFirstHandle;
};

Blocks& TheBlocks() {
  static Blocks blocks;
  return blocks;
}

std::vector<BYTE>* Find(HGLOBAL memory) {
  auto& live = TheBlocks().live;
  auto it = live.find(HandleValue(memory));
  return it == live.end() ? nullptr : &it->second;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
  Blocks& blocks = TheBlocks();
  std::vector<BYTE> block;
  try {
    // A zero-byte block still has an address to lock.
    block.assign(bytes == 0 ? 1 : bytes, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // Handles fit in 16 bits, as a DDE message carries one in a word of its lParam: they
  // wrap round, skipping live blocks, so a freed one comes back only after 65000 others.
  if (blocks.live.size() >= kLastHandle - kFirstHandle) return nullptr;
  while (blocks.live.count(blocks.next)) blocks.next = Following(blocks.next);
  const std::uintptr_t id = blocks.next;
  blocks.next = Following(id);
  blocks.live[id] = std::move(block);
  return HandleFromValue<HGLOBAL>(id);
}

LPVOID GlobalLock(HGLOBAL memory) {
  std::vector<BYTE>* block = Find(memory);
  return block ? block->data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL memory) { return Find(memory) ? TRUE : FALSE; }

std::size_t GlobalSize(HGLOBAL memory) {
  std::vector<BYTE>* block = Find(memory);
  return block ? block->size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  return TheBlocks().live.erase(HandleValue(memory)) ? nullptr : memory;
}

}  // namespace win
