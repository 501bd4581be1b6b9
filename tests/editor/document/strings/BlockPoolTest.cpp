#include "editor/document/strings/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

// Blocks never overlap, keep what is written into them, are aligned as a
// pointer, span several slabs, and freed ones are handed out again.
TEST(BlockPool, HandsOutSeparateBlocksAndReusesFreedOnes) {
  for (const std::size_t size :
       {std::size_t{1}, std::size_t{24}, std::size_t{56}, std::size_t{300000}}) {
    BlockPool pool(size);
    EXPECT_GE(pool.BlockSize(), size);
    EXPECT_EQ(pool.BlockSize() % alignof(void*), 0u);
    const int count = size > 1000 ? 20 : 60000;  // past the first slab either way
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < count; ++i) {
      auto* block = static_cast<unsigned char*>(pool.Allocate());
      ASSERT_NE(block, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(void*), 0u);
      std::memset(block, i & 0xFF, size);
      blocks.push_back(block);
    }
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(blocks[i][0], i & 0xFF) << size;
      EXPECT_EQ(blocks[i][size - 1], i & 0xFF) << size;
    }
    std::set<unsigned char*> freed;
    for (int i = 0; i < count; i += 2) {
      pool.Release(blocks[i]);
      freed.insert(blocks[i]);
    }
    for (std::size_t i = 0; i < freed.size(); ++i)
      EXPECT_EQ(freed.count(static_cast<unsigned char*>(pool.Allocate())), 1u);
    for (int i = 1; i < count; i += 2) EXPECT_EQ(blocks[i][0], i & 0xFF) << size;
  }
}

}  // namespace
