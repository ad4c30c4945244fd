/*
 * Checks the size a maximized frame takes. The first test writes six sets of auto-hide edges into
 * the global data in turn, and compares the work area, less two pixels at each flagged edge, with
 * both the computed rectangle and the real window. The second sends the min/max message by hand to
 * a frame that leaves the caption to the system, and expects the size to come back untouched.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/frames/tests/FrameCaptionTestSupport.h"

namespace captiontest {
namespace {

// The work area of the frame's monitor, from the monitor's corner.
CRect WorkAreaOf(CWnd& frame) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  ::GetMonitorInfoW(::MonitorFromWindow(frame.GetSafeHwnd(), MONITOR_DEFAULTTONEAREST), &info);
  CRect work(info.rcWork);
  // A monitor whose corner is at 1920, 0 with work area 1920 to 3840 gives 0 to 1920.
  work.OffsetRect(-info.rcMonitor.left, -info.rcMonitor.top);
  return work;
}

TEST_F(FrameCaptionTest, MaximizedFrameLeavesTwoPixelsAtEveryAutoHideTaskbarEdge) {
  struct Case {
    const char* name;
    // One bit for each edge: 1 left, 2 right, 4 top, 8 bottom, so 15 is all four.
    DWORD edges;
    CRect inset;
  };
  const Case cases[] = {
      {"none", 0, CRect(0, 0, 0, 0)}, {"left", 1, CRect(2, 0, 0, 0)},   {"right", 2, CRect(0, 0, 2, 0)},
      {"top", 4, CRect(0, 2, 0, 0)},  {"bottom", 8, CRect(0, 0, 0, 2)}, {"all", 15, CRect(2, 2, 2, 2)},
  };
  CaptionTestFrame& frame = OpenFrame();
  CRect work = WorkAreaOf(frame);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dovoGlobalData.m_taskbarAutoHideEdges = c.edges;
    CRect expected = work;
    expected.DeflateRect(c.inset);
    CRect maximized;
    frame.m_Impl.CalcMaximizedRect(maximized);
    EXPECT_EQ(maximized, expected);

    frame.ShowWindow(SW_MAXIMIZE);
    wintest::pumpPendingMessages();
    CRect window;
    frame.GetWindowRect(window);
    EXPECT_EQ(window, expected);
    // Restored, so that the next case maximizes afresh under its own edges.
    frame.ShowWindow(SW_RESTORE);
    wintest::pumpPendingMessages();
  }
}

TEST_F(FrameCaptionTest, SystemCaptionKeepsTheSystemsMaximizedSize) {
  m_look->m_ownerDrawCaption = FALSE;
  dovoGlobalData.m_taskbarAutoHideEdges = 8;
  CaptionTestFrame& frame = OpenFrame();
  MINMAXINFO info = {};
  info.ptMaxSize = CPoint(1234, 567);
  frame.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(CPoint(info.ptMaxSize), CPoint(1234, 567));
}

}  // namespace
}  // namespace captiontest
