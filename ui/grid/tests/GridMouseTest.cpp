/*
 * Sends mouse messages to a live grid and checks their effect on the selection, the click timer,
 * column resizing, the in-place editor, the row and cell callbacks and the cursor. The fixture's
 * input seam stands in for physical buttons, keys, timers and pointer, so a button has to be
 * pressed there before its message is sent, which Press and Release take care of. A click has two
 * halves: the press selects and may start the timer, and the release opens the editor if the timer
 * still runs. Small subclasses of grid, row and cell expose inner state or record the calls they
 * get.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/EditableCell.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// Makes editable cells, so that a completed click has an editor to open, and gives the tests
// access to the single-selection flag and the number of the column being resized.
class MouseGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int /*column*/) override { return new gridtest::EditableCell; }
  void SetSingleSelection(BOOL single) { m_bSingleSel = single; }
  int TrackedColumn() const { return m_nTrackColumn; }
};

class GridMouseTest : public gridtest::GridMouseFixture<MouseGrid> {
 protected:
  void LeftClick(CPoint point, int key = 0) { Click(point, VK_LBUTTON, key); }
  void RightClick(CPoint point) { Click(point, VK_RBUTTON); }
  // The first call drops the old selection and starts a span of whole rows, the second extends it
  // to the last row. The column is -1 because no single cell is meant.
  void SelectRows(int first, int last) {
    m_grid.SetCurSel(CDovoGridItemID(first, -1), SelectionClear | SelectionItem | SelectionRowSpan);
    m_grid.SetCurSel(CDovoGridItemID(last, -1), SelectionExtendLast | SelectionItem | SelectionRowSpan);
  }
};

TEST_F(GridMouseTest, ResizingStartsOnlyWhileThePrimaryButtonIsDown) {
  struct Case {
    bool swapped;
    int buttonDown;
    bool inList;
    BOOL tracking;
  };
  // Windows sends WM_LBUTTONDOWN for the primary button, whichever that physically is, so the
  // message is the same in each case and the seam holds the physical button. With the buttons
  // swapped, resizing therefore needs VK_RBUTTON down, and VK_LBUTTON otherwise.
  const Case cases[] = {
      {false, VK_LBUTTON, false, TRUE}, {false, VK_RBUTTON, false, FALSE}, {true, VK_RBUTTON, false, TRUE},
      {true, VK_LBUTTON, false, FALSE}, {true, VK_RBUTTON, true, TRUE},
  };
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(1, header);
  for (const Case& c : cases) {
    m_seam.swapButtons(c.swapped);
    m_seam.press(c.buttonDown);
    // One pixel inside the right edge of column 1, where its divider is grabbed. The last case
    // takes the point 30 pixels below the list's top instead of in the header and must resize the
    // same column.
    const CPoint divider(header.right - 1, c.inList ? m_grid.GetListRect().top + 30 : header.top + 3);
    m_grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(divider.x, divider.y));
    EXPECT_EQ(c.tracking, m_grid.IsTrackingColumn()) << c.swapped << " " << c.buttonDown;
    if (c.tracking) {
      EXPECT_EQ(1, m_grid.TrackedColumn());
      EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetCapture());
    }
    // A right release ends the resizing, so the next case starts from an idle grid.
    m_grid.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(divider.x, divider.y));
    EXPECT_FALSE(m_grid.IsTrackingColumn());
    m_seam.release(c.buttonDown);
  }
  m_seam.swapButtons(false);
}

TEST_F(GridMouseTest, APressOnAnUnselectedCellSelectsItAndArmsTheClickTimer) {
  // No release follows, so that the state in between can be checked: timer 1 waits for 200 ms, and
  // the grid is selecting and holds the capture.
  Press(CellCenter(2, 1));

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
  // Lets the button up on the seam alone. The grid gets no release message here; TearDown sends it
  // WM_CANCELMODE.
  m_seam.release(VK_LBUTTON);
}

