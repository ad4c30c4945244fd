/*
 * Sends mouse presses, moves and releases to a grid's header and checks what they cause: a sort, a
 * resize, a grouping or nothing. The outcome depends on where the press lands and where the
 * release follows, so the tests take their points from the current column rectangles. Sort states
 * are read back as 1, -1 or 0, where 0 is a column that is not sorted.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/tests/GridMouseFixture.h"

namespace {

class GridHeaderSortClickTest : public gridtest::GridMouseFixture<CDovoGridCtrl> {
 protected:
  // The rectangle is read from the column info at the call, so call this again after a layout
  // change; an earlier copy keeps the old position.
  CRect Header(int column) const {
    CRect header;
    m_grid.GetColumnsInfo().GetColumnRect(column, header);
    return header;
  }
  int SortState(int column) const { return m_grid.GetColumnsInfo().GetColumnSortState(column); }
};

TEST_F(GridHeaderSortClickTest, ClicksCycleTheDirectionOfTheClickedColumn) {
  m_grid.EnableHeader(TRUE, 0x04);
  const CPoint center = Header(1).CenterPoint();
  // With single sorting the third click goes back to 1, so clicking never brings the column back
  // to unsorted.
  const int single[] = {1, -1, 1};
  for (int state : single) {
    Click(center);
    EXPECT_EQ(SortState(1), state);
  }
  EXPECT_EQ(::GetCapture(), nullptr) << "the release gives the capture back";
  m_grid.GetColumnsInfo().EnableMultipleSort(TRUE);
  // With multiple sorting the third click takes the column out of the sort instead, which gives 0.
  const int multiple[] = {1, -1, 0};
  for (int state : multiple) {
    Click(Header(0).CenterPoint());
    EXPECT_EQ(SortState(0), state);
  }
}

// Where a press on the header lands: the sort arrow's corner sorts like the
// rest of the item; the divider's edge resizes; a release elsewhere is no click.
TEST_F(GridHeaderSortClickTest, TheArrowAreaSortsAndTheDividerResizes) {
  m_grid.EnableHeader(TRUE, 0x04);
  // Copied before the drag, because the expected width below is worked out from the old right
  // edge.
  const CRect header = Header(0);
  const CPoint arrow(header.right - 8, header.CenterPoint().y);
  Click(arrow);
  EXPECT_EQ(SortState(0), 1);
  Click(arrow);
  EXPECT_EQ(SortState(0), -1);

  const CPoint divider(header.right - 1, header.CenterPoint().y);
  Press(divider);
  EXPECT_TRUE(m_grid.IsTrackingColumn());
  Send(WM_MOUSEMOVE, divider + CPoint(30, 0));
  Release(divider + CPoint(30, 0));
  EXPECT_EQ(SortState(0), -1) << "a resize is no click";
  const int indents = m_grid.GetGroupIndent() + m_grid.GetRowExtraOffset();
  // The press is at right - 1 and the move adds 30, so the pointer ends at right + 29. The width
  // is the distance from the header's left edge to there, less the indents in front of the first
  // column.
  EXPECT_EQ(m_grid.GetColumnWidth(0), header.right + 29 - m_grid.GetHeaderRect().left - indents);

  Press(Header(1).CenterPoint());
  Release(Header(0).CenterPoint());
  EXPECT_EQ(SortState(1), 0) << "released over another column";
  EXPECT_EQ(SortState(0), -1);
}

TEST_F(GridHeaderSortClickTest, ADropIntoTheGroupByBoxGroupsByTheColumn) {
  m_grid.EnableGroupByBox(TRUE);
  // The layout has to run before Header(1) is read, so that the press uses the header's place with
  // the box shown.
  m_grid.AdjustLayout();
  Press(Header(1).CenterPoint());
  Release(CPoint(20, 12));
  ASSERT_EQ(m_grid.GetColumnsInfo().GetGroupColumnCount(), 1);
  EXPECT_EQ(m_grid.GetColumnsInfo().GetGroupColumn(0), 1);
  // The drop groups by the column but does not count as a click on it.
  EXPECT_EQ(SortState(1), 0);
}

// Dragging the first column's edge leaves out the group indent and the area
// in front of the rows.
TEST_F(GridHeaderSortClickTest, TheFirstColumnsWidthLeavesOutTheIndents) {
  m_grid.InsertGroupColumn(0, 1);
  const CRect header = Header(0);
  const int indents = m_grid.GetGroupIndent() + m_grid.GetRowExtraOffset();
  // With no indents the width check below would pass even if they were not subtracted.
  ASSERT_GT(indents, 0);
  const CPoint divider(header.right - 1, header.CenterPoint().y);
  Press(divider);
  Send(WM_MOUSEMOVE, divider + CPoint(20, 0));
  Release(divider + CPoint(20, 0));
  EXPECT_EQ(m_grid.GetColumnWidth(0), header.right + 19 - m_grid.GetHeaderRect().left - indents);
}

}  // namespace
