/*
 * Checks how a tab window keeps its list of tabs while they are hidden, shown, inserted, moved,
 * reordered and removed, and which tab is active afterwards. The parent's message handler notes
 * each reported change in m_changes and can refuse one through m_veto, so the tests compare the
 * window's state with what the parent was told. The rule behind many of them is that being active
 * belongs to a tab, not to an index: when tabs shift, the active index shifts along without a
 * change being reported.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

// A tab window in a parent that notes the tab messages it hears and may veto
// a change of the active tab.
class TabBaseListTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tabs.Create(0, CRect(0, 0, 300, 200), CWnd::FromHandle(m_parent.handle()), 1));
  }
  void TearDown() override {
    m_tabs.DestroyWindow();
    // FromHandle may have made a temporary CWnd for the parent. No idle loop runs here to remove
    // it, so it is done by hand.
    AfxDeleteTempMaps();
  }

  // A child window of the tab window for a new tab.
  CWnd* NewPage(UINT id) {
    // The fixture owns the CWnd objects, and the pointers keep them at fixed addresses. TearDown
    // destroys the windows while the objects still exist.
    m_pages.push_back(std::make_unique<CWnd>());
    CWnd* page = m_pages.back().get();
    page->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_tabs, id);
    return page;
  }
  // The first page added becomes the active tab, and tests rely on index 0 being active until they
  // change it.
  void AddPages(int count) {
    for (int i = 0; i < count; i++) m_tabs.AddTab(NewPage(100 + i), L"Page");
  }
  BOOL IsShown(int tab) { return m_tabs.GetTabWnd(tab)->IsWindowVisible(); }

  // The change message carries the new active index in wParam, or -1 when no tab is left. A
  // nonzero answer to the changing message refuses the change.
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DOVO_WM_ONCHANGE_ACTIVE_TAB) m_changes.push_back(static_cast<int>(wParam));
    if (message == DOVO_WM_ON_CHANGING_ACTIVE_TAB) return m_veto ? 1 : 0;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  std::vector<int> m_changes;
  BOOL m_veto = FALSE;
  // Declared after m_changes and m_veto, because its handler uses both and messages arrive as soon
  // as the window is created.
  wintest::TestWindow m_parent{SIZE{320, 220},
                               [this](HWND w, UINT m, WPARAM wp, LPARAM lp) { return OnMessage(w, m, wp, lp); }};
  CDovoTabWnd m_tabs;
  std::vector<std::unique_ptr<CWnd>> m_pages;
};

TEST_F(TabBaseListTest, HidingTheActiveTabActivatesTheNextVisibleElseOneBefore) {
  AddPages(3);
  ASSERT_TRUE(m_tabs.SetActiveTab(1));
  // Tab 2 is the next visible one after tab 1 and takes over. Once it is hidden as well, nothing
  // visible follows, so the search turns back, passes hidden tab 1 and ends at 0.
  ASSERT_TRUE(m_tabs.ShowTab(1, FALSE));
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  EXPECT_FALSE(IsShown(1));
  EXPECT_TRUE(IsShown(2));

  ASSERT_TRUE(m_tabs.ShowTab(2, FALSE));
  EXPECT_EQ(m_tabs.GetActiveTab(), 0) << "no visible tab after it: the one before";
  EXPECT_EQ(m_tabs.GetVisibleTabsNum(), 1);
  ASSERT_FALSE(m_changes.empty());
  EXPECT_EQ(m_changes.back(), 0);
}

TEST_F(TabBaseListTest, ShowingATabWithActivateMakesItTheActiveOne) {
  AddPages(3);
  // Hiding a tab that is not active leaves the active one alone.
  m_tabs.ShowTab(2, FALSE);
  ASSERT_EQ(m_tabs.GetActiveTab(), 0);
  ASSERT_TRUE(m_tabs.ShowTab(2, TRUE, TRUE, TRUE));
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  EXPECT_TRUE(IsShown(2));
  EXPECT_FALSE(IsShown(0));
}

// Ids count up from 1 and stay with their tabs. The count starts over only when the list becomes
// empty, so the tab added afterwards gets 1, not 3.
TEST_F(TabBaseListTest, RemovingTheOnlyTabStartsTheIdsAgainAndTellsMinusOne) {
  AddPages(2);
  const int secondId = m_tabs.GetTabID(1);
  EXPECT_EQ(secondId, 2);
  ASSERT_TRUE(m_tabs.RemoveTab(0));
  EXPECT_EQ(m_tabs.GetTabsNum(), 1);
  EXPECT_EQ(m_tabs.GetActiveTab(), 0) << "the tab after the removed one takes over";
  // Cleared so that the -1 below can only come from removing the last tab.
  m_changes.clear();
  ASSERT_TRUE(m_tabs.RemoveTab(0));
  EXPECT_EQ(m_tabs.GetTabsNum(), 0);
  EXPECT_EQ(m_tabs.GetActiveTab(), -1);
  ASSERT_FALSE(m_changes.empty());
  EXPECT_EQ(m_changes.back(), -1);
  m_tabs.AddTab(NewPage(200), L"Again");
  EXPECT_EQ(m_tabs.GetTabID(0), 1);
  EXPECT_FALSE(m_tabs.RemoveTab(5));
}

TEST_F(TabBaseListTest, InsertingAtTheActivePlaceKeepsTheShownTabActive) {
  AddPages(2);
  ASSERT_TRUE(m_tabs.SetActiveTab(1));
  CWnd* before = m_tabs.GetTabWnd(1);
  m_changes.clear();
  CWnd* inserted = NewPage(300);
  // The new tab takes index 1 and pushes the active one to 2. The window on show stays the same,
  // so the parent hears nothing.
  ASSERT_EQ(m_tabs.InsertTab(inserted, L"New", 1), 1);
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  EXPECT_EQ(m_tabs.GetActiveWnd(), before);
  EXPECT_FALSE(inserted->IsWindowVisible());
  EXPECT_TRUE(before->IsWindowVisible());
  EXPECT_TRUE(m_changes.empty()) << "the active tab did not change";
}

TEST_F(TabBaseListTest, InsertingBeforeTheActiveTabKeepsItActiveAndShown) {
  // An insertion at or before the active tab moves it up by one: with tab 3 of four active,
  // inserting at 1 makes it 4. One after it changes nothing, and -1 appends at the end.
  struct Case {
    int pages;
    int active;
    int insertBefore;
    int expectedActive;
  };
  const Case cases[] = {
      {2, 1, 0, 2}, {4, 3, 1, 4}, {3, 2, 2, 3}, {3, 0, 0, 1}, {3, 0, 2, 0}, {3, 1, -1, 1},
  };
  for (const Case& c : cases) {
    m_tabs.RemoveAllTabs();
    AddPages(c.pages);
    ASSERT_TRUE(m_tabs.SetActiveTab(c.active));
    CWnd* shownBefore = m_tabs.GetActiveWnd();
    m_changes.clear();
    const int inserted = m_tabs.InsertTab(NewPage(300), L"New", c.insertBefore);
    SCOPED_TRACE(testing::Message() << "active " << c.active << ", inserted at " << inserted);
    EXPECT_EQ(m_tabs.GetActiveTab(), c.expectedActive);
    EXPECT_TRUE(m_changes.empty());
    EXPECT_EQ(m_tabs.GetActiveWnd(), shownBefore);
    EXPECT_TRUE(shownBefore->IsWindowVisible());
    EXPECT_FALSE(m_tabs.GetTabWnd(inserted)->IsWindowVisible());
  }
}

TEST_F(TabBaseListTest, OnlyADockingPaneIsStoredAsDetachable) {
  // The page is a plain CWnd, not a docking pane, so the TRUE passed for detachable is not kept.
  const int tab = m_tabs.AddTab(NewPage(100), L"Plain", static_cast<UINT>(-1), TRUE);
  EXPECT_FALSE(m_tabs.IsTabDetachable(tab));
}

TEST_F(TabBaseListTest, AVetoFromTheParentIsReported) {
  AddPages(2);
  // The result tells whether the parent refused, so FALSE means that the change may go ahead.
  EXPECT_FALSE(m_tabs.FireChangingActiveTab(1));
  m_veto = TRUE;
  EXPECT_TRUE(m_tabs.FireChangingActiveTab(1));
}

TEST_F(TabBaseListTest, MovingATabKeepsTheActiveRecordActive) {
  AddPages(3);
  CWnd* first = m_tabs.GetTabWnd(0);
  ASSERT_EQ(m_tabs.GetActiveTab(), 0);
  // The tabs shift to the order 1, 2, 0: the moved tab ends at index 2 and is still active there.
  // The swap then brings it back to the front.
  m_tabs.MoveTab(0, 2);
  EXPECT_EQ(m_tabs.GetTabWnd(2), first);
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  m_tabs.SwapTabs(0, 2);
  EXPECT_EQ(m_tabs.GetTabWnd(0), first);
}

TEST_F(TabBaseListTest, ANewOrderIsTakenOnlyWhenItNamesEveryTabOnce) {
  AddPages(3);
  const CWnd* before[] = {m_tabs.GetTabWnd(0), m_tabs.GetTabWnd(1), m_tabs.GetTabWnd(2)};
  // The refused orders are too short, too long, with a duplicate, with an index past the end and
  // with a negative one. The valid order comes last, since the others are compared with the
  // untouched list.
  const struct {
    std::vector<int> order;
    BOOL taken;
  } cases[] = {
      {{0, 1}, FALSE},    {{0, 1, 2, 0}, FALSE}, {{0, 0, 1}, FALSE},
      {{0, 1, 3}, FALSE}, {{0, -1, 1}, FALSE},   {{2, 0, 1}, TRUE},
  };
  for (const auto& c : cases) {
    CArray<int, int> order;
    for (int index : c.order) order.Add(index);
    EXPECT_EQ(m_tabs.SetTabsOrder(order), c.taken) << c.order.size() << " entries";
    if (c.taken) continue;
    // Refusal must come before any tab moves, so a bad order leaves no half-sorted list.
    for (int i = 0; i < 3; i++) EXPECT_EQ(m_tabs.GetTabWnd(i), before[i]) << "a refused order moved tab " << i;
  }
  // Each entry names the old index of the tab that goes to that place: {2, 0, 1} puts old tab 2
  // first and old tab 0, the active one, at index 1.
  EXPECT_EQ(m_tabs.GetTabWnd(0), before[2]);
  EXPECT_EQ(m_tabs.GetTabWnd(1), before[0]);
  EXPECT_EQ(m_tabs.GetActiveTab(), 1) << "the active tab moved with its record";
}

// A strip that offers the new-tab placeholder as its last tab.
class NewTabStrip : public CDovoTabWnd {
 public:
  BOOL IsNewTabEnabled() const override { return TRUE; }
};

TEST(TabBaseNewTabTest, AddedTabsGoBeforeTheNewTabPlaceholderWhichNoSwapMoves) {
  wintest::TestWindow parent{SIZE{320, 220}};
  NewTabStrip tabs;
  ASSERT_TRUE(tabs.Create(0, CRect(0, 0, 300, 200), CWnd::FromHandle(parent.handle()), 1));
  std::vector<std::unique_ptr<CWnd>> pages;
  auto page = [&](UINT id) {
    pages.push_back(std::make_unique<CWnd>());
    pages.back()->Create(_T("STATIC"), _T(""), WS_CHILD, CRect(0, 0, 10, 10), &tabs, id);
    return pages.back().get();
  };
  tabs.AddTab(page(100), L"One");
  tabs.SetNewTabPlaceholder(TRUE);
  ASSERT_TRUE(tabs.IsNewTab(1));

  // The placeholder sits at index 1 and is pushed along by each new tab, to 2 and then to 3. It
  // counts in GetTabsNum, which makes four.
  EXPECT_EQ(tabs.AddTab(page(101), L"Two"), 1);
  EXPECT_EQ(tabs.AddTab(page(102), L"Three"), 2);
  ASSERT_EQ(tabs.GetTabsNum(), 4);
  EXPECT_EQ(tabs.GetTabWnd(2), pages[2].get());
  EXPECT_TRUE(tabs.IsNewTab(3));

  // A swap is ignored whichever of its two arguments names the placeholder.
  tabs.SwapTabs(0, 3);
  tabs.SwapTabs(3, 1);
  EXPECT_TRUE(tabs.IsNewTab(3)) << "the placeholder stays last";
  EXPECT_EQ(tabs.GetTabWnd(0), pages[0].get());
  EXPECT_EQ(tabs.GetTabWnd(1), pages[1].get());
  // The pages were declared after the tab window and would go first, so their windows are ended
  // here while the objects still exist.
  tabs.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
