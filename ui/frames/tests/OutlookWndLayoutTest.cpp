/*
 * Checks where the page buttons and the page lie for each choice of active page, and that the
 * window hides and returns with its pages.
 */
#include "ui/frames/tests/OutlookWndTestSupport.h"

namespace {

using OutlookWndLayoutTest = OutlookWndTest;

// The window is 160 x 300 and keeps a line of one pixel round the pages.
constexpr int kTop = 1;
// The page area ends here, one pixel short of the window's edge, while the lower buttons reach
// down to kBottom + 1.
constexpr int kBottom = 299;

TEST_F(OutlookWndLayoutTest, ButtonsUpToTheActivePageStandAtTheTopTheOthersAtTheBottom) {
  // Each button's place counted in button heights: from the top when 0 or
  // more, from the bottom when negative.
  const struct {
    int active;
    int places[3];
    int buttonsAbove;
  } cases[] = {
      {0, {0, -2, -1}, 1},
      {1, {0, 1, -1}, 2},
      {2, {0, 1, 2}, 3},
  };
  const int height = m_pages.GetTabsHeight();
  ASSERT_GT(height, 0);
  for (const auto& c : cases) {
    ASSERT_TRUE(m_pages.SetActiveTab(c.active)) << c.active;
    for (int i = 0; i < 3; i++) {
      CRect button;
      ASSERT_TRUE(m_pages.GetTabRect(i, button));
      const int place = c.places[i];
      // With buttons 20 high, place 1 starts at 1 + 20 = 21 and place -2 at 300 - 40 = 260.
      const int top = place >= 0 ? kTop + place * height : kBottom + 1 + place * height;
      EXPECT_EQ(button, CRect(kTop, top, 160, top + height)) << "active " << c.active << ", button " << i;
    }
    const int buttonsBelow = 3 - c.buttonsAbove;
    CRect area;
    m_pages.GetWndArea(area);
    EXPECT_EQ(area, CRect(kTop, kTop + c.buttonsAbove * height, 159, kBottom - buttonsBelow * height)) << c.active;
    CRect upper;
    CRect lower;
    m_pages.GetTabArea(upper, lower);
    EXPECT_EQ(upper, CRect(kTop, kTop, 160, kTop + c.buttonsAbove * height)) << c.active;
    const CRect bottomStack(kTop, kBottom + 1 - buttonsBelow * height, 160, kBottom + 1);
    // With no button below, the lower area has to be all zeros and not a strip without height at
    // the bottom edge.
    EXPECT_EQ(lower, buttonsBelow > 0 ? bottomStack : CRect()) << c.active;
  }
}

TEST_F(OutlookWndLayoutTest, HidingEveryPageHidesTheWindowAndShowingOneBringsItBack) {
  for (int i = 0; i < 3; i++) ASSERT_TRUE(m_pages.ShowTab(i, FALSE));
  EXPECT_FALSE(m_pages.IsWindowVisible());
  ASSERT_TRUE(m_pages.ShowTab(1, TRUE));
  EXPECT_TRUE(m_pages.IsWindowVisible());
}

}  // namespace
