/*
 * Checks how an Outlook bar sizes its active page and which page takes over when one is removed.
 * Each test builds its own ThreePages and has to check created() before using it, since the
 * constructor can only record a failure. Pages are then resized, activated or removed through the
 * bar and its page window, and the results read from the panes.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoOutlookBar.h"

namespace {

// An outlook bar of three pages it holds itself, not wrapped, in a window of
// its own; the first page is the active one.
class ThreePages {
 public:
  ThreePages() {
    CDovoGlyphImages::Initialize();
    m_created =
        m_bar.Create(L"Bar", CWnd::FromHandle(m_host.handle()), CRect(0, 0, 160, 320), 301, WS_CHILD | WS_VISIBLE);
    // Stops at the first failure, so m_created ends up true only when the bar and all three pages
    // were made and added.
    for (int i = 0; m_created && i < 3; ++i) {
      m_panes.push_back(std::make_unique<CDovoOutlookBarPane>());
      CString label;
      label.Format(L"Page %d", i + 1);
      m_created = m_panes.back()->Create(&m_bar, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 401 + i);
      if (!m_created) break;
      m_panes.back()->SetWindowText(label);
      m_created = m_bar.AddTab(m_panes.back().get(), TRUE, FALSE, FALSE);
    }
  }
  ~ThreePages() {
    // The panes' windows go before the bar that contains them, while the objects in m_panes are
    // still alive.
    for (auto& pane : m_panes) pane->DestroyWindow();
    m_bar.DestroyWindow();
  }
  bool created() const { return m_created; }
  CDovoOutlookBar& bar() { return m_bar; }
  CDovoOutlookWnd& pages() { return *m_bar.GetUnderlyingWindow(); }
  CDovoOutlookBarPane& pane(int i) { return *m_panes[i]; }

 private:
  wintest::TestWindow m_host{SIZE{400, 400}};
  CDovoOutlookBar m_bar;
  std::vector<std::unique_ptr<CDovoOutlookBarPane>> m_panes;
  bool m_created = false;
};

TEST(OutlookWndPagesTest, TheActivePageTakesItsWidthFromTheOutlookWindow) {
  ThreePages bar;
  ASSERT_TRUE(bar.created());
  // One width above and one below the starting 160, so that a width kept from before would show.
  const int widths[] = {160, 210, 120};
  for (int width : widths) {
    bar.bar().SetWindowPos(nullptr, 0, 0, width, 320, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect area;
    bar.pages().GetWndArea(area);
    CDovoOutlookBarPane& active = bar.pane(0);
    EXPECT_EQ(active.m_nPageWidth, area.Width()) << width;
    CRect client;
    active.GetClientRect(client);
    EXPECT_EQ(client.Width(), area.Width()) << width;
    EXPECT_FALSE(active.m_bSizedByOutlookWnd) << width << ": only while the window sizes it";
  }
  // -1 is what a page holds that was not given a width.
  EXPECT_EQ(bar.pane(1).m_nPageWidth, -1) << "a page not shown is not sized";
}

TEST(OutlookWndPagesTest, ARemovedPageLeavesTheActiveOneOrHandsOnToItsNeighbour) {
  // activeAfter counts places after the removal, shownPane counts panes as first added. When page
  // 0 goes while page 2 is active, pane 2 slides to place 1. When the active page goes, the next
  // one moves into its place, or the one before it if it was the last.
  const struct {
    const char* name;
    int active;
    int removed;
    int activeAfter;
    int shownPane;
  } cases[] = {
      {"before the active page", 2, 0, 1, 2},
      {"after the active page", 0, 2, 0, 0},
      {"the active page", 1, 1, 1, 2},
      {"the active last page", 2, 2, 1, 1},
  };
  for (const auto& c : cases) {
    ThreePages bar;
    ASSERT_TRUE(bar.created()) << c.name;
    CDovoOutlookWnd& pages = bar.pages();
    ASSERT_TRUE(pages.SetActiveTab(c.active)) << c.name;
    // Taken before the removal, after which the index names another page or none.
    const HWND removedPage = pages.GetTabWnd(c.removed)->GetSafeHwnd();
    EXPECT_TRUE(pages.RemoveTab(c.removed)) << c.name;
    EXPECT_EQ(pages.GetTabsNum(), 2) << c.name;
    EXPECT_EQ(pages.GetTabFromHwnd(removedPage), -1) << c.name;
    EXPECT_EQ(pages.GetActiveTab(), c.activeAfter) << c.name;
    EXPECT_EQ(pages.GetActiveWnd(), &bar.pane(c.shownPane)) << c.name;
    EXPECT_TRUE(bar.pane(c.shownPane).IsWindowVisible()) << c.name;
    // Two pages are left, so index 2 is past the end.
    EXPECT_FALSE(pages.RemoveTab(2)) << c.name << ": no such page now";
  }
}

}  // namespace
