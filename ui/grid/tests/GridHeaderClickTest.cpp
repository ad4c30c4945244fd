#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

class GridHeaderClickTest : public gridtest::GridMouseFixture<CDovoGridCtrl> {
 protected:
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

}  // namespace
