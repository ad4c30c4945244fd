/*
 * Exercises cell editing in a live grid window, from the opening of the editor to the value that
 * is stored. The grid under test makes cells that count their parses and notes each editor it
 * hears of, while the host window records the messages the owner gets. A typical test sets a
 * value, opens the editor with Edit, writes text straight into the editor window and closes it
 * with EndEditItem. It then compares the value, the parse count and the messages. The end notice
 * arrives through the grid's message queue, so messages must be pumped before a test can count it.
 */
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridNotifyInfo.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// A cell that counts how often its text is parsed.
class CountingCell : public CDovoGridItem {
 public:
  // The count goes up before the base class parses, so a text that is refused counts too. A count
  // of 0 therefore proves that nothing tried to parse.
  BOOL TextToVar(const CString& text) override {
    ++parses;
    return CDovoGridItem::TextToVar(text);
  }
  // Adds to the flags already set, while SetFlagsTo replaces them all.
  void AddFlags(DWORD flags) { SetFlagBits(GetFlags() | flags); }
  void SetFlagsTo(DWORD flags) { SetFlagBits(flags); }
  int parses = 0;
};

// Cells that count their parses; an empty cell may be refused its editor,
// and the grid may be told to drop what edits hold.
class EditGrid : public CDovoGridCtrl {
 public:
  // Cells made through this hook are CountingCells, and the unchecked cast in Cell() relies on
  // that.
  CDovoGridItem* CreateItem(int /*row*/, int /*column*/) override { return new CountingCell; }
  // With refuseEmpty set, an empty cell gets FALSE here and ends up without an editor, which lets
  // a test make the opening fail at will.
  BOOL PrepareEmptyItemValue(int row, int column, CDovoGridItem* item) override {
    return refuseEmpty ? FALSE : CDovoGridCtrl::PrepareEmptyItemValue(row, column, item);
  }
  void SetAcceptEdit(BOOL accept) { m_bAcceptEdit = accept; }
  // What the grid heard as each editor was made: the cell, the editor and
  // whether the cell was already editing.
  struct Created {
    CDovoGridItem* item;
    HWND editor;
    BOOL editing;
  };
  // The editor is null when the cell made none, and the entry then keeps a null handle. The
  // editing state is sampled inside the call, because a later read would show the state after the
  // opening has finished.
  void OnInplaceEditCreated(CDovoGridItem* item, CWnd* editor) override {
    created.push_back({item, editor != nullptr ? editor->GetSafeHwnd() : nullptr, item->IsInPlaceEditing()});
  }
  bool refuseEmpty = false;
  std::vector<Created> created;
};

class GridInPlaceEditTest : public gridtest::GridMouseFixture<EditGrid> {
 protected:
  void SetUp() override {
    gridtest::GridMouseFixture<EditGrid>::SetUp();
    // The tests look at the notification record after the message has returned, so the recorder is
    // told beforehand to keep a copy of its bytes.
    m_owner.copyRecord(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT, sizeof(GridNotifyInfo));
    m_owner.copyRecord(DOVO_WM_GRID_ITEM_CHANGED, sizeof(GridNotifyInfo));
  }
  CountingCell* Cell(int row, int column) { return static_cast<CountingCell*>(m_grid.GetRow(row)->GetItem(column)); }
  // Makes the cell current and opens its editor.
  bool Edit(int row, int column) {
    // EditItem takes a row and no column, so the cell to edit has to be made current first.
    m_grid.SetCurSel(CDovoGridItemID(row, column), SelectionClear | SelectionItem);
    return m_grid.EditItem(m_grid.GetRow(row)) != FALSE;
  }
  // Null once the current cell has no editor. There must be a current cell, since its pointer is
  // used without a check.
  HWND Editor() const {
    CWnd* editor = m_grid.GetCurSelItem()->GetInPlaceWnd();
    return editor != nullptr ? editor->GetSafeHwnd() : nullptr;
  }
  CString EditorText() const {
    // Room for 63 characters and the terminator; a longer text is cut. The zeroed buffer gives an
    // empty string when there is nothing to read.
    wchar_t text[64] = {};
    ::GetWindowTextW(Editor(), text, 64);
    return text;
  }
};

