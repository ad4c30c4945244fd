/*
 * Checks that the runtime generator keeps one state per thread, which starts at 1 and is changed
 * only by seeding on that same thread.
 */
#include "mail/core/RuntimeRand.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> draws(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(runtimeRand());
  return values;
}

// The C runtime's well-known first values for the start state 1.
const std::vector<int> fromStateOne = {41, 18467, 6334, 26500, 19169};

TEST(RuntimeRand, EveryThreadStartsFromStateOne) {
  std::vector<int> onNewThread;
  std::thread thread([&onNewThread] { onNewThread = draws(5); });
  thread.join();
  EXPECT_EQ(onNewThread, fromStateOne);
}

TEST(RuntimeRand, SeedSetsTheCallingThreadOnly) {
  runtimeSrand(1);
  EXPECT_EQ(draws(5), fromStateOne);

  runtimeSrand(12345);
  std::vector<int> other;
  std::thread thread([&other] { other = draws(5); });
  thread.join();
  EXPECT_EQ(other, fromStateOne);

  uint32_t state = 12345;
  for (int value : draws(100)) {
    // Each draw is bits 16 to 30 of the new state. From state 1 the sum is 2745024, and shifted
    // right by 16 that gives 41, the first value listed above.
    state = state * 214013u + 2531011u;
    ASSERT_EQ(value, int((state >> 16) & 0x7FFF));
    ASSERT_LE(value, runtimeRandMax);
  }
}

}  // namespace
