// A tabbed pane pinned away: its detachable tabs go to the strip as one
// group of auto-hide toolbars, one for each tab; tabs that cannot leave
// their pane are pinned away in it.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/tests/TabbedPaneTestSupport.h"

namespace {

// Adds dock bars and auto-hide strips on the frame's four sides to the tabbed pane fixture, so
// that a pane can be pinned away at the left.
class TabbedPaneAutoHideTest : public docktest::TabbedPaneTest {
 protected:
  void SetUp() override {
    TabbedPaneTest::SetUp();
    ASSERT_TRUE(manager().EnableDocking(CBRS_ALIGN_ANY));
    ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    // The tests turn this static flag on. Clearing it here also covers a test that ends early at a
    // failed ASSERT.
    CDovoDockingControlBar::m_bDisableAnimation = FALSE;
    TabbedPaneTest::TearDown();
  }

  // Relies on SetUp having enabled the auto-hide bars, as the result of the cast is dereferenced
  // unchecked.
  CDovoAutoHideDockBar& LeftStrip() {
    return *dynamic_cast<CDovoAutoHideDockBar*>(manager().FindDockBar(CBRS_ALIGN_LEFT, FALSE));
  }
  // Keeps the order of the strip's list, which the tests compare with the tab order. A bar of
  // another type would appear as a null entry and not be dropped.
  std::vector<CDovoAutoHideToolBar*> ToolBarsOnLeftStrip() {
    std::vector<CDovoAutoHideToolBar*> toolBars;
    const CDovoAutoHideDockBar& strip = LeftStrip();
    for (POSITION position = strip.m_lstControlBars.GetHeadPosition(); position != nullptr;) {
      toolBars.push_back(dynamic_cast<CDovoAutoHideToolBar*>(strip.m_lstControlBars.GetNext(position)));
    }
    return toolBars;
  }
  // Three panes tabbed at the left, the middle one active.
  CDovoTabbedControlBar* ThreeTabs(CDovoDockingControlBar* (&panes)[3], UINT firstId) {
    // The panes get consecutive ids, 400 to 402 for a first id of 400.
    for (int i = 0; i < 3; i++) panes[i] = &NewPane(firstId + i);
    CDovoTabbedControlBar* tabbed = TabbedOf({panes[0], panes[1], panes[2]});
    if (tabbed != nullptr) tabbed->GetUnderlyingTabWnd()->SetActiveTab(1);
    return tabbed;
  }
};

TEST_F(TabbedPaneAutoHideTest, UnpinningThreeTabsGivesOneGroupOfThreeTouchingToolbars) {
  // Without animation the outcome can be checked straight after the call.
  CDovoDockingControlBar::m_bDisableAnimation = TRUE;
  CDovoDockingControlBar* panes[3] = {};
  CDovoTabbedControlBar* tabbed = ThreeTabs(panes, 400);
  ASSERT_NE(tabbed, nullptr);

  tabbed->ChangeAutoHideMode(TRUE, CBRS_ALIGN_LEFT, nullptr, FALSE);
  m_frame->RecalcLayout();

  // The tabs have left for the strip, so their old pane is empty and hidden but not itself in
  // auto-hide mode.
  EXPECT_EQ(tabbed->GetTabsNum(), 0);
  EXPECT_FALSE(tabbed->IsWindowVisible());
  EXPECT_FALSE(tabbed->IsAutoHideMode()) << "the pane itself stays where it was";
  const std::vector<CDovoAutoHideToolBar*> toolBars = ToolBarsOnLeftStrip();
  ASSERT_EQ(toolBars.size(), 3u);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(panes[i]->IsAutoHideMode());
    EXPECT_GT(panes[i]->GetCaptionHeight(), 0) << "its own caption is back";
    // Each pane is now a child of the frame and no longer of the tab window.
    EXPECT_EQ(panes[i]->GetParent(), m_frame);
    ASSERT_EQ(panes[i]->GetAutoHideToolBar(), toolBars[i]) << "in tab order";
    // Only toolbar 0 opens the group and only toolbar 2 closes it. Comparing with FALSE turns the
    // BOOL into a bool that can be matched with the index test.
    EXPECT_EQ(toolBars[i]->m_bFirstInGroup != FALSE, i == 0);
    EXPECT_EQ(toolBars[i]->m_bLastInGroup != FALSE, i == 2);
    EXPECT_EQ(toolBars[i]->IsActiveInGroup() != FALSE, i == 1) << "the active tab's";
    EXPECT_TRUE(toolBars[i]->IsWindowVisible());
  }
  for (int i = 0; i + 1 < 3; i++) {
    SCOPED_TRACE(i);
    const CRect upper = m_frame->RectInClient(*toolBars[i]);
    const CRect lower = m_frame->RectInClient(*toolBars[i + 1]);
    // A rectangle's bottom is one past its last row, so bottom - 1 is the last row of the upper
    // toolbar: one ending at 60 has the next start at 59.
    EXPECT_EQ(lower.top, upper.bottom - 1) << "the group's toolbars share a border pixel";
    EXPECT_EQ(upper.left, lower.left);
  }
}

TEST_F(TabbedPaneAutoHideTest, APaneWhoseTabsCannotLeaveItIsUnpinnedAsOne) {
  CDovoDockingControlBar::m_bDisableAnimation = TRUE;
  CDovoDockingControlBar* panes[3] = {};
  CDovoTabbedControlBar* tabbed = ThreeTabs(panes, 410);
  ASSERT_NE(tabbed, nullptr);
  // With no detachable tab left, the pane has to go away whole.
  for (int tab = 0; tab < 3; tab++) tabbed->GetUnderlyingTabWnd()->SetTabDetachable(tab, FALSE);

  CDovoAutoHideToolBar* toolBar = tabbed->ChangeAutoHideMode(TRUE, CBRS_ALIGN_LEFT, nullptr, FALSE);
  m_frame->RecalcLayout();

  ASSERT_NE(toolBar, nullptr);
  EXPECT_TRUE(tabbed->IsAutoHideMode());
  EXPECT_EQ(tabbed->GetAutoHideToolBar(), toolBar);
  EXPECT_EQ(tabbed->GetTabsNum(), 3);
  // The strip holds a single toolbar, the one the call returned, in place of one for each tab.
  EXPECT_EQ(ToolBarsOnLeftStrip(), std::vector<CDovoAutoHideToolBar*>{toolBar});
  for (CDovoDockingControlBar* pane : panes) {
    EXPECT_FALSE(pane->IsAutoHideMode());
    // The panes keep their tabs 0, 1 and 2 in the order they were added.
    EXPECT_EQ(TabOf(*tabbed, *pane), pane == panes[0] ? 0 : pane == panes[1] ? 1 : 2);
  }
  // The flag is static, so a FALSE left behind by the unpinning would reach other control bars
  // too.
  EXPECT_TRUE(CDovoControlBar::m_handleMinSize) << "minimum sizes count again";
}

}  // namespace
