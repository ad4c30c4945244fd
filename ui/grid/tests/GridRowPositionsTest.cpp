/*
 * Checks that rows and cells lie in the right place after a full pass by ReposRows and after the
 * cheaper ShiftRows, in ordinary and virtual grids. Rectangles are noted after one pass, the rows
 * are shifted, and each result is compared with the noted one moved by the same amount. Frozen
 * columns are the exception, as they ignore the sideways part. Scroll offsets and cached rows are
 * set straight into the grid's fields, so ReposRows has to run before they show in any rectangle.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridMergedRange.h"

namespace {

// Opens the scroll offsets and the virtual mode's page cache to the tests,
// as the scroll bars and the virtual-row factory would fill them.
class PositionGrid : public CDovoGridCtrl {
 public:
  void ScrollTo(int x, int y) {
    m_nHorzScrollOffset = x;
    m_nVertScrollOffset = y;
  }
  // Switches the mode and the row count only; rows exist just where a test puts them with
  // CacheRow.
  void MakeVirtual(int rows) {
    m_bVirtualMode = TRUE;
    m_nVirtualRows = rows;
  }
  CDovoGridRow* CacheRow(int index) {
    CDovoGridRow* row = CreateRow(GetColumnCount());
    // The row is not in the list, so it is tied to the grid by hand before it goes into the cache.
    // The tests do not delete it afterwards.
    row->AttachToGrid(this);
    m_Cache.SetRow(index, row);
    return row;
  }
};

class GridRowPositionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < 4; ++i) m_grid.InsertColumn(i, L"c", 60);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  std::vector<CDovoGridRow*> AddRows(int count) {
    for (int i = 0; i < count; ++i) m_grid.AddRow(m_grid.CreateRow(4), FALSE);
    m_grid.AdjustLayout();
    std::vector<CDovoGridRow*> rows;
    // Reads rows back by index from 0, so the grid must be empty when this is called.
    for (int i = 0; i < count; ++i) rows.push_back(m_grid.GetRow(i));
    return rows;
  }

  // The parent window is declared first and so outlives the grid.
  wintest::TestWindow m_host{SIZE{320, 220}};
  PositionGrid m_grid;
};

TEST_F(GridRowPositionsTest, CachedRowsOfTwoPagesLieWhereTheirIndexesPutThem) {
  m_grid.MakeVirtual(400);
  m_grid.AdjustLayout();
  std::vector<std::pair<int, CDovoGridRow*>> rows;
  for (int index : {0, 1, 2, 3, 150, 151}) rows.emplace_back(index, m_grid.CacheRow(index));
  const int height = m_grid.GetRowHeight();
  // Row 2 starts 4 pixels above the row area, so it must be higher than that to remain partly
  // visible.
  ASSERT_GT(height, 4);
  // Row 1 ends just above the row area.
  const int scroll = 2 * height + 3;
  m_grid.ScrollTo(0, scroll);
  m_grid.ReposRows();

  const int top = m_grid.GetListRect().top;
  for (const auto& [index, row] : rows) {
    // Rows start one pixel above the plain product. With this scroll, row 1 ends at top - 4 and
    // row 150 starts at top + 148 * height - 4.
    EXPECT_EQ(row->GetRect().top, top + index * height - scroll - 1) << index;
    EXPECT_EQ(row->GetRect().Height(), height) << index;
    EXPECT_EQ(row->GetRowId(), index);
    EXPECT_EQ(row->GetItem(1)->GetRect().top, row->GetRect().top) << index;
  }
  // The newer page is walked first, yet the first visible row is the top one.
  EXPECT_EQ(m_grid.GetFirstVisibleRow(), 2);
}

TEST_F(GridRowPositionsTest, ShiftingMovesEveryRowButFrozenCellsStayOnASidewaysShift) {
  const std::vector<CDovoGridRow*> rows = AddRows(6);
  m_grid.GetColumnsInfo().SetFrozenColumnCount(1);
  m_grid.ReposRows();
  std::vector<std::vector<CRect>> before;
  for (CDovoGridRow* row : rows) {
    before.emplace_back();
    // Slot 0 holds the row's own rectangle, so cell i is found at i + 1.
    before.back().push_back(row->GetRect());
    for (int i = 0; i < 4; ++i) before.back().push_back(row->GetItem(i)->GetRect());
  }
  ASSERT_EQ(m_grid.GetFirstVisibleRow(), 0);

  const int height = m_grid.GetRowHeight();
  m_grid.ShiftRows(-10, 0);
  m_grid.ShiftRows(0, -2 * height);
  for (size_t r = 0; r < rows.size(); ++r) {
    CRect expected = before[r][0];
    // The row's rectangle takes the sideways shift in full, even though its frozen cell does not.
    expected.OffsetRect(-10, -2 * height);
    EXPECT_EQ(rows[r]->GetRect(), expected) << r;
    for (int i = 0; i < 4; ++i) {
      expected = before[r][i + 1];
      // The frozen first column moves only with the vertical shift.
      expected.OffsetRect(i == 0 ? 0 : -10, -2 * height);
      EXPECT_EQ(rows[r]->GetItem(i)->GetRect(), expected) << r << " " << i;
    }
  }
  // Rows 0 and 1 went above the row area.
  EXPECT_EQ(m_grid.GetFirstVisibleRow(), 2);
}

// Rows below the screen at the layout pass are placed when first read: their
// cells lie where the rows on screen would put them after the same scrolls.
TEST_F(GridRowPositionsTest, CellsOfARowBelowTheScreenLieWhereTheScrollsBringThem) {
  const std::vector<CDovoGridRow*> rows = AddRows(60);
  m_grid.GetColumnsInfo().SetFrozenColumnCount(1);
  m_grid.ReposRows();
  const int height = m_grid.GetRowHeight();
  ASSERT_GT(height, 4);
  // Makes sure that the rows used below start off the screen; row 45 is the topmost of them.
  ASSERT_LT(m_grid.GetListRect().bottom, rows[45]->GetRect().top);
  std::vector<CRect> firstRow;
  for (int i = 0; i < 4; ++i) firstRow.push_back(rows[0]->GetItem(i)->GetRect());

  struct Case {
    int row;
    int dx;
    int dy;
  };
  // The second case brings row 45 to where row 5 was, while the third leaves row 58 below the
  // screen, at the old place of row 53.
  const Case cases[] = {{50, 0, 0}, {45, -10, -40 * height}, {58, -10, -5 * height}, {45, 10, 0}};
  for (const Case& test : cases) {
    // Each case starts from a fresh layout pass.
    m_grid.ReposRows();
    m_grid.ShiftRows(test.dx, 0);
    m_grid.ShiftRows(0, test.dy);
    for (int i = 0; i < 4; ++i) {
      CRect expected = firstRow[static_cast<size_t>(i)];
      // The frozen first column moves only with the vertical shift.
      expected.OffsetRect(i == 0 ? 0 : test.dx, test.row * height + test.dy);
      EXPECT_EQ(rows[static_cast<size_t>(test.row)]->GetItem(i)->GetRect(), expected)
          << "row " << test.row << " column " << i << " shift " << test.dx << "," << test.dy;
    }
    EXPECT_EQ(rows[static_cast<size_t>(test.row)]->GetRect().top, firstRow[1].top + test.row * height + test.dy);
  }
}

TEST_F(GridRowPositionsTest, AVirtualGridShiftsTheRowsOfItsPages) {
  m_grid.MakeVirtual(400);
  m_grid.AdjustLayout();
  CDovoGridRow* first = m_grid.CacheRow(0);
  CDovoGridRow* second = m_grid.CacheRow(1);
  // Far below the visible rows, yet it has to move with them.
  CDovoGridRow* distant = m_grid.CacheRow(200);
  m_grid.ReposRows();
  const CRect rects[] = {first->GetRect(), second->GetRect(), distant->GetRect()};
  const int height = m_grid.GetRowHeight();

  m_grid.ShiftRows(0, -height);
  EXPECT_EQ(first->GetRect(), rects[0] - CPoint(0, height));
  EXPECT_EQ(second->GetRect(), rects[1] - CPoint(0, height));
  EXPECT_EQ(distant->GetRect(), rects[2] - CPoint(0, height));
  // One row height up puts row 0 just above the row area, so row 1 becomes the first visible one.
  EXPECT_EQ(m_grid.GetFirstVisibleRow(), 1);
}

TEST_F(GridRowPositionsTest, AMergedBlockFollowsItsCellsWhenTheRowsShift) {
  const std::vector<CDovoGridRow*> rows = AddRows(2);
  GridMergedRange* block = new GridMergedRange(CDovoGridRange(1, 0, 2, 0));
  // Both cells get the same block object, which covers columns 1 and 2 of row 0.
  rows[0]->GetItem(1)->SetMergedRange(block);
  rows[0]->GetItem(2)->SetMergedRange(block);
  m_grid.ReposRows();
  CRect cells;
  // The merged rectangle is the union of the two cells' own rectangles.
  cells.UnionRect(rows[0]->GetItem(1)->GetRect(), rows[0]->GetItem(2)->GetRect());
  EXPECT_EQ(rows[0]->GetItem(1)->GetMergedRect(), cells);

  m_grid.ShiftRows(0, 5);
  // Read through the other cell this time: either one gives the rectangle of the whole block.
  EXPECT_EQ(rows[0]->GetItem(2)->GetMergedRect(), cells + CPoint(0, 5));
}

}  // namespace
