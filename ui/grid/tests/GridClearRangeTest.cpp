/*
 * Checks that clearing a range of cells is all or nothing, and when the user is asked about it.
 * The fixture fills a small grid with numbers, and the test grid counts its questions and answers
 * them from a preset field. After each call the variant types of the cells show which were
 * emptied: VT_I4 for a number still there, VT_EMPTY for a cleared cell. The flag passed as the
 * last argument of ClearRange carries the fact that the user has agreed from one call to the next.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/mfc/tests/ArchiveTestSupport.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

// A cell is disabled only by its archive record: the cell is read back from
// its own record with the enabled field, eighth from the end, cleared.
void SetCellEnabled(CDovoGridItem* item, BOOL enabled) {
  Bytes bytes = StoreBytes([&](CArchive& ar) { item->WriteToArchive(ar); });
  const BOOL field = enabled;
  // BOOL and int are both 4 bytes, so the field starts 32 bytes before the end: at offset 68 in a
  // record of 100 bytes. If fields are added to or removed from the record's tail, this count must
  // change too.
  std::memcpy(bytes.data() + bytes.size() - 8 * sizeof(int), &field, sizeof field);
  LoadBytes(bytes, [&](CArchive& ar) { item->ReadFromArchive(ar, FALSE); });
}

// Three columns by four rows of numbered cells in the owner window.
class GridClearRangeTest : public seltest::SelectionWindowTest {
 protected:
  void SetUp() override {
    SelectionWindowTest::SetUp();
    AddColumns(3);
    AddRows(4);
    m_grid.AdjustLayout();
  }
  CDovoGridItem* Cell(int row, int column) { return m_grid.GetRow(row)->GetItem(column); }
  // The cells' types, row by row: VT_I4 where a number is left.
  std::vector<VARTYPE> Types() {
    std::vector<VARTYPE> types;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) types.push_back(Cell(row, column)->GetValue().vt);
    }
    return types;
  }
  std::vector<VARTYPE> TypesWithEmpty(const CDovoGridRange& range) {
    std::vector<VARTYPE> types;
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) {
        // All four bounds of a range are inclusive.
        const bool inside =
            row >= range.m_nTop && row <= range.m_nBottom && column >= range.m_nLeft && column <= range.m_nRight;
        types.push_back(inside ? VT_EMPTY : VT_I4);
      }
    }
    return types;
  }
};

// The order is left, top, right, bottom: columns 0 to 2 of rows 1 to 3. Row 0 stays outside, to
// show that nothing beyond the block is touched.
const CDovoGridRange kBlock(0, 1, 2, 3);

TEST_F(GridClearRangeTest, ClearsEveryCellAfterOneQuestion) {
  BOOL asked = FALSE;
  ASSERT_TRUE(m_grid.ClearRange(kBlock, TRUE, TRUE, &asked));
  EXPECT_EQ(m_grid.clearQuestions, 1);
  EXPECT_TRUE(asked);
  EXPECT_EQ(Types(), TypesWithEmpty(kBlock));

  // Asked once already: the next range goes without a question.
  ASSERT_TRUE(m_grid.ClearRange(CDovoGridRange(0, 0, 0, 0), TRUE, TRUE, &asked));
  EXPECT_EQ(m_grid.clearQuestions, 1);
  EXPECT_EQ(Cell(0, 0)->GetValue().vt, VT_EMPTY);
}

TEST_F(GridClearRangeTest, ARefusedRangeLeavesEveryCellAsItWas) {
  const struct {
    const char* name;
    // A row of -1 matches no cell, so the expression in the loop below leaves the whole grid
    // enabled.
    int disabledRow;  // -1: none
    BOOL fixedCell;
    BOOL answer;
    BOOL readOnly;
    int questions;
  } cases[] = {
      {"a disabled cell in the middle", 2, FALSE, TRUE, FALSE, 0},
      {"a cell not to be edited", -1, TRUE, TRUE, FALSE, 0},
      {"Cancel", -1, FALSE, FALSE, FALSE, 1},
      {"a read-only grid", -1, FALSE, TRUE, TRUE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Each case starts from full cells again. The value is set before the cell goes through
        // its record, which carries it along: cell (2, 1) holds 21, as checked at the end.
        Cell(row, column)->SetValue(COleVariant(static_cast<long>(row * 10 + column), VT_I4), FALSE);
        SetCellEnabled(Cell(row, column), row != c.disabledRow || column != 1);
        // The fixed cell (3, 2) is the last one of the block. Code that cleared cells while still
        // checking them would already have emptied the others.
        Cell(row, column)->AllowEdit(!(c.fixedCell && row == 3 && column == 2));
      }
    }
    m_grid.answer = c.answer;
    m_grid.clearQuestions = 0;
    m_grid.SetReadOnly(c.readOnly);
    BOOL asked = FALSE;
    EXPECT_FALSE(m_grid.ClearRange(kBlock, TRUE, TRUE, &asked));
    // The flag records consent, not the question itself, so it stays FALSE after Cancel although
    // one question was put.
    EXPECT_FALSE(asked);
    EXPECT_EQ(m_grid.clearQuestions, c.questions);
    EXPECT_EQ(Types(), std::vector<VARTYPE>(12, VT_I4));
    EXPECT_EQ(V_I4(&Cell(2, 1)->GetValue()), 21);
  }
}

TEST_F(GridClearRangeTest, MergedCellsOrNoCellsAreNotCleared) {
  auto* merged = new GridMergedRange(CDovoGridRange(1, 0, 2, 0));
  Cell(0, 1)->SetMergedRange(merged);
  Cell(0, 2)->SetMergedRange(merged);
  // The range covers columns 0 and 1 and so cuts through the merged cell, which spans columns 1
  // and 2.
  EXPECT_FALSE(m_grid.ClearRange(CDovoGridRange(0, 0, 1, 1), FALSE, FALSE, nullptr));
  EXPECT_EQ(Types(), std::vector<VARTYPE>(12, VT_I4));
  // Columns 7 to 9 don't exist in a grid of three, so the range holds no cells.
  EXPECT_FALSE(m_grid.ClearRange(CDovoGridRange(0, 7, 0, 9), FALSE, FALSE, nullptr));
}

TEST_F(GridClearRangeTest, CanReplaceAsksTheQuestionItWasGivenAndChangesNothing) {
  // The last argument picks the question: TRUE asks about replacing, FALSE about clearing. No flag
  // is passed to remember the answer, so both calls ask.
  EXPECT_TRUE(m_grid.CanReplaceRange(kBlock, TRUE, nullptr, TRUE));
  EXPECT_TRUE(m_grid.CanReplaceRange(kBlock, TRUE, nullptr, FALSE));
  EXPECT_EQ(m_grid.replaceQuestions, 1);
  EXPECT_EQ(m_grid.clearQuestions, 1);
  EXPECT_EQ(Types(), std::vector<VARTYPE>(12, VT_I4));
  // Only cells that hold something are worth a question.
  m_grid.ClearRange(kBlock, FALSE, FALSE, nullptr);
  EXPECT_TRUE(m_grid.CanReplaceRange(kBlock, TRUE, nullptr, TRUE));
  // The block is empty by now, so the call agrees without asking and the count stays at 1.
  EXPECT_EQ(m_grid.replaceQuestions, 1);
}

}  // namespace
