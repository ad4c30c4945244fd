/*
 * Runs a copy and a paste in two processes to check that appointments cross the clipboard both in
 * the planner's own format and as text. The pasting test starts the same executable with a filter
 * for the disabled copier and hands over its process id in an environment variable; both sides
 * build the names of two events from that id. The copier sets the first event once it has copied
 * and keeps its windows until the second is set, and the paster then checks its exit code.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "mail/net/tests/win32/HostClipboard.h"
#include "testing/win32/win32/ClipboardContent.h"
#include "ui/planner/model/CDovoAppointmentBaseStorage.h"
#include "ui/planner/tests/win32/PlannerWindow.h"

namespace {

// The planner window made the program's main window, which the clipboard
// is opened for.
struct MainPlanner : PlannerWindow {
  MainPlanner() {
    // MFC expects a single CWinApp object, so one is made only when the test program has none.
    if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"PlannerClipboardProcessTest");
    previousMain = AfxGetApp()->m_pMainWnd;
    AfxGetApp()->m_pMainWnd = CWnd::FromHandle(owner.handle());
  }
  // Runs before ownApp and the PlannerWindow base are destroyed, so the application is still there
  // and is not left pointing at a window that is gone.
  ~MainPlanner() { AfxGetApp()->m_pMainWnd = previousMain; }

  std::unique_ptr<CWinApp> ownApp;
  CWnd* previousMain = nullptr;
};

// The copying process is this test program again, running the disabled
// test below; the two meet by events named after the pasting process.
const wchar_t kParentVariable[] = L"PLANNER_CLIPBOARD_PASTER";

// The process id keeps simultaneous runs apart: L"copied" with 1234 gives
// PlannerClipboard.copied.1234.
CString EventName(const wchar_t* what, DWORD paster) {
  CString name;
  name.Format(L"PlannerClipboard.%s.%lu", what, paster);
  return name;
}

// Copies three appointments, one without description, and keeps its
// windows, the clipboard's owner among them, until the paster is done.
TEST(PlannerClipboardCopier, DISABLED_CopiesAndWaitsForThePaste) {
  // Room enough for a DWORD in decimal, at most ten digits and the terminator.
  wchar_t paster[16] = {};
  ASSERT_NE(::GetEnvironmentVariableW(kParentVariable, paster, 16), 0u) << "started by the pasting test only";
  const DWORD parent = std::wcstoul(paster, nullptr, 10);
  MainPlanner window;
  for (const auto& [start, finish, text] :
       {std::make_tuple(May(6, 10, 15), May(6, 10, 45), L"Weekly review"), std::make_tuple(May(6, 11), May(6, 12), L""),
        std::make_tuple(May(6, 13), May(6, 14), L"Lunch")}) {
    CDovoAppointment* app = window.Add(start, finish);
    ASSERT_NE(app, nullptr);
    app->SetDescription(text);
  }
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  window.planner.GetStorage()->CollectAll(all);
  // Selected only after the last Add, because adding requeries and so clears the selection.
  for (INT_PTR i = 0; i < all.GetSize(); ++i) window.planner.SelectAppointment(all[i], TRUE, FALSE);
  ASSERT_TRUE(window.planner.Copy());

  // The paster creates both events before it starts this process. Each is opened with just the
  // right needed here, one to set and one to wait on.
  HANDLE copied = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, EventName(L"copied", parent));
  HANDLE pasted = ::OpenEventW(SYNCHRONIZE, FALSE, EventName(L"pasted", parent));
  ASSERT_TRUE(copied != nullptr && pasted != nullptr);
  ::SetEvent(copied);
  // The owner answers what the clipboard asks of it while it waits.
  while (::MsgWaitForMultipleObjects(1, &pasted, FALSE, 120000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  }
  ::CloseHandle(copied);
  ::CloseHandle(pasted);
}

TEST(PlannerClipboardProcessTest, WhatOneProcessCopiesAnotherPastesAndTheHostReadsAsText) {
  MainPlanner window;
  ASSERT_TRUE(wintest::putClipboardText(window.owner.handle(), L"before the copy"));
  const DWORD self = ::GetCurrentProcessId();
  // Manual-reset events stay set, so a signal given before the other side begins to wait is not
  // lost.
  HANDLE copied = ::CreateEventW(nullptr, TRUE, FALSE, EventName(L"copied", self));
  HANDLE pasted = ::CreateEventW(nullptr, TRUE, FALSE, EventName(L"pasted", self));
  ASSERT_TRUE(copied != nullptr && pasted != nullptr);

  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  CString command;
  command.Format(
      L"\"%s\" --gtest_also_run_disabled_tests "
      L"--gtest_filter=PlannerClipboardCopier.DISABLED_CopiesAndWaitsForThePaste",
      program);
  CString pid;
  // The child inherits this environment, so the variable must be set before the process starts; it
  // is removed again right after.
  pid.Format(L"%lu", self);
  ::SetEnvironmentVariableW(kParentVariable, pid);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION copier = {};
  // CreateProcessW may write into the command line, so it gets the string's own writable buffer.
  const BOOL started =
      ::CreateProcessW(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &copier);
  command.ReleaseBuffer();
  ::SetEnvironmentVariableW(kParentVariable, nullptr);
  ASSERT_TRUE(started);

  // The copier says it copied, or ends having failed.
  const HANDLE either[] = {copied, copier.hProcess};
  const DWORD woken = ::WaitForMultipleObjects(2, either, FALSE, 120000);
  EXPECT_EQ(woken, WAIT_OBJECT_0) << "the copier ended or hung before its copy";
  if (woken == WAIT_OBJECT_0) {
    // Wine hands CR LF to X clients as a bare line feed.
    EXPECT_EQ(HostClipboard::text("planner-clipboard.txt", "before the copy"), "Weekly review\nLunch");
    window.owner.clear();
    // The earliest start, 10:15, lies in hour 10, so everything moves by one day and four hours:
    // 11:00 becomes 15:00 and the finish at 14:00 becomes 18:00.
    EXPECT_TRUE(window.planner.Paste(May(7, 14)));
    CArray<CDovoAppointment*, CDovoAppointment*> all;
    window.planner.GetStorage()->QueryRange(all, May(1), May(31));
    ASSERT_EQ(all.GetSize(), 3);
    EXPECT_EQ(all[0]->GetDescription(), L"Weekly review");
    EXPECT_EQ(all[0]->GetStart(), May(7, 14, 15));
    EXPECT_EQ(all[0]->GetFinish(), May(7, 14, 45));
    EXPECT_EQ(all[1]->GetDescription(), L"");
    EXPECT_EQ(all[1]->GetStart(), May(7, 15));
    EXPECT_EQ(all[2]->GetDescription(), L"Lunch");
    EXPECT_EQ(all[2]->GetFinish(), May(7, 18));
  }
  ::SetEvent(pasted);
  EXPECT_EQ(::WaitForSingleObject(copier.hProcess, 120000), WAIT_OBJECT_0);
  DWORD exitCode = STILL_ACTIVE;
  ::GetExitCodeProcess(copier.hProcess, &exitCode);
  EXPECT_EQ(exitCode, 0u) << "the copier's own checks";
  ::CloseHandle(copier.hThread);
  ::CloseHandle(copier.hProcess);
  ::CloseHandle(copied);
  ::CloseHandle(pasted);
}

}  // namespace
