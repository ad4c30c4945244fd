/*
 * Checks that PumpWaitingMessages dispatches the messages waiting on the calling thread and
 * returns the workers' stop flag. A popup window counts the WM_APP messages that reach it, so
 * three posts and one pump must leave a count of three. A posted quit must make the pump return
 * true and still be on the queue afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/PumpWaitingMessages.h"

namespace {

class CountingWindow : public CWnd {
 public:
  CountingWindow() { CreateEx(0, AfxRegisterWndClass(0), _T("count"), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
  ~CountingWindow() override { DestroyWindow(); }
  int m_handled = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP) ++m_handled;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(PumpWaitingMessages, DispatchesEverythingWaitingAndAnswersTheStopFlag) {
  for (const bool stop : {false, true}) {
    CountingWindow window;
    WorkerControl workers;
    workers.StopRequested = stop;
    for (int i = 0; i < 3; ++i) window.PostMessage(WM_APP, 0, 0);
    EXPECT_EQ(PumpWaitingMessages(workers), stop);
    EXPECT_EQ(window.m_handled, 3) << stop;
    MSG msg;
    // The null window makes this peek cover the whole thread queue, not just the counting window.
    EXPECT_FALSE(::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) << stop;
  }
}

// A quit met while pumping stays for the message loop, and ends the
// pumping loop too.
TEST(PumpWaitingMessages, LeavesAQuitForTheMessageLoop) {
  WorkerControl workers;
  ::PostQuitMessage(7);
  EXPECT_TRUE(PumpWaitingMessages(workers));
  MSG msg;
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace
