#include "mail/net/tests/win32/HostCommand.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

// Leaves the stack below the caller full of the handle, as a run of earlier calls can leave it.
__attribute__((noinline)) void FillStackWith(HANDLE handle) {
  volatile HANDLE copies[16384];
  for (volatile HANDLE& copy : copies) copy = handle;
}

// Wine hands back whatever its stack held for the process and thread of a Unix program it starts;
// closing them once closed the process's cached registry root, and every later registry call through
// it (a crypto provider's acquisition among them) failed.
TEST(HostCommandTest, StartingACommandClosesNoneOfTheCallersHandles) {
  const HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  const std::string ran = std::string(TEST_OUTPUT_DIR) + "/host-command-ran";
  ::DeleteFileA(ran.c_str());
  // The first start takes a deeper path through the system than later ones, so a few are made.
  for (int start = 0; start < 4; ++start) {
    FillStackWith(event);
    EXPECT_TRUE(HostCommand::start("echo ran > '" + HostCommand::unixPath(ran) + "'"));
    DWORD flags = 0;
    ASSERT_TRUE(::GetHandleInformation(event, &flags)) << "start " << start << " closed a handle of the caller";
  }
  EXPECT_TRUE(HostCommand::waitForText(ran, "ran", 30000)) << "the command did not run";
  ::CloseHandle(event);
}

}  // namespace
