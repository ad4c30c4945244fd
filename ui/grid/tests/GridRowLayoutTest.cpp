/*
 * Checks where a row and its cells lie after layout, collapsing, sorting, freezing and scrolling,
 * and what a hit test, a tooltip or a cell button makes of those places. Each test adds rows to a
 * real child window, runs AdjustLayout and then compares rectangles. Expected values are built
 * from the grid's own measures, such as its row height and list rectangle, so they do not depend
 * on the system font. One test draws the expand box into a memory canvas and measures the ink
 * instead.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Opens the scroll offset to the test, as the scroll bars would set it.
class LayoutGrid : public CDovoGridCtrl {
 public:
  // Only stores the offset; the cells move at the next ReposRows.
  void ScrollTo(int x) { m_nHorzScrollOffset = x; }
  int BaseRowHeight() const { return m_nBaseRowHeight; }
};

class GridRowLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < 4; ++i) m_grid.InsertColumn(i, L"c", 60);
  }
  void TearDown() override {
    // The window goes while the host is still alive, and the temporary objects from
    // CWnd::FromHandle are cleared after it.
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // A parent, its child and its grandchild, each with four cells.
  std::vector<CDovoGridRow*> AddTree() {
    std::vector<CDovoGridRow*> rows;
    for (int level = 0; level < 3; ++level) {
      CDovoGridRow* row = m_grid.CreateRow(4);
      // The grandchild may not have sub-rows, so it is the one row of the tree without an expand
      // box.
      row->AllowSubItems(level < 2);
      if (level == 0) {
        m_grid.AddRow(row, FALSE);
      } else {
        // The last row pushed is the parent of this one, which makes a chain and not three
        // siblings.
        rows.back()->AddSubItem(row, FALSE);
      }
      rows.push_back(row);
    }
    m_grid.AdjustLayout();
    return rows;
  }

  // Declared before the grid so that it is destroyed after it, as the parent window must outlive
  // its child.
  wintest::TestWindow m_host{SIZE{420, 320}};
  LayoutGrid m_grid;
};

TEST_F(GridRowLayoutTest, ATreeIndentsItsFirstCellByOneLevelPerParentAndASortedListDoesNot) {
  const std::vector<CDovoGridRow*> rows = AddTree();
  const int base = m_grid.BaseRowHeight();
  const int left = m_grid.GetListRect().left;
  const int extra = m_grid.GetRowExtraOffset();
  ASSERT_GT(base, 0);
  ASSERT_EQ(extra, base);
  for (int level = 0; level < 3; ++level) {
    // For the grandchild, level 2, this is two base heights to the right of the root's first cell.
    EXPECT_EQ(rows[level]->GetItem(0)->GetRect().left, left + extra + level * base) << level;
    // The other cells keep their column's place.
    EXPECT_EQ(rows[level]->GetItem(1)->GetRect().left, left + 60 + extra) << level;
  }

  rows[0]->Expand(FALSE);
  // A row under a collapsed ancestor gets an empty rectangle, even if its direct parent is not the
  // collapsed one.
  EXPECT_TRUE(rows[2]->GetRect().IsRectEmpty());

  // Each row of a sorted list places itself flat, collapsed parent or not.
  m_grid.GetColumnsInfo().SetSortColumn(1);
  int y = m_grid.GetListRect().top;
  // Calls each row itself, so that the rows under the collapsed parent are placed too.
  for (CDovoGridRow* row : rows) row->Reposition(y);
  for (int level = 0; level < 3; ++level) {
    EXPECT_EQ(rows[level]->GetItem(0)->GetRect().left, left + extra) << level;
    EXPECT_FALSE(rows[level]->GetRect().IsRectEmpty()) << level;
  }
}

// With the row header shown the expand boxes have no column of their own:
// a row that shows one starts its first cell past the box, so that the box
// never covers the text; a row without one keeps its indent.
TEST_F(GridRowLayoutTest, WithTheRowHeaderShownTheExpandBoxStaysClearOfTheFirstCell) {
  // Must come before AddTree, which runs the layout pass.
  m_grid.EnableRowHeader(TRUE);
  const std::vector<CDovoGridRow*> rows = AddTree();
  ASSERT_EQ(m_grid.GetRowExtraOffset(), 0);
  const int base = m_grid.BaseRowHeight();
  const int box = m_grid.GetButtonWidth();
  const int left = m_grid.GetListRect().left;
  ASSERT_GT(box, 0);
  EXPECT_EQ(rows[0]->GetItem(0)->GetRect().left, left + box);
  EXPECT_EQ(rows[1]->GetItem(0)->GetRect().left, left + base + box);
  // Two levels of indent but no box width, because this row has no box to keep clear of.
  EXPECT_EQ(rows[2]->GetItem(0)->GetRect().left, left + 2 * base);
  EXPECT_EQ(rows[0]->GetItem(1)->GetRect().left, left + 60) << "the next column keeps its place";

  int column = -1;
  CDovoGridItem* item = nullptr;
  int area = -1;
  const int middle = rows[1]->GetRect().CenterPoint().y;
  // Half a box width past the child's indent is inside its box; two pixels past the box is already
  // text.
  ASSERT_EQ(rows[1]->HitTest(CPoint(left + base + box / 2, middle), column, item, &area), rows[1]);
  EXPECT_EQ(area, 0) << "the box";
  ASSERT_EQ(rows[1]->HitTest(CPoint(left + base + box + 2, middle), column, item, &area), rows[1]);
  EXPECT_EQ(area, 2) << "the text";
  EXPECT_EQ(column, 0);
}

TEST_F(GridRowLayoutTest, ARowIsAsHighAsItsLinesAndAGroupRowTakesTheLargeHeight) {
  CDovoGridRow* multi = m_grid.CreateMultiLineRow(3);
  m_grid.AddRow(multi, FALSE);
  CDovoGridRow* group = m_grid.CreateRow(4);
  group->AllowSubItems();
  // The group asks for three lines as well but is still laid out one row height high, as checked
  // below.
  group->SetLines(3);
  m_grid.AddRow(group, FALSE);
  m_grid.AdjustLayout();

  const int height = m_grid.GetRowHeight();
  ASSERT_GT(height, 0);
  EXPECT_EQ(multi->GetRect().Height(), 3 * height);
  EXPECT_EQ(multi->GetItem(2)->GetRect().Height(), 3 * height);
  EXPECT_EQ(group->GetRect().Height(), height);
  EXPECT_EQ(group->GetRect().top, multi->GetRect().bottom);
}

TEST_F(GridRowLayoutTest, FrozenColumnsKeepTheirPlaceWhenTheListScrollsSideways) {
  m_grid.AddRow(m_grid.CreateRow(4), FALSE);
  m_grid.AdjustLayout();
  CDovoGridRow* row = m_grid.GetRow(0);
  std::vector<CRect> unscrolled;
  for (int i = 0; i < 4; ++i) unscrolled.push_back(row->GetItem(i)->GetRect());

  m_grid.GetColumnsInfo().SetFrozenColumnCount(2);
  m_grid.ScrollTo(50);
  // Applies the frozen count and the scroll offset, both of which were only stored so far.
  m_grid.ReposRows();
  for (int i = 0; i < 4; ++i) {
    CRect expected = unscrolled[i];
    // Columns 0 and 1 are frozen and stay; columns 2 and 3 move 50 pixels to the left.
    if (i >= 2) expected.OffsetRect(-50, 0);
    EXPECT_EQ(row->GetItem(i)->GetRect(), expected) << i;
  }

  // Empties the update region, so that what it holds later comes from Shift alone.
  m_grid.ValidateRect(nullptr);
  const CRect frozen = row->GetItem(1)->GetRect();
  const CRect scrolled = row->GetItem(3)->GetRect();
  row->Shift(-10, 0);
  EXPECT_EQ(row->GetItem(1)->GetRect(), frozen);
  EXPECT_EQ(row->GetItem(3)->GetRect(), CRect(scrolled.left - 10, scrolled.top, scrolled.right - 10, scrolled.bottom));
  CRgn update;
  // GetUpdateRgn fills a region that already exists, so an empty one is made first.
  update.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetUpdateRgn(m_grid.GetSafeHwnd(), update, FALSE), ERROR);
  EXPECT_TRUE(update.PtInRegion(frozen.left + 1, frozen.top + 1));
  // The frozen cells and the strip just to their right are to be repainted, while the point in the
  // last column is not.
  EXPECT_TRUE(update.PtInRegion(frozen.right + 1, frozen.bottom - 1));
  EXPECT_FALSE(update.PtInRegion(scrolled.right - 20, scrolled.top + 1));

  // A vertical shift moves every cell.
  row->Shift(0, 5);
  EXPECT_EQ(row->GetItem(1)->GetRect().top, frozen.top + 5);
}

// The horizontal extent of what was drawn over white, or -1.
int InkWidth(const wintest::MemoryCanvas& canvas) {
  int first = -1;
  int last = -1;
  for (int x = 0; x < canvas.size().cx; ++x) {
    for (int y = 0; y < canvas.size().cy; ++y) {
      if (canvas.pixel(x, y) == RGB(255, 255, 255)) continue;
      if (first < 0) first = x;
      last = x;
      // One inked pixel is enough for a column, so the rest of it is skipped.
      break;
    }
  }
  // Both ends count: ink in columns 5 to 13 gives 9.
  return first < 0 ? -1 : last - first + 1;
}

TEST_F(GridRowLayoutTest, TheExpandBoxGrowsWithTheScreenScaleButNotPastItsRectangle) {
  CDovoGridRow* group = m_grid.CreateRow(4);
  group->AllowSubItems();
  m_grid.AddRow(group, FALSE);
  m_grid.AdjustLayout();

  // These settings are shared by the whole process, so they are put back at the end. The loop uses
  // EXPECT, which does not leave the function on a failure and so lets the restore run.
  const double savedScale = dovoGlobalData.m_dpiScale;
  const BOOL savedScaling = dovoGlobalData.m_scaleImagesByDpi;
  const struct {
    double scale;
    int rectWidth;
    // At scale 1.5 the box is 15 wide in a rectangle of 30, but only 11 in a rectangle of 10.
    int boxWidth;
  } cases[] = {{1.0, 30, 9}, {1.5, 30, 15}, {1.5, 10, 11}};
  for (const auto& c : cases) {
    dovoGlobalData.m_dpiScale = c.scale;
    dovoGlobalData.m_scaleImagesByDpi = TRUE;
    wintest::MemoryCanvas canvas(SIZE{40, 40});
    CDC* dc = CDC::FromHandle(canvas.dc());
    // White is what InkWidth takes as not drawn on.
    dc->FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    group->OnDrawExpandBox(dc, CRect(5, 5, 5 + c.rectWidth, 35));
    EXPECT_EQ(InkWidth(canvas), c.boxWidth) << c.scale << " " << c.rectWidth;
  }
  dovoGlobalData.m_dpiScale = savedScale;
  dovoGlobalData.m_scaleImagesByDpi = savedScaling;
}

TEST_F(GridRowLayoutTest, AGroupRowHitsItsExpandBoxAndAPlainRowItsCells) {
  CDovoGridRow* group = m_grid.CreateRow(4);
  group->AllowSubItems();
  m_grid.AddRow(group, FALSE);
  CDovoGridRow* plain = m_grid.CreateRow(4);
  m_grid.AddRow(plain, FALSE);
  m_grid.AdjustLayout();

  const CRect groupRect = group->GetRect();
  const CRect cell = plain->GetItem(2)->GetRect();
  const struct {
    CDovoGridRow* row;
    CPoint point;
    // 0 is the expand box, 1 the left part of the row before its cells, and 2 a cell. Only the
    // last gives a column and an item.
    int area;
    int column;
  } cases[] = {
      {group, CPoint(groupRect.left + 2, groupRect.CenterPoint().y), 0, -1},
      {plain, CPoint(plain->GetRect().left + 2, plain->GetRect().CenterPoint().y), 1, -1},
      {plain, cell.CenterPoint(), 2, 2},
  };
  for (const auto& c : cases) {
    // Starts at a value no case expects, so that a column of -1 must have been written by HitTest.
    int column = -5;
    CDovoGridItem* item = nullptr;
    int area = -5;
    EXPECT_EQ(c.row->HitTest(c.point, column, item, &area), c.row);
    EXPECT_EQ(area, c.area);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(item, c.column >= 0 ? c.row->GetItem(c.column) : nullptr);
  }
}

TEST_F(GridRowLayoutTest, TheCaptionTooltipOfAGroupWithSubRowsStartsAfterItsIndentAndBox) {
  const std::vector<CDovoGridRow*> rows = AddTree();
  const int base = m_grid.BaseRowHeight();
  const CRect parent = rows[0]->GetRect();
  const CRect child = rows[1]->GetRect();
  // The caption starts past the larger of the row height and the extra offset; the child adds one
  // base height of indent to that.
  const int box = std::max(m_grid.GetRowHeight(), m_grid.GetRowExtraOffset());
  EXPECT_EQ(rows[0]->GetNameTooltipRect(), CRect(parent.left + box, parent.top, parent.right, parent.bottom));
  EXPECT_EQ(rows[1]->GetNameTooltipRect(), CRect(child.left + base + box, child.top, child.right, child.bottom));
  // A row without sub-rows starts at its own left edge.
  EXPECT_EQ(rows[2]->GetNameTooltipRect(), rows[2]->GetRect());

  rows[0]->Expand(FALSE);
  EXPECT_TRUE(rows[2]->GetNameTooltipRect().IsRectEmpty());
}

TEST_F(GridRowLayoutTest, ACellShowsAButtonOnlyInAnEditableGrid) {
  m_grid.AddRow(m_grid.CreateRow(4), FALSE);
  m_grid.AdjustLayout();
  CDovoGridItem* item = m_grid.GetRow(0)->GetItem(1);
  const CRect cell = item->GetRect();
  item->AdjustButtonRect();
  // The button sits at the cell's right end and is the row height less 3 wide, so a row height of
  // 20 would give 17.
  EXPECT_EQ(item->GetButtonRect(),
            CRect(cell.right - m_grid.GetRowHeight() + 3, cell.top + 1, cell.right, cell.bottom));
  m_grid.SetReadOnly();
  // Worked out again after the grid turns read-only; the rectangle is then empty.
  item->AdjustButtonRect();
  EXPECT_TRUE(item->GetButtonRect().IsRectEmpty());
}

}  // namespace
