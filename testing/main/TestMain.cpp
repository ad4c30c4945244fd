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
  // Never deleted: it goes on watching while the program's statics are
  // destroyed, where a hang would otherwise wait out the whole run's limit.
  static CaseWatchdog* const watchdog =
      new CaseWatchdog(kCaseLimit, [](const std::string& name) { ReportHungCaseAndExit(name, kCaseLimit); });
  testing::UnitTest::GetInstance()->listeners().Append(new WatchdogListener(*watchdog));
  const int result = RUN_ALL_TESTS();
  watchdog->Started("the program's exit");
  return result;
}
