#include "testing/main/CaseWatchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Collects what the watchdog hands over, for the test thread to read.
class HungCases {
 public:
  CaseWatchdog::HungHandler handler() {
    return [this](const std::string& name) {
      std::lock_guard<std::mutex> lock(mutex_);
      names_.push_back(name);
    };
  }
  std::vector<std::string> names() {
    std::lock_guard<std::mutex> lock(mutex_);
    return names_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> names_;
};

// Waits for the watchdog's first report, however slow the machine; the limit
// only ends a run in which it never comes.
std::vector<std::string> firstReport(HungCases& hung) {
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (hung.names().empty() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(10ms);
  return hung.names();
}

TEST(CaseWatchdogTest, ACaseRunningPastTheLimitIsHandedOverOnceByName) {
  HungCases hung;
  CaseWatchdog watchdog(50ms, hung.handler());
  watchdog.Started("Suite.Quick");
  watchdog.Ended();
  watchdog.Started("Suite.Stuck");
  EXPECT_EQ(firstReport(hung), std::vector<std::string>{"Suite.Stuck"});
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(hung.names(), std::vector<std::string>{"Suite.Stuck"}) << "handed over once";
}

TEST(CaseWatchdogTest, EachCaseGetsTheWholeLimitAndNoCaseRunningMeansNoReport) {
  HungCases hung;
  {
    // Together longer than the limit, each alone far within it: a case would
    // have to be held up for more than a second to be reported.
    CaseWatchdog watchdog(1500ms, hung.handler());
    for (int i = 0; i < 8; ++i) {
      watchdog.Started("Suite.Case" + std::to_string(i));
      std::this_thread::sleep_for(250ms);
      watchdog.Ended();
    }
    std::this_thread::sleep_for(1700ms);
  }
  EXPECT_TRUE(hung.names().empty());
}

}  // namespace
