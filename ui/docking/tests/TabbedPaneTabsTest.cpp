// The tabs of a tabbed pane: a tabbed pane given as a tab hands over its
// tabs, tabs float out under their labels, the last tab takes the pane
// with it, and the pane's text follows the active tab.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/TabbedPaneTestSupport.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

class TabbedPaneTabsTest : public docktest::TabbedPaneTest {};

TEST_F(TabbedPaneTabsTest, ATabbedPaneGivenAsATabHandsOverEveryTabWithItsFlagsAndGoes) {
  CDovoTabbedControlBar* target = TabbedOf({&DockedPane(CBRS_ALIGN_LEFT, 100), &NewPane(101)});
  ASSERT_NE(target, nullptr);

  CDovoTabbedControlBar* donor = NewTabbedPane(m_frame);
  ASSERT_NE(donor, nullptr);
  // The panes to be moved have no such floating place set by the test, so finding this rectangle
  // on them later shows that the merge passed it on.
  donor->m_recentDockInfo.m_rectRecentFloatingRect = CRect(30, 40, 330, 240);
  // Each row differs from the next in one flag: a plain tab, a hidden one, and one that may not be
  // detached.
  const struct {
    UINT id;
    BOOL visible;
    BOOL detachable;
  } tabs[] = {{110, TRUE, TRUE}, {111, FALSE, TRUE}, {112, TRUE, FALSE}};
  CDovoDockingControlBar* moved[3] = {};
  for (int i = 0; i < 3; i++) {
    moved[i] = &NewPane(tabs[i].id);
    ASSERT_TRUE(donor->AddTab(moved[i], tabs[i].visible, FALSE, tabs[i].detachable));
  }
  ASSERT_EQ(donor->GetTabsNum(), 3);
  // The donor deletes itself with its window, so its pointer must not be used after the merge. The
  // handle is kept to ask whether the window still exists.
  const HWND donorWindow = donor->GetSafeHwnd();

  EXPECT_FALSE(target->AddTab(donor, TRUE, TRUE, TRUE)) << "a merge answers FALSE";
  EXPECT_FALSE(::IsWindow(donorWindow)) << "the emptied pane is gone";
  ASSERT_EQ(target->GetTabsNum(), 5);
  CDovoBaseTabWnd* targetTabs = target->GetUnderlyingTabWnd();
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(tabs[i].id);
    const int tab = TabOf(*target, *moved[i]);
    // The target's own tabs hold 0 and 1, so the three moved ones must be found at 2, 3 and 4.
    EXPECT_EQ(tab, 2 + i) << "in the donor's order, after the target's own tabs";
    EXPECT_EQ(moved[i]->GetParent(), targetTabs);
    EXPECT_EQ(targetTabs->IsTabVisible(tab), tabs[i].visible);
    EXPECT_EQ(targetTabs->IsTabDetachable(tab), tabs[i].detachable);
    EXPECT_EQ(moved[i]->GetCaptionHeight(), 0) << "the tab strip names it";
    // The target is docked: the tabs take the donor's floating place.
    EXPECT_EQ(moved[i]->m_recentDockInfo.m_rectRecentFloatingRect, CRect(30, 40, 330, 240));
  }
}

TEST_F(TabbedPaneTabsTest, TheOnlyTabNeverFloatsOutOfItsPane) {
  CDovoTabbedControlBar* tabbed = NewTabbedPane(m_frame);
  ASSERT_NE(tabbed, nullptr);
  CDovoDockingControlBar& only = NewPane(120, L"Only");
  ASSERT_TRUE(tabbed->AddTab(&only));

  // The refusal must not depend on how the floating was asked for, and each attempt has to leave
  // the pane, its parent and the tab count untouched for the next one.
  for (const int method : {DM_UNKNOWN, DM_MOUSE, DM_DBL_CLICK}) {
    SCOPED_TRACE(method);
    EXPECT_FALSE(tabbed->FloatTab(&only, 0, method, FALSE));
    EXPECT_EQ(tabbed->GetTabsNum(), 1);
    EXPECT_EQ(only.GetParent(), tabbed->GetUnderlyingTabWnd());
    EXPECT_EQ(only.GetParentMiniFrame(), nullptr);
  }
  tabbed->DestroyWindow();
}

