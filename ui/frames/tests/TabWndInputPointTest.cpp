/*
 * Checks which tab, and which window, a point in the tab window belongs to. Every rectangle comes
 * from the fixed strip, 20 pixels high with tabs 60 apart, so the expected answers can be worked
 * out by hand. The table sets style, active tab and point on one window in turn, and the last test
 * covers the points that are on no tab.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/frames/tests/TabWndInputTestSupport.h"

namespace {

// Tabs 0 to 2 overlap: each reaches one strip height into the next, so that
// the active tab's slanted left corner lies over the tab before it.
struct PointCase {
  const char* name;
  int style;
  int active;
  CPoint point;
  int expected;
};

constexpr int kHeight = FixedStripTabWnd::kStripHeight;
constexpr int kStep = FixedStripTabWnd::kTabStep;

const PointCase kPointCases[] = {
    {"style 4: the slanted corner shows the tab before", 4, 1, CPoint(kStep + 2, 2), 0},
    {"style 4: below the slant is the active tab", 4, 1, CPoint(kStep + 2, kHeight - 2), 1},
    {"style 4: right of the slant is the active tab", 4, 1, CPoint(kStep + kHeight + 1, 2), 1},
    {"style 4: the first tab has no tab before it", 4, 0, CPoint(2, 2), 0},
    {"style 4: the active tab lies over the next", 4, 1, CPoint(2 * kStep + 2, kHeight - 2), 1},
    {"style 5 slants like style 4", 5, 2, CPoint(2 * kStep + 2, 2), 1},
    {"style 0: the first tab that holds the point", 0, 1, CPoint(kStep + 2, kHeight - 2), 0},
    {"below the strip is no tab", 4, 1, CPoint(kStep + 2, kHeight + 5), -1},
};

TEST_F(TabWndInputTest, OverlappingTabsGiveTheActiveTabsSlantedCornerToTheTabBefore) {
  // The width has to be set before the pages are added, as the layout reads it. Tabs then span
  // 0-80, 60-140 and 120-200. Point (62, 2) lies in tabs 0 and 1.
  m_tabs.m_tabWidth = kStep + kHeight;
  AddPages(3);
  for (const PointCase& test : kPointCases) {
    SCOPED_TRACE(test.name);
    m_tabs.ModifyTabStyle(test.style);
    ASSERT_TRUE(m_tabs.SetActiveTab(test.active));
    EXPECT_EQ(m_tabs.GetTabFromPoint(test.point), test.expected);
  }
}

TEST_F(TabWndInputTest, AClickOnNoTabGoesToTheParentButNotFromTheStrip) {
  AddPages(2);
  // Two tabs end at x = 120, so 125 is past them but still in the strip.
  EXPECT_EQ(m_tabs.GetWindowForMouse(CPoint(2 * kStep + 5, 5)), nullptr) << "the strip's free end";
  EXPECT_EQ(m_tabs.GetWindowForMouse(CPoint(5, 5)), nullptr) << "a tab";
  EXPECT_EQ(m_tabs.GetWindowForMouse(CPoint(5, kHeight + 5)), CWnd::FromHandle(m_parent.handle()));
}

}  // namespace
