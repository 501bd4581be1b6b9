#include "editor/document/strings/BlockPool.h"

#include <new>

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

BlockPool::BlockPool(std::size_t size)
    : size_(RoundUp(size < sizeof(FreeBlock) ? sizeof(FreeBlock) : size, alignof(void*))) {}

BlockPool::~BlockPool() {
  while (slabs_) {
    void* slab = slabs_;
    slabs_ = *static_cast<void**>(slab);
    ::operator delete(slab);
  }
}

void* BlockPool::Allocate() {
  if (free_) {
    FreeBlock* block = free_;
    free_ = block->next;
    return block;
  }
  if (static_cast<std::size_t>(end_ - next_) < size_) {
    const std::size_t bytes = size_ > kSlabBytes / 4 ? RoundUp(size_, kAlignment) * 4 : kSlabBytes;
    char* slab = static_cast<char*>(::operator new(kAlignment + bytes, std::nothrow));
    if (!slab) return nullptr;
    *reinterpret_cast<void**>(slab) = slabs_;
    slabs_ = slab;
    next_ = slab + kAlignment;
    end_ = next_ + bytes;
  }
  void* block = next_;
  next_ += size_;
  return block;
}

void BlockPool::Release(void* block) {
  if (!block) return;
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = free_;
  free_ = freed;
}
