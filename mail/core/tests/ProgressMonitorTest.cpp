/*
 * Drives a ProgressMonitor against a recording event and a fake clock, and checks which callbacks
 * it makes and when. Amounts given to the monitor come out as percentDone calls, while polls and
 * the heartbeat depend on clock.ticks, which the tests move by hand. The event answers its abort
 * flags from one shared call counter, so abortFrom picks the callback at which an abort begins.
 * The fixture installs the clock before a test body builds its monitor.
 */
#include "mail/core/ProgressMonitor.h"

#include <gtest/gtest.h>

#include <vector>

#include "mail/core/ProgressMonitorPtr.h"
#include "FakeServices.h"

namespace {

// Records what the monitor tells it and answers abort from the first call at or after abortFrom.
class RecordingEvent : public ProgressEvent {
 public:
  void percentDone(int percent, bool* abort) override {
    percents.push_back(percent);
    *abort = answer();
  }
  void abortCheck(bool* abort) override {
    ++abortChecks;
    *abort = answer();
  }
  void abortCheckWithArg(int value, bool* abort) override {
    argChecks.push_back(value);
    *abort = answer();
  }
  void progressInfo(const char* name, const char* value) override { infos.push_back(std::string(name) + "=" + value); }

  std::vector<int> percents;
  int abortChecks = 0;
  std::vector<int> argChecks;
  std::vector<std::string> infos;
  int abortFrom = -1;

