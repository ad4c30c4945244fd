#include <afx.h>
#include <gtest/gtest.h>

#include "app/shell/InstanceMutex.h"

namespace {

// A name of the tests' own, so that a running program does not count.
const TCHAR kTestName[] = _T("Local\\{0B2E7C1D-5A94-4F3E-8C61-7D2A9E4B1F05}");

TEST(InstanceMutex, TheFirstInstanceRunsAndTheSecondFindsIt) {
  CInstanceMutex first(kTestName);
  EXPECT_FALSE(first.IsAnotherInstanceRunning());
  CInstanceMutex second(kTestName);
  EXPECT_TRUE(second.IsAnotherInstanceRunning());
}

TEST(InstanceMutex, ItsReleaseLetsTheNextInstanceRun) {
  { CInstanceMutex first(kTestName); }
  CInstanceMutex next(kTestName);
  EXPECT_FALSE(next.IsAnotherInstanceRunning());
}

// Another user's session on the machine must not keep this one from running:
// the program's mutex lives in the session's namespace, not the machine's.
TEST(InstanceMutex, TheProgramsMutexBelongsToTheSession) {
  CInstanceMutex program;
  const CString name(CInstanceMutex::kName);
  ASSERT_EQ(name.Find(_T("Local\\")), 0);
  const CString id = name.Mid(name.Find(_T('\\')) + 1);
  HANDLE session = ::OpenMutex(SYNCHRONIZE, FALSE, _T("Local\\") + id);
  EXPECT_NE(session, nullptr);
  if (session != nullptr) ::CloseHandle(session);
  HANDLE machine = ::OpenMutex(SYNCHRONIZE, FALSE, _T("Global\\") + id);
  EXPECT_EQ(machine, nullptr);
  if (machine != nullptr) ::CloseHandle(machine);
}

}  // namespace
