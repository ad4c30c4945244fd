#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/tests/TransferTestSupport.h"

namespace {

using Texts = std::vector<CString>;

// Rows "0.0" to "6.0" of two columns, whole rows copied; in a sorted or
// grouped grid a row id is a place in the order shown, not in the row list.
class GridRowsPasteOrderTest : public transfertest::TransferGridTest {
 protected:
  void SetUp() override {
    CreateGrid(2, 7);
    m_grid.SetWholeRowSel(TRUE);
    m_grid.CopyRows(TRUE);
  }
  // Rows 0 to 3 in group "A", rows 4 to 6 in group "B".
  void GroupByLetter() {
    for (int row = 0; row < 7; ++row)
      m_grid.GetRow(row)->GetItem(1)->SetValue(COleVariant(row < 4 ? L"A" : L"B"), FALSE);
    ASSERT_NE(m_grid.InsertGroupColumn(0, 1), -1);
  }
  // The first cells of the rows shown, top to bottom; a group row shows
  // as "[]". Ids past the rows shown name the group rows of a grouped grid
  // again, in the order they were made.
  Texts Shown() {
    Texts shown;
    for (int id = 0; id < m_grid.GetDisplayedRowCount(); ++id) {
      CDovoGridRow* row = m_grid.GetRow(id);
      shown.push_back(row->GetItemCount() == 2 ? row->GetItem(0)->GetLabel() : CString(L"[]"));
    }
    return shown;
  }
  // The rows in the order of the row list, once nothing is sorted.
  Texts Listed() {
    m_grid.RemoveSortColumn(0);
    m_grid.AdjustLayout();
    return Shown();
  }
  std::vector<int> SelectedRows() {
    std::vector<int> selected;
    for (int id = 0; m_grid.GetRow(id) != nullptr; ++id) {
      if (m_grid.IsRowInSelection(id, FALSE)) selected.push_back(id);
    }
    return selected;
  }
};

// Moved above its place in a sorted grid, a cut row goes into the row list
// in front of the row shown at the landing row; the source row removed is
// the row that was copied, whatever the sort made of the ids.
TEST_F(GridRowsPasteOrderTest, ACutRowMovedInASortedGridLeavesEveryOtherRowInPlace) {
  m_grid.Sort(0, FALSE);
  ASSERT_EQ(Shown(), (Texts{L"6.0", L"5.0", L"4.0", L"3.0", L"2.0", L"1.0", L"0.0"}));
  Select({CDovoGridRange(0, 3, 1, 3)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_TRUE(Manager().DoMove(1, 0, 3, 0, TRUE, FALSE));

  EXPECT_EQ(Shown(), (Texts{L"6.0", L"5.0", L"4.0", L"3.0", L"2.0", L"1.0", L"0.0"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{3})) << "the pasted row, where the sort put it";
  EXPECT_EQ(Listed(), (Texts{L"0.0", L"1.0", L"2.0", L"4.0", L"3.0", L"5.0", L"6.0"}));
}

// A drop on a group's caption row puts the rows in front of that group's
// first row; a row of that group shows first in it.
TEST_F(GridRowsPasteOrderTest, RowsPastedOnAGroupRowGoInFrontOfItsFirstRow) {
  GroupByLetter();
  ASSERT_EQ(Shown(), (Texts{L"[]", L"0.0", L"1.0", L"2.0", L"3.0", L"[]", L"4.0", L"5.0", L"6.0"}));
  Select({CDovoGridRange(0, 7, 1, 7)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_TRUE(Manager().DoPaste(5, 0, FALSE));

  EXPECT_EQ(Shown(), (Texts{L"[]", L"0.0", L"1.0", L"2.0", L"3.0", L"[]", L"5.0", L"4.0", L"5.0", L"6.0"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{6}));
}

// A cut row moved to the top of a grouped grid: the removal must not take
// what the stale ids point at (a group row with every row under it).
TEST_F(GridRowsPasteOrderTest, ACutRowMovedInAGroupedGridRemovesOnlyItself) {
  GroupByLetter();
  Select({CDovoGridRange(0, 4, 1, 4)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_TRUE(Manager().DoMove(1, 0, 4, 0, TRUE, FALSE));

  EXPECT_EQ(Shown(), (Texts{L"[]", L"3.0", L"0.0", L"1.0", L"2.0", L"[]", L"4.0", L"5.0", L"6.0"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
}

// A drag that moved rows within a sorted grid removes its source rows once
// the drag loop answers, and keeps the moved rows selected.
TEST_F(GridRowsPasteOrderTest, ADraggedMoveInASortedGridRemovesItsSourceRowsOnce) {
  m_grid.Sort(0, FALSE);
  Select({CDovoGridRange(0, 4, 1, 5)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_TRUE(Manager().DoMove(0, 0, 4, 0, FALSE, FALSE));
  ASSERT_TRUE(Manager().RemoveMovedSource());

  EXPECT_EQ(Shown(), (Texts{L"6.0", L"5.0", L"4.0", L"3.0", L"2.0", L"1.0", L"0.0"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{4, 5}));
  EXPECT_EQ(Listed(), (Texts{L"0.0", L"3.0", L"4.0", L"5.0", L"2.0", L"1.0", L"6.0"}));
}

// Cut rows pasted above where they were copied from: the rows removed are
// the ones copied, not those the insertion moved onto their ids.
TEST_F(GridRowsPasteOrderTest, CutRowsPastedAboveTheirSourceRemoveTheRowsCopied) {
  Select({CDovoGridRange(0, 4, 1, 5)});
  ASSERT_TRUE(Read(Collected()));
  ASSERT_TRUE(Manager().DoPaste(1, 0, TRUE));

  EXPECT_EQ(Shown(), (Texts{L"0.0", L"4.0", L"5.0", L"1.0", L"2.0", L"3.0", L"6.0"}));
  EXPECT_EQ(SelectedRows(), (std::vector<int>{1, 2}));
}

// Two copied rows, the second of some line count: a count no row spans
// refuses the whole paste, the row before it included.
TEST_F(GridRowsPasteOrderTest, APasteOfARowOfTooManyLinesIsRefusedWhole) {
  const struct {
    int lines;
    bool pasted;
  } cases[] = {{INT_MAX, false}, {1001, false}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    const int before = m_grid.GetDisplayedRowCount();
    m_grid.GetRow(2)->SetLines(c.lines);
    Select({CDovoGridRange(0, 1, 1, 2)});
    ASSERT_TRUE(Read(Collected()));
    m_grid.GetRow(2)->SetLines(1);
    EXPECT_EQ(Manager().DoPaste(5, 0, FALSE), c.pasted ? TRUE : FALSE);
    m_grid.AdjustLayout();
    EXPECT_EQ(m_grid.GetDisplayedRowCount(), before + (c.pasted ? 2 : 0));
  }
}

}  // namespace
