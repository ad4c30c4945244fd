/*
 * Sends the page window its commands through OnCmdMsg, as MFC routes them, and checks the number
 * of large buttons, which commands are enabled and that the options dialog opens.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/ModalDriver.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"

namespace {

// The cases form one sequence that starts at three large buttons and runs 2, 1, 0, 1, 2, 3. Each
// step builds on the one before, so they cannot be reordered.
TEST_F(OutlookWndNavigationPaneTest, TheChevronCommandsChangeTheLargeButtonsWhileTheyMay) {
  const struct {
    UINT command;
    int largeButtons;
    int moreEnabled;
    int fewerEnabled;
  } cases[] = {
      {CDovoOutlookWnd::kShowFewerButtons, 2, TRUE, TRUE},  {CDovoOutlookWnd::kShowFewerButtons, 1, TRUE, TRUE},
      {CDovoOutlookWnd::kShowFewerButtons, 0, TRUE, FALSE}, {CDovoOutlookWnd::kShowMoreButtons, 1, TRUE, TRUE},
      {CDovoOutlookWnd::kShowMoreButtons, 2, TRUE, TRUE},   {CDovoOutlookWnd::kShowMoreButtons, 3, FALSE, TRUE},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(pages()->OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(pages()->m_nVisiblePageButtons, c.largeButtons);
    EXPECT_EQ(EnabledBy(*pages(), CDovoOutlookWnd::kShowMoreButtons), c.moreEnabled) << c.largeButtons;
    EXPECT_EQ(EnabledBy(*pages(), CDovoOutlookWnd::kShowFewerButtons), c.fewerEnabled) << c.largeButtons;
  }
}

TEST_F(OutlookWndNavigationPaneTest, TheOptionsCommandOpensTheOptionsDialogAndCancelChangesNothing) {
  // Starts at -1 so that a dialog that never opened cannot pass for one with rows.
  int rows = -1;
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND dialog) {
    rows = static_cast<int>(::SendDlgItemMessageW(dialog, 16923, LB_GETCOUNT, 0, 0));
    ::SendDlgItemMessageW(dialog, 16923, LB_SETCURSEL, 0, 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(16923, LBN_DBLCLK),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, 16923)));
    // The double click above changed the first row, so Cancel has a change to throw away.
    wintest::ModalDriver::pressDialogButton(IDCANCEL)(dialog);
  });
  EXPECT_TRUE(pages()->OnCmdMsg(CDovoOutlookWnd::kShowOptions, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(driver.ran());
  EXPECT_EQ(rows, 3);
  for (int i = 0; i < 3; i++) EXPECT_TRUE(pages()->IsTabVisible(i)) << i;
}

}  // namespace
