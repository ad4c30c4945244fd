/*
 * Asks the grid whether a row, a column or everything lies in its selection. Ranges are put in
 * directly with AddRange on a three by three grid whose columns are shown in the order 0, 2, 1. A
 * range's end columns are therefore to be read by display position, not by index, while its rows
 * go by index.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/tests/HeaderPaintSupport.h"

namespace {

// Three rows of three columns; the middle column shown last.
class GridSelectionQueriesTest : public headertest::HeaderPaintTest {
 protected:
  void SetUp() override {
    HeaderPaintTest::SetUp();
    for (int i = 0; i < 3; ++i) m_grid.AddRow(m_grid.CreateRow(3), FALSE);
    m_grid.PlaceRows(30, 18);
    // The display position comes first: column 1 goes to position 2.
    ASSERT_TRUE(m_grid.GetColumnsInfo().MoveColumn(2, 1));
  }
};

TEST_F(GridSelectionQueriesTest, RowsAreInASelectionThatSpansThem) {
  // Columns 0 to 2 are only the first two shown, while 0 to 1 in the next range takes in all
  // three. That is why row 2 passes the all-columns query and row 1 does not.
  m_grid.AddRange(CDovoGridRange(0, 1, 2, 1));
  m_grid.AddRange(CDovoGridRange(0, 2, 1, 2));
  const struct {
    int row;
    BOOL allColumns;
    BOOL expected;
  } cases[] = {
      {0, FALSE, FALSE},
      {1, FALSE, TRUE},
      {2, FALSE, TRUE},
      {3, FALSE, FALSE},
      {-1, FALSE, FALSE},
      // Every shown column: from the first one shown to the last one shown.
      {1, TRUE, FALSE},
      {2, TRUE, TRUE},
  };
  for (const auto& c : cases) EXPECT_EQ(m_grid.IsRowInSelection(c.row, c.allColumns), c.expected) << c.row;
}

TEST_F(GridSelectionQueriesTest, ColumnsAreInASelectionByTheirDisplayPosition) {
  const struct {
    CDovoGridRange range;
    int column;
    BOOL allRows;
    BOOL expected;
  } cases[] = {
      // Columns 0 and 2 are shown next to each other, 1 comes last.
      {CDovoGridRange(0, 0, 2, 0), 0, FALSE, TRUE},  {CDovoGridRange(0, 0, 2, 0), 2, FALSE, TRUE},
      {CDovoGridRange(0, 0, 2, 0), 1, FALSE, FALSE}, {CDovoGridRange(1, 0, 2, 0), 2, FALSE, TRUE},
      {CDovoGridRange(1, 0, 0, 0), 2, FALSE, TRUE},  {CDovoGridRange(0, 0, 2, 2), 2, TRUE, TRUE},
      {CDovoGridRange(0, 0, 2, 1), 2, TRUE, FALSE},  {CDovoGridRange(0, 1, 2, 2), 2, TRUE, FALSE},
      {CDovoGridRange(0, 0, 2, 0), 3, FALSE, FALSE}, {CDovoGridRange(0, 0, 2, 0), -1, FALSE, FALSE},
  };
  // The end columns may come in either display order: from 1 to 0 still holds column 2 between
  // them. With allRows set, a range missing row 0 or row 2 fails.
  for (const auto& c : cases) {
    m_grid.AddRange(c.range);
    EXPECT_EQ(m_grid.IsColumnInSelection(c.column, c.allRows), c.expected)
        << c.range.m_nLeft << "-" << c.range.m_nRight << " rows " << c.range.m_nTop << "-" << c.range.m_nBottom
        << " column " << c.column;
    // Ranges add up, so one left here could answer the next case's query.
    m_grid.SetCurSel(CDovoGridItemID(), 0, FALSE);
  }
}

TEST_F(GridSelectionQueriesTest, AHiddenColumnIsInNoSelection) {
  // Column 2 is in this range because it is shown between 0 and 1.
  m_grid.AddRange(CDovoGridRange(0, 0, 1, 2));
  EXPECT_TRUE(m_grid.IsColumnInSelection(2, FALSE));
  m_grid.GetColumnsInfo().SetColumnVisible(2, FALSE);
  EXPECT_FALSE(m_grid.IsColumnInSelection(2, FALSE));
  // A range whose end column is hidden counts for nothing.
  m_grid.GetColumnsInfo().SetColumnVisible(2, TRUE);
  m_grid.GetColumnsInfo().SetColumnVisible(1, FALSE);
  // Column 0 is still shown, but the range ends at the hidden column 1.
  EXPECT_FALSE(m_grid.IsColumnInSelection(0, FALSE));
}

TEST_F(GridSelectionQueriesTest, EverythingIsSelectedByOneRangeOverAllRowsAndShownColumns) {
  EXPECT_FALSE(m_grid.IsAllSelected());
  m_grid.AddRange(CDovoGridRange(0, 0, 2, 2));
  EXPECT_FALSE(m_grid.IsAllSelected()) << "column 1 is shown last";
  m_grid.AddRange(CDovoGridRange(0, 0, 1, 1));
  EXPECT_FALSE(m_grid.IsAllSelected()) << "a row short";
  m_grid.AddRange(CDovoGridRange(0, 0, 1, 2));
  // The partial ranges are still there; this one alone spans rows 0 to 2 from the first shown
  // column to the last.
  EXPECT_TRUE(m_grid.IsAllSelected());
}

}  // namespace
