/*
 * Checks which row, cell and area the grid reports for a point in the list, and which row for a
 * point in the row header. The points are derived from the rectangles the layout gave the rows and
 * items, so the fixture lays the grid out before a test reads them. HitGrid reaches into the
 * grid's protected state to build two situations directly: a placed row header, and a display list
 * led by a row generated for grouping.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Opens the row header's rectangle and the display list to the test, as
// the layout would set them.
class HitGrid : public CDovoGridCtrl {
 public:
  void PlaceRowHeader(const CRect& rect) { m_rectRowHeader = rect; }
  // Puts the generated row ahead of the given row in the display list and lays both out from just
  // above the list area. The generated row is attached to the grid and entered in the group rows
  // first, and the row counter restarts at 0, so the test expects it as row 0.
  void ShowGroupedBy(CDovoGridRow* generated, CDovoGridRow* row) {
    m_Columns.InsertGroupColumn(0, 0);
    generated->SetFlags(0x100);
    generated->AttachToGrid(this);
    m_lstGroupRows.AddTail(generated);
    m_lstDisplayRows.AddTail(generated);
    m_lstDisplayRows.AddTail(row);
    m_nRowIdCounter = 0;
    int y = m_rectList.top - 1;
    generated->Reposition(y);
    row->Reposition(y);
  }
};

// Three rows of two 80-pixel columns, the middle one a group row.
class GridHitTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_host.handle()), 7));
    m_grid.InsertColumn(0, L"a", 80);
    m_grid.InsertColumn(1, L"b", 80);
    m_grid.AddRow(m_grid.CreateRow(2), FALSE);
    m_grid.AddRow(m_grid.CreateGroupRow(L"group"), FALSE);
    m_grid.AddRow(m_grid.CreateRow(2), FALSE);
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{320, 220}};
  HitGrid m_grid;
};

TEST_F(GridHitTestTest, FindsTheRowTheCellAndTheArea) {
  CDovoGridRow* first = m_grid.GetRow(0);
  CDovoGridRow* group = m_grid.GetRow(1);
  CDovoGridRow* last = m_grid.GetRow(2);
  const CRect cell = last->GetItem(1)->GetRect();
  const CRect& list = m_grid.GetListRect();
  // A point in a cell gives area 2, one at the row's left edge in front of the cells gives area 1
  // with column -1, and one on the group row gives area 0 with column -1. A cell still counts at
  // its right coordinate, which CRect::PtInRect would leave out, but the row does not. Right of
  // the rows or below them nothing is hit.
  const struct {
    CPoint point;
    CDovoGridRow* row;
    CDovoGridItemID id;
    int area;
  } cases[] = {
      {cell.CenterPoint(), last, {2, 1}, 2},
      {CPoint(cell.right, cell.top), last, {2, 1}, 2},
      {first->GetItem(0)->GetRect().TopLeft() + CPoint(0, 1), first, {0, 0}, 2},
      {CPoint(first->GetRect().left, first->GetRect().top + 1), first, {0, -1}, 1},
      {CPoint(group->GetRect().left + 1, group->GetRect().CenterPoint().y), group, {1, -1}, 0},
      {CPoint(last->GetRect().right, cell.top), nullptr, {-1, -1}, -1},
      {CPoint(cell.left, list.bottom - 1), nullptr, {-1, -1}, -1},
  };
  for (const auto& test : cases) {
    // The id and the item start with values that no result has, so the checks fail if HitTest
    // leaves them unset, also on a miss.
    CDovoGridItemID id(7, 7);
    CDovoGridItem* item = reinterpret_cast<CDovoGridItem*>(1);
    int area = -1;
    EXPECT_EQ(m_grid.HitTest(test.point, id, item, &area), test.row) << test.point.x << ", " << test.point.y;
    EXPECT_EQ(id, test.id) << test.point.x << ", " << test.point.y;
    EXPECT_EQ(area, test.area) << test.point.x << ", " << test.point.y;
    EXPECT_EQ(item, test.row != nullptr ? test.row->GetItem(test.id.m_nColumn) : nullptr);
  }
}

TEST_F(GridHitTestTest, APointOutsideTheListIsTestedOnlyWhenAsked) {
  CDovoGridRow* first = m_grid.GetRow(0);
  // Rows laid out above the list area, as when the list is scrolled.
  const CPoint above(first->GetItem(0)->GetRect().left + 2, m_grid.GetListRect().top - 1);
  // The first row overlaps the line just above the list, so the miss below comes from the list's
  // bounds and not from a lack of rows there.
  ASSERT_TRUE(first->GetRect().PtInRect(above));
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  EXPECT_EQ(m_grid.HitTest(above, id, item), nullptr);
  EXPECT_TRUE(id.IsNull());
  // The last argument lifts the limit to the list area, and the same point then finds its row and
  // cell.
  EXPECT_EQ(m_grid.HitTest(above, id, item, nullptr, TRUE), first);
  EXPECT_EQ(id, CDovoGridItemID(0, 0));
}

TEST_F(GridHitTestTest, AGroupRowMadeForGroupingIsHitAsAWholeRow) {
  CDovoGridRow* generated = m_grid.CreateGroupRow(L"made");
  generated->AllowSubItems(TRUE);
  m_grid.ShowGroupedBy(generated, m_grid.GetRow(0));
  ASSERT_EQ(generated->GetItemCount(), 1);
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  int area = -1;
  const CPoint onCaption = generated->GetItem(0)->GetRect().CenterPoint();
  EXPECT_EQ(m_grid.HitTest(onCaption, id, item, &area), generated);
  // The caption item is returned, but the column stays -1 because the hit stands for the row as a
  // whole.
  EXPECT_EQ(id, CDovoGridItemID(0, -1));
  EXPECT_EQ(item, generated->GetItem(0));
  EXPECT_EQ(area, 2);
}

TEST_F(GridHitTestTest, TheRowHeaderCellOfARowIsHitOnlyWhileTheRowHeaderIsShown) {
  const CRect& list = m_grid.GetListRect();
  const CRect header(0, list.top, 30, list.bottom);
  m_grid.PlaceRowHeader(header);
  CDovoGridRow* last = m_grid.GetRow(2);
  const CPoint inHeader(10, last->GetRect().CenterPoint().y);
  // The rectangle is in place, but the row header is still switched off, and that alone must
  // prevent a hit.
  EXPECT_EQ(m_grid.HitTestRowHeader(inHeader), nullptr);

  m_grid.EnableRowHeader(TRUE);
  // Placed again, so the checks do not depend on what switching the row header on does to the
  // rectangle.
  m_grid.PlaceRowHeader(header);
  CRect rect;
  EXPECT_EQ(m_grid.HitTestRowHeader(inHeader, &rect), last);
  // The cell takes its left and right from the row header, 0 to 30, and its top and bottom from
  // the row.
  EXPECT_EQ(rect, CRect(0, last->GetRect().top, 30, last->GetRect().bottom));
  EXPECT_EQ(m_grid.HitTestRowHeader(CPoint(40, inHeader.y)), nullptr);
  EXPECT_EQ(m_grid.HitTestRowHeader(CPoint(10, list.bottom - 1)), nullptr);
}

}  // namespace
