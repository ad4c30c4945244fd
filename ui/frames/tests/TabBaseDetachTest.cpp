/*
 * Checks pulling a tab out of a tabbed pane so that its pane floats in a mini frame, by double
 * click or by mouse, and what becomes of the pane left behind. A further test restores a saved
 * active tab that no longer exists. The fixture docks two panes and joins them in one tabbed pane,
 * which owns the tab window. A detach can end both of these, so after one the tests use m_tabs
 * only where the tabbed pane is known to survive.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>

#include "testing/win32/ui/ArchivedObject.h"
#include "testing/win32/win32/InputSeam.h"

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/SerializedRecord.h"

namespace {

// Two panes of a frame joined in one tabbed pane.
class TabBaseDetachTest : public docktest::DockedPaneTest {
 protected:
  void SetUp() override {
    docktest::DockedPaneTest::SetUp();
    m_target = &DockedPane(CBRS_ALIGN_LEFT, 210, L"Folders");
    m_tab = &DockedPane(CBRS_ALIGN_RIGHT, 211, L"Search");
    CDovoDockingControlBar* tabbedPane = nullptr;
    // Joining the panes creates the tabbed pane, which comes back through the last argument; the
    // rest of the setup works on that.
    ASSERT_NE(m_tab->AttachToTabWnd(m_target, DM_STANDARD, TRUE, &tabbedPane), nullptr);
    m_tabbed = dynamic_cast<CDovoBaseTabbedBar*>(tabbedPane);
    ASSERT_NE(m_tabbed, nullptr);
    // The handle is kept because IsWindow can still be asked about it once the object behind
    // m_tabbed is gone.
    m_tabbedWindow = m_tabbed->GetSafeHwnd();
    m_tabs = m_tabbed->GetUnderlyingTabWnd();
    ASSERT_NE(m_tabs, nullptr);
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    // An emptied tabbed pane has deleted itself.
    if (::IsWindow(m_tabbedWindow)) m_tabbed->DestroyWindow();
    docktest::DockedPaneTest::TearDown();
  }
  // Gives -1 for a pane that is not among the tabs.
  int TabOf(const CWnd& pane) const { return m_tabs->GetTabFromHwnd(pane.GetSafeHwnd()); }

  CDovoDockingControlBar* m_target = nullptr;
  CDovoDockingControlBar* m_tab = nullptr;
  CDovoBaseTabbedBar* m_tabbed = nullptr;
  HWND m_tabbedWindow = nullptr;
  CDovoBaseTabWnd* m_tabs = nullptr;
};

TEST_F(TabBaseDetachTest, ADoubleClickedTabFloatsAndTheLastPaneTakesTheTabbedPanesPlace) {
  ASSERT_EQ(m_tabs->GetTabsNum(), 2);

  EXPECT_TRUE(m_tabs->DetachTab(CDovoBaseTabWnd::kDetachByDoubleClick, TabOf(*m_tab), FALSE));

  // The tabbed pane hides a single tab, so it gives way to its last pane.
  EXPECT_FALSE(::IsWindow(m_tabbedWindow));
  // Only the detached pane floats. The other one becomes a child of the frame again, and the
  // manager finds it under its own id.
  EXPECT_NE(m_tab->GetParentMiniFrame(), nullptr);
  EXPECT_TRUE(m_tab->IsWindowVisible());
  EXPECT_EQ(m_target->GetParentMiniFrame(), nullptr);
  EXPECT_EQ(m_target->GetParent(), m_frame);
  EXPECT_TRUE(m_target->IsWindowVisible());
  EXPECT_EQ(manager().FindBarByID(210, FALSE), m_target);
}

TEST_F(TabBaseDetachTest, ATabbedPaneThatShowsASingleTabKeepsItsLastTab) {
  // With its single tab shown, the tabbed pane has no reason to give way, so m_tabs stays valid
  // after the detach.
  m_tabs->HideSingleTab(FALSE);

  EXPECT_TRUE(m_tabs->DetachTab(CDovoBaseTabWnd::kDetachByDoubleClick, TabOf(*m_tab), FALSE));

  EXPECT_TRUE(::IsWindow(m_tabbedWindow));
  EXPECT_EQ(m_tabs->GetTabsNum(), 1);
  EXPECT_EQ(TabOf(*m_tab), -1);
  EXPECT_EQ(TabOf(*m_target), 0);
  EXPECT_NE(m_tab->GetParentMiniFrame(), nullptr);
}

TEST_F(TabBaseDetachTest, ATabThatIsNotDetachableStays) {
  // The first case clears the flag of tab 1. The second sets it again, so that only the index past
  // the end can be the cause of the refusal.
  const struct {
    const char* name;
    int tab;
    BOOL detachable;
  } cases[] = {
      {"not detachable", 1, FALSE},
      {"no such tab", 5, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_tabs->SetTabDetachable(1, c.detachable);

    EXPECT_FALSE(m_tabs->DetachTab(CDovoBaseTabWnd::kDetachByDoubleClick, c.tab, FALSE));

    EXPECT_EQ(m_tabs->GetTabsNum(), 2);
    EXPECT_EQ(m_tab->GetParentMiniFrame(), nullptr);
  }
}

TEST_F(TabBaseDetachTest, ADetachThatEndsTheTabWindowInItsOwnDoubleClickIsSafe) {
  // A current layout is needed, since the click below is aimed at the middle of the tab's
  // rectangle.
  m_frame->RecalcLayout();
  CRect tab;
  ASSERT_TRUE(m_tabs->GetTabRect(TabOf(*m_tab), tab));
  // Taken before the click, because m_tabs must not be used after it.
  const HWND tabsWindow = m_tabs->GetSafeHwnd();

  // The detach takes the tab window away while its handler runs.
  ::SendMessage(tabsWindow, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(tab.CenterPoint().x, tab.CenterPoint().y));

  EXPECT_FALSE(::IsWindow(tabsWindow));
  EXPECT_FALSE(::IsWindow(m_tabbedWindow));
  EXPECT_NE(m_tab->GetParentMiniFrame(), nullptr);
  EXPECT_EQ(m_target->GetParent(), m_frame);
}

// The cursor is simulated, so distances are exact. With a drag size of 4, for example, (3, 3) and
// (-3, -3) are too close, while (0, 4) is far enough.
TEST_F(TabBaseDetachTest, AMouseDetachNeedsTheSystemDragDistanceInEitherDirection) {
  wintest::InputSeam input;
  ASSERT_TRUE(input.installed());
  const int cx = ::GetSystemMetrics(SM_CXDRAG);
  const int cy = ::GetSystemMetrics(SM_CYDRAG);
  // With a drag size of 1 the nearby points would all be the origin, and the loop would test
  // nothing more than that.
  ASSERT_GT(cx, 1);
  ASSERT_GT(cy, 1);
  // No drag has begun: the drag started from the origin of the screen.
  for (const POINT closeBy : {POINT{cx - 1, cy - 1}, POINT{1 - cx, 1 - cy}, POINT{0, 0}}) {
    SCOPED_TRACE(testing::Message() << closeBy.x << ", " << closeBy.y);
    input.setCursorPos(closeBy);
    EXPECT_FALSE(m_tabs->DetachTab(CDovoBaseTabWnd::kDetachByMouse, TabOf(*m_tab), FALSE));
    EXPECT_EQ(m_tabs->GetTabsNum(), 2);
    EXPECT_EQ(m_tab->GetParentMiniFrame(), nullptr);
  }
  // Reaching the distance along one axis is enough; the cursor has not moved sideways at all.
  input.setCursorPos(POINT{0, cy});
  EXPECT_TRUE(m_tabs->DetachTab(CDovoBaseTabWnd::kDetachByMouse, TabOf(*m_tab), FALSE));
  EXPECT_NE(m_tab->GetParentMiniFrame(), nullptr);
  ::ReleaseCapture();
}

TEST_F(TabBaseDetachTest, ASavedActiveTabThatIsGoneMakesTheFirstTabActive) {
  ASSERT_TRUE(m_tabs->SetActiveTab(1));
  docktest::Bytes saved = docktest::Store(*m_tabs);
  // The active tab is the last but one value of the record.
  const int gone = 7;
  // Overwrites the int that begins two ints before the end, leaving the last value of the record
  // as it was.
  std::memcpy(saved.data() + saved.size() - 2 * sizeof(int), &gone, sizeof(gone));
  ASSERT_EQ(docktest::Load(*m_tabs, saved), -1);
  // Loading only remembers the id, even one that matches no tab; ApplyRestoredTabInfo below picks
  // the tab.
  ASSERT_EQ(m_tabs->m_nRestoredActiveTabID, gone);

  ASSERT_TRUE(m_tabs->ApplyRestoredTabInfo(FALSE));
  EXPECT_EQ(m_tabs->GetActiveTab(), 0);
  // The page windows have to follow the choice too: tab 1 was active when the record was stored.
  EXPECT_TRUE(m_tabs->GetTabWnd(0)->IsWindowVisible());
  EXPECT_FALSE(m_tabs->GetTabWnd(1)->IsWindowVisible());
}

}  // namespace
