/*
 * Drives a grid while one of its cells is being edited and checks where mouse, key, focus and
 * cancel messages end up. The fixture opens an editor on cell (0, 0); a test then sends input to
 * the grid and looks at three things: whether the editor still exists, what value the cell holds,
 * and what the owner window recorded. An edit can end by storing its text, by dropping it, or be
 * held open because the cell refused the text. Later tests build their own grids, for cells with a
 * list and for a grid without an owner.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cwchar>

#include "testing/win32/win32/InputSeam.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// A number cell whose editor is a plain edit box, a child of the grid with
// id 1. Text that is no number is refused.
class NumberCell : public CDovoGridItem {
 public:
  NumberCell() = default;
  explicit NumberCell(const VARIANT& value) : CDovoGridItem(value) {}
  // The editor opens with its whole text selected.
  BOOL OnEdit(LPPOINT /*point*/) override {
    CRect rect = GetRect();
    // The id matters: the tests find the open editor by asking the grid for its child 1.
    if (!m_edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, GetOwnerList(), 1)) return FALSE;
    m_edit.SetWindowText(GetLabel());
    m_edit.SetSel(0, -1);
    return TRUE;
  }
  // The whole text must parse: wcstol stops at the first character it can't use, so "4x2" leaves
  // end at the x and is refused. Empty text needs its own check, because there end already points
  // at the terminator. A refusal returns before the value or the owner is touched.
  BOOL OnUpdateValue() override {
    CString text;
    m_edit.GetWindowText(text);
    wchar_t* end = nullptr;
    const long number = std::wcstol(text, &end, 10);
    if (text.IsEmpty() || *end != L'\0') return FALSE;
    SetValue(COleVariant(number, VT_I4), FALSE);
    // Sent after SetValue, so whoever handles the notice already finds the new number in the cell.
    GetOwnerList()->OnItemChanged(this, GetOwnerRow()->GetRowId(), GetColumnId());
    return TRUE;
  }
  BOOL OnEndEdit() override {
    // Destroying the window makes GetInPlaceWnd return null again and leaves m_edit free to be
    // created for the next edit.
    m_edit.DestroyWindow();
    return TRUE;
  }
  CWnd* GetInPlaceWnd() const override {
    return m_edit.GetSafeHwnd() != nullptr ? const_cast<CEdit*>(&m_edit) : nullptr;
  }

 private:
  CEdit m_edit;
};

// Makes number cells and opens the grid's selection state and editor selection methods to the
// tests.
class NumberGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int /*column*/) override { return new NumberCell; }
  // Puts the grid into a running mouse selection without a mouse: both flags set and timer 1
  // ticking, the state that cancel mode has to undo.
  void StartSelecting() {
    m_bSelecting = TRUE;
    m_bClickTimer = TRUE;
    SetTimer(1, 200, nullptr);
  }
  BOOL IsSelecting() const { return m_bSelecting; }
  using CDovoGridCtrl::ApplyEditSelection;
  using CDovoGridCtrl::GetEditSelectionMode;
};

// Reads the variant as a long without checking its type, so it suits only cells that hold VT_I4,
// as those filled here do.
long ValueOf(CDovoGridItem* item) { return V_I4(&item->GetValue()); }

// Builds a message without sending it. The point is in client coordinates of the window, x in the
// low word of lParam and y in the high word.
MSG MouseMessage(HWND window, UINT message, CPoint point, WPARAM keys = 0) {
  MSG msg = {};
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = keys;
  msg.lParam = MAKELPARAM(point.x, point.y);
  return msg;
}

