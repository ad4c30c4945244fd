/*
 * Checks how a docking target is found and how its space is split when a pane is dropped on it.
 * CalcInsertRects divides a target between itself, the new pane and a slider. FindDockTarget tells
 * which pane, and which part of it, lies under a point. GetDockingTarget adds the dragged window's
 * kind, its enabled sides and the Ctrl key to reach a rectangle, a tab flag and a target. The
 * DockedPanes tests share a fixture of three panes in one container, while the floating test
 * builds its own mini frames.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/HeldKeys.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

constexpr int kCaption = 18;

// A pane with the caption its creation would give it.
class CaptionedPane : public CDovoDockingControlBar {
 public:
  CaptionedPane() { m_captionHeight = kCaption; }
};

BOOL CreateBar(CWnd& bar, const CRect& rect, CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE) {
  return bar.CreateEx(0, AfxRegisterWndClass(0), L"", style, rect, parent, 0);
}

CRect WindowRectOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

TEST(DockTargetsTest, InsertedPartsTakeAtMostHalfOfTheTarget) {
  // The new pane keeps its size along the split, raised to the minimum and limited to half of the
  // target; the 4-pixel slider comes out of the target's share. First row: half of 300 is 150,
  // less than the 200 asked for, so the pane spans 150 to 300, the slider 146 to 150, and the
  // target keeps 146. Across the split all three take the target's full extent.
  const struct {
    const char* what;
    CRect target;
    CRect inserted;
    DWORD alignment;
    CSize minimum;
    CRect expectedTarget;
    CRect expectedInserted;
    CRect expectedSlider;
    // The rows expect 2 for an insertion at the left or right and 1 for one at the top or bottom.
    DWORD orientation;
  } cases[] = {
      {"right of a wide target",
       {0, 0, 300, 100},
       {0, 0, 200, 50},
       CBRS_ALIGN_RIGHT,
       {1, 1},
       {0, 0, 146, 100},
       {150, 0, 300, 100},
       {146, 0, 150, 100},
       2},
      {"left, narrower than half",
       {0, 0, 300, 100},
       {0, 0, 80, 50},
       CBRS_ALIGN_LEFT,
       {1, 1},
       {84, 0, 300, 100},
       {0, 0, 80, 100},
       {80, 0, 84, 100},
       2},
      {"left, raised to the minimum",
       {0, 0, 300, 100},
       {0, 0, 20, 50},
       CBRS_ALIGN_LEFT,
       {60, 1},
       {64, 0, 300, 100},
       {0, 0, 60, 100},
       {60, 0, 64, 100},
       2},
      {"top",
       {10, 20, 210, 220},
       {0, 0, 50, 40},
       CBRS_ALIGN_TOP,
       {1, 1},
       {10, 64, 210, 220},
       {10, 20, 210, 60},
       {10, 60, 210, 64},
       1},
      {"bottom, taller than half",
       {10, 20, 210, 220},
       {0, 0, 50, 150},
       CBRS_ALIGN_BOTTOM,
       {1, 1},
       {10, 20, 210, 116},
       {10, 120, 210, 220},
       {10, 116, 210, 120},
       1},
  };
  for (const auto& c : cases) {
    CRect target = c.target;
    CRect inserted = c.inserted;
    CRect slider;
    DWORD orientation = 0;
    CDovoBarContainerManager::CalcInsertRects(target, inserted, slider, orientation, c.alignment, c.minimum);
    EXPECT_EQ(target, c.expectedTarget) << c.what;
    EXPECT_EQ(inserted, c.expectedInserted) << c.what;
    EXPECT_EQ(slider, c.expectedSlider) << c.what;
    EXPECT_EQ(orientation, c.orientation) << c.what;
  }
}

// Two panes side by side in a frame, 200 by 150 each with an 18-pixel caption,
// and a tabbed pane below them with its tabs at the bottom.
class DockedPanes : public ::testing::Test {
 protected:
  void SetUp() override {
    site = CWnd::FromHandle(siteWindow.handle());
    ASSERT_TRUE(CreateBar(left, CRect(0, 0, 200, 150), site));
    ASSERT_TRUE(CreateBar(right, CRect(250, 0, 450, 150), site));
    ASSERT_TRUE(CreateBar(tabbed, CRect(0, 200, 200, 300), site));
    ASSERT_NE(tabbed.GetTabWnd(), nullptr);
    // The tabbed pane is 100 high, so a strip of 20 at the bottom starts at offset 80, between the
    // two points tested at 70 and 90.
    tabbed.GetTabWnd()->SetTabsHeight(20);
    // A single tab hides the strip: two show it.
    tabbed.GetTabWnd()->AddTab(nullptr, L"One");
    tabbed.GetTabWnd()->AddTab(nullptr, L"Two");
    // The casts give the braced list a single element type, which could not be deduced from two
    // different pointer types.
    for (CDovoDockingControlBar* pane :
         {static_cast<CDovoDockingControlBar*>(&left), static_cast<CDovoDockingControlBar*>(&right),
          static_cast<CDovoDockingControlBar*>(&tabbed)}) {
      pane->m_dwBarStyle = CBRS_ALIGN_LEFT;
      pane->SetEnabledAlignment(CBRS_ALIGN_ANY);
      container.AddBarToList(pane);
    }
    container.m_pDockSite = site;
  }
  // Destroying the windows while the pane objects are still whole lets overridden handlers run,
  // which the CWnd destructor could no longer reach.
  void TearDown() override {
    for (CWnd* pane : std::vector<CWnd*>{&left, &right, &tabbed}) pane->DestroyWindow();
  }

  wintest::TestWindow siteWindow{SIZE{600, 400}};
  CWnd* site = nullptr;
  CaptionedPane left;
  CaptionedPane right;
  CDovoTabbedControlBar tabbed;
  CDovoBarContainerManager container;
};

TEST_F(DockedPanes, TheTargetIsThePaneWhoseCaptionTabsOrEdgeIsUnderThePoint) {
  // Caption and tab hits report alignment 0 and set a flag, while an edge hit names a side. In the
  // left pane y = 20 is 2 pixels below the caption and so counts as the top edge; the middle, and
  // a point 10 pixels outside, give no target.
  const struct {
    const char* what;
    CWnd* pane;  // the point is an offset from its top left corner
    CPoint offset;
    CDovoDockingControlBar* target;
    DWORD alignment;
    BOOL onCaption;
    BOOL onTabArea;
  } cases[] = {
      {"on the caption", &left, {100, 5}, &left, 0, TRUE, FALSE},
      {"just below the caption", &left, {100, 20}, &left, CBRS_ALIGN_TOP, FALSE, FALSE},
      {"near the left edge", &left, {5, 80}, &left, CBRS_ALIGN_LEFT, FALSE, FALSE},
      {"near the bottom edge", &left, {100, 140}, &left, CBRS_ALIGN_BOTTOM, FALSE, FALSE},
      {"near the right edge", &left, {195, 80}, &left, CBRS_ALIGN_RIGHT, FALSE, FALSE},
      {"the middle of a pane", &left, {100, 80}, nullptr, 0, FALSE, FALSE},
      {"outside, near a pane", &left, {210, 80}, nullptr, 0, FALSE, FALSE},
      {"the other pane", &right, {5, 80}, &right, CBRS_ALIGN_LEFT, FALSE, FALSE},
      {"on the bottom tabs", &tabbed, {100, 90}, &tabbed, 0, FALSE, TRUE},
      {"above the bottom tabs", &tabbed, {100, 70}, &tabbed, CBRS_ALIGN_BOTTOM, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    CDovoDockingControlBar* target = nullptr;
    // No row expects 0xFFFF, so the function must write the alignment even when it finds no
    // target.
    DWORD alignment = 0xFFFF;
    BOOL onCaption = TRUE;
    BOOL onTabArea = TRUE;
    const CPoint point = WindowRectOf(*c.pane).TopLeft() + c.offset;
    // The result is TRUE even with no pane under the point; a null target is what tells the
    // caller.
    EXPECT_TRUE(dovoGlobalUtils.FindDockTarget(container, point, target, alignment, onCaption, onTabArea));
    EXPECT_EQ(target, c.target) << c.what;
    EXPECT_EQ(alignment, c.alignment) << c.what;
    EXPECT_EQ(onCaption, c.onCaption) << c.what;
    EXPECT_EQ(onTabArea, c.onTabArea) << c.what;
  }
}

TEST_F(DockedPanes, ADraggedPaneDocksBesideOrAsATabOnlyWhereBothAllowIt) {
  wintest::TestWindow singleWindow(siteWindow.handle(), RECT{0, 0, 140, 110}, {}, WS_POPUP);
  CDovoMiniFrameWnd single;
  ASSERT_TRUE(single.Attach(singleWindow.handle()));
  CDovoDockingControlBar dragged;
  CDovoControlBar plainBar;
  // A child of the mini frame, so the rows can drag it through the frame or by itself.
  ASSERT_TRUE(CreateBar(dragged, CRect(0, 0, 120, 90), &single));
  ASSERT_TRUE(CreateBar(plainBar, CRect(300, 250, 420, 340), site));
  // With the sides all enabled, a refusal of this bar cannot come from its alignments.
  plainBar.SetEnabledAlignment(CBRS_ALIGN_ANY);
  CRect leftRect = WindowRectOf(left);
  // The dragged frame is 140 by 110; the pane beside `left` takes at most half of it.
  const CRect besideLeft(leftRect.left, leftRect.top, leftRect.left + 100, leftRect.bottom);

  // An empty rectangle without the tab flag is a refusal, yet the target is still reported when a
  // pane was hit. At the bottom edge, half of the target's height is 150 / 2 = 75, less than the
  // dragged frame's 110, so the rectangle starts 75 above the bottom.
  const struct {
    const char* what;
    CWnd* dragged;
    DWORD enabled;  // the dragged pane's enabled alignments
    BOOL ignoreAlignment;
    CPoint offset;  // from `left`'s top left corner
    CRect rect;
    BOOL asTab;
    CDovoDockingControlBar* target;
  } cases[] = {
      {"a mini frame near the left edge", &single, CBRS_ALIGN_ANY, FALSE, {5, 80}, besideLeft, FALSE, &left},
      {"its pane near the left edge", &dragged, CBRS_ALIGN_ANY, FALSE, {5, 80}, besideLeft, FALSE, &left},
      {"onto the caption", &single, CBRS_ALIGN_ANY, FALSE, {100, 5}, {}, TRUE, &left},
      {"a control bar onto the caption", &plainBar, CBRS_ALIGN_ANY, FALSE, {100, 5}, {}, FALSE, &left},
      {"a control bar near the edge", &plainBar, CBRS_ALIGN_ANY, FALSE, {5, 80}, {}, FALSE, &left},
      {"no side in common with the target's", &single, CBRS_ALIGN_TOP, FALSE, {5, 80}, {}, FALSE, &left},
      {"a side the dragged pane may not take",
       &single,
       CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT,
       FALSE,
       {100, 140},
       {},
       FALSE,
       &left},
      {"the same, alignments ignored",
       &single,
       CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT,
       TRUE,
       {100, 140},
       {leftRect.left, leftRect.bottom - 75, leftRect.right, leftRect.bottom},
       FALSE,
       &left},
      {"a tab needs equal alignments", &single, CBRS_ALIGN_LEFT, FALSE, {100, 5}, {}, FALSE, &left},
      {"the target itself", &left, CBRS_ALIGN_ANY, FALSE, {5, 80}, {}, FALSE, &left},
      {"nothing under the point", &single, CBRS_ALIGN_ANY, FALSE, {100, 80}, {}, FALSE, nullptr},
  };
  for (const auto& c : cases) {
    // The mini frame rows depend on this as well, since the frame is judged by the sides its pane
    // allows.
    dragged.SetEnabledAlignment(c.enabled);
    // This flag is static and outlives the test, so it is put back to FALSE after the loop.
    CDovoDockManager::m_ignoreEnabledAlignment = c.ignoreAlignment;
    CRect rect(1, 1, 2, 2);
    // Neither TRUE nor FALSE, so a flag left unwritten fails in either kind of row.
    BOOL asTab = -1;
    CDovoDockingControlBar* target = nullptr;
    dovoGlobalUtils.GetDockingTarget(container, c.dragged, leftRect.TopLeft() + c.offset, rect, asTab, target);
    EXPECT_EQ(rect, c.rect) << c.what;
    EXPECT_EQ(asTab, c.asTab) << c.what;
    EXPECT_EQ(target, c.target) << c.what;
  }
  CDovoDockManager::m_ignoreEnabledAlignment = FALSE;

  {
    // Ctrl counts as held while this object lives, hence the block. The point is the one that
    // docked in the first row, and the last row left the sides at CBRS_ALIGN_ANY, so the key alone
    // makes the difference.
    wintest::HeldKeys control(false, true);
    CRect rect(1, 1, 2, 2);
    BOOL asTab = TRUE;
    // Starts as a real pane, so a null result shows that the target was cleared.
    CDovoDockingControlBar* target = &left;
    dovoGlobalUtils.GetDockingTarget(container, &single, leftRect.TopLeft() + CPoint(5, 80), rect, asTab, target);
    EXPECT_TRUE(rect.IsRectNull()) << "nothing docks while Ctrl is held";
    EXPECT_FALSE(asTab);
    EXPECT_EQ(target, nullptr);
  }
  // The dragged pane is a child of the mini frame's window, so it goes while its parent is still
  // attached.
  for (CWnd* window : std::vector<CWnd*>{&dragged, &plainBar}) window->DestroyWindow();
  single.Detach();
}

// A pane floating alone takes no other pane; one in a frame made for several
// takes panes that may share it and dock at the same sides.
TEST(DockTargetsTest, AFloatingTargetTakesOnlyPanesThatMayShareItsFrame) {
  wintest::TestWindow siteWindow(SIZE{600, 400});
  wintest::TestWindow singleWindow(siteWindow.handle(), RECT{0, 0, 220, 170}, {}, WS_POPUP | WS_VISIBLE);
  wintest::TestWindow multiWindow(siteWindow.handle(), RECT{0, 0, 220, 170}, {}, WS_POPUP | WS_VISIBLE);
  CDovoMiniFrameWnd single;
  CDovoMultiMiniFrameWnd multi;
  ASSERT_TRUE(single.Attach(singleWindow.handle()));
  ASSERT_TRUE(multi.Attach(multiWindow.handle()));
  CaptionedPane alone;
  CaptionedPane shared;
  CDovoDockingControlBar dragged;
  ASSERT_TRUE(CreateBar(alone, CRect(0, 0, 200, 150), &single));
  ASSERT_TRUE(CreateBar(shared, CRect(0, 0, 200, 150), &multi));
  ASSERT_TRUE(CreateBar(dragged, CRect(300, 200, 420, 290), CWnd::FromHandle(siteWindow.handle())));
  const CRect sharedRect = WindowRectOf(shared);

  // The dragged pane is 120 wide and half of the target's 200 is 100, so the accepted row is 100
  // wide. The last row is refused at the left edge although both panes allow that side, because
  // their sets of sides differ.
  const struct {
    const char* what;
    CaptionedPane* target;
    DWORD draggedStyle;
    DWORD draggedSides;
    CRect rect;
  } cases[] = {
      {"alone, the dragged pane may not share", &alone, 0, CBRS_ALIGN_ANY, {}},
      {"alone, the dragged pane may share", &alone, CBRS_FLOAT_MULTI, CBRS_ALIGN_ANY, {}},
      {"sharing, the dragged pane may not share", &shared, 0, CBRS_ALIGN_ANY, {}},
      {"sharing, the dragged pane may share",
       &shared,
       CBRS_FLOAT_MULTI,
       CBRS_ALIGN_ANY,
       {sharedRect.left, sharedRect.top, sharedRect.left + 100, sharedRect.bottom}},
      {"sharing, other sides", &shared, CBRS_FLOAT_MULTI, CBRS_ALIGN_LEFT, {}},
  };
  for (const auto& c : cases) {
    for (CaptionedPane* pane : {&alone, &shared}) pane->SetEnabledAlignment(CBRS_ALIGN_ANY);
    dragged.m_dwBarStyle = c.draggedStyle;
    dragged.SetEnabledAlignment(c.draggedSides);
    // A new container for each case holds just the pane under test, and its dock site is that
    // pane's mini frame.
    CDovoBarContainerManager container;
    container.m_pDockSite = c.target->GetParent();
    container.AddBarToList(c.target);
    CRect rect(1, 1, 2, 2);
    BOOL asTab = TRUE;
    CDovoDockingControlBar* target = nullptr;
    const CPoint nearLeftEdge = WindowRectOf(*c.target).TopLeft() + CPoint(5, 80);
    dovoGlobalUtils.GetDockingTarget(container, &dragged, nearLeftEdge, rect, asTab, target);
    EXPECT_EQ(rect, c.rect) << c.what;
    EXPECT_FALSE(asTab) << c.what;
    // The target is reported in the refused rows too, so a caller must look at the rectangle to
    // learn whether the pane can dock beside it.
    EXPECT_EQ(target, c.target) << c.what;
  }
  for (CWnd* window : std::vector<CWnd*>{&alone, &shared, &dragged}) window->DestroyWindow();
  single.Detach();
  multi.Detach();
}

}  // namespace