TEST_F(TabbedPaneTabsTest, ATabFloatsUnderItsOwnTextElseUnderItsLabel) {
  // The pane is created with the text "Pane" and its tab is labelled "Output". An empty window
  // text falls back to the label, while a text of its own such as "Errors" wins over it.
  const struct {
    const wchar_t* text;
    const wchar_t* floatsAs;
  } cases[] = {{L"", L"Output"}, {L"Errors", L"Errors"}};
  UINT id = 130;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.floatsAs);
    CDovoDockingControlBar& stays = DockedPane(CBRS_ALIGN_LEFT, ++id, L"Stays");
    CDovoDockingControlBar& floated = NewPane(++id, L"Pane");
    CDovoTabbedControlBar* tabbed = TabbedOf({&stays, &floated});
    ASSERT_NE(tabbed, nullptr);
    const int tab = TabOf(*tabbed, floated);
    ASSERT_GE(tab, 0);
    ASSERT_TRUE(tabbed->GetUnderlyingTabWnd()->SetTabLabel(tab, L"Output"));
    // The label goes to the window too; the window's own text comes after.
    floated.SetWindowText(c.text);
    floated.m_recentDockInfo.m_rectRecentFloatingRect = CRect(200, 150, 420, 330);

    EXPECT_TRUE(tabbed->FloatTab(&floated, tab, DM_UNKNOWN, FALSE));
    CString text;
    floated.GetWindowText(text);
    EXPECT_STREQ(text, c.floatsAs);
    // A pane that is no longer a tab is looked up as -1, and of the two tabs one is left.
    EXPECT_EQ(TabOf(*tabbed, floated), -1);
    EXPECT_EQ(tabbed->GetTabsNum(), 1);
    CDovoMiniFrameWnd* frame = floated.GetParentMiniFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    // Both windows are destroyed so that the next round docks its panes at a free left side.
    frame->DestroyWindow();
    tabbed->DestroyWindow();
  }
}

TEST_F(TabbedPaneTabsTest, RemovingTheLastTabTakesThePaneWithIt) {
  CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 140);
  CDovoDockingControlBar& second = NewPane(141);
  CDovoDockingControlBar& stranger = NewPane(142);
  CDovoTabbedControlBar* tabbed = TabbedOf({&first, &second});
  ASSERT_NE(tabbed, nullptr);
  const HWND window = tabbed->GetSafeHwnd();
  // The base pointer is taken while the tabbed pane is alive. After the last removal it serves
  // only as a value to look up in the manager's list and is not dereferenced.
  CDovoBaseControlBar* const listed = tabbed;

  // FALSE has two meanings: here the bar was not a tab and the pane lives on, but below it means
  // that the pane was destroyed with its last tab. A caller cannot go on using the pane on the
  // strength of the answer alone.
  EXPECT_FALSE(tabbed->RemoveControlBar(&stranger)) << "not a tab here";
  EXPECT_TRUE(tabbed->RemoveControlBar(&second)) << "a tab is left";
  EXPECT_EQ(tabbed->GetTabsNum(), 1);
  EXPECT_TRUE(::IsWindow(window));
  EXPECT_FALSE(tabbed->RemoveControlBar(&first)) << "the pane went with its last tab";
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_EQ(manager().GetControlBars().Find(listed), nullptr) << "the dock manager forgot it";
}

TEST_F(TabbedPaneTabsTest, ThePaneTakesTheActiveTabsLabelWhileItsCaptionFollowsTheTabs) {
  CDovoDockingControlBar& first = DockedPane(CBRS_ALIGN_LEFT, 150, L"Classes");
  CDovoDockingControlBar& second = NewPane(151, L"Resources");
  CDovoTabbedControlBar* tabbed = TabbedOf({&first, &second});
  ASSERT_NE(tabbed, nullptr);
  for (const BOOL follows : {TRUE, FALSE}) {
    SCOPED_TRACE(follows);
    // The text is set anew in each round. Otherwise "Resources" from the first round would remain,
    // and the second could not show that nothing was copied.
    tabbed->SetWindowText(L"Before");
    tabbed->SetCaptionFromActiveTab(follows);
    // The notice is sent directly with the index of the second tab, so the text depends only on
    // the handler and the caption setting.
    tabbed->SendMessage(DOVO_WM_ONCHANGE_ACTIVE_TAB, TabOf(*tabbed, second));
    CString text;
    tabbed->GetWindowText(text);
    EXPECT_STREQ(text, follows ? L"Resources" : L"Before");
  }
  tabbed->DestroyWindow();
}

}  // namespace