// Three rows of two number cells, 10 to 15, in a grid that the owner
// window holds; cell (0, 0) is current and edited.
class GridEditRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The click test reads pItem from the notice after the call is over, so the owner window is
    // told to copy the whole record.
    owner_.copyRecord(DOVO_WM_GRID_ITEM_CHANGED, sizeof(GridNotifyInfo));
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(owner_.handle()), 7));
    grid_.InsertColumn(0, L"a", 100);
    grid_.InsertColumn(1, L"b", 100);
    for (int i = 0; i < 3; ++i) {
      CDovoGridRow* row = grid_.CreateRow(2);
      // Row i gets 10 + 2i and 11 + 2i, so row 2 holds 14 and 15.
      row->GetItem(0)->SetValue(COleVariant(static_cast<long>(10 + 2 * i), VT_I4), FALSE);
      row->GetItem(1)->SetValue(COleVariant(static_cast<long>(11 + 2 * i), VT_I4), FALSE);
      grid_.AddRow(row, FALSE);
    }
    grid_.AdjustLayout();
    grid_.SetFocus();
    ASSERT_TRUE(grid_.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem));
    ASSERT_TRUE(grid_.EditItem(grid_.GetRow(0)));
    // Drops what the setup itself sent, so that a test counts only notices it caused.
    owner_.clear();
  }
  void TearDown() override {
    grid_.DestroyWindow();
    // CWnd::FromHandle made a temporary wrapper for the owner window; this frees it between tests.
    AfxDeleteTempMaps();
  }

  CDovoGridItem* Cell(int row, int column) { return grid_.GetRow(row)->GetItem(column); }
  // Null when no child has that id, which the tests take to mean that no edit is open.
  HWND Editor() const { return ::GetDlgItem(grid_.GetSafeHwnd(), 1); }
  CPoint CentreOf(int row, int column) { return Cell(row, column)->GetRect().CenterPoint(); }
  // Passes a message the way the program's loop does: the grid first, and
  // what it leaves on to the window it went to.
  BOOL Deliver(MSG msg) {
    // TRUE means the grid kept the message; FALSE means it was also sent to its window.
    if (grid_.PreTranslateMessage(&msg)) return TRUE;
    ::SendMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return FALSE;
  }

  wintest::TestOwnerWindow owner_;
  NumberGrid grid_;
};

TEST_F(GridEditRoutingTest, EditingOpensTheCellsEditorAndHoldsTheCapture) {
  const HWND editor = Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(grid_.GetSafeHwnd(), ::GetParent(editor));
  EXPECT_TRUE(grid_.GetRow(0)->IsInPlaceEditing());
  // With the capture, mouse input outside the editor still comes to the grid, which can then
  // decide whether the edit ends.
  EXPECT_EQ(grid_.GetSafeHwnd(), ::GetCapture());
  wchar_t text[16] = {};
  ::GetWindowTextW(editor, text, 16);
  EXPECT_STREQ(L"10", text);
}

TEST_F(GridEditRoutingTest, MouseMovesReachTheEditorInItsOwnCoordinates) {
  const HWND editor = Editor();
  ASSERT_NE(editor, nullptr);
  wintest::MessageRecorder recorder;
  recorder.watch(editor, wintest::WindowRole::child);
  // The pointer is over (1, 1) while (0, 0) is edited; the move must go to the editor all the
  // same.
  const CPoint overOtherCell = CentreOf(1, 1);
  MSG move = MouseMessage(grid_.GetSafeHwnd(), WM_MOUSEMOVE, overOtherCell);
  EXPECT_TRUE(grid_.PreTranslateMessage(&move));

  CPoint expected = overOtherCell;
  ::MapWindowPoints(grid_.GetSafeHwnd(), editor, &expected, 1);
  ASSERT_FALSE(recorder.messages().empty());
  const wintest::RecordedMessage& received = recorder.messages().front();
  EXPECT_EQ(static_cast<unsigned>(WM_MOUSEMOVE), received.message);
  EXPECT_EQ(MAKELPARAM(expected.x, expected.y), received.lParam);
  // Guards the check above: if both coordinate systems gave the same number, a move passed on
  // unconverted would go unnoticed.
  EXPECT_NE(MAKELPARAM(overOtherCell.x, overOtherCell.y), received.lParam);
}

