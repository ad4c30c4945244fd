/*
 * Runs the options dialog modally on a page window and checks both what it shows and what it does
 * to the pages. Each test hands RunDialog an action, which works the controls through window
 * messages and may take snapshots with Read before the closing button is pressed. After Cancel the
 * tests judge mainly by the snapshots, after OK by the page window itself. The page windows come
 * from the fixtures, through m_pages or pages().
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/mfc/CCheckListBox.h"
#include "testing/win32/win32/ModalDriver.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/frames/CDovoOutlookOptionsDlg.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"
#include "ui/frames/tests/OutlookWndTestSupport.h"

namespace {

using Dlg = CDovoOutlookOptionsDlg;

// What the dialog shows: each row's tab and mark, and which buttons are on.
struct Shown {
  std::vector<int> tabs;
  std::vector<int> checks;
  bool upEnabled = false;
  bool downEnabled = false;
  bool resetVisible = false;
};

// The marks are read from the MFC object behind the list, so its handle has to be in the permanent
// map. If it is not, each row gets -1, which matches neither an on nor an off mark.
Shown Read(HWND dialog) {
  Shown shown;
  const HWND list = ::GetDlgItem(dialog, Dlg::kList);
  auto* checks = dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(list));
  const int rows = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int row = 0; row < rows; row++) {
    shown.tabs.push_back(static_cast<int>(::SendMessageW(list, LB_GETITEMDATA, row, 0)));
    shown.checks.push_back(checks != nullptr ? checks->GetCheck(row) : -1);
  }
  shown.upEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, Dlg::kMoveUp)) != FALSE;
  shown.downEnabled = ::IsWindowEnabled(::GetDlgItem(dialog, Dlg::kMoveDown)) != FALSE;
  // A child window counts as visible only while its parents are too, so this has to be read while
  // the dialog is on screen.
  shown.resetVisible = ::IsWindowVisible(::GetDlgItem(dialog, Dlg::kReset)) != FALSE;
  return shown;
}

// The list tells the dialog what the user did to it.
void NotifyFromList(HWND dialog, WORD code) {
  const LPARAM list = reinterpret_cast<LPARAM>(::GetDlgItem(dialog, Dlg::kList));
  ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(Dlg::kList, code), list);
}

// LB_SETCURSEL sends no notice to the parent, so LBN_SELCHANGE is sent by hand; otherwise the
// dialog would not learn of the new row.
void Select(HWND dialog, int row) {
  ::SendDlgItemMessageW(dialog, Dlg::kList, LB_SETCURSEL, row, 0);
  NotifyFromList(dialog, LBN_SELCHANGE);
}

// A real double click selects the row before it is reported, so the same order is kept here.
void Toggle(HWND dialog, int row) {
  Select(dialog, row);
  NotifyFromList(dialog, LBN_DBLCLK);
}

void Press(HWND dialog, UINT id) {
  ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// Runs the dialog on the page window: the action, then the closing button.
INT_PTR RunDialog(CDovoOutlookWnd& pages, const std::function<void(HWND)>& action, int closeWith) {
  Dlg dialog(pages);
  // The driver has to exist before DoModal, which does not return until the dialog ends; the
  // action therefore runs from inside the modal loop.
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND window) {
    action(window);
    wintest::ModalDriver::pressDialogButton(closeWith)(window);
  });
  const INT_PTR result = dialog.DoModal();
  // If the dialog never came up, the checks inside the action would be skipped without a word;
  // this makes the test fail instead.
  EXPECT_TRUE(driver.ran());
  return result;
}

TEST_F(OutlookWndTest, TheRowsFollowThePagesAndTheMoveButtonsTheSelection) {
  // Page 1 is hidden before the dialog opens, so the marks have to read 1, 0, 1.
  ASSERT_TRUE(m_pages.ShowTab(1, FALSE));
  std::vector<Shown> seen;
  RunDialog(
      m_pages,
      [&](HWND dialog) {
        seen.push_back(Read(dialog));
        ::RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        EXPECT_TRUE(wintest::savePng(wintest::captureWindow(dialog), TEST_OUTPUT_DIR "/outlook-options-dialog.png"));
        Select(dialog, 1);
        seen.push_back(Read(dialog));
        Select(dialog, 2);
        seen.push_back(Read(dialog));
      },
      IDCANCEL);
  // Stops the test before the snapshots are indexed if one is missing.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].tabs, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(seen[0].checks, (std::vector<int>{1, 0, 1}));
  // Entry i belongs to snapshot i. The first snapshot is taken before any row is selected by the
  // test, yet it expects the state of the first row: down only.
  const struct {
    bool up;
    bool down;
  } buttons[] = {{false, true}, {true, true}, {true, false}};
  for (size_t i = 0; i < seen.size(); i++) {
    EXPECT_EQ(seen[i].upEnabled, buttons[i].up) << "row " << i;
    EXPECT_EQ(seen[i].downEnabled, buttons[i].down) << "row " << i;
  }
  EXPECT_FALSE(seen[0].resetVisible) << "outside an Outlook bar there is no first order to go back to";
  EXPECT_FALSE(m_pages.IsTabVisible(1)) << "Cancel changed the pages";
}

TEST_F(OutlookWndTest, WithOnePageNeitherMoveButtonIsOn) {
  // Page 2 goes first so that index 1 still names the same page in the second call.
  ASSERT_TRUE(m_pages.RemoveTab(2));
  ASSERT_TRUE(m_pages.RemoveTab(1));
  Shown shown;
  RunDialog(
      m_pages, [&](HWND dialog) { shown = Read(dialog); }, IDCANCEL);
  EXPECT_EQ(shown.tabs.size(), 1u);
  EXPECT_FALSE(shown.upEnabled);
  EXPECT_FALSE(shown.downEnabled);
}

TEST_F(OutlookWndTest, OkWithEveryPageUncheckedHidesEveryPageAndTheWindow) {
  const INT_PTR result = RunDialog(
      m_pages,
      [](HWND dialog) {
        for (int row = 0; row < 3; row++) Toggle(dialog, row);
      },
      IDOK);
  EXPECT_EQ(result, IDOK);
  for (int i = 0; i < 3; i++) EXPECT_FALSE(m_pages.IsTabVisible(i)) << i;
  m_pages.RecalcLayout();
  EXPECT_FALSE(m_pages.IsWindowVisible());
}

TEST_F(OutlookWndTest, OkPutsThePagesInTheOrderOfTheRowsWithTheActivePageStillActive) {
  RunDialog(
      m_pages,
      [](HWND dialog) {
        // The rows go from 0, 1, 2 to 1, 0, 2 and then to 1, 2, 0. The second press moves the same
        // page again, so the selection has to travel with the moved row. Row 0 then holds page 1,
        // which the toggle unchecks.
        Select(dialog, 0);
        Press(dialog, Dlg::kMoveDown);
        Press(dialog, Dlg::kMoveDown);
        Toggle(dialog, 0);
      },
      IDOK);
  // Rows were 1, 2, 0 with page 1 unchecked.
  const CWnd* expected[] = {m_windows[1].get(), m_windows[2].get(), m_windows[0].get()};
  for (int i = 0; i < 3; i++) EXPECT_EQ(m_pages.GetTabWnd(i), expected[i]) << i;
  // The active index follows the page and not the place: the page from place 0 now stands at 2.
  EXPECT_EQ(m_pages.GetActiveTab(), 2);
  EXPECT_FALSE(m_pages.IsTabVisible(0));
  EXPECT_TRUE(m_pages.IsTabVisible(1));
}

TEST_F(OutlookWndNavigationPaneTest, ResetGoesBackToTheFirstOrderUnlessAPageOfItIsGone) {
  m_bar.RecordDefaultTabOrder();
  ASSERT_TRUE(pages()->ShowTab(1, FALSE));
  // The inner lambda refers to the caller's vector, which has to outlive the dialog run.
  const auto moveFirstRowDownAndReset = [](std::vector<Shown>& seen) {
    return [&seen](HWND dialog) {
      Select(dialog, 0);
      Press(dialog, Dlg::kMoveDown);
      seen.push_back(Read(dialog));
      Press(dialog, Dlg::kReset);
      seen.push_back(Read(dialog));
    };
  };
  std::vector<Shown> whole;
  RunDialog(*pages(), moveFirstRowDownAndReset(whole), IDCANCEL);
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_TRUE(whole[0].resetVisible);
  EXPECT_EQ(whole[0].tabs, (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(whole[1].tabs, (std::vector<int>{0, 1, 2}));
  // Reset turns page 1's mark on again as well, although the page was hidden before the dialog
  // opened.
  EXPECT_EQ(whole[1].checks, (std::vector<int>{1, 1, 1}));

  // The Cancel above left the pages in the order 0, 1, 2 with page 1 hidden. With page 2 gone,
  // Reset leaves both the moved rows 1, 0 and their marks 0, 1 as they are.
  ASSERT_TRUE(pages()->RemoveTab(2));
  std::vector<Shown> cut;
  RunDialog(*pages(), moveFirstRowDownAndReset(cut), IDCANCEL);
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[1].tabs, (std::vector<int>{1, 0})) << "a page of the first order is gone";
  EXPECT_EQ(cut[1].checks, (std::vector<int>{0, 1}));
}

}  // namespace
