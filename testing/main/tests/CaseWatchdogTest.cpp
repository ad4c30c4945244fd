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

TEST(CaseWatchdogTest, ACaseRunningPastTheLimitIsHandedOverOnceByName) {
  HungCases hung;
  CaseWatchdog watchdog(50ms, hung.handler());
  watchdog.Started("Suite.Quick");
  watchdog.Ended();
  watchdog.Started("Suite.Stuck");
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(hung.names(), std::vector<std::string>{"Suite.Stuck"});
}

TEST(CaseWatchdogTest, EachCaseGetsTheWholeLimitAndNoCaseRunningMeansNoReport) {
  HungCases hung;
  {
    CaseWatchdog watchdog(1000ms, hung.handler());
    // Together longer than the limit, each alone well within it.
    for (int i = 0; i < 4; ++i) {
      watchdog.Started("Suite.Case" + std::to_string(i));
      std::this_thread::sleep_for(300ms);
      watchdog.Ended();
    }
    std::this_thread::sleep_for(1200ms);
  }
  EXPECT_TRUE(hung.names().empty());
}

}  // namespace
