#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

const int kRows = 40;
const int kGroups = 4;

// Rows whose first cell is their number and whose second names one of four
// groups, every tenth row three lines tall.
class GridListExtentTest : public gridtest::GridWindowFixture<CDovoGridCtrl> {
 protected:
  void SetUp() override {
    CreateGrid({100, 100}, kRows);
    for (int i = 0; i < kRows; ++i) {
      CDovoGridRow* row = m_grid.GetRow(i);
      row->GetItem(0)->SetValue(COleVariant(static_cast<long>(kRows - i), VT_I4), FALSE);
      row->GetItem(1)->SetValue(COleVariant(static_cast<long>(i % kGroups), VT_I4), FALSE);
      if (i % 10 == 0) row->SetLines(3);
    }
    m_grid.AdjustLayout();
  }
  // The vertical bar's range: the height of every row shown.
  int VerticalRange() {
    SCROLLINFO info = {sizeof info, SIF_RANGE, 0, 0, 0, 0, 0};
    EXPECT_TRUE(::GetScrollInfo(m_grid.GetScrollBarCtrl(SB_VERT)->GetSafeHwnd(), SB_CTL, &info));
    return info.nMax;
  }
  int Height(int groupRows, int lines) const {
    return groupRows * m_grid.GetLargeRowHeight() + lines * m_grid.GetRowHeight();
  }
  CDovoGridRow* FirstGroupRow() {
    for (int id = 0; id < m_grid.GetDisplayedRowCount(); ++id) {
      CDovoGridRow* row = m_grid.GetRow(id);
      if (row != nullptr && row->IsGroup()) return row;
    }
    return nullptr;
  }
};

// Forty rows, four of them three lines tall: 48 lines.
const int kLines = kRows + 4 * 2;
// The lines of the first group: rows 0, 4, ... 36, of which 0 and 20 are
// three lines tall.
const int kFirstGroupLines = kRows / kGroups + 2 * 2;

TEST_F(GridListExtentTest, TheRangeOfASortedListCoversEveryLineOfItsRows) {
  EXPECT_EQ(Height(0, kLines), VerticalRange());
  m_grid.Sort(0);
  EXPECT_EQ(Height(0, kLines), VerticalRange());
}

TEST_F(GridListExtentTest, TheRangeOfAGroupedListCoversItsGroupRowsAndTheMembersOfExpandedGroups) {
  m_grid.InsertGroupColumn(0, 1);
  EXPECT_EQ(Height(kGroups, kLines), VerticalRange());
  CDovoGridRow* group = FirstGroupRow();
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(kRows / kGroups, group->GetSubItemsCount());
  group->Expand(FALSE);
  EXPECT_EQ(Height(kGroups, kLines - kFirstGroupLines), VerticalRange());
}

TEST_F(GridListExtentTest, UngroupingLeavesNoRowUnderAGroupRowAndTheRangeOfTheRowsAlone) {
  m_grid.Sort(0);
  m_grid.InsertGroupColumn(0, 1);
  ASSERT_NE(m_grid.GetRow(1)->GetParent(), nullptr);
  m_grid.RemoveGroupColumn(1);
  ASSERT_EQ(kRows, m_grid.GetDisplayedRowCount());
  for (int id = 0; id < kRows; ++id) {
    SCOPED_TRACE(id);
    CDovoGridRow* row = m_grid.GetRow(id);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->IsGroup());
    EXPECT_EQ(nullptr, row->GetParent());
    // Sorted by the first cell, which counts down from the list's end.
    EXPECT_EQ(id + 1, V_I4(&row->GetItem(0)->GetValue()));
  }
  EXPECT_EQ(Height(0, kLines), VerticalRange());
}

TEST_F(GridListExtentTest, ACollapsedGroupStaysCollapsedWhenTheListIsGroupedAgain) {
  m_grid.InsertGroupColumn(0, 1);
  FirstGroupRow()->Expand(FALSE);
  m_grid.Sort(0, FALSE);
  CDovoGridRow* group = FirstGroupRow();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(group->IsExpanded());
  EXPECT_EQ(Height(kGroups, kLines - kFirstGroupLines), VerticalRange());
}

}  // namespace
