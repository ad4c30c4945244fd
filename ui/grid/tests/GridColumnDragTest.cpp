#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// Three columns a, b and c, dragged by their headers and group-by items.
class GridColumnDragTest : public gridtest::GridMouseFixture<CDovoGridCtrl> {
 protected:
  void SetUp() override {
    GridMouseFixture::SetUp();
    m_grid.InsertColumn(2, L"c", 100);
    m_grid.AdjustLayout();
  }

  CRect Header(int column) const {
    CRect header;
    m_grid.GetColumnsInfo().GetColumnRect(column, header);
    return header;
  }
  CPoint LeftHalf(int column) const { return CPoint(Header(column).left + 10, Header(column).CenterPoint().y); }
  CPoint RightHalf(int column) const { return CPoint(Header(column).right - 10, Header(column).CenterPoint().y); }
  CRect GroupByItem(int position) {
    CClientDC dc(&m_grid);
    CFont* old = m_grid.SelectGridFont(&dc);
    CRect item;
    m_grid.GetGroupByItemRect(position, item, &dc);
    dc.SelectObject(old);
    return item;
  }
  void Group(std::vector<int> columns) {
    m_grid.EnableGroupByBox(TRUE);
    for (int column : columns) m_grid.InsertGroupColumn(m_grid.GetColumnsInfo().GetGroupColumnCount(), column);
    m_grid.AdjustLayout();
  }

  // A press, a move past the system's drag distance that makes the drag
  // image, and a move to where the column goes.
  void DragTo(CPoint from, CPoint to) {
    Press(from);
    Send(WM_MOUSEMOVE, from + CPoint(12, 0));
    Send(WM_MOUSEMOVE, to);
  }
  void Drop(CPoint from, CPoint to) {
    DragTo(from, to);
    Release(to);
  }

  std::vector<int> Order() const {
    std::vector<int> order(3, -1);
    order.resize(m_grid.GetColumnsInfo().GetColumnOrderArray(order.data(), 3));
    return order;
  }
  std::vector<int> Groups() const {
    std::vector<int> groups;
    const CDovoGridColumnsInfo& columns = m_grid.GetColumnsInfo();
    for (int i = 0; i < columns.GetGroupColumnCount(); ++i) groups.push_back(columns.GetGroupColumn(i));
    return groups;
  }
  CPoint Screen(CPoint point) const {
    m_grid.ClientToScreen(&point);
    return point;
  }
  HCURSOR LastCursor() const { return m_seam.cursorsSet().empty() ? nullptr : m_seam.cursorsSet().back(); }
};

