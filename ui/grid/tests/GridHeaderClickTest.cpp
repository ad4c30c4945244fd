#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// Counts the row-header clicks it hears of.
class HeaderClickGrid : public CDovoGridCtrl {
 public:
  void OnRowHeaderClicked(CDovoGridRow* /*row*/, CRect /*rect*/) override { ++rowHeaderClicks; }
  void SetSingleSelection(BOOL single) { m_bSingleSel = single; }
  int rowHeaderClicks = 0;
};

class GridHeaderClickTest : public gridtest::GridMouseFixture<HeaderClickGrid> {
 protected:
  CPoint RowHeaderPoint(int row) const { return CPoint(m_grid.GetRowHeaderRect().left + 4, CellCenter(row, 0).y); }
  CPoint HeaderCenter(int column) const {
    CRect header;
    m_grid.GetColumnsInfo().GetColumnRect(column, header);
    return header.CenterPoint();
  }
};

// The header selects columns (flag 0x08) instead of sorting; a release
// before the click timer is a click the owner hears of.
TEST_F(GridHeaderClickTest, AColumnClickReachesTheOwnerWhenReleasedBeforeTheTimer) {
  m_grid.EnableHeader(TRUE, 0x08);
  struct Case {
    bool timerFirst;
    CPoint move;
    size_t clicks;
  };
  const Case cases[] = {
      {false, CPoint(0, 0), 1},
      {false, CPoint(5, 0), 1},
      {true, CPoint(0, 0), 0},
      // Dragging over the header selects columns instead.
      {false, CPoint(6, 0), 0},
  };
  for (const Case& c : cases) {
    m_owner.clear();
    const CPoint press = HeaderCenter(1);
    Press(press);
    EXPECT_TRUE(m_grid.IsColumnInSelection(1, TRUE));
    if (c.timerFirst) m_seam.fireTimer(m_grid.GetSafeHwnd(), 1);
    Send(WM_MOUSEMOVE, press + c.move);
    Release(press + c.move);
    const auto clicks = m_owner.entriesOf(DOVO_WM_GRID_COLUMN_CLICK);
    ASSERT_EQ(c.clicks, clicks.size()) << c.timerFirst << " " << c.move.x;
    if (c.clicks == 0) continue;
    EXPECT_EQ(wintest::Delivery::sent, clicks[0].delivery);
    EXPECT_EQ(7u, clicks[0].wParam);
    EXPECT_EQ(1, clicks[0].lParam);
  }
}

// Ctrl adds a column even in single selection, where a cell click would not.
TEST_F(GridHeaderClickTest, CtrlAddsAColumnToTheSelection) {
  m_grid.EnableHeader(TRUE, 0x08);
  struct Case {
    BOOL single;
    int key;
    int ranges;
  };
  const Case cases[] = {{FALSE, VK_CONTROL, 2}, {TRUE, VK_CONTROL, 2}, {FALSE, 0, 1}, {TRUE, 0, 1}};
  for (const Case& c : cases) {
    m_grid.SetSingleSelection(c.single);
    Click(HeaderCenter(0));
    Click(HeaderCenter(1), VK_LBUTTON, c.key);
    EXPECT_EQ(c.ranges, m_grid.GetSelectionRangeCount()) << c.single << " " << c.key;
    EXPECT_TRUE(m_grid.IsColumnInSelection(1, TRUE)) << c.single << " " << c.key;
  }
}

TEST_F(GridHeaderClickTest, TheCornerSelectsEveryCell) {
  m_grid.EnableRowHeader(TRUE);
  m_grid.AdjustLayout();
  const CRect corner = m_grid.GetSelectAllRect();
  ASSERT_FALSE(corner.IsRectEmpty());
  Click(CellCenter(2, 1));
  ASSERT_FALSE(m_grid.IsAllSelected());

  Click(corner.CenterPoint());
  EXPECT_TRUE(m_grid.IsAllSelected());
}

// Single selection selects the row at once; multiple selection waits for
// the release, which may still become a drag over more rows.
TEST_F(GridHeaderClickTest, ARowHeaderClickSelectsTheWholeRow) {
  m_grid.EnableRowHeader(TRUE, 0x08);
  m_grid.AdjustLayout();
  struct Case {
    BOOL single;
    bool timer;
  };
  for (const Case& c : {Case{TRUE, false}, Case{FALSE, true}}) {
    m_grid.SetSingleSelection(c.single);
    m_grid.SetCurSel(CDovoGridItemID(1, 1), SelectionClear | SelectionItem);
    m_grid.rowHeaderClicks = 0;
    m_seam.clear();
    Press(RowHeaderPoint(3));
    EXPECT_TRUE(m_grid.IsRowInSelection(3, TRUE)) << c.single;
    EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(1, 1))) << c.single;
    EXPECT_EQ(c.timer, m_seam.timerPending(m_grid.GetSafeHwnd(), 1)) << c.single;
    Release(RowHeaderPoint(3));
    EXPECT_EQ(1, m_grid.rowHeaderClicks) << c.single;
    EXPECT_EQ(1, m_grid.GetSelectionRangeCount()) << c.single;
  }
}

// A press on the header of a selected row may drag the rows; released in
// place it selects that row alone.
TEST_F(GridHeaderClickTest, AReleaseOnTheHeaderOfASelectedRowSelectsItAlone) {
  m_grid.EnableRowHeader(TRUE, 0x01 | 0x08);
  m_grid.AdjustLayout();
  m_grid.SetCurSel(CDovoGridItemID(1, -1), SelectionClear | SelectionItem | SelectionRowSpan);
  m_grid.SetCurSel(CDovoGridItemID(3, -1), SelectionExtendLast | SelectionItem | SelectionRowSpan);
  Press(RowHeaderPoint(2));
  EXPECT_TRUE(m_grid.IsRowInSelection(1, TRUE));
  EXPECT_TRUE(m_grid.IsRowInSelection(3, TRUE));
  Release(RowHeaderPoint(2));
  EXPECT_TRUE(m_grid.IsRowInSelection(2, TRUE));
  EXPECT_FALSE(m_grid.IsRowInSelection(1, FALSE));
  EXPECT_FALSE(m_grid.IsRowInSelection(3, FALSE));
  // Heard at the press, as the drag was armed, and again at the release.
  EXPECT_EQ(2, m_grid.rowHeaderClicks);
}

}  // namespace
