/*
 * Runs the column operations on a real report control created inside a host window, because
 * stretching needs a list with an actual width. Each test starts from the three columns that SetUp
 * inserts, 100, 200 and 300 pixels wide.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoReportCtrl.h"

namespace {

// The message list's grid, 400 pixels wide, with nothing in front of its
// first cell.
class GridColumnOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_host.handle()), 5));
    m_report.InsertColumn(0, L"From", 100, 3, TRUE);
    m_report.InsertColumn(1, L"Date", 200);
    m_report.InsertColumn(2, L"Subject", 300);
  }
  void TearDown() override {
    m_report.DestroyWindow();
    // FromHandle in SetUp may leave a temporary CWnd for the host in MFC's handle map. It is
    // dropped here, as no idle loop runs to do it.
    AfxDeleteTempMaps();
  }

  // Declared before the grid, so the host is destroyed after it.
  wintest::TestWindow m_host{SIZE{420, 220}};
  CDovoReportCtrl m_report;
};

TEST_F(GridColumnOperationsTest, StretchedColumnsFillTheListAtOnceAroundAFixedOne) {
  ASSERT_TRUE(m_report.SetColumnFixedWidth(1, TRUE));
  // With three columns the last index is 2, so 3 is refused.
  EXPECT_FALSE(m_report.SetColumnFixedWidth(3, TRUE));
  m_report.EnableColumnAutoSize(TRUE);
  ASSERT_EQ(m_report.GetListRect().Width(), 400);
  // (400 - 200) / (600 - 200): the resizable columns take half their width.
  EXPECT_EQ(m_report.GetColumnWidth(0), 50);
  EXPECT_EQ(m_report.GetColumnWidth(1), 200);
  EXPECT_EQ(m_report.GetColumnWidth(2), 150);

  // Turning stretching off brings the inserted widths back, so the stretched ones must not
  // overwrite them.
  m_report.EnableColumnAutoSize(FALSE);
  EXPECT_EQ(m_report.GetColumnWidth(0), 100);
  EXPECT_EQ(m_report.GetColumnWidth(2), 300);
}

TEST_F(GridColumnOperationsTest, ReadsTheColumnsNameFlagsWithNeutralAnswersOutOfRange) {
  EXPECT_TRUE(m_report.IsColumnTextHidden(0));
  EXPECT_FALSE(m_report.IsColumnTextHidden(1));
  EXPECT_FALSE(m_report.IsColumnTextHidden(3));
  EXPECT_EQ(m_report.GetColumnAlign(2), 0);
  EXPECT_EQ(m_report.GetColumnAlign(-1), 0);
}

}  // namespace
