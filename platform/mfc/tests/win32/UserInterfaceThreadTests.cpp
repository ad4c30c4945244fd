/*
 * Starts threads of CWinThread-derived classes through AfxBeginThread and checks how they run,
 * pump messages, end and clean up. The thread classes leave their findings outside the thread
 * object: LoggingThread in the fixture's ThreadLog through theLog, the other two in static
 * members. The tests read them while the thread is suspended or after waiting on its handle or an
 * event, so no lock is needed. Where a test needs the object after the thread's end, it starts the
 * thread suspended and clears m_bAutoDelete before resuming it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <vector>

namespace {

// Long enough never to be reached on a working machine; it only keeps a
// broken build from hanging the test run.
constexpr DWORD kDeadlock = 60000;

constexpr UINT WM_APP_ADD = WM_APP + 1;
constexpr UINT WM_APP_UNHANDLED = WM_APP + 2;
// The system assigns this number at run time, so it cannot be constexpr, and the map takes it
// through ON_REGISTERED_THREAD_MESSAGE.
const UINT registeredStop = ::RegisterWindowMessage(L"MailMigration.Tests.StopThread");

// What the thread saw, written only by the thread and read after it ended.
struct ThreadLog {
  std::vector<std::string> events;
  bool initResult = true;
  bool ranOnItsOwnThread = false;
  bool knewItself = false;
  bool deleted = false;
};
// Set by SetUp and cleared by TearDown. LoggingThread uses it unchecked, even in its destructor,
// so its objects must be gone before the test ends.
ThreadLog* theLog = nullptr;

class LoggingThread : public CWinThread {
  DECLARE_DYNCREATE(LoggingThread)

 public:
  ~LoggingThread() override { theLog->deleted = true; }

  BOOL InitInstance() override {
    theLog->events.push_back("init");
    theLog->ranOnItsOwnThread = ::GetCurrentThreadId() == m_nThreadID;
    theLog->knewItself = AfxGetThread() == this;
    return theLog->initResult;
  }
  int ExitInstance() override {
    theLog->events.push_back("exit");
    return CWinThread::ExitInstance();
  }

 protected:
  afx_msg void OnAdd(WPARAM wParam, LPARAM lParam) {
    theLog->events.push_back("add " + std::to_string(wParam) + " " + std::to_string(lParam));
  }
  // wParam becomes the thread's exit code: it travels in WM_QUIT and CWinThread::ExitInstance
  // returns it.
  afx_msg void OnStop(WPARAM wParam, LPARAM) {
    theLog->events.push_back("stop");
    ::PostQuitMessage(static_cast<int>(wParam));
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(LoggingThread, CWinThread)

BEGIN_MESSAGE_MAP(LoggingThread, CWinThread)
ON_THREAD_MESSAGE(WM_APP_ADD, OnAdd)
ON_REGISTERED_THREAD_MESSAGE(registeredStop, OnStop)
END_MESSAGE_MAP()

class UserInterfaceThread : public ::testing::Test {
 protected:
  void SetUp() override { theLog = &m_log; }
  void TearDown() override { theLog = nullptr; }

  ThreadLog m_log;
};

TEST_F(UserInterfaceThread, PumpsItsOwnMessagesIntoItsMapUntilQuit) {
  CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(LoggingThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  ASSERT_TRUE(pThread->IsKindOf(RUNTIME_CLASS(LoggingThread)));
  // With auto-delete on, the object would delete itself and close m_hThread while the test still
  // waits on that handle. This has to be cleared before the thread can run.
  pThread->m_bAutoDelete = FALSE;
  EXPECT_NE(AfxGetThread(), pThread) << "the new object does not stand for the thread that made it";

  // Posted while it is still suspended: its queue already exists.
  ASSERT_TRUE(pThread->PostThreadMessage(WM_APP_ADD, 2, 3));
  // No map entry matches this one, so it must pass without an event and without stopping the loop:
  // "add 5 -1" follows "add 2 3" directly.
  ASSERT_TRUE(pThread->PostThreadMessage(WM_APP_UNHANDLED, 0, 0));
  ASSERT_TRUE(pThread->PostThreadMessage(WM_APP_ADD, 5, -1));
  ASSERT_TRUE(pThread->PostThreadMessage(registeredStop, 9, 0));
  EXPECT_TRUE(m_log.events.empty()) << "nothing runs before it is resumed";
  pThread->ResumeThread();

  ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kDeadlock), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  ASSERT_TRUE(::GetExitCodeThread(pThread->m_hThread, &exitCode));
  EXPECT_EQ(exitCode, 9u) << "ExitInstance answers the quit code";
  const std::vector<std::string> expected = {"init", "add 2 3", "add 5 -1", "stop", "exit"};
  EXPECT_EQ(m_log.events, expected);
  EXPECT_TRUE(m_log.ranOnItsOwnThread);
  EXPECT_TRUE(m_log.knewItself);
  EXPECT_FALSE(m_log.deleted);
  delete pThread;
  EXPECT_TRUE(m_log.deleted);
}

TEST_F(UserInterfaceThread, TakesMessagesAtOnceAndDeletesItselfAtTheEnd) {
  CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(LoggingThread));
  ASSERT_NE(pThread, nullptr);
  // The thread deletes its object, and closes m_hThread with it, after handling the stop message.
  // The test therefore takes a duplicate handle before posting that message and leaves pThread
  // alone afterwards.
  HANDLE hThread = nullptr;
  ASSERT_TRUE(::DuplicateHandle(::GetCurrentProcess(), pThread->m_hThread, ::GetCurrentProcess(), &hThread, 0, FALSE,
                                DUPLICATE_SAME_ACCESS));
  ASSERT_TRUE(pThread->PostThreadMessage(registeredStop, 4, 0));

  ASSERT_EQ(::WaitForSingleObject(hThread, kDeadlock), WAIT_OBJECT_0);
  DWORD exitCode = 0;
  ASSERT_TRUE(::GetExitCodeThread(hThread, &exitCode));
  ::CloseHandle(hThread);
  EXPECT_EQ(exitCode, 4u);
  const std::vector<std::string> expected = {"init", "stop", "exit"};
  EXPECT_EQ(m_log.events, expected);
  EXPECT_TRUE(m_log.deleted);
}

TEST_F(UserInterfaceThread, FailedInitInstanceSkipsTheLoop) {
  m_log.initResult = false;
  CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(LoggingThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  pThread->m_bAutoDelete = FALSE;
  // Stays in the queue undelivered: a FALSE from InitInstance leads straight to ExitInstance, so
  // no "add 1 1" is logged.
  ASSERT_TRUE(pThread->PostThreadMessage(WM_APP_ADD, 1, 1));
  pThread->ResumeThread();
  ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kDeadlock), WAIT_OBJECT_0);
  const std::vector<std::string> expected = {"init", "exit"};
  EXPECT_EQ(m_log.events, expected);
  delete pThread;
}

// A thread whose main window ends it when the window goes.
class WindowThread : public CWinThread {
  DECLARE_DYNCREATE(WindowThread)

 public:
  static HWND s_hWndMain;
  static HANDLE s_hReady;

  BOOL InitInstance() override {
    const BOOL bCreated = m_window.CreateEx(0, nullptr, L"thread window", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr);
    // As m_pMainWnd the window ends the thread: when it is destroyed, the framework posts a quit
    // message with code 0.
    if (bCreated) m_pMainWnd = &m_window;
    // Stored before the event is set, since the test reads it once the wait returns. The event is
    // set after a failed creation too; the test then fails at IsWindow instead of waiting out
    // kDeadlock.
    s_hWndMain = m_window.m_hWnd;
    ::SetEvent(s_hReady);
    return bCreated;
  }

 private:
  CWnd m_window;
};

HWND WindowThread::s_hWndMain = nullptr;
HANDLE WindowThread::s_hReady = nullptr;

IMPLEMENT_DYNCREATE(WindowThread, CWinThread)

TEST(UserInterfaceThreadWindow, ClosingTheThreadsMainWindowEndsIt) {
  WindowThread::s_hReady = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
  CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(WindowThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  pThread->m_bAutoDelete = FALSE;
  pThread->ResumeThread();
  ASSERT_EQ(::WaitForSingleObject(WindowThread::s_hReady, kDeadlock), WAIT_OBJECT_0);
  ::CloseHandle(WindowThread::s_hReady);
  const HWND hWndMain = WindowThread::s_hWndMain;
  ASSERT_TRUE(::IsWindow(hWndMain));
  EXPECT_EQ(::GetWindowThreadProcessId(hWndMain, nullptr), pThread->m_nThreadID);
  EXPECT_EQ(CWnd::FromHandlePermanent(hWndMain), nullptr) << "its object lives in the other thread's map";

  ::PostMessage(hWndMain, WM_CLOSE, 0, 0);
  ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kDeadlock), WAIT_OBJECT_0);
  EXPECT_FALSE(::IsWindow(hWndMain));
  // Starts at 1 so that the 0 expected below can only come from the thread.
  DWORD exitCode = 1;
  ASSERT_TRUE(::GetExitCodeThread(pThread->m_hThread, &exitCode));
  EXPECT_EQ(exitCode, 0u);
  delete pThread;
}

// Wraps a window nobody wrapped in a temporary object, which takes a
// reference to the window's standard accessible object, and leaves the
// object to the thread's end.
class TemporaryObjectThread : public CWinThread {
  DECLARE_DYNCREATE(TemporaryObjectThread)

 public:
  static IAccessible* s_pAccessible;
  static bool s_bTemporary;

  BOOL InitInstance() override {
    HWND hWnd =
        ::CreateWindowEx(0, L"STATIC", L"unwrapped", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    // True when a second lookup finds the same object, the permanent map has none for the window,
    // and this thread's maps hold a single entry.
    s_bTemporary = pWnd != nullptr && CWnd::FromHandle(hWnd) == pWnd && CWnd::FromHandlePermanent(hWnd) == nullptr &&
                   AfxGetHandleMapCount() == 1;
    s_pAccessible = pWnd == nullptr ? nullptr : pWnd->GetStandardAccessible();
    // Keeps the accessible object alive past the thread, so that the test can count the references
    // left.
    if (s_pAccessible != nullptr) s_pAccessible->AddRef();
    // Without a message loop there is no idle time to clear temporary objects, so that is left to
    // the thread's end.
    return FALSE;
  }
};

IAccessible* TemporaryObjectThread::s_pAccessible = nullptr;
bool TemporaryObjectThread::s_bTemporary = false;

IMPLEMENT_DYNCREATE(TemporaryObjectThread, CWinThread)

TEST(UserInterfaceThreadWindow, TemporaryObjectsGoWithTheThread) {
  CWinThread* pThread =
      AfxBeginThread(RUNTIME_CLASS(TemporaryObjectThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(pThread, nullptr);
  pThread->m_bAutoDelete = FALSE;
  pThread->ResumeThread();
  ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, kDeadlock), WAIT_OBJECT_0);
  delete pThread;

  EXPECT_TRUE(TemporaryObjectThread::s_bTemporary);
  IAccessible* pAccessible = TemporaryObjectThread::s_pAccessible;
  ASSERT_NE(pAccessible, nullptr);
  // Release returns the references left: 0 if the test held the last one, 1 if the temporary
  // object had kept its own.
  EXPECT_EQ(pAccessible->Release(), 0u) << "the temporary object released its reference as the thread ended";
}

TEST(UserInterfaceThreadClass, OnlyThreadClassesStart) {
  // CCmdTarget does not derive from CWinThread, so there is no thread object to start.
  EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CCmdTarget)), nullptr);
  EXPECT_EQ(AfxBeginThread(static_cast<CRuntimeClass*>(nullptr)), nullptr);
}

}  // namespace
