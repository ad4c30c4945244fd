/*
 * Checks the geometry a bar sets up at creation and works out later: its recent floating and
 * docked places, its stored rectangle, and the space left inside borders and gripper. CreateIn()
 * prepares the host's layout direction and the bar's style and then creates the bar, and the table
 * tests call it once per case. The toolbar test at the end works on a bar without a window and on
 * the dock mode shared by all bars.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

// A bar in a plain window, the window's layout left to right or right to left.
class ControlBarTest : public testing::Test {
 protected:
  void TearDown() override {
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }
  // The extended style is only added to the host, never taken off, so within one test the
  // left-to-right cases have to come before the right-to-left ones.
  void CreateIn(DWORD hostExStyle, const CRect& rect, DWORD barStyle = 0) {
    ::SetWindowLongPtr(m_host.handle(), GWL_EXSTYLE, ::GetWindowLongPtr(m_host.handle(), GWL_EXSTYLE) | hostExStyle);
    m_bar.SetBarStyle(barStyle);
    ASSERT_TRUE(
        m_bar.Create(nullptr, WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(m_host.handle()), 77, DOVO_CBRS_FLOAT));
  }
  CRect HostScreenRect(CRect rect) const {
    CWnd::FromHandle(m_host.handle())->ClientToScreen(rect);
    return rect;
  }

  wintest::TestWindow m_host{SIZE{400, 200}};
  CDovoControlBar m_bar;
};

TEST_F(ControlBarTest, AnEmptyRectangleKeepsTheDefaultFloatingPlace) {
  // An empty rectangle counts as no place given, so the default of (10, 10, 110, 110) is left
  // alone.
  CreateIn(0, CRect(0, 0, 0, 0));
  EXPECT_EQ(m_bar.m_recentDockInfo.m_rectRecentFloatingRect, CRect(10, 10, 110, 110));
  EXPECT_EQ(m_bar.m_nID, 77);
  EXPECT_EQ(m_bar.GetOwner(), CWnd::FromHandle(m_host.handle()));
}

TEST_F(ControlBarTest, ARectangleGivenBecomesTheRecentFloatingPlace) {
  const CRect rect(20, 30, 140, 54);
  CreateIn(0, rect);
  // The rectangle comes in the parent's client coordinates but is kept in screen coordinates, as a
  // floating frame needs them.
  EXPECT_EQ(m_bar.m_recentDockInfo.m_rectRecentFloatingRect, HostScreenRect(rect));
  // The docked places start as 30-pixel squares, not empty, so they stay.
  EXPECT_EQ(m_bar.m_recentDockInfo.m_recentSliderInfo.m_rectDockedRect, CRect(0, 0, 30, 30));
  EXPECT_EQ(m_bar.m_recentDockInfo.m_recentMiniFrameInfo.m_rectDockedRect, CRect(0, 0, 30, 30));
  // A bar without a length of its own stores an empty rectangle at its place.
  EXPECT_EQ(m_bar.m_storedRect, CRect(20, 30, 20, 30));
  // CreateIn() does not pass this style, so the bar must have added it itself.
  EXPECT_NE(m_bar.GetStyle() & WS_CLIPSIBLINGS, 0u);
  TCHAR className[64] = {};
  ::GetClassName(m_bar.GetSafeHwnd(), className, 64);
  // Only the 15 characters up to the colon are compared; the rest of the class name is left open.
  EXPECT_EQ(CString(className).Left(15), CString(L"DOVOControlBar:"));
}

TEST_F(ControlBarTest, TheStoredRectangleMovesAgainstTheMouseInARightToLeftParent) {
  const struct {
    DWORD hostExStyle;
    DWORD alignment;
    CSize expectedMove;
  } cases[] = {
      {0, CBRS_ALIGN_TOP, {5, 3}},
      {WS_EX_LAYOUTRTL, CBRS_ALIGN_TOP, {-5, 3}},
      // Down a side, x is not the bar's length.
      {WS_EX_LAYOUTRTL, CBRS_ALIGN_LEFT, {5, 3}},
  };
  for (const auto& c : cases) {
    CreateIn(c.hostExStyle, CRect(20, 30, 120, 54), c.alignment);
    // Read after creation, so the check measures the move alone and not where the rectangle began.
    const CPoint before = m_bar.m_storedRect.TopLeft();
    m_bar.OffsetStoredRect(5, 3);
    EXPECT_EQ(m_bar.m_storedRect.TopLeft(), before + c.expectedMove) << c.hostExStyle << " " << c.alignment;
    m_bar.DestroyWindow();
  }
}

TEST_F(ControlBarTest, TheInsideLeavesBordersAndGripper) {
  // A horizontal bar loses 6 at each end and 2 along each long side, giving (6, 2, 94, 22).
  // CBRS_BORDER_ANY takes 1 more on every side. The gripper takes 7 at the leading end, so left is
  // 6 + 7 = 13, or right is 94 - 7 = 87 when the layout runs right to left; a floating bar has
  // none. Upright, the top is 6 + 7 = 13 and the bottom 24 - 6 = 18.
  const struct {
    DWORD barStyle;
    DWORD hostExStyle;
    BOOL horizontal;
    CRect expected;
  } cases[] = {
      {0, 0, TRUE, {6, 2, 94, 22}},
      {CBRS_BORDER_ANY, 0, TRUE, {7, 3, 93, 21}},
      {CBRS_GRIPPER, 0, TRUE, {13, 2, 94, 22}},
      {CBRS_GRIPPER | CBRS_FLOATING, 0, TRUE, {6, 2, 94, 22}},
      {CBRS_GRIPPER, WS_EX_LAYOUTRTL, TRUE, {6, 2, 87, 22}},
      // Upright, the borders turn with the bar and the gripper is on top.
      {CBRS_GRIPPER, 0, FALSE, {2, 13, 98, 18}},
  };
  for (const auto& c : cases) {
    CreateIn(0, CRect(0, 0, 100, 24), c.barStyle);
    // Set on the bar itself while the host stays left to right, so here the bar's own layout
    // decides the gripper's side.
    if (c.hostExStyle != 0) m_bar.ModifyStyleEx(0, c.hostExStyle);
    CRect rect(0, 0, 100, 24);
    m_bar.CalcInsideRect(rect, c.horizontal);
    EXPECT_EQ(rect, c.expected) << c.barStyle << " " << c.hostExStyle << " " << c.horizontal;
    m_bar.DestroyWindow();
  }
}

TEST(BaseToolBarTest, AlwaysDragsImmediatelyAndHasNoDockingMenu) {
  // The shared mode is set to something else first, so kImmediate in the next check can only come
  // from the toolbar itself.
  CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  CDovoBaseToolBar bar;
  EXPECT_EQ(bar.GetDockMode(), CDovoDockManager::kImmediate);
  EXPECT_FALSE(bar.ShowDockingContextMenu(CPoint(10, 10)));
  // The mode is static and outlives this test, so it is set again for those that follow.
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);

  const struct {
    DWORD alignment;
    CSize minimum;
  } cases[] = {{CBRS_ALIGN_TOP, {40, 16}}, {CBRS_ALIGN_LEFT, {16, 40}}};
  for (const auto& c : cases) {
    // The alignment alone turns the minimum from 40 by 16 to 16 by 40; no window is needed for it.
    bar.SetBarAlignment(c.alignment);
    CSize minimum;
    bar.GetMinSize(minimum);
    EXPECT_EQ(minimum, c.minimum) << c.alignment;
  }
}

}  // namespace