TEST_F(GridEditRoutingTest, AClickOnAnotherCellStoresTheEditAndSelectsThatCell) {
  ::SetWindowTextW(Editor(), L"42");
  // FALSE is the point here: the grid ends the edit but lets the press through, and that same
  // press then selects (2, 1).
  EXPECT_FALSE(Deliver(MouseMessage(grid_.GetSafeHwnd(), WM_LBUTTONDOWN, CentreOf(2, 1), MK_LBUTTON)));

  EXPECT_EQ(42, ValueOf(Cell(0, 0)));
  EXPECT_EQ(nullptr, Editor());
  EXPECT_FALSE(grid_.GetRow(0)->IsInPlaceEditing());
  EXPECT_EQ(CDovoGridItemID(2, 1), grid_.GetCurSelItemID());
  EXPECT_NE(grid_.GetSafeHwnd(), ::GetCapture());
  // The reason tells the endings apart: this click leaves 0x20004, a lost focus 0x10004 and cancel
  // mode 2.
  EXPECT_EQ(0x20004u, grid_.GetEndEditReason());
  const auto changes = owner_.entriesOf(DOVO_WM_GRID_ITEM_CHANGED);
  ASSERT_EQ(1u, changes.size());
  EXPECT_EQ(Cell(0, 0), changes[0].recordAs<GridNotifyInfo>().pItem);
}

TEST_F(GridEditRoutingTest, ARejectedValueKeepsTheEditorOpenAndTheCellCurrent) {
  ::SetWindowTextW(Editor(), L"4x2");
  // OnUpdateValue refuses "4x2", so the grid swallows the press. Had it gone on to the window, the
  // selection could have moved away from a cell still being edited.
  EXPECT_TRUE(Deliver(MouseMessage(grid_.GetSafeHwnd(), WM_LBUTTONDOWN, CentreOf(2, 1), MK_LBUTTON)));

  EXPECT_NE(nullptr, Editor());
  EXPECT_TRUE(grid_.GetRow(0)->IsInPlaceEditing());
  EXPECT_EQ(10, ValueOf(Cell(0, 0)));
  EXPECT_EQ(CDovoGridItemID(0, 0), grid_.GetCurSelItemID());
  // Still zero, because the refused attempt did not end the edit.
  EXPECT_EQ(0u, grid_.GetEndEditReason());
  EXPECT_TRUE(owner_.entriesOf(DOVO_WM_GRID_ITEM_CHANGED).empty());
}

TEST_F(GridEditRoutingTest, APressInsideTheEditorStaysWithTheEditor) {
  wintest::MessageRecorder recorder;
  recorder.watch(Editor(), wintest::WindowRole::child);
  // The message is addressed to the grid, as it would be under capture, yet the point lies in the
  // edited cell, so the editor must receive the press.
  EXPECT_TRUE(Deliver(MouseMessage(grid_.GetSafeHwnd(), WM_LBUTTONDOWN, CentreOf(0, 0), MK_LBUTTON)));
  EXPECT_TRUE(grid_.GetRow(0)->IsInPlaceEditing());
  ASSERT_FALSE(recorder.messages().empty());
  EXPECT_EQ(static_cast<unsigned>(WM_LBUTTONDOWN), recorder.messages().front().message);
}

TEST_F(GridEditRoutingTest, LosingTheFocusDropsTheEdit) {
  ::SetWindowTextW(Editor(), L"99");
  // A sibling window below the grid, which ends at y = 200, takes the focus.
  wintest::TestWindow elsewhere(owner_.handle(), RECT{0, 250, 100, 290});
  ::SetFocus(elsewhere.handle());

  EXPECT_EQ(nullptr, Editor());
  // The typed 99 is gone and the 10 from the setup remains.
  EXPECT_EQ(10, ValueOf(Cell(0, 0)));
  EXPECT_FALSE(grid_.IsFocused());
  EXPECT_EQ(0x10004u, grid_.GetEndEditReason());
  EXPECT_TRUE(grid_.IsAcceptEdit());
}

TEST_F(GridEditRoutingTest, TheFocusMovingIntoTheEditorKeepsTheEdit) {
  ::SetFocus(Editor());
  EXPECT_NE(nullptr, Editor());
  EXPECT_TRUE(grid_.GetRow(0)->IsInPlaceEditing());
}

