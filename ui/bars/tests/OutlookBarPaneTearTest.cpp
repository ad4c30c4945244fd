/*
 * Follows an outlook page as it is torn off one bar and docked onto another or back. The fixture
 * puts a detachable page in the left bar and leaves the right one empty; FloatByMouse then plays
 * the drag. The simulated cursor decides whether a page may leave its bar and which bar it joins.
 * Leaving by mouse records the source bar, and a later double-click dock depends on that record.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/InputSeam.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoOutlookBar.h"

namespace {

// A frame with two outlook bars side by side, the left one holding a page
// of its own, not wrapped, that may be torn off.
class OutlookBarPaneTearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    ASSERT_TRUE(m_seam.installed());
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 600, 500)));
    ASSERT_TRUE(m_left.Create(L"Left", m_frame, CRect(0, 0, 150, 300), 301, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(m_right.Create(L"Right", m_frame, CRect(300, 0, 450, 300), 302, WS_CHILD | WS_VISIBLE));
    ASSERT_TRUE(m_pane.Create(&m_left, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 401));
    m_pane.SetWindowText(L"Shortcuts");
    ASSERT_TRUE(m_left.AddTab(&m_pane, TRUE, TRUE, FALSE));
    // The page is the left bar's only tab, hence index 0. Without the detachable flag it would
    // stay in its bar and no test here could float it.
    ASSERT_TRUE(Pages(m_left).SetTabDetachable(0, TRUE));
  }
  void TearDown() override {
    // The mini frame has to be asked for while the page still has its window. It is null when a
    // test ends with the page docked.
    CDovoMiniFrameWnd* miniFrame = m_pane.GetParentMiniFrame();
    m_pane.DestroyWindow();
    if (miniFrame != nullptr) miniFrame->DestroyWindow();
    m_left.DestroyWindow();
    m_right.DestroyWindow();
    m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  CPoint Centre(CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect.CenterPoint();
  }
  CDovoOutlookWnd& Pages(CDovoOutlookBar& bar) { return *bar.GetUnderlyingWindow(); }
  // The page floats as a drag would float it, with the cursor outside its bar.
  void FloatByMouse() {
    // The cursor is set before OnBeforeFloat, which reads it to decide whether the page has left
    // its bar.
    m_seam.setCursorPos(CPoint(250, 450));
    CRect rect(200, 400, 300, 600);
    // This call with DM_MOUSE is what remembers the left bar as the source; FloatControlBar below
    // does the actual floating. Leaving it out gives the situation of the last test, a page with
    // nowhere to return to.
    ASSERT_TRUE(m_pane.OnBeforeFloat(rect, DM_MOUSE));
    ASSERT_TRUE(m_pane.FloatControlBar(rect, DM_UNKNOWN));
    ASSERT_NE(m_pane.GetParentMiniFrame(), nullptr);
  }

  wintest::InputSeam m_seam;
  CDovoFrameWnd* m_frame = nullptr;
  CDovoOutlookBar m_left;
  CDovoOutlookBar m_right;
  CDovoOutlookBarPane m_pane;
};

TEST_F(OutlookBarPaneTearTest, OnlyAnOutlookBarUnderThePointIsADockSite) {
  // In the frame's client area the left bar covers x from 0 to 150 and the right one from 300 to
  // 450. The left centre is at 75, so adding 150 gives 225, in the gap between them.
  const struct {
    const char* name;
    CPoint point;
    CDovoOutlookBar* expected;
  } cases[] = {
      {"left bar", Centre(m_left), &m_left},
      {"right bar", Centre(m_right), &m_right},
      {"frame between them", Centre(m_left) + CPoint(150, 0), nullptr},
  };
  for (const auto& c : cases) {
    // The target starts as a real bar, so the null expected for the gap shows that the method
    // clears it and does not merely leave it alone.
    CDovoOutlookBar* target = &m_left;
    EXPECT_EQ(m_pane.IsPointOnDockSite(c.point, target), c.expected != nullptr) << c.name;
    EXPECT_EQ(target, c.expected) << c.name;
  }
}

TEST_F(OutlookBarPaneTearTest, ADraggedPageFloatsOnlyOutsideItsBarAndRemembersIt) {
  CRect rect(0, 0, 100, 200);
  m_seam.setCursorPos(Centre(m_left));
  EXPECT_FALSE(m_pane.OnBeforeFloat(rect, DM_MOUSE)) << "inside its own bar";
  EXPECT_EQ(m_pane.GetSourceBar(), nullptr);
  // The cursor is still inside the left bar here: only DM_MOUSE is held back by its position. The
  // double click is allowed but records no source bar.
  EXPECT_TRUE(m_pane.OnBeforeFloat(rect, DM_DBL_CLICK)) << "other methods float at once";
  EXPECT_EQ(m_pane.GetSourceBar(), nullptr);
  m_seam.setCursorPos(Centre(m_right));
  EXPECT_TRUE(m_pane.OnBeforeFloat(rect, DM_MOUSE));
  // Over the right bar the cursor is outside the page's own bar, so the float is allowed and the
  // left bar's window handle is kept.
  EXPECT_EQ(m_pane.GetSourceBar(), m_left.GetSafeHwnd());
}

TEST_F(OutlookBarPaneTearTest, AFloatingPageLeavesItsBarAndDocksOntoAnotherAsItsActiveLastPage) {
  CDovoOutlookBarPane other;
  ASSERT_TRUE(other.Create(&m_right, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 402));
  other.SetWindowText(L"Other");
  // This gives the right bar a page at index 0, so the docked page must come in at index 1 and
  // take over as the active one.
  ASSERT_TRUE(m_right.AddTab(&other));

  FloatByMouse();
  EXPECT_EQ(Pages(m_left).GetTabsNum(), 0) << "the page is no longer the left bar's";

  EXPECT_TRUE(m_pane.DockControlBar(&m_right, DM_MOUSE));
  EXPECT_EQ(m_pane.GetParentMiniFrame(), nullptr);
  ASSERT_EQ(Pages(m_right).GetTabsNum(), 2);
  EXPECT_EQ(Pages(m_right).GetTabWndUnwrapped(1), &m_pane) << "a detachable page, wrapped";
  EXPECT_EQ(Pages(m_right).GetTabFromHwnd(m_pane.GetSafeHwnd()), 1);
  EXPECT_EQ(Pages(m_right).GetActiveTab(), 1);
  CString label;
  EXPECT_TRUE(Pages(m_right).GetTabLabel(1, label));
  EXPECT_EQ(label, L"Shortcuts");
  EXPECT_EQ(m_pane.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT)) << "a column again";
  EXPECT_EQ(m_pane.GetBarStyle() & CBRS_FLOATING, 0u);
  // This page is a local and goes out of scope before TearDown destroys the right bar, so its
  // window has to go first.
  other.DestroyWindow();
}

TEST_F(OutlookBarPaneTearTest, ADoubleClickTakesTheFloatingPageBackToTheBarItWasTornFrom) {
  FloatByMouse();
  EXPECT_FALSE(m_pane.DockControlBar(nullptr, DM_MOUSE)) << "a mouse dock needs a target";
  // With no target given, the double click falls back on the source bar recorded by FloatByMouse;
  // the same null target was refused for the mouse just above.
  EXPECT_TRUE(m_pane.DockToBar(nullptr, nullptr, DM_DBL_CLICK));
  EXPECT_EQ(m_pane.GetParentMiniFrame(), nullptr);
  EXPECT_EQ(Pages(m_left).GetTabWndUnwrapped(Pages(m_left).GetActiveTab()), &m_pane);
}

TEST_F(OutlookBarPaneTearTest, AFloatingPageDraggedOverAnOutlookBarJoinsIt) {
  m_pane.EnableDocking(CBRS_ALIGN_ANY);
  FloatByMouse();
  CDovoMiniFrameWnd* miniFrame = m_pane.GetParentMiniFrame();
  CDovoDockManager* manager = m_frame->GetDockManager();
  ASSERT_NE(manager, nullptr);

  m_seam.setCursorPos(Centre(m_left) + CPoint(150, 0));
  // TRUE here does not mean that the page docked; the parent mini frame tells that.
  EXPECT_TRUE(manager->OnMoveMiniFrame(miniFrame));
  EXPECT_EQ(m_pane.GetParentMiniFrame(), miniFrame) << "no outlook bar under the cursor";

  m_seam.setCursorPos(Centre(m_right));
  // The result is not checked because the page may leave its mini frame during this call; the tab
  // found in the right bar is the proof.
  manager->OnMoveMiniFrame(miniFrame);
  EXPECT_EQ(m_pane.GetParentMiniFrame(), nullptr);
  EXPECT_EQ(Pages(m_right).GetTabWndUnwrapped(Pages(m_right).GetActiveTab()), &m_pane);
}

TEST_F(OutlookBarPaneTearTest, APageFloatedWithoutTheMouseHasNoBarToGoBackTo) {
  CRect rect(200, 400, 300, 600);
  ASSERT_TRUE(m_pane.FloatControlBar(rect, DM_UNKNOWN));
  ASSERT_NE(m_pane.GetParentMiniFrame(), nullptr);
  // OnBeforeFloat was not called with DM_MOUSE, so there is no source bar and even a double click
  // fails, leaving the page in its mini frame.
  EXPECT_FALSE(m_pane.DockControlBar(nullptr, DM_DBL_CLICK));
  EXPECT_NE(m_pane.GetParentMiniFrame(), nullptr) << "still floating";
}

}  // namespace
