#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// Opens filtering, the horizontal scroll and the border's clip to the test.
class BorderGrid : public CDovoGridCtrl {
 public:
  void EnableFiltering(BOOL enable) { m_bFilterEnabled = enable; }
  void ScrollTo(int x) { m_nHorzScrollOffset = x; }
  const CRect& BorderClip() const { return m_rectSelBorderClip; }
};

// Four rows of four 60-pixel cells.
class GridSelectionBorderTest : public gridtest::GridWindowFixture<BorderGrid> {
 protected:
  void SetUp() override { CreateGrid({60, 60, 60, 60}, 4); }

  CRect Cell(int row, int column) const { return m_grid.GetRow(row)->GetItem(column)->GetRect(); }
  // The border around the cells from one corner to the other.
  CRect BorderAround(const CRect& first, const CRect& last) const {
    CRect border;
    border.UnionRect(first, last);
    border.InflateRect(2, 1, 2, 2);
    return border;
  }
  void Select(CDovoGridItemID from, CDovoGridItemID to) {
    ASSERT_TRUE(m_grid.SetCurSel(from, SelectionClear | SelectionItem, FALSE));
    ASSERT_TRUE(m_grid.SetCurSel(to, SelectionExtendLast | SelectionItem, FALSE));
  }
};

// Rows 0 and 1 of columns 1 and 2 are shown as one cell.
TEST_F(GridSelectionBorderTest, ACornerInAMergedBlockTakesTheWholeBlock) {
  GridMergedRange* block = new GridMergedRange(CDovoGridRange(1, 0, 2, 1));
  for (int row = 0; row <= 1; ++row) {
    for (int column = 1; column <= 2; ++column) m_grid.GetRow(row)->GetItem(column)->SetMergedRange(block);
  }
  const struct {
    const char* selection;
    CDovoGridItemID from;
    CDovoGridItemID to;
    CRect expected;
  } cases[] = {
      {"a plain cell", {2, 3}, {2, 3}, BorderAround(Cell(2, 3), Cell(2, 3))},
      {"a cell of the block", {1, 2}, {1, 2}, BorderAround(Cell(0, 1), Cell(1, 2))},
      {"a range from the block", {1, 2}, {3, 3}, BorderAround(Cell(0, 1), Cell(3, 3))},
  };
  for (const auto& c : cases) {
    Select(c.from, c.to);
    EXPECT_EQ(m_grid.GetSelectionBorderRect(), c.expected) << c.selection;
    EXPECT_EQ(m_grid.BorderClip(), c.expected) << c.selection;
  }
}

// Hidden rows would leave gaps in a filtered column: its border runs the
// whole height of the list.
TEST_F(GridSelectionBorderTest, AWholeColumnWhileFilteringRunsDownTheWholeList) {
  CRect column;
  m_grid.GetColumnsInfo().GetColumnRect(2, column);
  const CRect list = m_grid.GetListRect();
  const struct {
    BOOL filtering;
    CRect expected;
  } cases[] = {
      {FALSE, BorderAround(Cell(0, 2), Cell(3, 2))},
      {TRUE, BorderAround(CRect(column.left, list.top, column.right, list.bottom),
                          CRect(column.left, list.top, column.right, list.bottom))},
  };
  for (const auto& c : cases) {
    m_grid.EnableFiltering(c.filtering);
    ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(-1, 2), SelectionClear | SelectionItem | SelectionColumnSpan, FALSE));
    EXPECT_EQ(m_grid.GetSelectionBorderRect(), c.expected) << c.filtering;
  }
}

// With the first column frozen and the rest scrolled, a border of scrolled
// cells never shows over the frozen column; one that starts in it does.
TEST_F(GridSelectionBorderTest, TheBorderOfScrolledColumnsStaysOutOfTheFrozenOnes) {
  m_grid.GetColumnsInfo().SetFrozenColumnCount(1);
  m_grid.ScrollTo(30);
  m_grid.ReposRows();
  const int frozenEdge = m_grid.GetListRect().left + m_grid.GetColumnsInfo().GetFrozenWidth();
  const struct {
    const char* range;
    CDovoGridItemID from;
    CDovoGridItemID to;
    bool clippedAtFrozenEdge;
  } cases[] = {
      {"scrolled columns", {0, 1}, {1, 3}, true},
      {"frozen to scrolled", {0, 0}, {1, 2}, false},
      {"frozen only", {0, 0}, {1, 0}, false},
  };
  for (const auto& c : cases) {
    Select(c.from, c.to);
    const CRect border = m_grid.GetSelectionBorderRect();
    EXPECT_EQ(border, BorderAround(Cell(c.from.m_nRow, c.from.m_nColumn), Cell(c.to.m_nRow, c.to.m_nColumn)))
        << c.range;
    CRect clip = border;
    if (c.clippedAtFrozenEdge) clip.left = frozenEdge;
    EXPECT_EQ(m_grid.BorderClip(), clip) << c.range;
  }
}

}  // namespace
