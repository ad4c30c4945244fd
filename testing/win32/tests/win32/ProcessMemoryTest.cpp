#include "testing/win32/win32/ProcessMemory.h"

#include <windows.h>

#include <cstring>

#include <gtest/gtest.h>

namespace {

constexpr SIZE_T kRegion = 64 << 20;

// Memory reserved from the system and never committed costs nothing; once
// committed it counts as committed, and once written as the working set
// too, though no heap holds it; given back, it counts no more.
TEST(ProcessMemory, CountsRegionsCommittedOutsideEveryHeap) {
  const wintest::ProcessMemory start = wintest::processMemory();
  char* region = static_cast<char*>(::VirtualAlloc(nullptr, kRegion, MEM_RESERVE, PAGE_NOACCESS));
  ASSERT_NE(region, nullptr);
  const wintest::ProcessMemory reserved = wintest::processMemory();
  ASSERT_NE(::VirtualAlloc(region, kRegion, MEM_COMMIT, PAGE_READWRITE), nullptr);
  const wintest::ProcessMemory committed = wintest::processMemory();
  std::memset(region, 1, kRegion);
  const wintest::ProcessMemory written = wintest::processMemory();
  ::VirtualFree(region, 0, MEM_RELEASE);
  const wintest::ProcessMemory released = wintest::processMemory();

  EXPECT_LT(reserved.committed, start.committed + kRegion / 2);
  EXPECT_GE(committed.committed, start.committed + kRegion);
  EXPECT_LT(committed.workingSet, start.workingSet + kRegion / 2);
  EXPECT_GE(written.workingSet, start.workingSet + kRegion * 3 / 4);
  EXPECT_GE(written.peakWorkingSet, written.workingSet);
  EXPECT_LT(released.committed, start.committed + kRegion / 2);
}

}  // namespace
