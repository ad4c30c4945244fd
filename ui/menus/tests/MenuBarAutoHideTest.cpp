/*
 * Checks when a menu bar in auto-hide mode is visible, with the bar and frame window that the
 * shared fixture supplies. The tests switch the mode, take away the focus or start and end a
 * customization, then read the window's visibility together with the bar's flags. Some flags are
 * set directly, to reach a state without real keyboard or mouse input.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/menus/tests/MenuBarTestSupport.h"

namespace {

using MenuBarAutoHideTest = menubartest::MenuBarFrameTest;

TEST_F(MenuBarAutoHideTest, TheBarStaysHiddenWhileInAutoHideMode) {
  ASSERT_TRUE(m_bar.IsWindowVisible());
  m_bar.SetAutoHideMode(TRUE);
  EXPECT_TRUE(m_bar.IsAutoHideMode());
  EXPECT_FALSE(m_bar.IsWindowVisible());
  m_bar.SetAutoHideMode(FALSE);
  EXPECT_FALSE(m_bar.IsAutoHideMode());
  EXPECT_TRUE(m_bar.IsWindowVisible());
}

// A bar an access key showed goes again unless the mouse is over it; a bar
// shown otherwise, or not in auto-hide mode, stays.
TEST_F(MenuBarAutoHideTest, OnlyATemporarilyShownBarWithoutTheMouseHidesAgain) {
  const struct {
    const char* name;
    BOOL autoHide;
    BOOL temporarilyShown;
    BOOL mouseOver;
    BOOL visibleAfter;
  } cases[] = {
      {"shown by an access key", TRUE, TRUE, FALSE, FALSE},
      {"the mouse is over it", TRUE, TRUE, TRUE, TRUE},
      {"not shown by an access key", TRUE, FALSE, FALSE, TRUE},
      {"not in auto-hide mode", FALSE, TRUE, FALSE, TRUE},
  };
  for (const auto& test : cases) {
    // The flag is written directly because SetAutoHideMode would also show or hide the bar. Each
    // case then shows the window itself, as the case before may have hidden it.
    m_bar.m_bAutoHideMode = test.autoHide;
    m_bar.ShowWindow(SW_SHOWNOACTIVATE);
    m_bar.m_bTemporarilyShown = test.temporarilyShown;
    m_bar.m_bTrackingMouseLeave = test.mouseOver;
    m_bar.HideTemporarilyShown();
    EXPECT_EQ(m_bar.IsWindowVisible() != FALSE, test.visibleAfter != FALSE) << test.name;
    // Hiding clears the flag, while a bar that stays keeps it: the last case, outside auto-hide
    // mode, still has TRUE afterwards.
    EXPECT_EQ(m_bar.m_bTemporarilyShown, test.visibleAfter ? test.temporarilyShown : FALSE) << test.name;
  }
  m_bar.m_bTrackingMouseLeave = FALSE;
}

TEST_F(MenuBarAutoHideTest, LosingTheFocusHidesATemporarilyShownBar) {
  m_bar.SetAutoHideMode(TRUE);
  m_bar.ShowWindow(SW_SHOWNOACTIVATE);
  m_bar.m_bTemporarilyShown = TRUE;
  // SendMessage returns only after the bar has handled the message, so the result can be checked
  // at once.
  m_bar.SendMessage(WM_KILLFOCUS);
  EXPECT_FALSE(m_bar.IsWindowVisible());
  EXPECT_FALSE(m_bar.m_bTemporarilyShown);
}

// Customizing needs the bar: auto-hide waits until the customization ends.
TEST_F(MenuBarAutoHideTest, ACustomizationSuspendsAutoHide) {
  m_bar.SetAutoHideMode(TRUE);
  // TRUE begins the customization and FALSE ends it. In between the mode reads as off, and
  // m_bAutoHideSuspended remembers that it has to come back.
  m_bar.ResetAllButtonStates(TRUE);
  EXPECT_TRUE(m_bar.IsWindowVisible());
  EXPECT_FALSE(m_bar.IsAutoHideMode());
  EXPECT_TRUE(m_bar.m_bAutoHideSuspended);
  m_bar.ResetAllButtonStates(FALSE);
  EXPECT_FALSE(m_bar.IsWindowVisible());
  EXPECT_TRUE(m_bar.IsAutoHideMode());
  EXPECT_FALSE(m_bar.m_bAutoHideSuspended);
}

}  // namespace
