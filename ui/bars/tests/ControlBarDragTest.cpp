#include <afxwin.h>
#include <gtest/gtest.h>

#include <ctime>

#include "ui/bars/tests/ControlBarTestSupport.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

// The docking clock, moved on by the test.
std::clock_t g_now = 0;
std::clock_t FakeClock() { return g_now; }

using bartest::DockedBarTest;

// Where the mouse takes hold of the docked bar: near its left end.
const CPoint kHold(5, 10);

CRect WorkArea() {
  CRect work;
  ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

using ControlBarDragTest = DockedBarTest;

TEST_F(ControlBarDragTest, ABarThatCannotFloatIgnoresDragsAndDoubleClicks) {
  CreateBar(0);
  PressAt(bar(), kHold);
  EXPECT_NE(::GetCapture(), bar().GetSafeHwnd());
  EXPECT_FALSE(bar().GetDragMode());
  PressAt(bar(), kHold, WM_LBUTTONDBLCLK);
  EXPECT_EQ(bar().GetParent(), &dockBar());
  EXPECT_EQ(BarMiniFrame(), nullptr);
}

TEST_F(ControlBarDragTest, ADoubleClickFloatsTheBarAtItsRecentFloatingPlace) {
  const struct {
    CRect recent;
    CPoint expectedTopLeft;
  } cases[] = {
      {{10, 10, 110, 110}, {10, 10}},
      // Off the screen: moved back until 16 pixels of it are on the work area.
      {{-500, 40, -400, 140}, {WorkArea().left + 16 - 100, 40}},
  };
  for (const auto& c : cases) {
    CreateBar(DOVO_CBRS_FLOAT, CRect(0, 0, 0, 0));
    bar().SetWindowPos(nullptr, 0, 0, 100, 24, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar().m_recentDockInfo.m_rectRecentFloatingRect = c.recent;
    PressAt(bar(), kHold, WM_LBUTTONDBLCLK);
    CDovoMiniFrameWnd* miniFrame = BarMiniFrame();
    ASSERT_NE(miniFrame, nullptr);
    EXPECT_TRUE(bar().IsFloating());
    EXPECT_EQ(ScreenRect(*miniFrame).TopLeft(), c.expectedTopLeft);
    EXPECT_EQ(miniFrame->m_rectRecentFloatingRect, c.recent);
    EXPECT_TRUE(miniFrame->IsWindowVisible());
    EXPECT_NE(bar().GetBarStyle() & CBRS_FLOATING, 0u);
    EXPECT_EQ(bar().GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(bar().GetParentDockBar(), nullptr);
    EXPECT_EQ(dockBar().FindRowByBar(&bar()), nullptr);
    // The bar keeps its size and fills the frame.
    CRect client;
    miniFrame->GetClientRect(client);
    EXPECT_EQ(client.Size(), CSize(100, 24));
    Restart();
  }
}

// A docked bar dragged in one move of the mouse from near its left end.
TEST_F(ControlBarDragTest, ADockedBarFloatsOnceItLeavesItsDockBar) {
  const struct {
    CSize move;
    bool floats;
    int left;  // where a bar that stays docked stands in its row
  } cases[] = {
      {{-35, 0}, false, 0},    // 25 pixels out at the left: within twice the sensitivity; the row holds it
      {{-45, 0}, true, 0},     // 35 pixels out, and the cursor is outside
      {{300, 0}, false, 310},  // along the bar with the cursor inside
      {{0, 20}, false, 10},    // still overlapping the dock bar
      {{0, 40}, true, 0},      // clear of the dock bar
  };
  for (const auto& c : cases) {
    CreateBar(DOVO_CBRS_FLOAT);
    PressAt(bar(), kHold);
    ASSERT_EQ(::GetCapture(), bar().GetSafeHwnd());
    ASSERT_TRUE(bar().GetDragMode());
    MoveCursorBy(bar(), c.move);
    CDovoMiniFrameWnd* miniFrame = BarMiniFrame();
    EXPECT_EQ(miniFrame != nullptr, c.floats) << c.move.cx << "," << c.move.cy;
    if (miniFrame != nullptr) {
      // The frame carries the drag on, the point held staying under the cursor.
      EXPECT_TRUE(miniFrame->IsCaptured());
      EXPECT_FALSE(bar().GetDragMode());
      CPoint held = kHold;
      bar().ClientToScreen(&held);
      EXPECT_EQ(held, m_cursor);
      miniFrame->SendMessage(WM_LBUTTONUP);
    } else {
      EXPECT_TRUE(bar().GetDragMode());
      EXPECT_EQ(ScreenRect(bar()).left - ScreenRect(dockBar()).left, c.left);
      bar().SendMessage(WM_LBUTTONUP);
      EXPECT_FALSE(bar().GetDragMode());
    }
    Restart();
  }
}

TEST_F(ControlBarDragTest, InARightToLeftFrameTheStoredRectangleMovesAgainstTheMouse) {
  dockBar().ModifyStyleEx(0, WS_EX_LAYOUTRTL);
  CreateBar(DOVO_CBRS_FLOAT);
  PressAt(bar(), kHold);
  const CRect before = bar().m_storedRect;
  MoveCursorBy(bar(), CSize(12, 0));
  EXPECT_EQ(bar().m_storedRect, before - CPoint(12, 0));
  bar().SendMessage(WM_LBUTTONUP);
}

// The dock bar has a second row below the bar's; the cursor goes down. A bar
// that leaves its row alone leaves no empty row behind.
TEST_F(ControlBarDragTest, ABarDraggedAcrossTheRowsJoinsTheRowUnderTheCursor) {
  const struct {
    int down;
    bool joinsNextRow;
  } cases[] = {
      {10, false},  // still over its own row
      {30, true},   // over the next row
  };
  for (const auto& c : cases) {
    CDovoDockBarRow* nextRow = dockBar().AddRow(nullptr, kRowHeight);
    CreateBar(DOVO_CBRS_FLOAT);
    CDovoDockBarRow* ownRow = dockBar().FindRowByBar(&bar());
    PressAt(bar(), kHold);
    MoveCursorBy(bar(), CSize(0, c.down));

    EXPECT_EQ(BarMiniFrame(), nullptr) << c.down;
    EXPECT_TRUE(bar().GetDragMode());
    EXPECT_EQ(dockBar().FindRowByBar(&bar()), c.joinsNextRow ? nextRow : ownRow) << c.down;
    EXPECT_EQ(dockBar().m_lstRows.GetCount(), c.joinsNextRow ? 1 : 2) << c.down;
    EXPECT_EQ(bar().m_dockRow, dockBar().FindRowByBar(&bar()));
    const CRect dock = ScreenRect(dockBar());
    EXPECT_EQ(ScreenRect(bar()).TopLeft() - dock.TopLeft(), CSize(10, 0)) << c.down;
    bar().SendMessage(WM_LBUTTONUP);
    Restart();
  }
}

// The bar floats in a frame just below the dock bar; the cursor is held
// at `below` pixels under the dock bar, `intoBar` pixels below the top of
// the bar's window.
class FloatingBarTest : public DockedBarTest {
 protected:
  void SetUp() override {
    DockedBarTest::SetUp();
    CDovoDockManager::m_clockSource = &FakeClock;
    CreateBar(DOVO_CBRS_FLOAT);
    bar().m_recentDockInfo.m_rectRecentFloatingRect = CRect(300, 300, 400, 324);
    PressAt(bar(), kHold, WM_LBUTTONDBLCLK);
    ASSERT_NE(BarMiniFrame(), nullptr);
    // The bar took its row with it; an empty row, as a layout restore
    // leaves, gives the dock bar its thickness back.
    dockBar().AddRow(nullptr, kRowHeight);
  }
  void TearDown() override {
    CDovoDockManager::m_clockSource = &std::clock;
    DockedBarTest::TearDown();
  }
  void HoldCursor(int below, int intoBar) {
    const CRect dock = ScreenRect(dockBar());
    m_cursor = CPoint(dock.left + 50, dock.bottom + below);
    m_seam.setCursorPos(m_cursor);
    const CRect barRect = ScreenRect(bar());
    CDovoMiniFrameWnd* miniFrame = BarMiniFrame();
    const CRect frame = ScreenRect(*miniFrame);
    const CPoint barTopLeft(m_cursor.x - 20, m_cursor.y - intoBar);
    miniFrame->SetWindowPos(nullptr, frame.left + barTopLeft.x - barRect.left, frame.top + barTopLeft.y - barRect.top,
                            0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
};

TEST_F(FloatingBarTest, DocksWithinTheSensitivityScaledByTheBarsShareOnTheDockBarsSide) {
  const struct {
    int below;
    int intoBar;
    bool docks;
  } cases[] = {
      {-1, 12, true},                   // inside the dock bar
      {7, 12, true},                    // half the bar above the cursor: within 7.5 pixels
      {8, 12, false},  {11, 18, true},  // three quarters of the bar above the cursor: within 11.25 pixels
      {12, 18, false}, {3, 2, false},   // a twelfth of the bar: within 1.25 pixels
      {1, 2, true},
  };
  for (const auto& c : cases) {
    HoldCursor(c.below, c.intoBar);
    CDovoDockBar* found = nullptr;
    EXPECT_EQ(bar().NeedsStateChange(15, found) != FALSE, c.docks) << c.below << " " << c.intoBar;
    EXPECT_EQ(found, &dockBar()) << c.below;
  }
}

TEST_F(FloatingBarTest, NeverDocksWhereItMayNot) {
  bar().EnableDocking(CBRS_ALIGN_BOTTOM);
  HoldCursor(-1, 12);
  CDovoDockBar* found = nullptr;
  EXPECT_FALSE(bar().NeedsStateChange(15, found));
}

TEST_F(FloatingBarTest, DraggedIntoTheDockBarItDocksAndTheDragGoesOn) {
  CDovoMiniFrameWnd* miniFrame = BarMiniFrame();
  const HWND frameWindow = miniFrame->GetSafeHwnd();
  HoldCursor(30, 12);
  PressAt(bar(), CPoint(20, 12));
  ASSERT_TRUE(miniFrame->IsCaptured()) << "the frame drags itself";
  EXPECT_TRUE(bar().m_bMouseDownForwarded);
  MoveCursorBy(*miniFrame, CSize(0, -40));
  EXPECT_EQ(bar().GetParentMiniFrame(), miniFrame) << "the frame waits over the dock bar";
  // The cursor rests for the dock delay; the frame's timer asks again.
  g_now += CDovoDockManager::kToolbarDockDelay;
  miniFrame->SendMessage(WM_TIMER, CDovoMiniFrameWnd::kDockDelayTimer);
  EXPECT_EQ(bar().GetParent(), &dockBar());
  EXPECT_EQ(bar().GetParentDockBar(), &dockBar());
  EXPECT_EQ(bar().GetBarStyle() & CBRS_FLOATING, 0u);
  EXPECT_EQ(bar().GetBarStyle() & CBRS_BORDER_ANY, static_cast<DWORD>(CBRS_BORDER_ANY));
  EXPECT_NE(dockBar().FindRowByBar(&bar()), nullptr);
  EXPECT_TRUE(bar().GetDragMode());
  EXPECT_EQ(::GetCapture(), bar().GetSafeHwnd());
  // The frame it left stays until the drag ends.
  EXPECT_TRUE(::IsWindow(frameWindow));
  bar().SendMessage(WM_LBUTTONUP);
  EXPECT_FALSE(::IsWindow(frameWindow));
  EXPECT_FALSE(bar().GetDragMode());
}

// A frame that keeps the button-downs it hears and says it holds two bars.
class SharedMiniFrame : public CDovoMiniFrameWnd {
 public:
  int GetBarCount() const override { return m_bars; }
  int m_bars = 2;
  CPoint m_pressedAt{-1, -1};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN) m_pressedAt = CPoint(lParam);
    return CDovoMiniFrameWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(ControlBarDragTest, ABarAloneInAFrameHandsTheDragToIt) {
  const struct {
    int bars;
    bool barDrags;
  } cases[] = {{1, false}, {2, true}};
  for (const auto& c : cases) {
    CreateBar(DOVO_CBRS_FLOAT);
    auto* miniFrame = new SharedMiniFrame;
    miniFrame->m_bars = c.bars;
    ASSERT_TRUE(miniFrame->Create(nullptr, WS_POPUP | WS_VISIBLE, CRect(300, 300, 420, 360), m_frame));
    bar().RemoveFromDockBar();
    bar().SetParent(miniFrame);
    bar().OnAfterUndock();
    bar().SetWindowPos(nullptr, 4, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PressAt(bar(), kHold);
    EXPECT_EQ(bar().GetDragMode() != FALSE, c.barDrags) << c.bars;
    EXPECT_EQ(miniFrame->IsCaptured() != FALSE, !c.barDrags) << c.bars;
    EXPECT_EQ(bar().m_bMouseDownForwarded != FALSE, !c.barDrags) << c.bars;
    if (!c.barDrags) {
      EXPECT_EQ(miniFrame->m_pressedAt, kHold + CPoint(4, 6));
    }
    (c.barDrags ? static_cast<CWnd&>(bar()) : *miniFrame).SendMessage(WM_LBUTTONUP);
    Restart();
  }
}

TEST_F(ControlBarDragTest, EscapeCancelsADrag) {
  const int modes[] = {CDovoDockManager::kImmediate, CDovoDockManager::kStandard};
  for (const int mode : modes) {
    CDovoDockManager::SetDockMode(mode);
    CreateBar(DOVO_CBRS_FLOAT);
    const CRect before = ScreenRect(bar());
    PressAt(bar(), kHold);
    ASSERT_TRUE(bar().GetDragMode()) << mode;
    MoveCursorBy(bar(), CSize(0, 10));
    EXPECT_EQ(bar().m_dragFrameImpl.m_bDragging != FALSE, mode == CDovoDockManager::kStandard);
    bar().SendMessage(WM_CHAR, VK_ESCAPE);
    EXPECT_FALSE(bar().GetDragMode()) << mode;
    EXPECT_NE(::GetCapture(), bar().GetSafeHwnd()) << mode;
    EXPECT_FALSE(bar().m_dragFrameImpl.m_bDragging) << mode;
    // A button-up after the cancel moves nothing.
    bar().SendMessage(WM_LBUTTONUP);
    EXPECT_EQ(ScreenRect(bar()), before) << mode;
    EXPECT_EQ(bar().GetParent(), &dockBar()) << mode;
    Restart();
  }
}

// A plain bar has no docking of its own in the standard mode: the outline
// follows the mouse and goes, and the bar stays.
TEST_F(ControlBarDragTest, AStandardDragMovesAnOutlineOnly) {
  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  CreateBar(DOVO_CBRS_FLOAT);
  const CRect before = ScreenRect(bar());
  PressAt(bar(), kHold);
  MoveCursorBy(bar(), CSize(0, 10));
  MoveCursorBy(bar(), CSize(40, 90));
  // The outline has followed the cursor from the press on.
  EXPECT_EQ(bar().m_dragFrameImpl.m_rectDrag, before + CPoint(40, 100));
  EXPECT_EQ(ScreenRect(bar()), before);
  bar().SendMessage(WM_LBUTTONUP);
  EXPECT_FALSE(bar().m_dragFrameImpl.m_bDragging);
  EXPECT_FALSE(bar().GetDragMode());
  EXPECT_EQ(BarMiniFrame(), nullptr);
  EXPECT_EQ(ScreenRect(bar()), before);
}

}  // namespace
