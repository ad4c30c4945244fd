/*
 * Pins down the bookkeeping of grid columns: display order, visibility, sort and group-by lists,
 * and the arithmetic of widths. It mostly works on a bare CDovoGridColumnsInfo without a window,
 * and small helpers turn its state into vectors so that a whole order or set of widths is compared
 * at once. Tests that depend on a minimum width or a zoom use ColumnsGrid, which makes itself the
 * owner of its columns. Two numberings run through the tests: a column's index, and its position
 * among the shown columns.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoReportCtrl.h"

namespace {

// Next moves pos on by itself, so the loop has no step of its own. An answer of -1 ends the walk
// and is not recorded as a column.
std::vector<int> Walk(const CDovoGridColumnsInfo& columns) {
  std::vector<int> order;
  for (int pos = columns.Begin(); pos != columns.End();) {
    const int column = columns.Next(pos);
    if (column == -1) break;
    order.push_back(column);
  }
  return order;
}

// Lists widths by column index, not by display order, so moving a column does not change where its
// width stands here.
std::vector<int> Widths(const CDovoGridColumnsInfo& columns) {
  std::vector<int> widths;
  for (int i = 0; i < columns.GetColumnCount(); ++i) widths.push_back(columns.GetColumnWidth(i));
  return widths;
}

// No limit is passed to GetSortColumns, so the buffer must be large enough beforehand. The tests
// use at most ten columns, which fit in 16 entries; the returned count then trims the vector.
std::vector<int> SortKeys(const CDovoGridColumnsInfo& columns) {
  std::vector<int> keys(16);
  keys.resize(static_cast<size_t>(columns.GetSortColumns(keys.data())));
  return keys;
}

// Inserts at the current count, so each width is appended and ends up at its own index in the
// list.
void InsertColumns(CDovoGridColumnsInfo& columns, const std::vector<int>& widths) {
  for (const int width : widths) columns.InsertColumn(columns.GetColumnCount(), L"c", width);
}

// A message-list grid without a window, nothing in front of its first cell,
// whose minimum column width and zoom the test chooses.
class ColumnsGrid : public CDovoReportCtrl {
 public:
  ColumnsGrid(int minWidth, double scale) {
    // The columns get their minimum width and zoom through their owner. The base row height serves
    // as the minimum: with 18, a positive width below 18 is raised to 18.
    m_Columns.SetOwner(this);
    m_nBaseRowHeight = minWidth;
    m_dScale = scale;
  }
  CDovoGridColumnsInfo& Columns() { return m_Columns; }
};

TEST(GridColumnsInfoTest, WalksTheShownColumnsInIndexOrderUntilOneIsMoved) {
  CDovoGridColumnsInfo columns;
  // The parentheses matter: this is ten columns of 50, while braces would give two columns, 10 and
  // 50 wide.
  InsertColumns(columns, std::vector<int>(10, 50));
  EXPECT_EQ(Walk(columns), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(columns.SetColumnVisible(3, FALSE));
  EXPECT_EQ(Walk(columns), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(columns.GetColumnCount(TRUE), 9);
  // A hidden column has no position, and those behind it move up by one: column 4 now stands at
  // position 3. Nine columns remain shown, so position 9 is already past the end.
  EXPECT_EQ(columns.GetColumnPosition(3), -1);
  EXPECT_EQ(columns.GetColumnPosition(4), 3);
  EXPECT_EQ(columns.GetColumnAtPosition(3), 4);
  EXPECT_EQ(columns.GetColumnAtPosition(9), -1);
  EXPECT_EQ(columns.GetLastVisibleColumn(), 9);
  // The width of a hidden column reads as 0, although it was inserted with 50.
  EXPECT_EQ(columns.GetColumnWidth(3), 0);
}

TEST(GridColumnsInfoTest, AMovedColumnAndAnInsertedOneKeepTheDisplayOrder) {
  CDovoGridColumnsInfo columns;
  InsertColumns(columns, std::vector<int>(10, 50));
  // The position comes first and the column second: column 5 goes to the front.
  ASSERT_TRUE(columns.MoveColumn(0, 5));
  EXPECT_EQ(Walk(columns), (std::vector<int>{5, 0, 1, 2, 3, 4, 6, 7, 8, 9}));
  // Inserting at index 2 renumbers the columns from 2 upwards, so the moved column 5 becomes 6 and
  // stays in front. The new column does not take its index as its place: in an order changed by a
  // move it is shown last.
  ASSERT_EQ(columns.InsertColumn(2, L"new", 50), 2);
  EXPECT_EQ(Walk(columns), (std::vector<int>{6, 0, 1, 3, 4, 5, 7, 8, 9, 10, 2}));
  EXPECT_EQ(columns.GetFirstVisibleColumn(), 6);
  EXPECT_EQ(columns.GetLastVisibleColumn(), 2);
}

TEST(GridColumnsInfoTest, MovesOnlyShownColumnsToPositionsInsideTheOrder) {
  // The refused cases are positions outside 0 to 8, the hidden column 3, and column 10, which does
  // not exist.
  const struct {
    int position;
    int column;
    BOOL moved;
  } cases[] = {
      {8, 0, TRUE}, {0, 9, TRUE}, {-1, 0, FALSE}, {9, 0, FALSE}, {42, 4, FALSE}, {2, 3, FALSE}, {2, 10, FALSE},
  };
  for (const auto& move : cases) {
    CDovoGridColumnsInfo columns;
    InsertColumns(columns, std::vector<int>(10, 50));
    // Nine shown columns: positions 0 to 8.
    columns.SetColumnVisible(3, FALSE);
    // Taken before the move, so a refused move has to leave exactly this order.
    std::vector<int> expected = Walk(columns);
    if (move.moved) {
      // The target position counts with the column already taken out. Moving column 0 to position
      // 8 leaves eight others, so it lands at the very end.
      expected.erase(std::find(expected.begin(), expected.end(), move.column));
      expected.insert(expected.begin() + move.position, move.column);
    }
    EXPECT_EQ(columns.MoveColumn(move.position, move.column), move.moved) << move.position << ", " << move.column;
    EXPECT_EQ(Walk(columns), expected) << move.position << ", " << move.column;
  }
}

TEST(GridColumnsInfoTest, ShowingAndHidingKeepsAMovedOrder) {
  CDovoGridColumnsInfo columns;
  InsertColumns(columns, std::vector<int>(4, 50));
  ASSERT_TRUE(columns.MoveColumn(0, 3));
  ASSERT_TRUE(columns.SetColumnVisible(1, FALSE));
  EXPECT_EQ(Walk(columns), (std::vector<int>{3, 0, 2}));
  // A column shown again joins at the end of a moved order; its former place between 0 and 2 is
  // not remembered.
  ASSERT_TRUE(columns.SetColumnVisible(1, TRUE));
  EXPECT_EQ(Walk(columns), (std::vector<int>{3, 0, 2, 1}));
  // Showing a column that is already shown succeeds and must not list it twice.
  ASSERT_TRUE(columns.SetColumnVisible(1, TRUE));
  EXPECT_EQ(Walk(columns), (std::vector<int>{3, 0, 2, 1}));
  EXPECT_FALSE(columns.SetColumnVisible(4, FALSE));
}

TEST(GridColumnsInfoTest, OneSortColumnUnlessMultipleSortIsOn) {
  CDovoGridColumnsInfo columns;
  InsertColumns(columns, std::vector<int>(5, 50));
  columns.SetSortColumn(1, TRUE, TRUE);
  // The last argument asks to keep the present sort columns. While multiple sort is off it has no
  // effect, so column 2 replaces column 1.
  columns.SetSortColumn(2, FALSE, TRUE);
  EXPECT_EQ(columns.GetSortColumn(), 2);
  EXPECT_EQ(columns.GetSortColumnCount(), 1);
  // The sort state is 1 for ascending, -1 for descending and 0 for a column that is not sorted.
  EXPECT_EQ(columns.GetColumnSortState(2), -1);
  EXPECT_EQ(columns.GetColumnSortState(1), 0);

  columns.EnableMultipleSort(TRUE);
  columns.SetSortColumn(4, TRUE, TRUE);
  EXPECT_EQ(columns.GetSortColumnCount(), 2);
  // With two sort columns there is no single one to name, so the answer is -1.
  EXPECT_EQ(columns.GetSortColumn(), -1);
  columns.RemoveSortColumn(2);
  EXPECT_EQ(SortKeys(columns), std::vector<int>{4});
  // Without the request to keep the others, column 0 replaces column 4 even though multiple sort
  // is on.
  columns.SetSortColumn(0, TRUE, FALSE);
  EXPECT_EQ(SortKeys(columns), std::vector<int>{0});
}

TEST(GridColumnsInfoTest, OrdersRowsByGroupsThenShownThenHiddenSortColumns) {
  CDovoGridColumnsInfo columns;
  InsertColumns(columns, std::vector<int>(10, 50));
  columns.EnableMultipleSort(TRUE);
  ASSERT_TRUE(columns.MoveColumn(0, 1));
  ASSERT_TRUE(columns.SetColumnVisible(7, FALSE));
  ASSERT_EQ(columns.InsertGroupColumn(0, 4), 0);
  // The hidden column 7 is added before column 1 and still comes last in the keys: group column 4
  // leads, then the shown sort column, then the hidden one.
  columns.SetSortColumn(7, FALSE, TRUE);
  columns.SetSortColumn(1, TRUE, TRUE);
  EXPECT_EQ(SortKeys(columns), (std::vector<int>{4, 1, 7}));
  std::vector<int> two(2);
  // A limit cuts the list from its end, so the leading keys survive.
  EXPECT_EQ(columns.GetSortColumns(two.data(), 2), 2);
  EXPECT_EQ(two, (std::vector<int>{4, 1}));
}

TEST(GridColumnsInfoTest, AnInsertedColumnShiftsTheSortAndGroupColumnsAfterIt) {
  CDovoGridColumnsInfo columns;
  InsertColumns(columns, std::vector<int>(5, 50));
  columns.EnableMultipleSort(TRUE);
  columns.SetSortColumn(1, TRUE, TRUE);
  columns.SetSortColumn(3, FALSE, TRUE);
  columns.InsertGroupColumn(0, 4);
  columns.InsertGroupColumn(1, 0);
  // Indexes from 2 upwards grow by one in both lists. Sort column 3 becomes 4 and keeps its
  // descending state, group column 4 becomes 5, while columns 1 and 0 lie before the new one and
  // stay.
  ASSERT_EQ(columns.InsertColumn(2, L"new", 50), 2);
  EXPECT_EQ(columns.GetColumnSortState(1), 1);
  EXPECT_EQ(columns.GetColumnSortState(3), 0);
  EXPECT_EQ(columns.GetColumnSortState(4), -1);
  EXPECT_EQ(columns.GetGroupColumn(0), 5);
  EXPECT_EQ(columns.GetGroupColumn(1), 0);
}

TEST(GridColumnsInfoTest, GroupByListMovesAnEntryAndRefusesGaps) {
  CDovoGridColumnsInfo columns;
  // No column has been inserted in this test, so the group-by list takes an index without asking
  // whether such a column exists.
  ASSERT_EQ(columns.InsertGroupColumn(0, 1), 0);
  ASSERT_EQ(columns.InsertGroupColumn(1, 3), 1);
  // Column 3 is already in the list, so it is moved and not added again: {1, 3} becomes {3, 1} and
  // the count stays 2.
  EXPECT_EQ(columns.InsertGroupColumn(0, 3), 0);
  EXPECT_EQ(columns.GetGroupColumn(0), 3);
  EXPECT_EQ(columns.GetGroupColumn(1), 1);
  EXPECT_EQ(columns.GetGroupColumnCount(), 2);
  // The list has two entries, so position 5 would leave a gap; it is refused and the list stays as
  // it was.
  EXPECT_EQ(columns.InsertGroupColumn(5, 2), -1);
  EXPECT_EQ(columns.InsertGroupColumn(-1, 2), -1);
  EXPECT_EQ(columns.GetGroupColumnCount(), 2);
  EXPECT_EQ(columns.GetGroupColumnPos(1), 1);
  EXPECT_TRUE(columns.RemoveGroupColumn(3));
  EXPECT_FALSE(columns.RemoveGroupColumn(3));
  EXPECT_FALSE(columns.IsGroupColumn(3));
  // Only column 1 is left, at position 0, so position 1 is now past the end.
  EXPECT_EQ(columns.GetGroupColumn(1), -1);
}

TEST(GridColumnsInfoTest, StretchedColumnsShareTheListWidth) {
  // Column 1 is fixed and the others share the rest in proportion. For 1001 the factor is 801 /
  // 400: 100 and 300 become 200 and 600 after truncation, and the missing pixel makes the last
  // 601. For 500 it is 400 / 601: 301 and 300 become 200 and 199, and the pixel goes to the first,
  // 201.
  const struct {
    std::vector<int> widths;
    int available;
    std::vector<int> stretched;
  } cases[] = {
      {{100, 200, 300}, 1000, {200, 200, 600}},
      // Growing: the remainder of the truncation goes to the last column.
      {{100, 200, 300}, 1001, {200, 200, 601}},
      // Shrinking: to the first one.
      {{301, 100, 300}, 500, {201, 100, 199}},
  };
  for (const auto& test : cases) {
    CDovoGridColumnsInfo columns;
    InsertColumns(columns, test.widths);
    columns.SetColumnWidthFixed(1, TRUE);
    columns.EnableAutoSize(TRUE);
    columns.RecalcWidths(test.available, -1);
    EXPECT_EQ(Widths(columns), test.stretched) << test.available;
    EXPECT_EQ(columns.GetTotalWidth(), test.available);
  }
}

TEST(GridColumnsInfoTest, StretchingBelowTheMinimumsGivesEachColumnItsMinimum) {
  ColumnsGrid grid(18, 1.0);
  InsertColumns(grid.Columns(), {100, 200, 300});
  grid.Columns().SetColumnWidthFixed(1, TRUE);
  grid.Columns().EnableAutoSize(TRUE);
  // The fixed column leaves 30 pixels for two columns that need at least 18 each. The minimums
  // win, so the total of 236 exceeds the 230 available.
  grid.Columns().RecalcWidths(230, -1);
  EXPECT_EQ(Widths(grid.Columns()), (std::vector<int>{18, 200, 18}));
}

TEST(GridColumnsInfoTest, AResizedStretchedColumnTakesFromTheColumnsRightOfIt) {
  CDovoGridColumnsInfo columns;
  InsertColumns(columns, {100, 100, 100});
  columns.EnableAutoSize(TRUE);
  columns.RecalcWidths(300, -1);
  // The remaining 150 pixels are shared equally by the two columns to the right.
  ASSERT_TRUE(columns.SetColumnWidth(0, 150));
  EXPECT_EQ(Widths(columns), (std::vector<int>{150, 75, 75}));
  // Column 0 lies to the left and keeps its 150; column 2 alone gives way and is left with 300 -
  // 150 - 100 = 50.
  ASSERT_TRUE(columns.SetColumnWidth(1, 100));
  EXPECT_EQ(Widths(columns), (std::vector<int>{150, 100, 50}));
  EXPECT_FALSE(columns.SetColumnWidth(3, 100));
}

TEST(GridColumnsInfoTest, WidthsAreShownAndStoredThroughTheZoom) {
  ColumnsGrid grid(0, 1.5);
  InsertColumns(grid.Columns(), {101});
  // 101 * 1.5 is 151.5, shown as 152.
  EXPECT_EQ(grid.Columns().GetColumnWidth(0), 152);
  ASSERT_TRUE(grid.Columns().SetColumnWidth(0, 152));
  // Setting the width just read does not give it back under zoom: 152 / 1.5 is 101.33, and a
  // stored 102 shows as 153.
  EXPECT_EQ(grid.Columns().GetColumnWidth(0), 153);
  // Stretching is off, so an available width of 0 shrinks nothing and the total is the shown
  // width.
  grid.Columns().RecalcWidths(0, -1);
  EXPECT_EQ(grid.Columns().GetTotalWidth(), 153);

  ColumnsGrid unzoomed(0, 1.0);
  InsertColumns(unzoomed.Columns(), {101});
  ASSERT_TRUE(unzoomed.Columns().SetColumnWidth(0, 152));
  EXPECT_EQ(unzoomed.Columns().GetColumnWidth(0), 152);
}

TEST(GridColumnsInfoTest, StretchedColumnsAreResizedWithinTheRoomTheOthersLeave) {
  ColumnsGrid grid(18, 1.0);
  CDovoGridColumnsInfo& columns = grid.Columns();
  InsertColumns(columns, {100, 200, 300});
  columns.SetColumnWidthFixed(2, TRUE);
  columns.EnableAutoSize(TRUE);
  columns.RecalcWidths(600, -1);
  int minWidth = 0;
  int maxWidth = 0;
  ASSERT_TRUE(columns.GetColumnWidthLimits(0, minWidth, maxWidth));
  EXPECT_EQ(minWidth, 18);
  // The upper limit leaves column 1 its minimum of 18 and the fixed column its 300, which makes
  // 282.
  EXPECT_EQ(maxWidth, 600 - 18 - 300);
  EXPECT_FALSE(columns.GetColumnWidthLimits(2, minWidth, maxWidth));
  // For a fixed column the call returns FALSE but still fills both limits with its present width.
  EXPECT_EQ(minWidth, 300);
  EXPECT_EQ(maxWidth, 300);

  // The result tells whether limits apply to the column, not whether the width was changed: 100
  // lies within 18 to 282, stays as it is and still gives TRUE. The fixed column's 250 is left
  // alone with FALSE.
  const struct {
    int column;
    int width;
    BOOL limited;
    int result;
  } cases[] = {{0, 5, TRUE, 18}, {0, 400, TRUE, 282}, {0, 100, TRUE, 100}, {2, 250, FALSE, 250}};
  for (const auto& test : cases) {
    int width = test.width;
    EXPECT_EQ(columns.LimitColumnWidth(test.column, width), test.limited) << test.column << ", " << test.width;
    EXPECT_EQ(width, test.result) << test.column << ", " << test.width;
  }
  columns.EnableAutoSize(FALSE);
  // Without stretching the minimum still holds, although GetColumnWidthLimits no longer reports a
  // range.
  int width = 5;
  EXPECT_TRUE(columns.LimitColumnWidth(0, width));
  EXPECT_EQ(width, 18);
  EXPECT_FALSE(columns.GetColumnWidthLimits(0, minWidth, maxWidth));
}

TEST(GridColumnsInfoTest, AGridRaisesANarrowNewColumnToTheMinimumWidth) {
  // Only widths from 1 to 17 are raised; zero and negative ones pass through unchanged.
  const struct {
    int width;
    int stored;
  } cases[] = {{5, 18}, {17, 18}, {18, 18}, {40, 40}, {0, 0}, {-3, -3}};
  for (const auto& test : cases) {
    ColumnsGrid grid(18, 1.0);
    ASSERT_EQ(grid.InsertColumn(0, L"c", test.width), 0);
    EXPECT_EQ(grid.Columns().GetColumnWidth(0), test.stored) << test.width;
  }
}

// Stored widths come from the registry: one no window coordinate holds
// would draw cells backwards or leave no scroll range, so the column keeps
// the width it has.
TEST(GridColumnsInfoTest, AStoredWidthIsTakenOnlyWithinWhatAWindowHolds) {
  // 32767 is the largest width accepted. A refused width affects its own column alone: column 0
  // keeps 60 while column 1 still takes 90, and SetState succeeds all the same.
  const struct {
    int stored;
    int expected;
  } cases[] = {{120, 120}, {0, 0}, {32767, 32767}, {-500, 60}, {-1, 60}, {32768, 60}, {INT_MAX, 60}, {INT_MIN, 60}};
  for (const auto& c : cases) {
    CDovoGridColumnsInfo columns;
    InsertColumns(columns, {60, 70});
    // Starting from the present state keeps the other fields matching the two columns, so the
    // widths are the one thing that differs.
    GridColumnsState state = columns.GetState();
    state.widths[0] = c.stored;
    state.widths[1] = 90;
    EXPECT_TRUE(columns.SetState(state)) << c.stored;
    EXPECT_EQ(Widths(columns), (std::vector<int>{c.expected, 90})) << c.stored;
  }
}

TEST(GridColumnsInfoTest, ColumnsOutOfRangeAnswerNeutralValues) {
  CDovoGridColumnsInfo columns;
  columns.InsertColumn(0, L"name", 50, 2, TRUE);
  // The indexes just below and just above the only column, 0.
  for (const int column : {-1, 1}) {
    EXPECT_EQ(columns.GetColumnName(column), nullptr);
    EXPECT_FALSE(columns.GetColumnTextHidden(column));
    EXPECT_EQ(columns.GetColumnAlign(column), 0);
    EXPECT_EQ(columns.GetColumnImage(column), -1);
    EXPECT_FALSE(columns.GetColumnVisible(column));
    // A missing column counts as fixed, in line with its not being resizable.
    EXPECT_TRUE(columns.IsColumnWidthFixed(column));
    EXPECT_FALSE(columns.IsColumnResizable(column));
    EXPECT_EQ(columns.GetColumnWidth(column), 0);
    EXPECT_FALSE(columns.SetColumnWidthFixed(column, TRUE));
  }
  EXPECT_STREQ(columns.GetColumnName(0), L"name");
  EXPECT_TRUE(columns.GetColumnTextHidden(0));
  // With one column, index 1 would append; 3 would leave a gap, so nothing is inserted.
  EXPECT_EQ(columns.InsertColumn(3, L"gap", 50), -1);
  EXPECT_EQ(columns.GetColumnCount(), 1);
}

}  // namespace
