#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/main/CaseWatchdog.h"

namespace {

// Long enough for the slowest case on a loaded two-core machine, short beside
// the whole program's limit.
constexpr std::chrono::seconds kCaseLimit{300};

class WatchdogListener : public testing::EmptyTestEventListener {
 public:
  explicit WatchdogListener(CaseWatchdog& watchdog) : watchdog_(watchdog) {}

  void OnTestStart(const testing::TestInfo& info) override {
    watchdog_.Started(std::string(info.test_suite_name()) + "." + info.name());
  }
  void OnTestEnd(const testing::TestInfo&) override { watchdog_.Ended(); }

 private:
  CaseWatchdog& watchdog_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  CaseWatchdog watchdog(kCaseLimit, [](const std::string& name) { ReportHungCaseAndExit(name, kCaseLimit); });
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  auto* listener = new WatchdogListener(watchdog);
  listeners.Append(listener);
  const int result = RUN_ALL_TESTS();
  // The listener must not outlive the watchdog it reports to.
  delete listeners.Release(listener);
  return result;
}