// A shown column takes the place of the header item it is dropped on, on
// either half; one dragged away and back onto itself stays, unsorted.
TEST_F(GridColumnDragTest, AHeaderDroppedOnAnotherTakesItsPlace) {
  struct Case {
    int column;
    bool rightHalf;
    int target;
    std::vector<int> order;
  };
  const Case cases[] = {
      {0, true, 1, {1, 0, 2}}, {0, false, 1, {1, 0, 2}}, {2, false, 0, {2, 0, 1}},
      {2, true, 1, {0, 2, 1}}, {1, true, 1, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << " onto " << c.target << (c.rightHalf ? " right" : " left"));
    m_grid.GetColumnsInfo().MoveColumn(0, 0);
    m_grid.GetColumnsInfo().MoveColumn(1, 1);
    m_grid.AdjustLayout();
    ASSERT_EQ(Order(), (std::vector<int>{0, 1, 2}));
    const CPoint target = c.rightHalf ? RightHalf(c.target) : LeftHalf(c.target);
    Press(Header(c.column).CenterPoint());
    Send(WM_MOUSEMOVE, CPoint(Header(c.column).CenterPoint().x, m_grid.GetListRect().CenterPoint().y));
    Send(WM_MOUSEMOVE, target);
    Release(target);
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(c.column), 0) << "a drag is no click";
    EXPECT_EQ(m_grid.GetColumnDragWnd(), nullptr);
    EXPECT_EQ(m_grid.GetColumnDropWnd(), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

// A press and a release that moved no farther than the system's drag
// distance is a click: with header flag 0x04 it sorts, and nothing moves.
TEST_F(GridColumnDragTest, AMoveWithinTheDragDistanceIsAClickThatSorts) {
  const CPoint press = Header(1).CenterPoint();
  const CPoint within = press + CPoint(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
  Press(press);
  EXPECT_FALSE(m_grid.OnColumnDrag(Screen(within)));
  Send(WM_MOUSEMOVE, within);
  EXPECT_EQ(m_grid.GetColumnDragWnd(), nullptr);
  Release(within);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(1), 1);
  EXPECT_EQ(m_owner.entriesNamed(L"ZURE_GRID_COLUMN_CLICK").size(), 1u);
}

// The image hangs under the pointer; the arrows stand at the edge where the
// column would go and hide where nothing would change; outside every target
// the cursor says the column goes.
TEST_F(GridColumnDragTest, TheImageFollowsThePointerAndTheArrowsMarkTheDrop) {
  const CPoint start = Header(0).CenterPoint();
  Press(start);
  Send(WM_MOUSEMOVE, start + CPoint(2, 0));
  EXPECT_EQ(m_grid.GetColumnDragWnd(), nullptr) << "within the drag distance";
  Send(WM_MOUSEMOVE, start + CPoint(12, 0));
  ASSERT_NE(m_grid.GetColumnDragWnd(), nullptr);

  // Moved right, a column lands after the item it is dropped on, whichever
  // half of it the pointer is on.
  Send(WM_MOUSEMOVE, LeftHalf(2));
  CWnd* image = m_grid.GetColumnDragWnd();
  ASSERT_TRUE(image->IsWindowVisible());
  CRect rect;
  image->GetWindowRect(rect);
  const CPoint pointer = Screen(LeftHalf(2));
  EXPECT_EQ(rect.Size(), Header(0).Size());
  EXPECT_EQ(rect.left, pointer.x - rect.Width() / 2);
  EXPECT_EQ(rect.bottom, pointer.y + 6);
  CWnd* arrows = m_grid.GetColumnDropWnd();
  ASSERT_NE(arrows, nullptr);
  EXPECT_TRUE(arrows->IsWindowVisible());
  arrows->GetWindowRect(rect);
  const CPoint edge = Screen(CPoint(Header(2).right, m_grid.GetHeaderRect().CenterPoint().y));
  EXPECT_EQ(rect.Width(), 9);
  EXPECT_EQ(rect.Height(), m_grid.GetHeaderRect().Height() + 18);
  EXPECT_EQ(rect.left, edge.x - 4);
  EXPECT_EQ(rect.top, edge.y - rect.Height() / 2);
  EXPECT_EQ(LastCursor(), ::LoadCursor(nullptr, IDC_ARROW));

  Send(WM_MOUSEMOVE, LeftHalf(0));
  EXPECT_FALSE(arrows->IsWindowVisible()) << "on its own place";
  Send(WM_MOUSEMOVE, m_grid.GetListRect().CenterPoint());
  EXPECT_FALSE(arrows->IsWindowVisible());
  ASSERT_NE(dovoGlobalData.m_cursorColumnDrag, nullptr);
  EXPECT_EQ(LastCursor(), dovoGlobalData.m_cursorColumnDrag);

  m_grid.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(m_grid.GetColumnDragWnd(), nullptr) << "Escape ends the drag";
  EXPECT_EQ(m_grid.GetColumnDropWnd(), nullptr);
  Release(m_grid.GetListRect().CenterPoint());
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(m_grid.GetColumnsInfo().GetColumnVisible(0));
}

// Out of the grid a header column is hidden when header flag 0x02 allows
// it; without the flag the cursor refuses and nothing changes.
TEST_F(GridColumnDragTest, AHeaderDraggedOutIsHiddenOnlyWhenTheFlagAllows) {
  const struct {
    DWORD flags;
    BOOL hidden;
  } cases[] = {{0x01 | 0x02 | 0x04, TRUE}, {0x01 | 0x04, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    m_grid.GetColumnsInfo().SetColumnVisible(1, TRUE);
    m_grid.EnableHeader(TRUE, c.flags);
    m_grid.AdjustLayout();
    DragTo(Header(1).CenterPoint(), m_grid.GetListRect().CenterPoint());
    const HCURSOR expected = (c.flags & 0x02) != 0 ? dovoGlobalData.m_cursorColumnDrag : dovoGlobalData.m_cursorNoDrop;
    EXPECT_EQ(LastCursor(), expected);
    Release(m_grid.GetListRect().CenterPoint());
    EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnVisible(1) != FALSE, !c.hidden);
  }
}

// Into the group-by box a column joins the list where the arrows stood; a
// grouped column dropped beside its own entry, or one from the header that
// is grouped already, changes nothing.
TEST_F(GridColumnDragTest, TheGroupByBoxTakesAColumnWhereItIsDropped) {
  Group({0});
  const CRect item = GroupByItem(0);
  Drop(Header(1).CenterPoint(), CPoint(item.left + 2, item.CenterPoint().y));
  EXPECT_EQ(Groups(), (std::vector<int>{1, 0}));

  Drop(Header(2).CenterPoint(), CPoint(GroupByItem(1).right + 20, GroupByItem(1).CenterPoint().y));
  EXPECT_EQ(Groups(), (std::vector<int>{1, 0, 2}));

  DragTo(Header(0).CenterPoint(), CPoint(GroupByItem(2).right + 20, GroupByItem(2).CenterPoint().y));
  EXPECT_FALSE(m_grid.GetColumnDropWnd() != nullptr && m_grid.GetColumnDropWnd()->IsWindowVisible());
  EXPECT_EQ(LastCursor(), dovoGlobalData.m_cursorNoDrop) << "grouped already";
  Release(CPoint(GroupByItem(2).right + 20, GroupByItem(2).CenterPoint().y));
  EXPECT_EQ(Groups(), (std::vector<int>{1, 0, 2}));

  const CPoint beside(GroupByItem(1).CenterPoint().x - 1, GroupByItem(1).CenterPoint().y);
  DragTo(GroupByItem(0).CenterPoint(), beside);
  EXPECT_FALSE(m_grid.GetColumnDropWnd() != nullptr && m_grid.GetColumnDropWnd()->IsWindowVisible());
  Release(beside);
  EXPECT_EQ(Groups(), (std::vector<int>{1, 0, 2})) << "beside its own entry";
  // The strip around the items is a place of the box, not outside the grid.
  Drop(Header(1).CenterPoint(), CPoint(3, 3));
  EXPECT_EQ(Groups(), (std::vector<int>{1, 0, 2}));
  EXPECT_TRUE(m_grid.GetColumnsInfo().GetColumnVisible(1));
  Drop(GroupByItem(0).CenterPoint(), CPoint(GroupByItem(2).right + 20, GroupByItem(2).CenterPoint().y));
  EXPECT_EQ(Groups(), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(m_grid.GetRow(0)->GetName(), CString(L"a: ")) << "the rows are grouped anew";
}

// A group-by item leaves the grouping when dropped on the header (taking
// the hit item's place) or out of the grid; a click on it sorts.
TEST_F(GridColumnDragTest, AGroupByItemDraggedBackOrOutUngroups) {
  Group({0, 2});
  Click(GroupByItem(1).CenterPoint());
  EXPECT_EQ(Groups(), (std::vector<int>{0, 2}));
  EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(2), 1) << "a click on the item sorts";

  Drop(GroupByItem(1).CenterPoint(), LeftHalf(0));
  EXPECT_EQ(Groups(), (std::vector<int>{0}));
  EXPECT_EQ(Order(), (std::vector<int>{2, 0, 1}));

  DragTo(GroupByItem(0).CenterPoint(), m_grid.GetListRect().CenterPoint());
  EXPECT_EQ(LastCursor(), dovoGlobalData.m_cursorColumnDrag);
  Release(m_grid.GetListRect().CenterPoint());
  EXPECT_TRUE(Groups().empty());
  EXPECT_TRUE(m_grid.GetColumnsInfo().GetColumnVisible(0)) << "leaving the grouping hides nothing";
  EXPECT_EQ(m_grid.GetRowCount(), 6);
}

// A grid whose columns keep their places: every release of a header press
// is a click on the pressed column, wherever it falls.
class FixedColumnsGrid : public CDovoGridCtrl {
 public:
  FixedColumnsGrid() { m_bColumnReorder = FALSE; }
};

class GridFixedColumnsDragTest : public gridtest::GridMouseFixture<FixedColumnsGrid> {};

TEST_F(GridFixedColumnsDragTest, AReleaseAnywhereSortsByThePressedColumn) {
  CRect a;
  CRect b;
  m_grid.GetColumnsInfo().GetColumnRect(0, a);
  m_grid.GetColumnsInfo().GetColumnRect(1, b);
  Press(a.CenterPoint());
  Send(WM_MOUSEMOVE, b.CenterPoint());
  EXPECT_EQ(m_grid.GetColumnDragWnd(), nullptr) << "no image for a column that cannot move";
  Release(b.CenterPoint());
  EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(0), 1);
  EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnSortState(1), 0);
  EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnPosition(0), 0);
}