TEST_F(GridEditRoutingTest, CancelModeDropsTheEditAndEndsTheMouseSelection) {
  wintest::InputSeam seam;
  // The seam has to be in place before StartSelecting, or the SetTimer call would not be in its
  // record.
  ASSERT_TRUE(seam.installed());
  grid_.StartSelecting();
  ::SetWindowTextW(Editor(), L"55");
  grid_.SendMessage(WM_CANCELMODE);

  EXPECT_EQ(nullptr, Editor());
  EXPECT_EQ(10, ValueOf(Cell(0, 0)));
  EXPECT_EQ(2u, grid_.GetEndEditReason());
  EXPECT_FALSE(grid_.IsSelecting());
  EXPECT_FALSE(seam.timerPending(grid_.GetSafeHwnd(), 1));
  // Call 0 is the SetTimer from StartSelecting, call 1 the kill that cancel mode causes.
  ASSERT_EQ(2u, seam.timerCalls().size());
  EXPECT_EQ(wintest::InputSeam::TimerAction::killed, seam.timerCalls()[1].action);
  EXPECT_NE(grid_.GetSafeHwnd(), ::GetCapture());
}

TEST_F(GridEditRoutingTest, AltDownIsSwallowedByACellWithoutAList) {
  MSG key = {};
  key.hwnd = Editor();
  key.message = WM_SYSKEYDOWN;
  key.wParam = VK_DOWN;
  // The key is consumed and its reason recorded even though NumberCell has no ItemList flag.
  EXPECT_TRUE(grid_.PreTranslateMessage(&key));
  EXPECT_EQ(0x40200u, grid_.GetBeginEditReason());
}

// A number that is also picked from a list. (A check value is toggled by
// the grid and opens no editor.)
class ListCell : public NumberCell {
 public:
  // The flag is added to those already set, so what the base constructors chose stays.
  ListCell() : NumberCell(COleVariant(1L, VT_I4)) { SetFlagBits(GetFlags() | ItemList); }
};

// Column 0 of every row holds a cell with a list.
class ListGrid : public NumberGrid {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int column) override {
    return column == 0 ? static_cast<CDovoGridItem*>(new ListCell) : new NumberCell;
  }
};

// EM_GETSEL packs the start into the low word and the end into the high word; 0 is a caret before
// the first character.
DWORD EditorSelection(HWND editor) { return static_cast<DWORD>(::SendMessageW(editor, EM_GETSEL, 0, 0)); }

TEST(GridListKeyTest, AltDownAndAltRightOpenTheEditorOfACellWithAList) {
  wintest::TestWindow host(SIZE{320, 220});
  const struct {
    WPARAM key;
    int column;
    bool opens;
    DWORD reason;
  } cases[] = {{VK_DOWN, 0, true, 0x40200}, {VK_RIGHT, 0, true, 0x40080}, {VK_DOWN, 1, false, 0x40200}};
  for (const auto& test : cases) {
    // A new grid for each case, so that neither an open editor nor a begin reason carries over
    // from the one before.
    ListGrid grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(host.handle()), 7));
    grid.InsertColumn(0, L"a", 100);
    grid.InsertColumn(1, L"b", 100);
    grid.AddRow(grid.CreateRow(2), FALSE);
    grid.AdjustLayout();
    ASSERT_TRUE(grid.SetCurSel(CDovoGridItemID(0, test.column), SelectionClear | SelectionItem));

    MSG key = {};
    key.hwnd = grid.GetSafeHwnd();
    key.message = WM_SYSKEYDOWN;
    key.wParam = test.key;
    EXPECT_TRUE(grid.PreTranslateMessage(&key));
    EXPECT_EQ(test.reason, grid.GetBeginEditReason());
    const HWND editor = ::GetDlgItem(grid.GetSafeHwnd(), 1);
    EXPECT_EQ(test.opens, editor != nullptr) << test.key << ", " << test.column;
    EXPECT_EQ(test.opens, grid.GetRow(0)->IsInPlaceEditing() != FALSE);
    // Opened from the keyboard, the caret stands at the start of the text.
    if (editor != nullptr) {
      // OnEdit selects everything, which for the text "1" would give MAKELONG(0, 1). Zero shows
      // that the grid sets its own selection after OnEdit returns.
      EXPECT_EQ(0u, EditorSelection(editor));
    }
    grid.DestroyWindow();
  }
  AfxDeleteTempMaps();
}

