#include <gtest/gtest.h>

#include "mail/core/ProgressMonitor.h"
#include "mail/net/BandwidthThrottle.h"
#include "mail/net/tests/NetFakes.h"

namespace {

class BandwidthThrottleTest : public ::testing::Test {
 protected:
  AdvancingClock clock;
  ScopedService<SystemClock> installed{clock};

  // A throttle limited to 1000 B/s that has counted bytes over elapsedMs of its window.
  BandwidthThrottle throttleAfter(uint64_t bytes, uint32_t elapsedMs) {
    BandwidthThrottle throttle;
    throttle.setLimit(1000);
    throttle.reset();
    clock.ticks += elapsedMs;
    throttle.addBytes(bytes);
    return throttle;
  }

  std::vector<uint32_t> sleepsOf(BandwidthThrottle& throttle, uint32_t heartbeatMs, ProgressMonitor* progress,
                                 bool& aborted) {
    size_t before = clock.sleepsSoFar().size();
    throttle.throttle(heartbeatMs, progress, aborted);
    std::vector<uint32_t> all = clock.sleepsSoFar();
    return std::vector<uint32_t>(all.begin() + long(before), all.end());
  }
};

TEST_F(BandwidthThrottleTest, SleepsUntilTheBytesFitTheLimit) {
  struct Case {
    uint64_t bytes;
    uint32_t elapsedMs;
    std::vector<uint32_t> sleeps;
  };
  const Case cases[] = {
      {5000, 1000, {4000}},     // 5 s worth after 1 s
      {100000, 1000, {20000}},  // the longest single wait
      {900, 1000, {}},          // below the limit
      {100000, 150, {}},        // the first 200 ms are free whatever the count
      {1000, 1000, {}},         // exactly on time
  };
  for (const Case& c : cases) {
    BandwidthThrottle throttle = throttleAfter(c.bytes, c.elapsedMs);
    bool aborted = true;
    EXPECT_EQ(sleepsOf(throttle, 0, nullptr, aborted), c.sleeps) << c.bytes << " bytes after " << c.elapsedMs;
    EXPECT_FALSE(aborted);
  }
}

TEST_F(BandwidthThrottleTest, CappedWaitIsFollowedByAnotherOne) {
  BandwidthThrottle throttle = throttleAfter(100000, 1000);
  bool aborted = false;
  EXPECT_EQ(sleepsOf(throttle, 0, nullptr, aborted), std::vector<uint32_t>{20000});
  EXPECT_EQ(sleepsOf(throttle, 0, nullptr, aborted), std::vector<uint32_t>{20000});
}

TEST_F(BandwidthThrottleTest, NoLimitNeverSleeps) {
  BandwidthThrottle throttle;
  clock.ticks += 1000;
  throttle.addBytes(1000000);
  bool aborted = false;
  EXPECT_TRUE(sleepsOf(throttle, 0, nullptr, aborted).empty());
}

TEST_F(BandwidthThrottleTest, HeartbeatCutsTheWaitAndAnAbortEndsIt) {
  struct Case {
    int abortFromCall;
    std::vector<uint32_t> sleeps;
    bool aborted;
  };
  const Case cases[] = {
      {0, {500, 500, 200}, false},
      {1, {500}, true},
  };
  for (const Case& c : cases) {
    // 2200 bytes after 1000 ms at 1000 B/s: 1200 ms to wait.
    BandwidthThrottle throttle = throttleAfter(2200, 1000);
    AbortingEvent event(c.abortFromCall);
    ProgressMonitor monitor(&event, 0);
    bool aborted = false;
    EXPECT_EQ(sleepsOf(throttle, 500, &monitor, aborted), c.sleeps);
    EXPECT_EQ(aborted, c.aborted);
    // The monitor asks the event when a heartbeat has passed since it last asked: not after the
    // short last slice.
    EXPECT_EQ(event.checks, c.abortFromCall == 0 ? 2 : 1);
  }
}

TEST_F(BandwidthThrottleTest, ClockThatDidNotMoveStartsANewWindow) {
  BandwidthThrottle throttle;
  throttle.setLimit(1000);
  throttle.reset();
  throttle.addBytes(100000);  // same tick as the start: not counted
  clock.ticks += 1000;
  bool aborted = false;
  EXPECT_TRUE(sleepsOf(throttle, 0, nullptr, aborted).empty());
}

}  // namespace
