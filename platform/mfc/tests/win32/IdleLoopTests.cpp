#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

constexpr UINT_PTR kWatchdogTimer = 1;
constexpr int kWatchdogExit = 99;

class LoopChild : public CWnd {
 public:
  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message != WM_KEYDOWN) return FALSE;
    events.push_back("child pretranslates key");
    return TRUE;
  }

 protected:
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    events.push_back("child update");
    return 0;
  }
  afx_msg void OnKeyDown(UINT, UINT, UINT) { events.push_back("child key"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LoopChild, CWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class LoopMainWnd : public CWnd {
 protected:
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    events.push_back("update");
    return 0;
  }
  afx_msg LRESULT OnWake(WPARAM, LPARAM) {
    events.push_back("message");
    return 0;
  }
  afx_msg LRESULT OnKickIdle(WPARAM, LPARAM) {
    events.push_back("kick idle dispatched");
    return 0;
  }
  afx_msg void OnTimer(UINT_PTR) { ::PostQuitMessage(kWatchdogExit); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(LoopMainWnd, CWnd)
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_MESSAGE(WM_APP, OnWake)
ON_WM_TIMER()
END_MESSAGE_MAP()

// Ends its loop at the second time OnIdle runs out of work, waking it once
// with a message in between.
class LoopApp : public CWinApp {
 public:
  BOOL OnIdle(LONG lCount) override {
    events.push_back("idle " + std::to_string(lCount));
    const BOOL bMore = CWinApp::OnIdle(lCount);
    if (!bMore && ++m_roundsDone == 1) m_pMainWnd->PostMessage(WM_APP);
    if (!bMore && m_roundsDone == 2) ::PostQuitMessage(3);
    return bMore;
  }

 private:
  int m_roundsDone = 0;
};

class IdleLoop : public ::testing::Test {
 protected:
  void Start(DWORD dwMainStyle) {
    events.clear();
    ASSERT_TRUE(m_main.CreateEx(0, nullptr, L"main", WS_POPUP | dwMainStyle, 0, 0, 80, 60, nullptr, nullptr));
    ASSERT_TRUE(m_child.Create(nullptr, L"child", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_main, 5));
    m_app.m_pMainWnd = &m_main;
    // Whatever showing the window queued is not part of the test.
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&msg);
    m_main.SetTimer(kWatchdogTimer, 20000);
  }
  void TearDown() override {
    m_app.m_pMainWnd = nullptr;
    m_main.DestroyWindow();
  }

  LoopApp m_app;
  LoopMainWnd m_main;
  LoopChild m_child;
};

TEST_F(IdleLoop, OnIdleStopsUntilTheNextMessageOnceItReturnsFalse) {
  Start(0);
  EXPECT_EQ(m_app.Run(), 3);
  // A hidden main window gets no command UI updates.
  const std::vector<std::string> expected = {"idle 0", "idle 1", "message", "idle 0", "idle 1"};
  EXPECT_EQ(events, expected);
}

TEST_F(IdleLoop, IdleWorkUpdatesTheCommandUIOfTheMainWindowAndItsControls) {
  Start(WS_VISIBLE);
  EXPECT_EQ(m_app.Run(), 3);
  const std::vector<std::string> round = {"idle 0", "update", "child update", "idle 1"};
  ASSERT_GE(events.size(), 2 * round.size() + 1);
  EXPECT_TRUE(std::equal(round.begin(), round.end(), events.begin()));
  EXPECT_TRUE(std::equal(round.begin(), round.end(), events.end() - round.size()));
  EXPECT_EQ(std::count(events.begin(), events.end(), "message"), 1);
  // The system may wake a visible window on its own, but a round never
  // goes on past the call that said there was no more to do.
  EXPECT_EQ(std::count(events.begin(), events.end(), "idle 2"), 0);
}

TEST_F(IdleLoop, PreTranslateMessageRunsFromTheTargetWindowUp) {
  Start(0);
  m_child.PostMessage(WM_KEYDOWN, VK_SPACE, 1);
  EXPECT_EQ(m_app.Run(), 3);
  EXPECT_NE(std::find(events.begin(), events.end(), "child pretranslates key"), events.end());
  EXPECT_EQ(std::find(events.begin(), events.end(), "child key"), events.end())
      << "a translated message is not dispatched";
}

TEST_F(IdleLoop, KickIdleWakesTheLoopWithoutBeingDispatched) {
  Start(0);
  m_main.PostMessage(WM_KICKIDLE);
  EXPECT_EQ(m_app.Run(), 3);
  // The loop wakes for it first and runs its idle work once.
  const std::vector<std::string> expected = {"idle 0", "idle 1", "message", "idle 0", "idle 1"};
  EXPECT_EQ(events, expected);
}

struct IdleMessageCase {
  UINT message;
  POINT pt;
  bool idle;
};

TEST(IdleMessages, OnlyMessagesThatMayChangeTheScreenRestartIdleWork) {
  CWinThread thread;
  const IdleMessageCase cases[] = {
      {WM_MOUSEMOVE, {1013, 1017}, true},
      {WM_MOUSEMOVE, {1013, 1017}, false},  // the mouse did not move
      {WM_MOUSEMOVE, {1014, 1017}, true},
      {WM_NCMOUSEMOVE, {1014, 1017}, true},  // another message at the same place
      {WM_NCMOUSEMOVE, {1014, 1017}, false},
      {WM_PAINT, {0, 0}, false},
      {0x0118, {0, 0}, false},  // the caret's blink timer
      {WM_KEYDOWN, {0, 0}, true},
      {WM_TIMER, {0, 0}, true},
  };
  for (const IdleMessageCase& test : cases) {
    MSG msg = {};
    msg.message = test.message;
    msg.pt = test.pt;
    EXPECT_EQ(thread.IsIdleMessage(&msg) != FALSE, test.idle) << std::hex << test.message;
  }
}

}  // namespace