// The release completes the click while the timer runs; once it went off
// the click was only a selection.
TEST_F(GridMouseTest, AReleaseBeforeTheTimerOpensTheEditor) {
  struct Case {
    bool timerFirst;
    BOOL editing;
  };
  // The two cases differ in one step. With the timer still pending the release opens the editor
  // and leaves a reason for it; with the timer gone off first there is no editor and the reason
  // stays 0.
  for (const Case& c : {Case{false, TRUE}, Case{true, FALSE}}) {
    const CPoint cell = CellCenter(1, 1);
    Press(cell);
    if (c.timerFirst) m_seam.fireTimer(m_grid.GetSafeHwnd(), 1);
    Release(cell);
    EXPECT_EQ(c.editing, m_grid.GetRow(1)->IsInPlaceEditing()) << c.timerFirst;
    EXPECT_EQ(c.editing ? 0x8000u : 0u, m_grid.GetBeginEditReason()) << c.timerFirst;
    // Both are reset for the next case, which expects no open editor and a reason of 0.
    m_grid.EndEditItem(FALSE);
    m_grid.SetBeginEditReason(0);
  }
}

// The cell's editor gets the release too, so it lets the mouse go.
TEST_F(GridMouseTest, TheEditorOpenedByAClickIsReleased) {
  for (BOOL insideSelection : {FALSE, TRUE}) {
    // The cell is selected before the click, so the press lands inside the selection both with
    // dragging of the selection off and with it on. Either way the click must open the editor and
    // leave it without the capture.
    m_grid.EnableDragSelection(insideSelection);
    m_grid.SetCurSel(CDovoGridItemID(1, 1), SelectionClear | SelectionItem);
    Click(CellCenter(1, 1));
    CWnd* editor = m_grid.GetRow(1)->GetItem(1)->GetInPlaceWnd();
    ASSERT_NE(nullptr, editor) << insideSelection;
    EXPECT_NE(editor->GetSafeHwnd(), ::GetCapture()) << insideSelection;
    m_grid.EndEditItem(FALSE);
  }
}

TEST_F(GridMouseTest, ADisabledCellIsSelectedWithoutTheTimer) {
  m_grid.GetRow(3)->Enable(FALSE);
  Press(CellCenter(3, 0));
  EXPECT_EQ(CDovoGridItemID(3, 0), m_grid.GetCurSelItemID());
  // The pending timer is what lets a release open the editor; without it the press on a disabled
  // row is a selection and no more.
  EXPECT_FALSE(m_seam.timerPending(m_grid.GetSafeHwnd(), 1));
  m_seam.release(VK_LBUTTON);
}

