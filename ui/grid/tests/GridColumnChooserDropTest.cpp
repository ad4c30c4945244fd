#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

class GridColumnChooserDropTest : public gridtest::GridMouseFixture<CDovoGridCtrl> {
 protected:
  void SetUp() override {
    GridMouseFixture::SetUp();
    CRect client;
    m_grid.GetClientRect(client);
    m_grid.ClientToScreen(client);
    m_grid.ShowColumnsChooser(TRUE);
    ASSERT_NE(m_grid.GetColumnChooser(), nullptr);
    // Right of the grid, over no part of it.
    m_grid.GetColumnChooser()->SetWindowPos(nullptr, client.right + 20, client.top, 120, 120,
                                            SWP_NOZORDER | SWP_NOACTIVATE);
    m_grid.EnableGroupByBox(TRUE);
    m_grid.InsertGroupColumn(0, 0);
    m_grid.AdjustLayout();
    m_inChooser = CPoint(client.Width() + 60, 40);
  }

  void Drop(CPoint from) {
    Press(from);
    Send(WM_MOUSEMOVE, from + CPoint(12, 0));
    Send(WM_MOUSEMOVE, m_inChooser);
    m_cursor = m_seam.cursorsSet().empty() ? nullptr : m_seam.cursorsSet().back();
    Release(m_inChooser);
  }

  CPoint m_inChooser;
  HCURSOR m_cursor = nullptr;
};

// Over the chooser a header column is hidden and a group-by item leaves the
// grouping, even where the header flags keep columns from being dropped
// outside the grid; a hidden chooser is no target.
TEST_F(GridColumnChooserDropTest, TheChooserTakesHeaderColumnsAndGroupByItems) {
  m_grid.EnableHeader(TRUE, 0x01 | 0x04);
  m_grid.AdjustLayout();
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(1, header);
  Drop(header.CenterPoint());
  EXPECT_EQ(m_cursor, ::LoadCursor(nullptr, IDC_ARROW));
  EXPECT_FALSE(m_grid.GetColumnsInfo().GetColumnVisible(1));
  EXPECT_EQ(m_grid.GetColumnsInfo().GetGroupColumnCount(), 1);

  m_grid.GetColumnsInfo().SetColumnVisible(1, TRUE);
  CClientDC dc(&m_grid);
  CFont* old = m_grid.SelectGridFont(&dc);
  CRect item;
  m_grid.GetGroupByItemRect(0, item, &dc);
  dc.SelectObject(old);
  Drop(item.CenterPoint());
  EXPECT_EQ(m_grid.GetColumnsInfo().GetGroupColumnCount(), 0);
  EXPECT_TRUE(m_grid.GetColumnsInfo().GetColumnVisible(0));

  m_grid.ShowColumnsChooser(FALSE);
  m_grid.GetColumnsInfo().GetColumnRect(1, header);
  Drop(header.CenterPoint());
  EXPECT_EQ(m_cursor, dovoGlobalData.m_cursorNoDrop) << "outside the grid, with flag 0x02 clear";
  EXPECT_TRUE(m_grid.GetColumnsInfo().GetColumnVisible(1));
}

}  // namespace