 private:
  // While abortFrom is negative the short circuit leaves calls at 0, so a test that sets abortFrom
  // to 0 halfway gets its abort on the very next callback. With abortFrom = 1 the first call
  // compares 0 >= 1 and says no, the second compares 1 >= 1 and says yes.
  bool answer() { return abortFrom >= 0 && calls++ >= abortFrom; }
  int calls = 0;
};

class ProgressMonitorTest : public ::testing::Test {
 protected:
  FakeClock clock;
  ScopedService<SystemClock> useClock{clock};
  RecordingEvent event;
  // Starts as true, so that a later EXPECT_FALSE shows that the monitor wrote the flag.
  bool abort = true;
};

TEST(ProgressPercent, ScalesLargeTotalsAndTreatsEmptyTotalsAsDone) {
  struct Case {
    int64_t done;
    int64_t total;
    int32_t expected;
  };
  // Percentages are cut off, not rounded: 999 of 1000 is 99. A total of zero or less counts as
  // 100. In the case with 1 << 61, multiplying the amount by 100 first would overflow 64 bits.
  const Case cases[] = {
      {1500000, 3000000, 50},
      {0, 0, 100},
      {5, 0, 100},
      {5, -3, 100},
      {0, 1000, 0},
      {999, 1000, 99},
      {1000, 1000, 100},
      {1, 3, 33},
      {int64_t(1) << 61, int64_t(1) << 62, 50},
      {9999999, 10000000, 99},
      {1000001, 1000001, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgressMonitor::calcPercentDone(c.done, c.total), c.expected) << c.done << "/" << c.total;
}

TEST_F(ProgressMonitorTest, ReportsEachGrowingPercentOnceAndCapsAtTheTotal) {
  ProgressMonitor monitor(&event, 200);
  // 1 of 200 is 0 percent, which is no growth, so nothing is reported yet. After that 2 gives 1,
  // 52 gives 26, and 552 is capped at 200 and gives 100; the last two calls have nothing left to
  // add.
  monitor.consumeProgress(1, &abort);
  EXPECT_FALSE(abort);
  monitor.consumeProgress(1, &abort);
  monitor.consumeProgress(50, &abort);
  monitor.consumeProgress(500, &abort);
  EXPECT_EQ(monitor.getAmountDone(), 200);
  monitor.consumeProgress(10, &abort);
  monitor.consumeRemaining();
  EXPECT_EQ(event.percents, (std::vector<int>{1, 26, 100}));
  EXPECT_EQ(event.abortChecks, 0);
  EXPECT_FALSE(monitor.isAborted());
}

TEST_F(ProgressMonitorTest, EmptyTotalNeverReportsButTheHeartbeatStillPolls) {
  ProgressMonitor monitor(&event, 0);
  monitor.consumeProgress(10, &abort);
  EXPECT_TRUE(event.percents.empty());
  EXPECT_EQ(event.abortChecks, 0);

  // The interval given here also becomes the heartbeat interval of consumeProgress: silent at 100
  // elapsed ticks, one abortCheck callback at 101.
  EXPECT_FALSE(monitor.abortCheck(100));
  clock.ticks += 100;
  monitor.consumeProgress(10, &abort);
  EXPECT_EQ(event.abortChecks, 0) << "the heartbeat fires only strictly after its interval";
  clock.ticks += 1;
  monitor.consumeProgress(10, &abort);
  EXPECT_EQ(event.abortChecks, 1);
  EXPECT_TRUE(event.percents.empty());
}

TEST_F(ProgressMonitorTest, AbortAnswerSticksUntilReset) {
  event.abortFrom = 1;
  ProgressMonitor monitor(&event, 100);
  monitor.consumeProgress(10, &abort);
  EXPECT_FALSE(abort);
  monitor.consumeProgress(10, &abort);
  EXPECT_TRUE(abort);
  EXPECT_TRUE(monitor.isAborted());
  EXPECT_EQ(monitor.getAmountDone(), 20) << "an abort does not stop the counting";

  // Once aborted, the monitor answers true by itself and does not ask the event again.
  int checksBefore = int(event.argChecks.size());
  EXPECT_TRUE(monitor.abortCheck(10));
  EXPECT_EQ(int(event.argChecks.size()), checksBefore);

  monitor.reset(1000);
  EXPECT_FALSE(monitor.isAborted());
  EXPECT_EQ(monitor.getTotal(), 1000);
  EXPECT_EQ(monitor.getAmountDone(), 0);
}

TEST_F(ProgressMonitorTest, ResetLetsPercentagesStartOver) {
  ProgressMonitor monitor(&event, 10);
  monitor.consumeProgress(10, &abort);
  // Without the reset, 1 percent would be no growth over the 100 already reported.
  monitor.reset(100);
  monitor.consumeProgress(1, &abort);
  EXPECT_EQ(event.percents, (std::vector<int>{100, 1}));
}

TEST_F(ProgressMonitorTest, SuspendedMonitorCountsNothingButKeepsItsHeartbeat) {
  ProgressMonitor monitor(&event, 100);
  monitor.consumeProgress(10, &abort);
  // Called for its side effect, which is to set the heartbeat interval to 50 ticks.
  monitor.abortCheck(50);
  monitor.setSuspended(true);
  monitor.consumeProgress(30, &abort);
  monitor.consumeProgressNoAbort(30);
  EXPECT_EQ(monitor.getAmountDone(), 10);
  EXPECT_EQ(event.percents, std::vector<int>{10});
  clock.ticks += 51;
  monitor.consumeProgress(30, &abort);
  EXPECT_EQ(event.abortChecks, 1);

  // The 90 units offered during the suspension are not made up later, so the next report is 10 +
  // 30 = 40.
  monitor.setSuspended(false);
  monitor.consumeProgress(30, &abort);
  EXPECT_EQ(event.percents, (std::vector<int>{10, 40}));
}

TEST_F(ProgressMonitorTest, NoAbortFormsIgnoreTheAnswer) {
  // The event asks for an abort at both reports below, yet the monitor must not take it over.
  event.abortFrom = 0;
  ProgressMonitor monitor(&event, 100);
  monitor.consumeProgressNoAbort(40);
  monitor.consumeRemaining();
  EXPECT_EQ(event.percents, (std::vector<int>{40, 100}));
  EXPECT_FALSE(monitor.isAborted());
}

TEST_F(ProgressMonitorTest, ConsumeRemainingOnAFinishedMonitorMakesNoCallback) {
  ProgressMonitor monitor(&event, 100);
  monitor.setAmountDone(100, &abort);
  monitor.consumeRemaining();
  EXPECT_EQ(event.percents, std::vector<int>{100});
}

TEST_F(ProgressMonitorTest, SetAmountDoneReportsOnlyGrowthAndTakesAnAbort) {
  ProgressMonitor monitor(&event, 1000);
  monitor.setAmountDone(500, &abort);
  // Growth is measured against the highest percentage reported so far, not the previous amount:
  // going from 200 to 400 reaches 40 percent, still below 50.
  monitor.setAmountDone(200, &abort);
  monitor.setAmountDone(400, &abort);
  EXPECT_EQ(event.percents, std::vector<int>{50});
  event.abortFrom = 0;
  // 5000 is capped at the total of 1000, which reports 100, and the answer to that report is the
  // abort.
  monitor.setAmountDone32(5000, &abort);
  EXPECT_TRUE(abort);
  EXPECT_TRUE(monitor.isAborted());
  EXPECT_EQ(monitor.getAmountDone(), 1000);
  EXPECT_EQ(event.percents, (std::vector<int>{50, 100}));
}

TEST_F(ProgressMonitorTest, LargeUnsignedAmountsAreWidenedWithoutSign) {
  ProgressMonitor monitor(&event, 0xFFFFFFFFu);
  EXPECT_EQ(monitor.getTotal(), 4294967295LL);
  // As a signed 32-bit value this would be negative. Widened without sign it is 2147483648, just
  // over half of the total, hence 50 percent.
  monitor.consumeProgress32(0x80000000u, &abort);
  EXPECT_EQ(monitor.getAmountDone(), 2147483648LL);
  EXPECT_EQ(event.percents, std::vector<int>{50});
}

TEST_F(ProgressMonitorTest, AbortCheckPollsAtItsInterval) {
  clock.ticks = 1000;
  ProgressMonitor monitor(&event, 100);
  EXPECT_FALSE(monitor.abortCheck(0));
  EXPECT_TRUE(event.argChecks.empty());

  // The first poll measures from tick 0, long enough ago.
  EXPECT_FALSE(monitor.abortCheck(100));
  EXPECT_EQ(event.argChecks, std::vector<int>{0});
  // 99 ticks after the last poll is too early, and 100 is enough. The heartbeat differs, since it
  // needs more than its interval.
  clock.ticks += 99;
  EXPECT_FALSE(monitor.abortCheck(100));
  clock.ticks += 1;
  event.abortFrom = 0;
  EXPECT_TRUE(monitor.abortCheck(100));
  EXPECT_EQ(event.argChecks, (std::vector<int>{0, 0}));
}

TEST_F(ProgressMonitorTest, AbortCheckWithIntervalZeroClearsTheHeartbeat) {
  ProgressMonitor monitor(&event, 0);
  monitor.abortCheck(10);
  // Interval 0 takes back the heartbeat of 10, so that even 1000 ticks later consumeProgress makes
  // no abortCheck callback.
  monitor.abortCheck(0);
  clock.ticks += 1000;
  monitor.consumeProgress(1, &abort);
  EXPECT_EQ(event.abortChecks, 0);
}

TEST_F(ProgressMonitorTest, WrappedTickCounterRestartsThePollInterval) {
  clock.ticks = 0xFFFFFF00u;
  ProgressMonitor monitor(&event, 0);
  monitor.abortCheck(100);
  EXPECT_EQ(event.argChecks.size(), 1u);
  // The counter now reads lower than at the last poll. The next call asks nothing and only
  // restarts the interval at 0x10, so a poll falls due at 0x10 + 100.
  clock.ticks = 0x10;
  EXPECT_FALSE(monitor.abortCheck(100));
  EXPECT_EQ(event.argChecks.size(), 1u);
  clock.ticks = 0x10 + 100;
  monitor.abortCheck(100);
  EXPECT_EQ(event.argChecks.size(), 2u);

  // The heartbeat takes a wrap as time passed.
  clock.ticks = 0xFFFFFFF0u;
  // Passes its argument straight to the event. From this tick to 0x100 is 0x110, or 272 ticks
  // across the wrap, more than the interval of 100 set above.
  monitor.callAbortCheck(7);
  clock.ticks = 0x100;
  monitor.consumeProgress(1, &abort);
  EXPECT_EQ(event.abortChecks, 1);
  EXPECT_EQ(event.argChecks.back(), 7);
}

TEST_F(ProgressMonitorTest, AbortCheckIfDueSkipsZeroIntervalsAndAbortedMonitors) {
  ProgressMonitor monitor(&event, 0);
  monitor.abortCheckIfDue(0);
  EXPECT_TRUE(event.argChecks.empty());
  event.abortFrom = 0;
  monitor.abortCheckIfDue(5);
  EXPECT_TRUE(monitor.isAborted());
  // The interval of 5 has passed again, but the abort taken by the first poll keeps the monitor
  // from making a second one.
  clock.ticks += 10;
  monitor.abortCheckIfDue(5);
  EXPECT_EQ(event.argChecks.size(), 1u);
}

TEST_F(ProgressMonitorTest, ProgressInfoReachesTheEvent) {
  ProgressMonitor monitor(&event, 0);
  EXPECT_EQ(monitor.getEvent(), &event);
  monitor.progressInfo("SendRate", "12");
  EXPECT_EQ(event.infos, std::vector<std::string>{"SendRate=12"});
}

TEST_F(ProgressMonitorTest, WithoutAnEventTheDefaultOneRecordsAndAnswersItsOwner) {
  ProgressMonitor monitor(nullptr, 4);
  // Given no event, the monitor supplies one of its own. The cast yields null for another type,
  // and the assertion then ends the test before the pointer is used.
  auto* defaultEvent = dynamic_cast<AsyncProgressEvent*>(monitor.getEvent());
  ASSERT_NE(defaultEvent, nullptr);
  monitor.consumeProgress(3, &abort);
  EXPECT_FALSE(abort);
  EXPECT_EQ(defaultEvent->lastPercent(), 75);

  // The request takes effect at the next report: 4 of 4 still records 100 percent, and the same
  // call hands back the abort.
  defaultEvent->requestAbort();
  monitor.consumeProgress(1, &abort);
  EXPECT_TRUE(abort);
  EXPECT_EQ(defaultEvent->lastPercent(), 100);
}

TEST_F(ProgressMonitorTest, HolderOwnsOneMonitorForTheCall) {
  ProgressMonitorPtr holder;
  EXPECT_EQ(holder.getPm(), nullptr);
  // An empty holder has to accept this call and do nothing.
  holder.consumeRemaining();
  holder.create(&event, 50);
  ASSERT_NE(holder.getPm(), nullptr);
  holder.getPm()->consumeProgress(5, &abort);
  holder.consumeRemaining();
  EXPECT_EQ(event.percents, (std::vector<int>{10, 100}));
  holder.release();
  EXPECT_EQ(holder.getPm(), nullptr);
}

}  // namespace
