/*
 * Checks that a page change refused by a veto, or for want of a window, returns FALSE and leaves
 * page 0 active and shown.
 */
#include "ui/frames/tests/OutlookWndTestSupport.h"

namespace {

using OutlookWndActivationTest = OutlookWndTest;

TEST_F(OutlookWndActivationTest, ARefusedPageLeavesTheActivePageShown) {
  const struct {
    const char* name;
    bool vetoed;
    bool windowGone;
    BOOL activated;
  } cases[] = {
      {"a page that may be shown", false, false, TRUE},
      {"the owner vetoes the change", true, false, FALSE},
      {"the page has no window", false, true, FALSE},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(m_pages.SetActiveTab(0)) << c.name;
    m_veto = c.vetoed;
    // The destroyed window is not made again for a later round, so this case has to stay the last.
    if (c.windowGone) m_windows[1]->DestroyWindow();
    EXPECT_EQ(m_pages.SetActiveTab(1), c.activated) << c.name;
    const int shown = c.activated ? 1 : 0;
    EXPECT_EQ(m_pages.GetActiveTab(), shown) << c.name;
    EXPECT_TRUE(IsShown(shown)) << c.name;
    EXPECT_FALSE(IsShown(1 - shown)) << c.name;
    m_veto = FALSE;
  }
}

}  // namespace