// A column moved, hidden or grouped by a drop leaves the current cell as the
// whole selection: a range drawn over the old columns does not survive.
enum class ColumnDropKind { kMoved, kHidden, kGrouped };

class GridColumnDropSelectionTest : public GridColumnDragTest, public testing::WithParamInterface<ColumnDropKind> {
 protected:
  CPoint Target() {
    switch (GetParam()) {
      case ColumnDropKind::kMoved:
        return LeftHalf(0);
      case ColumnDropKind::kHidden:
        return m_grid.GetListRect().CenterPoint();
      case ColumnDropKind::kGrouped:
        break;
    }
    // Inside the empty box's item area, past its margins on the left and top.
    return CPoint(30, (7 + m_grid.GetGroupByBoxHeight()) / 2);
  }
};

TEST_P(GridColumnDropSelectionTest, ADropSelectsTheCurrentCellAnew) {
  m_grid.EnableGroupByBox(TRUE);
  m_grid.AdjustLayout();
  const CDovoGridItemID current(1, 0);
  m_grid.SetCurSel(current, SelectionClear | SelectionClick);
  m_grid.SetCurSel(CDovoGridItemID(3, 2), SelectionExtend);
  ASSERT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(3, 1)));
  Drop(Header(1).CenterPoint(), Target());
  ASSERT_TRUE(Order() != (std::vector<int>{0, 1, 2}) || !Groups().empty()) << "the drop changed the columns";
  EXPECT_EQ(m_grid.GetSelectionRangeCount(), 1);
  EXPECT_TRUE(m_grid.GetCurSelItemID() == current);
  EXPECT_TRUE(m_grid.IsItemInSelection(current));
  EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(3, 2)));
}

INSTANTIATE_TEST_SUITE_P(Drops, GridColumnDropSelectionTest,
                         testing::Values(ColumnDropKind::kMoved, ColumnDropKind::kHidden, ColumnDropKind::kGrouped));

}  // namespace
