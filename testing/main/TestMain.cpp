#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

#include "testing/main/CaseWatchdog.h"
#include "testing/main/DesktopWindows.h"

namespace {

// Long enough for the slowest case on a loaded two-core machine, short beside
// the whole program's limit. An entry whose one case runs longer by design
// sets its own in CASE_LIMIT_SECONDS.
std::chrono::seconds CaseLimit() {
  const char* seconds = std::getenv("CASE_LIMIT_SECONDS");
  const long value = seconds != nullptr ? std::strtol(seconds, nullptr, 10) : 0;
  return std::chrono::seconds(value > 0 ? value : 300);
}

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

// A case's first failure lists the windows on the desktop: one left there by
// an earlier case or another program explains a pointer or focus test gone
// wrong.
class DesktopWindowsListener : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override { reported_ = false; }
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed() || reported_) return;
    reported_ = true;
    const std::string windows = DescribeDesktopWindows();
    if (!windows.empty()) std::printf("The desktop's visible windows:\n%s", windows.c_str());
  }

 private:
  bool reported_ = false;
};

std::filesystem::path ProgramPath() {
#ifdef _WIN32
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return length != 0 && length < MAX_PATH ? std::filesystem::path(path) : std::filesystem::path();
#else
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
#endif
}

// The data paths a test program is built with are relative to its own
// folder (so that every checkout compiles the same objects): started from
// anywhere else, it works there all the same.
void EnterProgramFolder() {
  const std::filesystem::path program = ProgramPath();
  std::error_code error;
  if (!program.empty()) std::filesystem::current_path(program.parent_path(), error);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  EnterProgramFolder();
  // Never deleted: it goes on watching while the program's statics are
  // destroyed, where a hang would otherwise wait out the whole run's limit.
  static const std::chrono::seconds limit = CaseLimit();
  static CaseWatchdog* const watchdog =
      new CaseWatchdog(limit, [](const std::string& name) { ReportHungCaseAndExit(name, limit); });
  testing::UnitTest::GetInstance()->listeners().Append(new WatchdogListener(*watchdog));
  testing::UnitTest::GetInstance()->listeners().Append(new DesktopWindowsListener);
  const int result = RUN_ALL_TESTS();
  watchdog->Started("the program's exit");
  return result;
}
