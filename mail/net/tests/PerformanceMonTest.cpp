/*
 * Checks transfer rate reports against a clock that moves only when told to, and the limits of a
 * fixed-capacity parse buffer. Each rate test moves the clock, adds bytes and compares the text
 * the event recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mail/core/ProgressMonitor.h"
#include "mail/net/ParseBuffer.h"
#include "mail/net/PerformanceMon.h"
#include "mail/net/tests/NetFakes.h"

namespace {

class RateEvent : public ProgressEvent {
 public:
  void sendRate(uint32_t total, uint32_t rate) override {
    reports.push_back("send " + std::to_string(total) + " " + std::to_string(rate));
  }
  void receiveRate(uint32_t total, uint32_t rate) override {
    reports.push_back("receive " + std::to_string(total) + " " + std::to_string(rate));
  }
  std::vector<std::string> reports;
};

class PerformanceMonTest : public ::testing::Test {
 protected:
  AdvancingClock clock;
  // Installed before a test body creates its PerformanceMon, so the start time also comes from
  // this clock.
  ScopedService<SystemClock> installed{clock};
  RateEvent event;
  ProgressMonitor monitor{&event, 0};
};

// The first report is 2000 bytes in 1000 ms. The next bytes come 50 ms later and are counted but
// not reported; at 1100 ms the total is 5400, and 5400 * 1000 / 1100 rounds down to 4909.
TEST_F(PerformanceMonTest, ReportsAtMostEvery100Ms) {
  PerformanceMon receive(PerformanceMon::receiveKind);
  clock.ticks += 1000;
  receive.addBytes(2000, &monitor);
  clock.ticks += 50;
  receive.addBytes(2000, &monitor);
  EXPECT_EQ(event.reports, std::vector<std::string>{"receive 2000 2000"});
  clock.ticks += 50;
  receive.addBytes(1400, &monitor);
  EXPECT_EQ(event.reports.back(), "receive 5400 4909");
}

TEST_F(PerformanceMonTest, SameTotalAndRateAreNotReportedTwice) {
  PerformanceMon send(PerformanceMon::sendKind);
  clock.ticks += 1000;
  send.addBytes(1000, &monitor);
  send.report(true, &event);
  EXPECT_EQ(event.reports, std::vector<std::string>{"send 1000 1000"});
  send.addBytes(0, &monitor);
  EXPECT_EQ(event.reports.size(), 1u);
}

// The clock falls behind the start time, so counting restarts there and the first 500 bytes drop
// out of the total.
TEST_F(PerformanceMonTest, WrappedClockStartsAgain) {
  PerformanceMon receive(PerformanceMon::receiveKind);
  clock.ticks -= 10;
  receive.addBytes(500, &monitor);
  clock.ticks += 1000;
  receive.addBytes(500, &monitor);
  EXPECT_EQ(event.reports, std::vector<std::string>{"receive 500 500"});
}

// Discarding more than the buffer holds just empties it.
TEST(ParseBufferTest, DiscardLeadingKeepsTheRestInFront) {
  struct Case {
    int discard;
    std::string left;
  };
  const Case cases[] = {{0, "abcdef"}, {2, "cdef"}, {6, ""}, {100, ""}};
  for (const Case& c : cases) {
    ParseBuffer buffer;
    ASSERT_TRUE(buffer.append("abcdef", 6));
    buffer.discardLeading(c.discard);
    EXPECT_EQ(std::string(buffer.getData()), c.left);
    EXPECT_EQ(buffer.getLength(), int(c.left.size()));
  }
}

// An append that is too long keeps what fits and returns false; one byte of the capacity stays out
// of the length.
TEST(ParseBufferTest, AppendStopsAtCapacity) {
  ParseBuffer buffer;
  std::string big(size_t(buffer.getCapacity()) + 10, 'x');
  EXPECT_FALSE(buffer.append(big.data(), int(big.size())));
  EXPECT_EQ(buffer.getLength(), buffer.getCapacity() - 1);
  buffer.clear();
  EXPECT_EQ(buffer.getLength(), 0);
}

}  // namespace
