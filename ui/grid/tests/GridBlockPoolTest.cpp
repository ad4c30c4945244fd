/*
 * Exercises the block pools directly and through grid cells allocated with new. The tests look for
 * blocks that overlap or are misaligned, for sizes sent to the wrong pool, and for mixed cell
 * kinds disturbing one another. The last one checks the lock: a thread inside a Holding keeps
 * others out of the pools and may nest further Holdings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "ui/grid/GridBlockPool.h"
#include "ui/grid/CDovoGridItem.h"

namespace {

// Far more blocks than one slab holds, so that slabs fill, empty and come
// back.
const int kBlocks = 20000;

// Only the low byte of the number is written, so the pattern repeats after 256 blocks, while
// blocks allocated one after another still differ.
void Fill(void* block, size_t size, int number) { std::memset(block, number & 0xFF, size); }

bool Holds(const void* block, size_t size, int number) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  return std::all_of(bytes, bytes + size, [number](unsigned char byte) { return byte == (number & 0xFF); });
}

TEST(GridBlockPool, BlocksAreApartAlignedAndKeepWhatIsWrittenInThem) {
  for (const size_t size : {size_t{8}, size_t{152}, size_t{160}, size_t{1000}}) {
    SCOPED_TRACE(size);
    GridBlockPool pool(size);
    std::vector<void*> blocks;
    for (int i = 0; i < kBlocks; ++i) {
      blocks.push_back(pool.Allocate());
      // Sizes divisible by 16 must be aligned to 16 and the others to 8: 160 needs 16, while 8,
      // 152 and 1000 need 8.
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % (size % 16 == 0 ? 16 : 8), 0u);
      Fill(blocks.back(), size, i);
    }
    // The set drops duplicates, so equal sizes mean that no address was handed out twice.
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    // Freed out of order, half of them, and taken again.
    std::vector<int> order(kBlocks);
    for (int i = 0; i < kBlocks; ++i) order[i] = i;
    // The fixed seed gives the same release order on each run, so a failure can be repeated.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    for (int i = 0; i < kBlocks / 2; ++i) pool.Release(blocks[order[i]]);
    for (int i = 0; i < kBlocks / 2; ++i) {
      blocks[order[i]] = pool.Allocate();
      Fill(blocks[order[i]], size, order[i]);
    }
    // Covers both halves: blocks that stayed allocated must have survived their neighbours'
    // release and reuse, and the refilled ones must hold their new contents.
    for (int i = 0; i < kBlocks; ++i) ASSERT_TRUE(Holds(blocks[i], size, i)) << "block " << i;
    EXPECT_EQ(std::set<void*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (void* block : blocks) pool.Release(block);
  }
}

TEST(GridBlockPool, EachSizeUpTo512BytesHasASharedPoolThatFitsItByEightBytes) {
  const struct {
    size_t size;
    size_t blockSize;
  } cases[] = {{0, 0}, {1, 8}, {8, 8}, {9, 16}, {152, 152}, {153, 160}, {500, 504}, {512, 512}, {513, 0}, {100000, 0}};
  // Sizes round up to a multiple of 8, so 153 gives 160. For 0 and for sizes above 512 there is no
  // pool, shown in the table as a block size of 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    GridBlockPool* pool = GridBlockPool::ForSize(c.size);
    EXPECT_EQ(pool != nullptr ? pool->BlockSize() : 0, c.blockSize);
    if (pool != nullptr) {
      EXPECT_EQ(pool, GridBlockPool::ForSize(c.blockSize)) << "shared";
    }
  }
}

// A cell of another kind is larger than a plain one: it does not fit a
// plain cell's block, and each is freed where it came from.
class LargerCell : public CDovoGridItem {
 public:
  char extra[64] = {};
};

TEST(GridBlockPool, PlainCellsAndLargerKindsLiveSideBySide) {
  std::vector<CDovoGridItem*> cells;
  for (int i = 0; i < kBlocks; ++i) {
    CDovoGridItem* cell = i % 3 == 0 ? new LargerCell : new CDovoGridItem;
    // The index serves as a mark in each cell; cells sharing memory would overwrite each other's.
    cell->SetImage(i, FALSE);
    cells.push_back(cell);
  }
  for (int i = 0; i < kBlocks; ++i) ASSERT_EQ(cells[i]->GetImage(), i);
  for (CDovoGridItem* cell : cells) delete cell;
}

TEST(GridBlockPool, AThreadHoldingThePoolsHasThemToItselfAndMayHoldThemAgain) {
  GridBlockPool* const pool = GridBlockPool::ForSize(sizeof(CDovoGridItem));
  std::atomic<bool> otherDone{false};
  std::thread other;
  {
    const GridBlockPool::Holding held;
    // The thread starts while the pools are held, so its Allocate has to wait.
    other = std::thread([&] {
      pool->Release(pool->Allocate());
      otherDone = true;
    });
    {
      const GridBlockPool::Holding again;
      std::vector<void*> blocks;
      for (int i = 0; i < kBlocks; ++i) blocks.push_back(pool->Allocate());
      for (void* block : blocks) pool->Release(block);
    }
    // Still held after the inner holding ended: the other thread waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(otherDone);
    pool->Release(pool->Allocate());
  }
  // Joining has to come after the outer Holding has ended; inside it, both threads would wait for
  // each other forever.
  other.join();
  EXPECT_TRUE(otherDone);
}

}  // namespace