TEST_F(GridMouseTest, ARightClickKeepsTheSelectionItLandsIn) {
  SelectRows(1, 3);
  RightClick(CellCenter(2, 1));
  for (int row = 1; row <= 3; ++row) EXPECT_TRUE(m_grid.IsRowInSelection(row, TRUE)) << row;

  // Row 2 lay within the selected rows 1 to 3, which therefore stayed. Row 5 lies outside them, so
  // this click replaces the span by a single cell.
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
  // The clicks land in rows 0 and 4 of column 0. Shift joins them in one range that takes in row
  // 2; Ctrl adds a second range and leaves row 2 out. With single selection neither key counts, so
  // row 4 alone remains.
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

TEST_F(GridMouseTest, APressBringsAPartlyShownRowIntoView) {
  CDovoGridRow* cut = AddRowsPastTheBottom();
  ASSERT_NE(nullptr, cut);
  const int id = cut->GetRowId();
  for (int button : {VK_LBUTTON, VK_RBUTTON}) {
    // The click of the first button scrolled the list, so it goes back to the top, where the same
    // row is cut by the bottom edge again.
    m_grid.SendMessage(WM_VSCROLL, SB_TOP);
    ASSERT_EQ(0, m_grid.GetVertScrollOffset());
    // AddRowsPastTheBottom returns a row only if its top is above the list's bottom less 2, so a
    // point 2 pixels below the top is still inside the list.
    const CPoint visiblePart(50, m_grid.GetRow(id)->GetRect().top + 2);
    Click(visiblePart, button);
    EXPECT_EQ(CDovoGridItemID(id, 0), m_grid.GetCurSelItemID()) << button;
    EXPECT_GT(m_grid.GetVertScrollOffset(), 0) << button;
    // The list scrolls just far enough: the row's bottom edge meets the bottom of the list.
    EXPECT_EQ(m_grid.GetListRect().bottom, m_grid.GetRow(id)->GetRect().bottom) << button;
  }
}

// A row that records the clicks it is told of, outside its cells and on them.
class ClickRecordingRow : public CDovoGridRow {
 public:
  void OnClickRow(CPoint point) override { clicks.push_back({WM_LBUTTONDOWN, point}); }
  void OnRClickRow(CPoint point) override { clicks.push_back({WM_RBUTTONDOWN, point}); }
  void OnRClickValue(CPoint point, BOOL changedCell) override {
    clicks.push_back({static_cast<UINT>(changedCell ? WM_RBUTTONDBLCLK : WM_RBUTTONUP), point});
    // The base version still runs, so recording does not change what the click does.
    CDovoGridRow::OnRClickValue(point, changedCell);
  }
  struct Heard {
    UINT what;
    CPoint point;
  };
  std::vector<Heard> clicks;
};

class RecordingGrid : public MouseGrid {
 public:
  // The test casts the grid's rows to ClickRecordingRow without a check, which holds because this
  // override makes them.
  CDovoGridRow* CreateEmptyRow() override { return new ClickRecordingRow; }
};

class GridRowClickTest : public gridtest::GridMouseFixture<RecordingGrid> {};

// WM_RBUTTONDBLCLK stands for a right click on another cell than the
// last-selected one, WM_RBUTTONUP for one on the same cell.
TEST_F(GridRowClickTest, ClicksReachTheRowByWhereTheyLand) {
  auto* row = static_cast<ClickRecordingRow*>(m_grid.GetRow(2));
  ASSERT_NE(nullptr, row);
  // The strip left of the cells, where the row marker goes.
  const CPoint outside(row->GetRect().left + 2, row->GetRect().CenterPoint().y);
  CDovoGridItemID id;
  CDovoGridItem* item = nullptr;
  int area = -1;
  // Makes sure that the point hits the row outside its cells, so that a changed margin fails here
  // and not later as a click that went elsewhere.
  ASSERT_EQ(row, m_grid.HitTest(outside, id, item, &area));
  ASSERT_EQ(1, area);
  const CPoint cell = CellCenter(2, 1);
  struct Case {
    bool selectElsewhere;
    CPoint point;
    int button;
    UINT heard;
  };
  // The order matters. The third case first selects row 4, so the right click on (2, 1) moves to
  // another cell; the fourth relies on that click having left (2, 1) selected, and so hears of the
  // same cell.
  const Case cases[] = {
      {false, outside, VK_LBUTTON, WM_LBUTTONDOWN},
      {false, outside, VK_RBUTTON, WM_RBUTTONDOWN},
      {true, cell, VK_RBUTTON, WM_RBUTTONDBLCLK},
      {false, cell, VK_RBUTTON, WM_RBUTTONUP},
  };
  for (const Case& c : cases) {
    if (c.selectElsewhere) m_grid.SetCurSel(CDovoGridItemID(4, 0), SelectionClear | SelectionItem);
    row->clicks.clear();
    Click(c.point, c.button);
    ASSERT_EQ(1u, row->clicks.size()) << c.point.x << " " << c.button;
    EXPECT_EQ(c.heard, row->clicks[0].what) << c.point.x << " " << c.button;
    EXPECT_EQ(c.point, row->clicks[0].point);
  }
  // A left click on a cell is the cell's, not the row's.
  row->clicks.clear();
  Click(cell);
  EXPECT_TRUE(row->clicks.empty());
}

// A cell that counts the right clicks it hears of.
class RightClickCountingCell : public gridtest::EditableCell {
 public:
  void OnRClickValue(CPoint /*point*/, BOOL /*changedCell*/) override { ++rightClicks; }
  int rightClicks = 0;
};

class RightClickGrid : public MouseGrid {
 public:
  // The cast to RightClickCountingCell in the test rests on the cells being made here.
  CDovoGridItem* CreateItem(int /*row*/, int /*column*/) override { return new RightClickCountingCell; }
};

class GridCellRightClickTest : public gridtest::GridMouseFixture<RightClickGrid> {};

// While the row is edited its editor has the right clicks.
TEST_F(GridCellRightClickTest, ACellHearsOfRightClicksWhileItsRowIsNotEdited) {
  auto* cell = static_cast<RightClickCountingCell*>(m_grid.GetRow(2)->GetItem(1));
  Click(CellCenter(2, 1), VK_RBUTTON);
  EXPECT_EQ(1, cell->rightClicks);
  ASSERT_TRUE(m_grid.EditItem(m_grid.GetRow(2)));
  ASSERT_TRUE(m_grid.GetRow(2)->IsInPlaceEditing());
  // The same click as before, now with the row being edited: the count stays at 1, and the click
  // does not close the editor.
  Click(CellCenter(2, 1), VK_RBUTTON);
  EXPECT_EQ(1, cell->rightClicks);
  EXPECT_TRUE(m_grid.GetRow(2)->IsInPlaceEditing());
}

class GridCursorTest : public gridtest::GridMouseFixture<MouseGrid> {
 protected:
  // The cursor the grid sets with the pointer at the client point.
  HCURSOR CursorAt(CPoint point) {
    // The pointer position is kept in screen coordinates, while callers pass client points. The
    // seam is cleared just before the message, so that the last cursor recorded belongs to this
    // call; null means that none was set.
    m_grid.ClientToScreen(&point);
    m_seam.setCursorPos(point);
    m_seam.clear();
    m_grid.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_grid.GetSafeHwnd()),
                       MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return m_seam.cursorsSet().empty() ? nullptr : m_seam.cursorsSet().back();
  }
};

