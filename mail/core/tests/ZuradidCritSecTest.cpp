/*
 * Checks that the lock lets its holder enter again and keeps other threads out, with CritSecExitor
 * as the guard that enters when built and leaves at the end of its scope.
 */
#include "mail/core/ZuradidCritSec.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(ZuradidCritSec, HolderMayEnterAgainAndOthersGetInOnceItHasLeftAsOften) {
  ZuradidCritSec section;
  section.enterCriticalSection();
  {
    CritSecExitor again(section);
    section.enterCriticalSection();
    section.leaveCriticalSection();
  }
  section.leaveCriticalSection();

  bool otherGotIn = false;
  std::thread other([&] {
    CritSecExitor lock(section);
    otherGotIn = true;
  });
  // Three enters have been matched by three leaves. With one still open the other thread would
  // block, and this join would hang instead of the test failing.
  other.join();
  EXPECT_TRUE(otherGotIn);
}

TEST(ZuradidCritSec, KeepsThreadsOutOfEachOthersWay) {
  constexpr int threadCount = 4;
  constexpr int rounds = 20000;
  ZuradidCritSec section;
  // Read, then written back one step later: any overlap of two threads loses an increment.
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < rounds; ++i) {
        CritSecExitor lock(section);
        // The volatile copy keeps the read and the write apart, so they cannot be merged into one
        // addition.
        volatile long seen = counter;
        counter = seen + 1;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(counter, long(threadCount) * rounds);
}

}  // namespace
