#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/InputSeam.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/EditableCell.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

class MouseGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int /*column*/) override { return new gridtest::EditableCell; }
  void SetSingleSelection(BOOL single) { m_bSingleSel = single; }
  int TrackedColumn() const { return m_nTrackColumn; }
};

class GridMouseTest : public gridtest::GridWindowFixture<MouseGrid> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_seam.installed());
    CreateGrid({100, 100}, 6);
  }
  void TearDown() override {
    m_grid.SendMessage(WM_CANCELMODE);
    gridtest::GridWindowFixture<MouseGrid>::TearDown();
  }
  CPoint CellCenter(int row, int column) const { return m_grid.GetRow(row)->GetItem(column)->GetRect().CenterPoint(); }
  // Presses and releases the physical button with the key held, as a click.
  void Click(UINT down, UINT up, int button, CPoint point, int key = 0) {
    if (key != 0) m_seam.press(key);
    m_seam.press(button);
    m_grid.SendMessage(down, 0, MAKELPARAM(point.x, point.y));
    m_seam.release(button);
    m_grid.SendMessage(up, 0, MAKELPARAM(point.x, point.y));
    if (key != 0) m_seam.release(key);
  }
  void LeftClick(CPoint point, int key = 0) { Click(WM_LBUTTONDOWN, WM_LBUTTONUP, VK_LBUTTON, point, key); }
  void RightClick(CPoint point) { Click(WM_RBUTTONDOWN, WM_RBUTTONUP, VK_RBUTTON, point); }
  void SelectRows(int first, int last) {
    m_grid.SetCurSel(CDovoGridItemID(first, -1), SelectionClear | SelectionItem | SelectionRowSpan);
    m_grid.SetCurSel(CDovoGridItemID(last, -1), SelectionExtendLast | SelectionItem | SelectionRowSpan);
  }

  wintest::InputSeam m_seam;
};

TEST_F(GridMouseTest, ResizingStartsOnlyWhileThePrimaryButtonIsDown) {
  struct Case {
    bool swapped;
    int buttonDown;
    bool inList;
    BOOL tracking;
  };
  const Case cases[] = {
      {false, VK_LBUTTON, false, TRUE}, {false, VK_RBUTTON, false, FALSE}, {true, VK_RBUTTON, false, TRUE},
      {true, VK_LBUTTON, false, FALSE}, {true, VK_RBUTTON, true, TRUE},
  };
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(1, header);
  for (const Case& c : cases) {
    m_seam.swapButtons(c.swapped);
    m_seam.press(c.buttonDown);
    const CPoint divider(header.right - 1, c.inList ? m_grid.GetListRect().top + 30 : header.top + 3);
    m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(divider.x, divider.y));
    EXPECT_EQ(c.tracking, m_grid.IsTrackingColumn()) << c.swapped << " " << c.buttonDown;
    if (c.tracking) {
      EXPECT_EQ(1, m_grid.TrackedColumn());
      EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetCapture());
    }
    m_grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(divider.x, divider.y));
    EXPECT_FALSE(m_grid.IsTrackingColumn());
    m_seam.release(c.buttonDown);
  }
  m_seam.swapButtons(false);
}

TEST_F(GridMouseTest, APressOnAnUnselectedCellSelectsItAndArmsTheClickTimer) {
  m_seam.press(VK_LBUTTON);
  const CPoint cell = CellCenter(2, 1);
  m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(cell.x, cell.y));

  EXPECT_EQ(CDovoGridItemID(2, 1), m_grid.GetCurSelItemID());
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(2, 1)));
  EXPECT_TRUE(m_seam.timerPending(m_grid.GetSafeHwnd(), 1));
  ASSERT_EQ(1u, m_seam.timerCalls().size());
  EXPECT_EQ(200u, m_seam.timerCalls()[0].elapse);
  EXPECT_TRUE(m_grid.IsSelecting());
  EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetCapture());

  // The timer going off first leaves the click to nobody.
  ASSERT_TRUE(m_seam.fireTimer(m_grid.GetSafeHwnd(), 1));
  EXPECT_FALSE(m_seam.timerPending(m_grid.GetSafeHwnd(), 1));
  m_seam.release(VK_LBUTTON);
}

// The release completes the click while the timer runs; once it went off
// the click was only a selection.
TEST_F(GridMouseTest, AReleaseBeforeTheTimerOpensTheEditor) {
  struct Case {
    bool timerFirst;
    BOOL editing;
  };
  for (const Case& c : {Case{false, TRUE}, Case{true, FALSE}}) {
    const CPoint cell = CellCenter(1, 1);
    m_seam.press(VK_LBUTTON);
    m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(cell.x, cell.y));
    if (c.timerFirst) m_seam.fireTimer(m_grid.GetSafeHwnd(), 1);
    m_seam.release(VK_LBUTTON);
    m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(cell.x, cell.y));
    EXPECT_EQ(c.editing, m_grid.GetRow(1)->IsInPlaceEditing()) << c.timerFirst;
    EXPECT_EQ(c.editing ? 0x8000u : 0u, m_grid.GetBeginEditReason()) << c.timerFirst;
    m_grid.EndEditItem(FALSE);
    m_grid.SetBeginEditReason(0);
  }
}

TEST_F(GridMouseTest, ADisabledCellIsSelectedWithoutTheTimer) {
  m_grid.GetRow(3)->Enable(FALSE);
  m_seam.press(VK_LBUTTON);
  const CPoint cell = CellCenter(3, 0);
  m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(cell.x, cell.y));
  EXPECT_EQ(CDovoGridItemID(3, 0), m_grid.GetCurSelItemID());
  EXPECT_FALSE(m_seam.timerPending(m_grid.GetSafeHwnd(), 1));
  m_seam.release(VK_LBUTTON);
}

TEST_F(GridMouseTest, ARightClickKeepsTheSelectionItLandsIn) {
  SelectRows(1, 3);
  RightClick(CellCenter(2, 1));
  for (int row = 1; row <= 3; ++row) EXPECT_TRUE(m_grid.IsRowInSelection(row, TRUE)) << row;

  RightClick(CellCenter(5, 0));
  EXPECT_EQ(CDovoGridItemID(5, 0), m_grid.GetCurSelItemID());
  for (int row = 1; row <= 3; ++row) EXPECT_FALSE(m_grid.IsRowInSelection(row, FALSE)) << row;
  EXPECT_EQ(1, m_grid.GetSelectionRangeCount());
}

TEST_F(GridMouseTest, ShiftAndCtrlClicksAreExtendedOnlyWithMultipleSelection) {
  struct Case {
    BOOL single;
    int key;
    int ranges;
    bool middleSelected;
  };
  const Case cases[] = {
      {FALSE, VK_SHIFT, 1, true},
      {FALSE, VK_CONTROL, 2, false},
      {TRUE, VK_SHIFT, 1, false},
      {TRUE, VK_CONTROL, 1, false},
  };
  for (const Case& c : cases) {
    m_grid.SetSingleSelection(c.single);
    LeftClick(CellCenter(0, 0));
    LeftClick(CellCenter(4, 0), c.key);
    EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(4, 0))) << c.single << " " << c.key;
    EXPECT_EQ(c.ranges, m_grid.GetSelectionRangeCount()) << c.single << " " << c.key;
    EXPECT_EQ(c.middleSelected, m_grid.IsItemInSelection(CDovoGridItemID(2, 0)) != FALSE) << c.single << " " << c.key;
    EXPECT_EQ(!c.single, m_grid.IsItemInSelection(CDovoGridItemID(0, 0)) != FALSE) << c.single << " " << c.key;
  }
}

}  // namespace
