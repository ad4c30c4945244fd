/*
 * Checks what a point in the group-by box or on the selection frame is taken for. GroupedGrid sets
 * the box height, the group columns and the frame directly, and the fixture groups a real grid by
 * two columns. Tests get item rectangles from Item and derive points and markers from them, so
 * these follow the measured text widths.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// A grid grouped by two columns under a group-by box 50 pixels high, and a
// selection frame where the layout would put one.
class GroupedGrid : public CDovoGridCtrl {
 public:
  void ShowGroupByBox(int height) { m_nGroupByBoxHeight = height; }
  void GroupBy(int column) { m_Columns.InsertGroupColumn(m_Columns.GetGroupColumnCount(), column); }
  void SetSelectionFrame(const CRect& rect) { m_rectSelBorder = rect; }
};

class GridHeaderAreaHitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), CWnd::FromHandle(m_host.handle()), 7));
    m_grid.InsertColumn(0, L"From", 100);
    m_grid.InsertColumn(1, L"Subject", 100);
    m_grid.InsertColumn(2, L"Date", 100);
    m_grid.ShowGroupByBox(50);
    // Position 0 becomes column 2 and position 1 becomes column 0, so a test can tell a position
    // from a column number.
    m_grid.GroupBy(2);
    m_grid.GroupBy(0);
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // The group-by item at a position as the grid lays it out.
  CRect Item(int position) {
    CClientDC dc(&m_grid);
    // The item's width depends on the font selected in the dc. The old font is put back before the
    // dc is released.
    const HGDIOBJ old = dc.SelectObject(::GetStockObject(DEFAULT_GUI_FONT));
    CRect rect;
    m_grid.GetGroupByItemRect(position, rect, &dc);
    ::SelectObject(dc.GetSafeHdc(), old);
    return rect;
  }

  wintest::TestWindow m_host{SIZE{520, 320}};
  GroupedGrid m_grid;
};

TEST_F(GridHeaderAreaHitTest, GroupByItemsStepDownFromTheBoxCorner) {
  const CRect first = Item(0);
  const CRect second = Item(1);
  EXPECT_EQ(first.TopLeft(), CPoint(9, 7));
  EXPECT_EQ(first.Height(), m_grid.GetMinColumnWidth() + 3);
  // Each item starts 4 pixels right of the previous one and 10 pixels lower: the tops are 7, 17
  // and 27.
  EXPECT_EQ(second.TopLeft(), CPoint(first.right + 4, 17));
  EXPECT_EQ(second.bottom, 17 + m_grid.GetMinColumnWidth() + 3);
  EXPECT_TRUE(Item(2).IsRectEmpty());

  // Each item is its name's width and a margin wide.
  m_grid.GroupBy(1);
  EXPECT_GT(first.Width(), 52);
  EXPECT_LT(first.Width(), Item(2).Width());
  EXPECT_EQ(Item(2).TopLeft(), CPoint(second.right + 4, 27));
}

TEST_F(GridHeaderAreaHitTest, FindsTheGroupByColumnUnderThePoint) {
  const CRect second = Item(1);
  CRect rect;
  // The answer is the column, not the position: the second item stands for column 0 and the first
  // for column 2.
  EXPECT_EQ(m_grid.HitTestGroupByBox(second.CenterPoint(), &rect), 0);
  EXPECT_EQ(rect, second);
  EXPECT_EQ(m_grid.HitTestGroupByBox(Item(0).TopLeft(), nullptr), 2);
  EXPECT_EQ(m_grid.HitTestGroupByBox(CPoint(second.right + 2, second.top + 1), nullptr), -1);
  EXPECT_EQ(m_grid.HitTestGroupByBox(CPoint(2, 2), nullptr), -1);
}

TEST_F(GridHeaderAreaHitTest, TheDropPositionFollowsTheItemMiddles) {
  const CRect first = Item(0);
  const CRect second = Item(1);
  // The test's x values must fall where the spread of the items puts them.
  ASSERT_LT(30, first.CenterPoint().x);
  ASSERT_LT(first.CenterPoint().x, 100);
  ASSERT_LE(100, second.CenterPoint().x);
  ASSERT_LT(second.CenterPoint().x, 200);

  // The item middles split the box: 30 lies before the first middle and gives position 0, 100 lies
  // between the two and gives 1, 200 lies past the second and gives 2. The marker sits on the item
  // edge where the drop would go in.
  const struct {
    int x;
    int position;
    CPoint marker;
  } cases[] = {
      {100, 1, CPoint(first.right, first.CenterPoint().y)},
      {30, 0, CPoint(first.left, first.CenterPoint().y)},
      {200, 2, CPoint(second.right, second.CenterPoint().y)},
  };
  for (const auto& test : cases) {
    CPoint marker;
    EXPECT_EQ(m_grid.GetGroupByInsertPos(CPoint(test.x, 20), &marker), test.position) << test.x;
    EXPECT_EQ(marker, test.marker) << test.x;
  }
  // Outside the box: above its top margin, left of its left margin, below it.
  for (const CPoint outside : {CPoint(100, 6), CPoint(8, 20), CPoint(100, 50)}) {
    EXPECT_EQ(m_grid.GetGroupByInsertPos(outside, nullptr), -1) << outside.x << ", " << outside.y;
  }
}

TEST_F(GridHeaderAreaHitTest, AnEmptyGroupByBoxTakesTheFirstColumnAtItsMiddle) {
  GroupedGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 300), CWnd::FromHandle(m_host.handle()), 8));
  grid.ShowGroupByBox(50);
  CPoint marker;
  EXPECT_EQ(grid.GetGroupByInsertPos(CPoint(200, 20), &marker), 0);
  // Without items the marker stands at the left margin, halfway down the box: (7 + 50 - 7) / 2 =
  // 25.
  EXPECT_EQ(marker, CPoint(9, (7 + 50 - 7) / 2));
  grid.ShowGroupByBox(0);
  EXPECT_EQ(grid.GetGroupByInsertPos(CPoint(200, 20), nullptr), -1);
  grid.DestroyWindow();
}

TEST_F(GridHeaderAreaHitTest, TheSelectionFrameIsTwoPixelsThick) {
  // No frame has been set yet, and the corner point must not count as being on one.
  EXPECT_FALSE(m_grid.IsOnSelectionFrame(CPoint(0, 0)));
  m_grid.SetSelectionFrame(CRect(100, 100, 200, 150));
  // On the left, 101 is still on the frame and 103 is inside it; on the right, 198 is on it and
  // 196 is not. A CRect excludes its right and bottom edges, so x = 200 and y = 150 are outside.
  const struct {
    CPoint point;
    BOOL onFrame;
  } cases[] = {
      {CPoint(100, 120), TRUE},  {CPoint(101, 120), TRUE},  {CPoint(103, 120), FALSE}, {CPoint(198, 120), TRUE},
      {CPoint(196, 120), FALSE}, {CPoint(150, 101), TRUE},  {CPoint(150, 148), TRUE},  {CPoint(150, 103), FALSE},
      {CPoint(99, 120), FALSE},  {CPoint(200, 120), FALSE}, {CPoint(150, 150), FALSE},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(m_grid.IsOnSelectionFrame(test.point), test.onFrame) << test.point.x << ", " << test.point.y;
  }
}

}  // namespace
