// A bar dragged between its dock bar and a floating frame: tearing off,
// docking back by moving, by the resting timer and by Escape, and the
// standard mode's outline.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <ctime>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/DockBarTestSupport.h"

namespace docktest {
namespace {

// The docking clock, moved on by the test.
std::clock_t g_now = 0;
std::clock_t FakeClock() { return g_now; }

class MiniFrameDockTest : public DockBarTest {
 protected:
  void SetUp() override {
    DockBarTest::SetUp();
    CDovoDockManager::m_clockSource = &FakeClock;
  }
  void TearDown() override {
    CDovoDockManager::m_clockSource = &std::clock;
    CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
    DockBarTest::TearDown();
  }

  // The cursor rests for the toolbar dock delay, and the floating frame's
  // timer asks the dock manager again.
  void RestOverDockBar(CDovoMiniFrameWnd& frame) {
    g_now += CDovoDockManager::kToolbarDockDelay;
    frame.SendMessage(WM_TIMER, CDovoMiniFrameWnd::kDockDelayTimer);
  }

  // The mouse as Windows sends it: to the window holding the capture.
  void MoveCursorTo(CPoint screen) {
    m_cursor = screen;
    m_seam.setCursorPos(screen);
    CWnd* target = CWnd::FromHandle(::GetCapture());
    ASSERT_NE(target, nullptr) << "a drag holds the mouse";
    CPoint client = screen;
    target->ScreenToClient(&client);
    target->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  }
  void MoveCursorBy(CSize step, int steps) {
    for (int i = 0; i < steps; ++i) MoveCursorTo(m_cursor + step);
  }
  void ReleaseMouse() {
    CWnd* target = CWnd::FromHandle(::GetCapture());
    ASSERT_NE(target, nullptr);
    CPoint client = m_cursor;
    target->ScreenToClient(&client);
    target->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.x, client.y));
  }
  // A press on the frame's caption left of its buttons.
  void PressOnCaption(CDovoMiniFrameWnd& frame) {
    CRect window;
    frame.GetWindowRect(window);
    CRect caption;
    frame.GetCaptionRect(caption);
    m_cursor = window.TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
    m_seam.setCursorPos(m_cursor);
    CPoint client = m_cursor;
    frame.ScreenToClient(&client);
    frame.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
  }
  // A bar docked at the left end of the dock bar, which may dock anywhere;
  // a second bar keeps the dock bar a row high while the first floats.
  FixedSizeTestBar& DockAnywhere() {
    FixedSizeTestBar& bar = Dock(100, 24, {0, 0});
    Dock(100, 24, {300, 0});
    bar.EnableDocking(CBRS_ALIGN_ANY);
    return bar;
  }
  // Drags the docked bar well below its dock bar and lets go: the bar
  // floats in a frame of its own.
  CDovoMiniFrameWnd* TearOff(FixedSizeTestBar& bar) {
    PressOn(bar);
    MoveCursorBy(CSize(0, 20), 8);
    ReleaseMouse();
    return bar.GetParentMiniFrame();
  }
  static void PumpPosted() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
  }
};

