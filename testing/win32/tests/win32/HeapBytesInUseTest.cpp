#include "testing/win32/win32/HeapBytesInUse.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// A block taken from a heap of its own and from the process heap counts
// while it is held, and no longer once it is freed.
TEST(HeapBytesInUse, CountsWhatIsHeldOnEveryHeap) {
  constexpr SIZE_T kBlock = 3 << 20;
  const HANDLE ownHeap = ::HeapCreate(0, 0, 0);
  ASSERT_NE(ownHeap, nullptr);
  for (const HANDLE heap : {::GetProcessHeap(), ownHeap}) {
    const unsigned long long before = wintest::heapBytesInUse();
    void* block = ::HeapAlloc(heap, 0, kBlock);
    ASSERT_NE(block, nullptr);
    const unsigned long long held = wintest::heapBytesInUse();
    ::HeapFree(heap, 0, block);
    const unsigned long long after = wintest::heapBytesInUse();
    EXPECT_GE(held, before + kBlock);
    EXPECT_LT(after, before + kBlock / 2);
  }
  ::HeapDestroy(ownHeap);
}

}  // namespace
