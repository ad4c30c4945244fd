/*
 * Sends selection requests, each a cell id and a set of mode bits, to a grid that has no window.
 * The outcome is read in three places that must agree: the list of ranges, the current cell and
 * the selected marks on items and rows. Ids are row first and ranges column first, as left, top,
 * right, bottom.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// A plain grid of cells, five columns by five rows, with no window: the
// selection model works on the rows and columns alone.
class GridSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 5; ++i) m_grid.InsertColumn(i, L"c", 40);
    // Each row is created with five items, one for each column, so any cell of the grid can be
    // looked up.
    for (int i = 0; i < 5; ++i) m_grid.AddRow(m_grid.CreateRow(5), FALSE);
  }

  // Reads by index until the grid reports no range there. The order is kept, so comparisons check
  // it too.
  std::vector<CDovoGridRange> Ranges() const {
    std::vector<CDovoGridRange> ranges;
    CDovoGridRange range;
    for (int i = 0; m_grid.GetSelectionRange(i, range); ++i) ranges.push_back(range);
    return ranges;
  }

  CDovoGridCtrl m_grid;
};

const DWORD kSelect = SelectionClear | SelectionItem;                            // 0x88
// Has no SelectionClear: it moves the far corner of the last range and leaves the current cell
// alone.
const DWORD kShiftMove = SelectionExtendLast | SelectionItem;                    // 0x108
const DWORD kCtrlToggle = SelectionToggle | SelectionAddRange | SelectionClick;  // 0x620

TEST_F(GridSelectionTest, SelectsACellAndMarksItsItemAndRow) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, 3), kSelect));
  // Row 2, column 3 becomes left 3, top 2, right 3, bottom 2.
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(3, 2, 3, 2)});
  EXPECT_EQ(m_grid.GetCurSel(), m_grid.GetRow(2));
  EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(2)->GetItem(3));
  EXPECT_TRUE(m_grid.GetRow(2)->GetItem(3)->IsSelected());
  EXPECT_FALSE(m_grid.GetRow(2)->GetItem(2)->IsSelected());
  // One selected cell is enough to mark its row.
  EXPECT_TRUE(m_grid.GetRow(2)->IsSelected());
}

TEST_F(GridSelectionTest, ShiftMoveExtendsTheLastRangeFromTheCurrentCell) {
  m_grid.SetCurSel(CDovoGridItemID(2, 1), kSelect);
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(3, 1), kShiftMove));
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 2, 1, 3)});
  // The current cell is the fixed corner from which the range grows.
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(2, 1));
}

TEST_F(GridSelectionTest, ARequestWithoutSelectingBitsOnTheLastCellChangesNothing) {
  m_grid.SetCurSel(CDovoGridItemID(2, 1), kSelect);
  // The cell is already the last one selected and the mode lacks SelectionItem, so the request is
  // refused.
  EXPECT_FALSE(m_grid.SetCurSel(CDovoGridItemID(2, 1), SelectionExtendLast));
  EXPECT_FALSE(m_grid.SetCurSel(CDovoGridItemID(2, 1), SelectionAddRange));
  // With SelectionItem the same cell is accepted, though the range comes out unchanged.
  EXPECT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, 1), kShiftMove));
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 2, 1, 2)});
}

TEST_F(GridSelectionTest, TogglingTheCentreOfABlockLeavesItsFourSides) {
  m_grid.SetCurSel(CDovoGridItemID(1, 1), kSelect);
  m_grid.SetCurSel(CDovoGridItemID(3, 3), kShiftMove);
  ASSERT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(1, 1, 3, 3)});

  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(2, 2), kCtrlToggle));
  // Row 3, column 3, column 1 and row 1 of the block, which together leave out only cell (2, 2).
  // Each corner cell lies in two of them.
  const std::vector<CDovoGridRange> sides = {CDovoGridRange(1, 3, 3, 3), CDovoGridRange(3, 1, 3, 3),
                                             CDovoGridRange(1, 1, 1, 3), CDovoGridRange(1, 1, 3, 1)};
  EXPECT_EQ(Ranges(), sides);
  EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(2, 2)));
  // Cell (2, 1) is still held by the left side, columns 1 to 1 and rows 1 to 3.
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(2, 1)));
  EXPECT_FALSE(m_grid.GetRow(2)->GetItem(2)->IsSelected());
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 1));
}

TEST_F(GridSelectionTest, SelectAllSpansEveryCellAndMakesTheFirstCellCurrent) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(), SelectionAll));
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(0, 0, 4, 4)});
  // The current id does not name a cell here; the row and item getters below still answer with the
  // first row and its first cell.
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(-2, -2));
  EXPECT_EQ(m_grid.GetCurSel(), m_grid.GetRow(0));
  EXPECT_EQ(m_grid.GetCurSelItem(), m_grid.GetRow(0)->GetItem(0));
  EXPECT_TRUE(m_grid.GetRow(4)->GetItem(4)->IsSelected());
}

TEST_F(GridSelectionTest, ARowHeaderIdSpansTheShownColumns) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(3, -1), kSelect));
  // Column -1 stands for the whole row, so row 3 becomes columns 0 to 4.
  EXPECT_EQ(Ranges(), std::vector<CDovoGridRange>{CDovoGridRange(0, 3, 4, 3)});
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(3, -1)));
}

TEST_F(GridSelectionTest, AGridWithoutRowsTakesEveryRequestAsClearing) {
  CDovoGridCtrl empty;
  empty.InsertColumn(0, L"c", 40);
  // The cell asked for does not exist, yet the call returns TRUE; callers can't take that as proof
  // that something was selected.
  EXPECT_TRUE(empty.SetCurSel(CDovoGridItemID(0, 0), kSelect));
  EXPECT_EQ(empty.GetSelectionRangeCount(), 0);
  EXPECT_TRUE(empty.GetCurSelItemID().IsNull());
}

}  // namespace