TEST_F(GridInPlaceEditTest, TheOwnerHearsTheBeginBeforeTheEditorAndTheEndAfterIt) {
  Cell(0, 1)->SetValue(COleVariant(42L, VT_I4), FALSE);
  // This value has to come back as nReserved in the begin record below.
  m_grid.SetBeginEditReason(0x4000);
  ASSERT_TRUE(Edit(0, 1));
  const HWND editor = Editor();
  ASSERT_NE(nullptr, editor);
  EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetParent(editor));
  // The test of the refused editor looks for a child with this id to prove that no window was left
  // behind.
  EXPECT_EQ(1, ::GetDlgCtrlID(editor));
  EXPECT_EQ(L"42", EditorText());
  EXPECT_EQ(editor, ::GetFocus());
  const auto begins = m_owner.entriesNamed(L"ZURE_GRID_ITEM_BEGININPLACEEDIT");
  ASSERT_EQ(1u, begins.size());
  // A sent message returns after the owner has handled it, so the owner can act on the begin
  // before the opening goes on.
  EXPECT_EQ(wintest::Delivery::sent, begins[0].delivery);
  const GridNotifyInfo record = begins[0].recordAs<GridNotifyInfo>();
  EXPECT_EQ(Cell(0, 1), record.pItem);
  EXPECT_EQ(0, record.nRow);
  EXPECT_EQ(1, record.nColumn);
  EXPECT_EQ(0x4000, record.nReserved);
  EXPECT_TRUE(m_owner.entriesNamed(L"ZURE_GRID_ITEM_ENDINPLACEEDIT").empty());

  ASSERT_TRUE(m_grid.EndEditItem(TRUE));
  // The window is gone as soon as EndEditItem returns, although the owner has not heard of the end
  // yet.
  EXPECT_FALSE(::IsWindow(editor));
  EXPECT_EQ(nullptr, Cell(0, 1)->GetInPlaceWnd());
  // Deferred through the grid's own queue, then sent with its own record.
  EXPECT_TRUE(m_owner.entriesNamed(L"ZURE_GRID_ITEM_ENDINPLACEEDIT").empty());
  wintest::pumpMessagesUntil([&] { return !m_owner.entriesNamed(L"ZURE_GRID_ITEM_ENDINPLACEEDIT").empty(); });
  const auto ends = m_owner.entriesNamed(L"ZURE_GRID_ITEM_ENDINPLACEEDIT");
  ASSERT_EQ(1u, ends.size());
  EXPECT_EQ(wintest::Delivery::sent, ends[0].delivery);
}

// The owner gets one begin and one end even though EditItem fails, so code that pairs the two
// stays balanced. Cell (0, 0) has never been given a value, which is what brings refuseEmpty into
// play.
TEST_F(GridInPlaceEditTest, AnEditorThatCannotBeMadeStillEndsTheEditForTheOwner) {
  m_grid.refuseEmpty = true;
  EXPECT_FALSE(Edit(0, 0));
  EXPECT_EQ(nullptr, ::GetDlgItem(m_grid.GetSafeHwnd(), 1));
  EXPECT_FALSE(m_grid.GetRow(0)->IsInPlaceEditing());
  // The end notice is queued on this path as well, so the counts below are right only after
  // pumping.
  wintest::pumpPendingMessages();
  EXPECT_EQ(1u, m_owner.entriesNamed(L"ZURE_GRID_ITEM_BEGININPLACEEDIT").size());
  EXPECT_EQ(1u, m_owner.entriesNamed(L"ZURE_GRID_ITEM_ENDINPLACEEDIT").size());
}

TEST_F(GridInPlaceEditTest, AnEmptyCellIsEditedAsEmptyText) {
  ASSERT_TRUE(Edit(0, 0));
  // Opening the editor turns the empty value into a string, so the typed text is stored as a
  // string too.
  EXPECT_EQ(VT_BSTR, V_VT(&Cell(0, 0)->GetValue()));
  ::SetWindowTextW(Editor(), L"typed");
  ASSERT_TRUE(m_grid.EndEditItem(TRUE));
  EXPECT_STREQ(L"typed", V_BSTR(&Cell(0, 0)->GetValue()));
}

