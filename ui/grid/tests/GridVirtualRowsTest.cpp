#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/SelectionWindowSupport.h"

namespace {

// A grid in virtual mode whose owner data makes any row on request.
class VirtualGrid : public CDovoGridCtrl {
 public:
  void MakeVirtual(int rows) {
    m_bVirtualMode = TRUE;
    m_nVirtualRows = rows;
  }
  // The vertical position alone, as the scroll bar would leave it.
  void ScrollTo(int y) { m_nVertScrollOffset = y; }
  int VertTotal() const { return m_nVertScrollTotal; }
  CDovoGridRow* CreateVirtualRow(int /*row*/) override {
    ++made;
    return supplies ? CreateRow(GetColumnCount()) : nullptr;
  }
  int made = 0;
  bool supplies = true;
};

class GridVirtualRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Hidden, so that only the operations under test make rows, never the
    // painting.
    ASSERT_TRUE(m_grid.Create(WS_CHILD, CRect(0, 0, 300, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < 3; ++i) m_grid.InsertColumn(i, L"c", 60);
    m_grid.MakeVirtual(400);
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  wintest::TestWindow m_host{SIZE{320, 220}};
  VirtualGrid m_grid;
};

// Rows stand one row height apart from one pixel above the list; the first
// cell starts after the offset in front of the rows and every cell's hit
// area reaches one pixel past its right edge.
TEST_F(GridVirtualRowsTest, TheHitTestFindsRowAndColumnFromTheSizesAlone) {
  const CRect list = m_grid.GetListRect();
  const int h = m_grid.GetRowHeight();
  const int e = m_grid.GetRowExtraOffset();
  ASSERT_GT(h, 0);
  ASSERT_GT(e, 2);
  const struct {
    int scroll;
    CPoint point;
    CDovoGridItemID id;
    int area;
  } cases[] = {
      {0, {list.left + e + 5, list.top + 3}, {0, 0}, 2},
      {0, {list.left + 2, list.top + 3}, {0, -1}, 1},
      {0, {list.left + e + 60 - 1, list.top - 1}, {0, 0}, 2},
      {0, {list.left + e + 60, list.top - 1}, {0, 1}, 2},
      {0, {list.left + e + 125, list.top + 2 * h + 3}, {2, 2}, 2},
      {0, {list.left + e + 5, list.top - 2}, {-1, -1}, -1},
      {0, {list.left - 1, list.top + 3}, {-1, -1}, -1},
      {2 * h, {list.left + e + 5, list.top + 3}, {2, 0}, 2},
      {2 * h, {list.left + e + 65, list.top + h + 3}, {3, 1}, 2},
  };
  for (const auto& c : cases) {
    m_grid.ScrollTo(c.scroll);
    int area = -1;
    EXPECT_EQ(m_grid.HitTestVirtual(c.point, &area), c.id) << c.point.x << ", " << c.point.y << " at " << c.scroll;
    EXPECT_EQ(area, c.area) << c.point.x << ", " << c.point.y << " at " << c.scroll;
  }
  // Nothing past the last virtual row.
  m_grid.ScrollTo(0);
  m_grid.MakeVirtual(3);
  EXPECT_EQ(m_grid.HitTestVirtual(CPoint(list.left + e + 5, list.top + 2 * h + 3)), CDovoGridItemID(2, 0));
  EXPECT_EQ(m_grid.HitTestVirtual(CPoint(list.left + e + 5, list.top + 3 * h + 3)), CDovoGridItemID());
}

TEST_F(GridVirtualRowsTest, TheHitTestMakesTheRowUnderThePointOnce) {
  const CPoint point = CPoint(m_grid.GetListRect().left + m_grid.GetRowExtraOffset() + 125,
                              m_grid.GetListRect().top + m_grid.GetRowHeight() + 3);
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  CDovoGridRow* row = m_grid.HitTest(point, id, item);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(id, CDovoGridItemID(1, 2));
  EXPECT_EQ(row->GetRowId(), 1);
  EXPECT_EQ(item, row->GetItem(2));
  EXPECT_EQ(item->GetRect().PtInRect(point), TRUE);
  EXPECT_EQ(m_grid.HitTest(point, id, item), row);
  EXPECT_EQ(m_grid.made, 1);

  // Owner data that has no row leaves nothing under the point.
  m_grid.supplies = false;
  const CPoint lower = point + CPoint(0, 3 * m_grid.GetRowHeight());
  EXPECT_EQ(m_grid.HitTest(lower, id, item), nullptr);
  EXPECT_EQ(id, CDovoGridItemID());
  EXPECT_EQ(item, nullptr);
}

TEST_F(GridVirtualRowsTest, ARowMadeLaterTakesItsPartOfTheSelection) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(5, 1), SelectionClear | SelectionItem));
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(7, 1), SelectionExtendLast | SelectionItem));
  const struct {
    int row;
    int column;
    BOOL selected;
  } cases[] = {{5, 1, TRUE}, {6, 1, TRUE}, {7, 1, TRUE}, {6, 0, FALSE}, {6, 2, FALSE}, {8, 1, FALSE}, {4, 1, FALSE}};
  for (const auto& c : cases) {
    CDovoGridRow* row = m_grid.GetCachedRow(c.row);
    ASSERT_NE(row, nullptr) << c.row;
    EXPECT_EQ(row->GetItem(c.column)->IsSelected(), c.selected) << c.row << ", " << c.column;
  }
  EXPECT_EQ(m_grid.GetCachedRow(-1), nullptr);
  EXPECT_EQ(m_grid.GetCachedRow(400), nullptr);
}

TEST_F(GridVirtualRowsTest, ArrowKeysMoveOverRowsMadeOnRequest) {
  ASSERT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem));
  m_grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 0));
  m_grid.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(1, 1));
  m_grid.SendMessage(WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(m_grid.GetCurSelItemID(), CDovoGridItemID(0, 1));
}

// The rows need not exist to give the list its height, and the bar pages by
// whole rows.
TEST_F(GridVirtualRowsTest, TheScrollRangeCoversEveryVirtualRow) {
  const int h = m_grid.GetRowHeight();
  EXPECT_EQ(m_grid.VertTotal(), 400 * h);
  EXPECT_EQ(m_grid.made, 0);
  m_grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
  EXPECT_GT(m_grid.GetVertScrollOffset(), 0);
  EXPECT_EQ(m_grid.GetVertScrollOffset() % h, 0);
  m_grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_GE(m_grid.GetVertScrollOffset() + m_grid.GetListRect().Height(), 399 * h);
}

}  // namespace