TEST_F(GridCursorTest, ATypedValueShowsTheIBeam) {
  // The system's stock cursors are shared, so loading one again gives the same handle and handles
  // can be compared.
  const HCURSOR beam = ::LoadCursor(nullptr, IDC_IBEAM);
  m_grid.GetRow(1)->GetItem(0)->SetValue(COleVariant(L"text"));
  m_grid.GetRow(1)->GetItem(1)->SetValue(COleVariant(3L));
  m_grid.GetRow(2)->GetItem(0)->SetValue(COleVariant(L"in the selection"));
  m_grid.GetRow(3)->GetItem(0)->SetValue(COleVariant(L"not editable"));
  m_grid.GetRow(3)->GetItem(0)->AllowEdit(FALSE);
  COleDateTime date(2024, 5, 6, 0, 0, 0);
  m_grid.GetRow(4)->GetItem(0)->SetValue(COleVariant(date));
  m_grid.EnableDragSelection(TRUE);
  m_grid.SetCurSel(CDovoGridItemID(2, 0), SelectionClear | SelectionItem);
  struct Case {
    int row;
    int column;
    bool beam;
  };
  // The text and the number in row 1 show the beam. The others fail on one point each: (2, 0) is
  // selected while selections can be dragged, (3, 0) does not allow editing, (4, 0) holds a date
  // and (5, 0) was given no value.
  const Case cases[] = {
      {1, 0, true}, {1, 1, true}, {2, 0, false}, {3, 0, false}, {4, 0, false}, {5, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.beam, CursorAt(CellCenter(c.row, c.column)) == beam) << c.row << "," << c.column;

  // Read-only on the grid overrides the cell: (1, 0) showed the beam in the cases above.
  m_grid.SetReadOnly(TRUE);
  EXPECT_NE(beam, CursorAt(CellCenter(1, 0)));
}

}  // namespace
