#pragma once
// Blocks of one size cut from large slabs, for the objects a document makes
// by the million (its lines and their list links): no allocator header per
// block, and freeing a block is pushing it onto a list. Freed blocks are
// reused; the slabs go with the pool. One thread.
//
// A class that takes its objects from a pool makes the pool once and never
// destroys it, so that an object freed late in the program's exit still has
// its slab.

#include <cstddef>

class BlockPool {
 public:
  // Blocks of at least `size` bytes, aligned as a pointer is (enough for
  // the classes that use it; they check).
  explicit BlockPool(std::size_t size);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  std::size_t BlockSize() const { return size_; }
  // A block, or null when no slab could be had.
  void* Allocate();
  void Release(void* block);

  // Whether classes should take their objects from pools. Builds with the
  // address sanitizer use the plain heap, so that it still sees every
  // object's leak and every use after free.
  static constexpr bool kPoolObjects =
#if defined(__SANITIZE_ADDRESS__)
      false;
#else
      true;
#endif

 private:
  static constexpr std::size_t kSlabBytes = std::size_t{1} << 20;

  struct FreeBlock {
    FreeBlock* next;
  };

  std::size_t size_;
  FreeBlock* free_ = nullptr;
  char* next_ = nullptr;  // the unused rest of the newest slab
  char* end_ = nullptr;
  void* slabs_ = nullptr;  // each slab starts with a pointer to the one before
};