TEST_F(GridEditRoutingTest, TheEditorSelectsItsTextAsTheModeSays) {
  ::SetWindowTextW(Editor(), L"1234");
  const struct {
    int mode;
    DWORD selection;
  } cases[] = {{4, MAKELONG(0, 4)}, {1, MAKELONG(0, 0)}, {2, MAKELONG(4, 4)}, {3, MAKELONG(1, 2)}};
  for (const auto& test : cases) {
    ::SendMessageW(Editor(), EM_SETSEL, 1, 2);
    grid_.ApplyEditSelection(test.mode);
    EXPECT_EQ(test.selection, EditorSelection(Editor())) << test.mode;
  }
  const struct {
    DWORD reason;
    int mode;
  } reasons[] = {{0x10, 4}, {0x80000, 4}, {0x18000, 1}, {0x40200, 1}, {0, 1}};
  // 0x40200 is the Alt+Down reason, and its mode 1 matches the caret at the start seen in
  // GridListKeyTest.
  for (const auto& test : reasons) EXPECT_EQ(test.mode, grid_.GetEditSelectionMode(Cell(0, 0), test.reason));
}

TEST_F(GridEditRoutingTest, EditingAgainStoresTheOpenEditFirst) {
  ::SetWindowTextW(Editor(), L"7");
  // The row is already being edited, so the call first stores 7 and then opens a new editor, whose
  // text comes from the stored value.
  ASSERT_TRUE(grid_.EditItem(grid_.GetRow(0)));
  EXPECT_EQ(7, ValueOf(Cell(0, 0)));
  wchar_t text[16] = {};
  ::GetWindowTextW(Editor(), text, 16);
  EXPECT_STREQ(L"7", text);
}

TEST_F(GridEditRoutingTest, AReadOnlyGridOpensNoEditor) {
  // The fixture left an editor open; it must be closed first, or the null check below could not
  // hold.
  ASSERT_TRUE(grid_.EndEditItem(FALSE));
  grid_.SetReadOnly();
  EXPECT_FALSE(grid_.EditItem(grid_.GetRow(1)));
  EXPECT_EQ(nullptr, Editor());
}

// A grid with no owner still stores an edit; it just tells no one.
TEST(GridWithoutOwnerTest, AChangedCellSendsNothingAndKeepsItsValue) {
  wintest::TestOwnerWindow bystander;
  NumberGrid grid;
  // A popup with no parent, so there is no owner window to notify.
  ASSERT_TRUE(grid.CreateEx(0, dovoGlobalData.RegisterWindowClass(L"DOVOGridCtrl"), L"", WS_POPUP | WS_VISIBLE,
                            CRect(0, 0, 300, 200), nullptr, 0));
  grid.InsertColumn(0, L"a", 100);
  CDovoGridRow* row = grid.CreateRow(1);
  row->GetItem(0)->SetValue(COleVariant(static_cast<long>(1), VT_I4), FALSE);
  grid.AddRow(row, FALSE);
  grid.AdjustLayout();
  ASSERT_TRUE(grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem));
  ASSERT_TRUE(grid.EditItem(row));
  ::SetWindowTextW(::GetDlgItem(grid.GetSafeHwnd(), 1), L"5");
  EXPECT_TRUE(grid.EndEditItem(TRUE));
  EXPECT_EQ(5, ValueOf(row->GetItem(0)));
  // The bystander is a window that could be notified by mistake; its empty log shows that it was
  // not.
  EXPECT_TRUE(bystander.log().empty());
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
