#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace gridtest {

// A grid of two columns and six rows under a mouse whose buttons and keys
// the test holds down; its click timer goes off only when the test fires it,
// and what it tells its owner is logged.
template <typename Grid>
class GridMouseFixture : public GridWindowFixture<Grid> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    this->CreateGrid({100, 100}, 6);
    this->m_grid.SetOwner(CWnd::FromHandle(m_owner.handle()));
  }
  void TearDown() override {
    this->m_grid.SendMessage(WM_CANCELMODE);
    GridWindowFixture<Grid>::TearDown();
  }

  CPoint CellCenter(int row, int column) const {
    return this->m_grid.GetRow(row)->GetItem(column)->GetRect().CenterPoint();
  }
  void Send(UINT message, CPoint point) { this->m_grid.SendMessage(message, 0, MAKELPARAM(point.x, point.y)); }
  // The physical button goes down before the press message and up before
  // the release message, as the system reports them.
  void Press(CPoint point, int button = VK_LBUTTON) {
    m_seam.press(button);
    Send(button == VK_LBUTTON ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, point);
  }
  void Release(CPoint point, int button = VK_LBUTTON) {
    m_seam.release(button);
    Send(button == VK_LBUTTON ? WM_LBUTTONUP : WM_RBUTTONUP, point);
  }
  // A press and a release with the key held.
  void Click(CPoint point, int button = VK_LBUTTON, int key = 0) {
    if (key != 0) m_seam.press(key);
    Press(point, button);
    Release(point, button);
    if (key != 0) m_seam.release(key);
  }

  // Rows added until they run past the bottom; the row cut by the bottom
  // edge of the row area, or null when a row ends exactly there.
  CDovoGridRow* AddRowsPastTheBottom() {
    for (int i = 0; i < 20; ++i) this->m_grid.AddRow(this->m_grid.CreateRow(2), FALSE);
    this->m_grid.AdjustLayout();
    const int bottom = this->m_grid.GetListRect().bottom;
    for (int i = 0; CDovoGridRow* row = this->m_grid.GetRow(i); ++i) {
      if (row->GetRect().bottom > bottom) return row->GetRect().top < bottom - 2 ? row : nullptr;
    }
    return nullptr;
  }

  wintest::InputSeam m_seam;
  wintest::TestOwnerWindow m_owner;
};

}  // namespace gridtest
