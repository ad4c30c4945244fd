/*
 * Takes and gives back slabs to check that they are apart, aligned, counted and reused, and that
 * unused memory returns to the system. The source is shared by the whole process, so byte counts
 * are compared with the count at the start.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "ui/grid/GridSlabSource.h"

namespace {

bool IsFree(const void* address) {
  MEMORY_BASIC_INFORMATION info{};
  // A failed query returns 0 and counts as not free. Reserved memory does not count as free
  // either.
  return ::VirtualQuery(address, &info, sizeof(info)) == sizeof(info) && info.State == MEM_FREE;
}

// Enough slabs for three whole regions at least: two of them hold only
// these.
const int kSlabs = 3 * 64 + 1;

TEST(GridSlabSource, SlabsAreApartAlignedWritableAndCountedWhileTaken) {
  const size_t before = GridSlabSource::BytesTaken();
  std::vector<void*> slabs;
  for (int i = 0; i < kSlabs; ++i) {
    slabs.push_back(GridSlabSource::Take());
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slabs.back()) % 16, 0u);
    std::memset(slabs.back(), i & 0xFF, GridSlabSource::kSlabBytes);
  }
  EXPECT_EQ(std::set<void*>(slabs.begin(), slabs.end()).size(), slabs.size());
  EXPECT_EQ(GridSlabSource::BytesTaken(), before + kSlabs * GridSlabSource::kSlabBytes);
  // Runs after all the fills, so a slab overlapped by a later one would show the wrong byte at its
  // start or end.
  for (int i = 0; i < kSlabs; ++i) {
    const auto* bytes = static_cast<const unsigned char*>(slabs[i]);
    ASSERT_EQ(bytes[0], i & 0xFF);
    ASSERT_EQ(bytes[GridSlabSource::kSlabBytes - 1], i & 0xFF);
  }
  // One given back is the next one taken.
  GridSlabSource::Give(slabs[5]);
  // Taking it again makes the loop below give each slab back exactly once.
  EXPECT_EQ(GridSlabSource::Take(), slabs[5]);
  for (void* slab : slabs) GridSlabSource::Give(slab);
  EXPECT_EQ(GridSlabSource::BytesTaken(), before);
}

TEST(GridSlabSource, RegionsWithoutATakenSlabGoBackToTheSystem) {
  std::vector<void*> slabs;
  for (int i = 0; i < kSlabs; ++i) slabs.push_back(GridSlabSource::Take());
  for (void* slab : slabs) GridSlabSource::Give(slab);
  // A thread of the source's own gives them back, soon after.
  auto freed = [&slabs] {
    int count = 0;
    // The addresses are only queried, never read, since the slabs are already given back.
    for (const void* slab : slabs) count += IsFree(slab) ? 1 : 0;
    return count;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls because the release happens on another thread; the deadline keeps a missing release from
  // hanging the test.
  while (freed() < 2 * 64 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_GE(freed(), 2 * 64);
}

}  // namespace