TEST_F(MiniFrameDockTest, DragCyclesLeaveTheBarDockedOrFloatingAsDragged) {
  FixedSizeTestBar& bar = DockAnywhere();
  for (int cycle = 0; cycle < 12; ++cycle) {
    SCOPED_TRACE(cycle);
    CDovoMiniFrameWnd* frame = TearOff(bar);
    ASSERT_NE(frame, nullptr) << "torn off";
    const HWND frameWindow = frame->GetSafeHwnd();
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(bar.GetParent(), frame);
    EXPECT_EQ(dockBar().FindRowByBar(&bar), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr) << "the drag ended with the button";

    // Back up into the dock bar by the frame's caption: the bar docks on
    // the way and carries the drag on; the frame goes when it ends.
    PressOnCaption(*frame);
    ASSERT_TRUE(frame->IsCaptured());
    CRect dock;
    dockBar().GetWindowRect(dock);
    while (m_cursor.y > dock.top + 4) MoveCursorTo(m_cursor - CSize(0, 10));
    EXPECT_EQ(bar.GetParentMiniFrame(), frame) << "the frame waits over the dock bar";
    RestOverDockBar(*frame);
    ASSERT_EQ(bar.GetParentDockBar(), &dockBar()) << "docked after resting";
    ReleaseMouse();
    PumpPosted();
    EXPECT_FALSE(::IsWindow(frameWindow));
    EXPECT_EQ(bar.GetParentMiniFrame(), nullptr);
    EXPECT_NE(dockBar().FindRowByBar(&bar), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
  // And it floats once more at the end.
  CDovoMiniFrameWnd* frame = TearOff(bar);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(bar.GetParentDockBar(), nullptr);
}

TEST_F(MiniFrameDockTest, EscapeDocksTheDraggedBarBackAndTheFrameGoes) {
  FixedSizeTestBar& bar = DockAnywhere();
  CDovoMiniFrameWnd* frame = TearOff(bar);
  ASSERT_NE(frame, nullptr);
  const HWND frameWindow = frame->GetSafeHwnd();
  PressOnCaption(*frame);
  MoveCursorBy(CSize(10, 10), 2);
  frame->SendMessage(WM_CHAR, VK_ESCAPE);
  PumpPosted();
  EXPECT_EQ(bar.GetParentDockBar(), &dockBar());
  EXPECT_FALSE(::IsWindow(frameWindow));
  EXPECT_NE(::GetCapture(), frameWindow);
}

TEST_F(MiniFrameDockTest, ACursorRestingOverTheDockBarDocksWhenTheDelayTimerFires) {
  FixedSizeTestBar& bar = DockAnywhere();
  CDovoMiniFrameWnd* frame = TearOff(bar);
  ASSERT_NE(frame, nullptr);
  // The frame and cursor now rest over the dock bar without a move.
  CRect dock;
  dockBar().GetWindowRect(dock);
  CRect window;
  frame->GetWindowRect(window);
  frame->SetWindowPos(nullptr, dock.left + 40, dock.top - 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_cursor = CPoint(dock.left + 60, dock.top + 4);
  m_seam.setCursorPos(m_cursor);
  ASSERT_EQ(bar.GetParentMiniFrame(), frame);
  // The first ask over the dock bar starts the wait, and the timer with it.
  frame->SendMessage(WM_TIMER, CDovoMiniFrameWnd::kDockDelayTimer);
  EXPECT_EQ(bar.GetParentMiniFrame(), frame);
  EXPECT_NE(frame->m_nDockDelayTimer, 0u);
  g_now += CDovoDockManager::kToolbarDockDelay - 1;
  frame->SendMessage(WM_TIMER, CDovoMiniFrameWnd::kDockDelayTimer);
  EXPECT_EQ(bar.GetParentMiniFrame(), frame) << "a millisecond early";
  EXPECT_NE(frame->m_nDockDelayTimer, 0u) << "an early tick leaves the timer asking";
  RestOverDockBar(*frame);
  EXPECT_EQ(bar.GetParentDockBar(), &dockBar());
  if (::GetCapture() != nullptr) ReleaseMouse();
  PumpPosted();
  EXPECT_EQ(bar.GetParentMiniFrame(), nullptr);
}

TEST_F(MiniFrameDockTest, InTheStandardModeTheOutlineMovesAndTheFrameFollowsOnRelease) {
  FixedSizeTestBar& bar = DockAnywhere();
  CDovoMiniFrameWnd* frame = TearOff(bar);
  ASSERT_NE(frame, nullptr);
  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  frame->SetWindowPos(nullptr, 300, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect before;
  frame->GetWindowRect(before);

  const struct {
    const char* name;
    CSize step;
    int steps;
  } cases[] = {{"press and release", {0, 0}, 0}, {"right and down", {15, 5}, 4}, {"left", {-10, 0}, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PressOnCaption(*frame);
    EXPECT_FALSE(frame->m_dragFrame.m_bDragging) << "no outline before the mouse moves";
    MoveCursorBy(c.step, c.steps);
    CRect during;
    frame->GetWindowRect(during);
    EXPECT_EQ(during, before) << "only the outline moves";
    CRect outline = before;
    outline.OffsetRect(c.step.cx * c.steps, c.step.cy * c.steps);
    // A press without a move shows no outline at all.
    EXPECT_EQ(frame->m_dragFrame.m_rectDrag, c.steps == 0 ? CRect() : outline);
    ReleaseMouse();
    EXPECT_FALSE(frame->m_dragFrame.m_bDragging);
    CRect after;
    frame->GetWindowRect(after);
    EXPECT_EQ(after, outline);
    EXPECT_EQ(bar.GetParentMiniFrame(), frame);
    before = after;
  }
}

}  // namespace
}  // namespace docktest
