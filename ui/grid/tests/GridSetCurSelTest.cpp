/*
 * Checks what SetCurSel and SelectAll make of a request when columns are hidden or moved, when
 * whole rows are selected and when cells are merged. Each test first builds a grid of the size it
 * needs, without a window, then compares the resulting ranges and the current and last selected
 * positions. Ids are row first, ranges left, top, right, bottom.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/GridMergedRange.h"
#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

using seltest::kSelect;
using seltest::kShiftMove;

// Replaces the selection, while the next mode adds to it.
const DWORD kClick = SelectionClear | SelectionClick;         // 0xA0
const DWORD kCtrlClick = SelectionAddRange | SelectionClick;  // 0x220

// A grid without a window: the selection model works on rows and columns.
class GridSetCurSelTest : public ::testing::Test {
 protected:
  // Has to run before a test touches a cell, as the fixture starts with an empty grid.
  void Build(int columns, int rows) {
    for (int i = 0; i < columns; ++i) m_grid.InsertColumn(i, L"c", 40);
    for (int i = 0; i < rows; ++i) m_grid.AddRow(m_grid.CreateRow(columns), FALSE);
  }
  std::vector<CDovoGridRange> Ranges() const {
    std::vector<CDovoGridRange> ranges;
    CDovoGridRange range;
    for (int i = 0; m_grid.GetSelectionRange(i, range); ++i) ranges.push_back(range);
    return ranges;
  }

  seltest::SelectionGrid m_grid;
};

TEST_F(GridSetCurSelTest, SelectAllMakesOneRangeAndANoneCurrentIdAll) {
  Build(3, 3);
  ASSERT_TRUE(m_grid.SelectAll(FALSE));
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(0, 0, 2, 2)});
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(-2, -2));
  // The last selected id takes the same special value as the current one, but the rows differ: the
  // current row is the first, the last selected row the last.
  EXPECT_EQ(m_grid.LastSelected(), CDovoGridItemID(-2, -2));
  EXPECT_EQ(m_grid.GetCurSel(), m_grid.GetRow(0));
  EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(0)->GetItem(0));
  EXPECT_EQ(m_grid.LastSelectedRow(), m_grid.GetRow(2));
  EXPECT_TRUE(m_grid.IsAllSelected());
}

TEST_F(GridSetCurSelTest, SelectAllKeepsACurrentCell) {
  Build(3, 3);
  m_grid.SetCurSel(CDovoGridItemID(1, 2), kSelect);
  ASSERT_TRUE(m_grid.SelectAll(FALSE));
  // Unlike the test above, a cell was current before the call, so it stays and the special id is
  // not used.
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 2));
  EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(1)->GetItem(2));
}

TEST_F(GridSetCurSelTest, SelectAllInWholeRowModeHasNoCurrentItem) {
  Build(3, 3);
  m_grid.SetWholeRowSel(TRUE);
  ASSERT_TRUE(m_grid.SelectAll(FALSE));
  EXPECT_EQ(m_grid.GetCurSel(), m_grid.GetRow(0));
  // The mode has a current row but no current cell.
  EXPECT_EQ(m_grid.GetCurSelItem(), nullptr);
}

TEST_F(GridSetCurSelTest, ARowHeaderIdSpansTheShownColumnsInDisplayOrder) {
  Build(4, 7);
  CDovoGridColumnsInfo& columns = m_grid.GetColumnsInfo();
  ASSERT_TRUE(columns.SetColumnVisible(0, FALSE));
  // Column 3 moves to the front, giving the order 3, 0, 1, 2 with 0 hidden.
  ASSERT_TRUE(columns.MoveColumn(0, 3));
  ASSERT_EQ(columns.GetFirstVisibleColumn(), 3);
  ASSERT_EQ(columns.GetLastVisibleColumn(), 2);

  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(5, -1), kClick | SelectionRowSpan));
  // Left is 3 and right is 2: the ends follow the display order, so a left index larger than the
  // right one is valid.
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(3, 5, 2, 5)});
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(5, 1)));
  EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(5, 0))) << "a hidden column is in no range";
  EXPECT_TRUE(m_grid.GetRow(5)->GetItem(1)->IsSelected());
  EXPECT_FALSE(m_grid.GetRow(5)->GetItem(0)->IsSelected());
}

TEST_F(GridSetCurSelTest, InWholeRowModeEveryRangeSpansTheShownColumns) {
  Build(4, 6);
  m_grid.GetColumnsInfo().SetColumnVisible(3, FALSE);
  m_grid.SetWholeRowSel(TRUE);
  const struct {
    CDovoGridItemID id;
    DWORD mode;
  } steps[] = {
      {{1, 2}, kClick},
      {{3, 1}, kCtrlClick},
      {{4, 0}, kShiftMove},
      {{0, 1}, kSelect | SelectionAddRange},
  };
  // The clicked columns 2, 1, 0 and 1 must not matter: each range runs from 0 to 2, as column 3 is
  // hidden.
  for (const auto& step : steps) {
    ASSERT_TRUE(m_grid.SetCurSel(step.id, step.mode));
    for (const CDovoGridRange& range : Ranges()) {
      EXPECT_EQ(range.m_nLeft, 0) << step.id;
      EXPECT_EQ(range.m_nRight, 2) << step.id;
    }
  }
  // The last step's mode contains SelectionClear, so only its row 0 is left even though
  // SelectionAddRange is set as well.
  EXPECT_EQ(Ranges(), (std::vector<CDovoGridRange>{CDovoGridRange(0, 0, 2, 0)}));
}

TEST_F(GridSetCurSelTest, ExtendingCoversTheMergedBlocksItTouches) {
  Build(4, 5);
  // Cells (2, 1) to (3, 2) shown as one.
  const CDovoGridRange block(1, 2, 2, 3);
  // The four cells share this one object.
  auto* merged = new GridMergedRange(block);
  for (int row = 2; row <= 3; ++row) {
    for (int column = 1; column <= 2; ++column) m_grid.GetRow(row)->GetItem(column)->SetMergedRange(merged);
  }
  m_grid.SetCurSel(CDovoGridItemID(0, 1), kSelect);
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, 1), kShiftMove));
  // Rows 0 to 2 of column 1 alone would be (1, 0, 1, 2). That cuts the block, so the range widens
  // to column 2 and row 3.
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 0, 2, 3)});

  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(3, 2), kSelect));
  // Any one cell of the block selects all of it.
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{block});
}

}  // namespace