TEST_F(GridInPlaceEditTest, UnchangedTextIsNotParsedAndReportsNothing) {
  Cell(1, 0)->SetValue(COleVariant(7L, VT_I4), FALSE);
  ASSERT_TRUE(Edit(1, 0));
  ASSERT_TRUE(m_grid.EndEditItem(TRUE));
  // The editor still showed "7", the text of the value, so the edit closed with success and
  // without a parse.
  EXPECT_EQ(0, Cell(1, 0)->parses);
  EXPECT_TRUE(m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED").empty());

  // Cell (1, 0) is still current from the call to Edit above, so the row alone is enough here.
  ASSERT_TRUE(m_grid.EditItem(m_grid.GetRow(1)));
  ::SetWindowTextW(Editor(), L"8");
  ASSERT_TRUE(m_grid.EndEditItem(TRUE));
  EXPECT_EQ(1, Cell(1, 0)->parses);
  EXPECT_EQ(8, V_I4(&Cell(1, 0)->GetValue()));
  EXPECT_EQ(1u, m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED").size());
}

// A BYTE holds 0 to 255, so "300" cannot be converted. EndEditItem then returns FALSE, the value
// stays 7, the owner hears of no change, and the editor stays open with the text still to be
// corrected.
TEST_F(GridInPlaceEditTest, TextThatDoesNotParseKeepsTheValueAndTheEditor) {
  Cell(1, 0)->SetValue(COleVariant(static_cast<BYTE>(7)), FALSE);
  ASSERT_TRUE(Edit(1, 0));
  ::SetWindowTextW(Editor(), L"300");
  EXPECT_FALSE(m_grid.EndEditItem(TRUE));
  EXPECT_EQ(7, V_UI1(&Cell(1, 0)->GetValue()));
  EXPECT_NE(nullptr, Editor());
  EXPECT_TRUE(m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED").empty());
}

TEST_F(GridInPlaceEditTest, AClearedAcceptFlagKeepsTheValue) {
  Cell(1, 0)->SetValue(COleVariant(7L, VT_I4), FALSE);
  ASSERT_TRUE(Edit(1, 0));
  ::SetWindowTextW(Editor(), L"9");
  m_grid.SetAcceptEdit(FALSE);
  // With the flag cleared the row reports success although it drops the "9": there is no parse, no
  // change notice, and the value stays 7.
  EXPECT_TRUE(m_grid.GetRow(1)->OnUpdateValue());
  m_grid.SetAcceptEdit(TRUE);
  EXPECT_EQ(7, V_I4(&Cell(1, 0)->GetValue()));
  EXPECT_EQ(0, Cell(1, 0)->parses);
  EXPECT_TRUE(m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED").empty());
}

// The options are A, B and C. From A the next is B, from C it wraps round to A, and D is not among
// the options, so the double-click is not handled and D stays.
TEST_F(GridInPlaceEditTest, ADoubleClickShowsTheNextOptionRoundToTheFirst) {
  const struct {
    const wchar_t* shown;
    BOOL handled;
    const wchar_t* after;
  } cases[] = {{L"A", TRUE, L"B"}, {L"C", TRUE, L"A"}, {L"D", FALSE, L"D"}};
  CountingCell* cell = Cell(2, 1);
  for (const wchar_t* option : {L"A", L"B", L"C"}) cell->AddOption(option);
  for (const auto& test : cases) {
    // Each round starts from an empty cell, so the value left by the previous double-click plays
    // no part.
    cell->EmptyValue(FALSE);
    cell->SetValue(COleVariant(test.shown), FALSE);
    ASSERT_TRUE(Edit(2, 1));
    EXPECT_EQ(test.handled, cell->OnDblClk(cell->GetRect().CenterPoint())) << test.shown;
    EXPECT_EQ(test.after, EditorText()) << test.shown;
    // The value is compared while the editor is still open: the double-click stores the new option
    // at once and does not wait for EndEditItem.
    EXPECT_STREQ(test.after, V_BSTR(&cell->GetValue())) << test.shown;
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
  }
}

TEST_F(GridInPlaceEditTest, TheDropDownListIsAtLeastFiftyWideAndFourHundredTall) {
  CountingCell* cell = Cell(0, 1);
  cell->SetValue(COleVariant(L"two"), FALSE);
  cell->AddFlags(ItemList);
  for (const wchar_t* option : {L"one", L"two"}) cell->AddOption(option);
  m_grid.SetColumnWidth(1, 20);
  m_grid.AdjustLayout();
  // Guards the width check below. In a cell already 50 wide the list would pass without any
  // minimum being applied.
  ASSERT_LT(cell->GetRect().Width(), 50);
  ASSERT_TRUE(Edit(0, 1));

  CComboBox* combo = cell->GetComboWnd();
  ASSERT_NE(nullptr, combo);
  // The combo box is made together with the editor but stays hidden until the button is clicked.
  EXPECT_FALSE(combo->IsWindowVisible());
  EXPECT_EQ(2, combo->GetCount());
  CRect dropped;
  combo->SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  EXPECT_GE(dropped.Width(), 50);
  // The list drops from the cell's bottom edge; the system may leave the
  // field out of the dropped height.
  CRect field;
  combo->GetWindowRect(field);
  m_grid.ScreenToClient(field);
  EXPECT_LE(dropped.Height(), 400);
  EXPECT_GE(dropped.Height() + field.Height(), 400);
  EXPECT_EQ(cell->GetRect().bottom + 1, field.bottom);

  // The button opens the list on the entry the editor shows.
  cell->DoClickButton(CPoint(-1, -1));
  // "two" is the second option, index 1. The focus then moves from the editor to the combo box,
  // and the row must go on editing in spite of that.
  EXPECT_EQ(1, combo->GetCurSel());
  EXPECT_EQ(combo->GetSafeHwnd(), ::GetFocus());
  EXPECT_TRUE(m_grid.GetRow(0)->IsInPlaceEditing());
  // Setting the selection from code sends the parent no notification, so the test sends
  // CBN_SELENDOK itself, as the control does when a user picks an entry.
  combo->SetCurSel(0);
  m_grid.SendMessage(WM_COMMAND, MAKEWPARAM(1, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
  EXPECT_EQ(L"one", EditorText());
  EXPECT_STREQ(L"one", V_BSTR(&cell->GetValue()));
  // Closing the list hands the focus back to the editor and leaves the edit open.
  m_grid.SendMessage(WM_COMMAND, MAKEWPARAM(1, CBN_CLOSEUP), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
  EXPECT_EQ(Editor(), ::GetFocus());
  EXPECT_TRUE(m_grid.GetRow(0)->IsInPlaceEditing());
}

TEST_F(GridInPlaceEditTest, ACheckValueListsTheGridsTwoTextsOnlyWhileEdited) {
  CountingCell* cell = Cell(0, 1);
  cell->SetValue(COleVariant(static_cast<short>(VARIANT_TRUE), VT_BOOL), FALSE);
  cell->AddFlags(ItemList);
  // The grid toggles check values without an editor; the cell itself opens one.
  m_grid.SetCurSel(CDovoGridItemID(0, 1), SelectionClear | SelectionItem);
  ASSERT_TRUE(cell->OnEdit(nullptr));
  ASSERT_NE(nullptr, cell->GetComboWnd());
  EXPECT_EQ(2, cell->GetComboWnd()->GetCount());
  // The cell was given no options of its own. The two texts are lent to it for the length of the
  // edit and must be gone after OnEndEdit, or they would stay behind as the cell's options.
  EXPECT_EQ(2, cell->GetOptionCount());
  EXPECT_EQ(L"True", EditorText());
  // With two options the double-click acts as a toggle: the one after True is False.
  EXPECT_TRUE(cell->OnDblClk(CPoint(-1, -1)));
  EXPECT_EQ(VARIANT_FALSE, V_BOOL(&cell->GetValue()));
  EXPECT_TRUE(cell->OnEndEdit());
  EXPECT_EQ(0, cell->GetOptionCount());
}

TEST_F(GridInPlaceEditTest, ASpinGetsARangeOnlyWhenItsBoundsAreNotBothZero) {
  const struct {
    int minimum;
    int maximum;
  } cases[] = {{-5, 5}, {0, 0}};
  CountingCell* cell = Cell(0, 1);
  cell->SetValue(COleVariant(3L, VT_I4), FALSE);
  cell->AddFlags(ItemSpin);
  for (const auto& test : cases) {
    cell->SetSpinRange(test.minimum, test.maximum);
    ASSERT_TRUE(Edit(0, 1));
    CSpinButtonCtrl* spin = cell->GetSpinWnd();
    ASSERT_NE(nullptr, spin);
    // The buddy is the window a spin control changes, so it has to be this cell's editor.
    EXPECT_EQ(Editor(), reinterpret_cast<HWND>(spin->SendMessage(UDM_GETBUDDY)));
    int low = 0;
    int high = 0;
    spin->SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    // For -5 and 5 the control must report just these bounds. For 0 and 0 the cell sets no range,
    // and the control keeps its default, which is not 0 to 0.
    if (test.minimum != 0 || test.maximum != 0) {
      EXPECT_EQ(test.minimum, low);
      EXPECT_EQ(test.maximum, high);
    } else {
      EXPECT_FALSE(low == 0 && high == 0) << "the control's own range";
    }
    // The editor ends where the spin starts.
    CRect editor;
    CRect spinRect;
    ::GetWindowRect(Editor(), editor);
    spin->GetWindowRect(spinRect);
    // The right edge of a window rectangle lies just outside the window, so equal values mean
    // neither a gap nor an overlap.
    EXPECT_EQ(spinRect.left, editor.right);
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
    EXPECT_EQ(nullptr, cell->GetSpinWnd());
  }
}

// A multi-line edit control wraps its words only without ES_AUTOHSCROLL, so the wrap flag has to
// take that style away. Multi-line text without wrapping keeps it and scrolls.
TEST_F(GridInPlaceEditTest, AWordWrappedEditorDoesNotScrollSideways) {
  const struct {
    DWORD flags;
    bool autoScroll;
  } cases[] = {{0, true}, {ItemMultiLine, true}, {ItemMultiLine | ItemWordWrap, false}};
  CountingCell* cell = Cell(0, 1);
  cell->SetValue(COleVariant(L"text"), FALSE);
  for (const auto& test : cases) {
    // Replaces all flags, so each round edits with those of its own case and the centring flag.
    cell->SetFlagsTo(ItemAlignVCenter | test.flags);
    ASSERT_TRUE(Edit(0, 1));
    const LONG style = ::GetWindowLongW(Editor(), GWL_STYLE);
    EXPECT_EQ(test.autoScroll, (style & ES_AUTOHSCROLL) != 0) << test.flags;
    EXPECT_EQ((test.flags & ItemMultiLine) != 0, (style & ES_MULTILINE) != 0) << test.flags;
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
  }
}

TEST_F(GridInPlaceEditTest, AReadOnlyValueOpensAReadOnlyEditorAndTypingPicksOptions) {
  CountingCell* cell = Cell(0, 1);
  cell->SetValue(COleVariant(L"Cherry"), FALSE);
  for (const wchar_t* option : {L"Apple", L"banana", L"Cherry"}) cell->AddOption(option);
  cell->SetValueReadOnly();
  ASSERT_TRUE(Edit(0, 1));
  EXPECT_NE(0, ::GetWindowLongW(Editor(), GWL_STYLE) & ES_READONLY);
  // The capital B finds "banana", so the match ignores case. The choice is stored at once and the
  // editor window goes away, even though the value is read-only for typing.
  EXPECT_FALSE(cell->PushChar(L'B'));
  EXPECT_STREQ(L"banana", V_BSTR(&cell->GetValue()));
  EXPECT_EQ(nullptr, cell->GetInPlaceWnd());

  // The window is already gone, but the edit is still ended through the grid before the cell is
  // opened again.
  m_grid.EndEditItem(FALSE);
  ASSERT_TRUE(Edit(0, 1));
  // No option starts with z, so the value picked before stays.
  EXPECT_FALSE(cell->PushChar(L'z'));
  EXPECT_STREQ(L"banana", V_BSTR(&cell->GetValue()));
}

TEST_F(GridInPlaceEditTest, TheGridHearsOfEveryEditorAsTheCellMakesIt) {
  Cell(0, 1)->SetValue(COleVariant(42L, VT_I4), FALSE);
  ASSERT_TRUE(Edit(0, 1));
  ASSERT_EQ(m_grid.created.size(), 1u);
  EXPECT_EQ(m_grid.created[0].item, Cell(0, 1));
  EXPECT_EQ(m_grid.created[0].editor, Editor());
  // The grid is told while the cell does not yet count as editing, so code in the callback must
  // not rely on IsInPlaceEditing.
  EXPECT_FALSE(m_grid.created[0].editing);
  m_grid.EndEditItem(FALSE);

  // A cell that makes no editor says so too.
  m_grid.refuseEmpty = true;
  EXPECT_FALSE(Edit(0, 0));
  ASSERT_EQ(m_grid.created.size(), 2u);
  EXPECT_EQ(m_grid.created[1].item, Cell(0, 0));
  EXPECT_EQ(m_grid.created[1].editor, nullptr);
}

}  // namespace
