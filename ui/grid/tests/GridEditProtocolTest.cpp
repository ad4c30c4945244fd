/*
 * Checks the protocol of editing a cell in place: what starts and ends an edit, the reason number
 * the owner window is given, where the current cell moves afterwards, and which keys stay with the
 * editor or its open list. Keys typed in the editor are put through the grid's
 * PreTranslateMessage, which answers whether the grid used them. The begin record is sent at once,
 * while the end record waits for the message queue, so tests pump messages before they look for
 * it. A second owner window reads end records as they arrive, to check that waiting records stay
 * apart and do not point to a deleted cell.
 */
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>
#include <functional>
#include <string>

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridNotifyInfo.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// Text cells; column 1 picks its value from a list.
class ListCell : public CDovoGridItem {
 public:
  ListCell() : CDovoGridItem(COleVariant(L"2")) {
    // The new bit is added to the flags the cell already has, so the rest stay as they were.
    SetFlagBits(GetFlags() | ItemList);
    AddOption(L"1");
    AddOption(L"2");
  }
};

// A cell holding 5 that takes no text.
class RefusingCell : public CDovoGridItem {
 public:
  RefusingCell() : CDovoGridItem(COleVariant(5L, VT_I4)) {}
  // FALSE refuses the text, whatever it is, and leaves the value at 5.
  BOOL TextToVar(const CString& /*text*/) override { return FALSE; }
};

// A grid that may let more keys end an edit, as a derived grid widens the
// test.
class ProtocolGrid : public CDovoGridCtrl {
 public:
  // Column 1 gets the list; the other columns start as xyz, which the Escape test expects back.
  CDovoGridItem* CreateItem(int /*row*/, int column) override {
    if (column == 1) return new ListCell;
    return new CDovoGridItem(COleVariant(L"xyz"));
  }
  BOOL CanEndInplaceEditOnChar(UINT key, UINT repeat, UINT flags) override {
    // With an empty list the answer is the base grid's alone; the extra keys can only add to it.
    return std::count(alsoEnding.begin(), alsoEnding.end(), key) != 0 ||
           CDovoGridCtrl::CanEndInplaceEditOnChar(key, repeat, flags);
  }
  std::vector<UINT> alsoEnding;
};

class GridEditProtocolTest : public gridtest::GridMouseFixture<ProtocolGrid> {
 protected:
  void SetUp() override {
    gridtest::GridMouseFixture<ProtocolGrid>::SetUp();
    // The owner copies the bytes of both records on arrival, so a test can still read them after
    // the message has been handled.
    m_owner.copyRecord(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT, sizeof(GridNotifyInfo));
    m_owner.copyRecord(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT, sizeof(GridNotifyInfo));
    // The tests start with the focus in the grid and cell (0, 0) current, so that keys and clicks
    // have a cell to edit.
    m_grid.SetFocus();
    m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
  }
  HWND Editor() {
    // Looked up anew on each call, because an editor belongs to one edit; null when no cell is
    // current or the current one has no editor.
    CDovoGridItem* item = m_grid.GetCurSelItem();
    CWnd* editor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
    return editor != nullptr ? editor->GetSafeHwnd() : nullptr;
  }
  // A key pressed in the editor, as the program's loop hands it to the grid
  // first; TRUE when the grid used it.
  BOOL KeyInEditor(UINT key) {
    // Only the grid is asked and the message is not dispatched, so a key it leaves alone goes no
    // further unless the test sends it on.
    MSG msg = {};
    msg.hwnd = Editor();
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    msg.lParam = 1;
    return m_grid.PreTranslateMessage(&msg);
  }
  void OpenEditor(int row, int column) {
    m_grid.SetCurSel(CDovoGridItemID(row, column), SelectionClear | SelectionItem);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(m_grid.EditItem(m_grid.GetRow(row)));
    ASSERT_NE(nullptr, Editor());
  }
  std::vector<GridNotifyInfo> Records(UINT message) const {
    std::vector<GridNotifyInfo> records;
    for (const auto& entry : m_owner.entriesOf(message)) {
      // The records must be sent, not posted, so that the pointer in the message is still good
      // when the owner reads it.
      EXPECT_EQ(wintest::Delivery::sent, entry.delivery);
      records.push_back(entry.recordAs<GridNotifyInfo>());
    }
    return records;
  }
};

TEST_F(GridEditProtocolTest, EachWayOfStartingAnEditGivesItsReason) {
  // The double click's 0x18000 holds the click's 0x8000 and one more bit, 0x10000.
  const struct {
    const char* name;
    std::function<void()> start;
    int reason;
  } cases[] = {
      {"F2", [this] { m_grid.SendMessage(WM_KEYDOWN, VK_F2, 1); }, 0x400},
      {"click", [this] { Click(CellCenter(0, 0)); }, 0x8000},
      {"double click", [this] { Send(WM_LBUTTONDBLCLK, CellCenter(0, 0)); }, 0x18000},
      {"typed character", [this] { m_grid.SendMessage(WM_CHAR, L'q', 1); }, 0x20000},
  };
  for (const auto& test : cases) {
    // Drops what the last case left, so that exactly one begin record can be expected.
    m_owner.clear();
    test.start();
    ASSERT_NE(nullptr, Editor()) << test.name;
    const auto begins = Records(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT);
    ASSERT_EQ(1u, begins.size()) << test.name;
    EXPECT_EQ(test.reason, begins[0].nReserved) << test.name;
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(0), begins[0].pItem) << test.name;
    EXPECT_EQ(0, begins[0].nRow) << test.name;
    EXPECT_EQ(0, begins[0].nColumn) << test.name;
    ASSERT_TRUE(m_grid.EndEditItem(FALSE));
    // Lets the waiting end record out before the next case starts an edit.
    wintest::pumpPendingMessages();
  }
}

TEST_F(GridEditProtocolTest, EachWayOfEndingAnEditGivesItsReasonOnceTheEditorIsGone) {
  // Tab does not end an edit in the plain grid, so it is let in here.
  m_grid.alsoEnding = {VK_TAB};
  const struct {
    const char* name;
    std::function<void()> end;
    int reason;
  } cases[] = {
      {"Enter", [this] { EXPECT_TRUE(KeyInEditor(VK_RETURN)); }, 0x11},
      {"Tab", [this] { EXPECT_TRUE(KeyInEditor(VK_TAB)); }, 0x21},
      {"Escape", [this] { EXPECT_TRUE(KeyInEditor(VK_ESCAPE)); }, 0x402},
      {"cancel mode", [this] { m_grid.SendMessage(WM_CANCELMODE); }, 0x2},
  };
  for (const auto& test : cases) {
    OpenEditor(0, 0);
    m_owner.clear();
    test.end();
    EXPECT_EQ(nullptr, Editor()) << test.name;
    EXPECT_FALSE(m_grid.GetRow(0)->IsInPlaceEditing()) << test.name;
    // The owner is told after the grid's queue comes round.
    EXPECT_TRUE(m_owner.entriesOf(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT).empty()) << test.name;
    wintest::pumpPendingMessages();
    const auto ends = Records(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT);
    ASSERT_EQ(1u, ends.size()) << test.name;
    EXPECT_EQ(test.reason, ends[0].nReserved) << test.name;
    EXPECT_EQ(m_grid.GetRow(0)->GetItem(0), ends[0].pItem) << test.name;
    // Both reasons are back at 0 once the record is out, so neither carries over to the next edit.
    EXPECT_EQ(0u, m_grid.GetBeginEditReason()) << test.name;
    EXPECT_EQ(0u, m_grid.GetEndEditReason()) << test.name;
  }
}

TEST_F(GridEditProtocolTest, TheRecordCarriesTheItemAtPointerSize) {
  // The item comes first and takes a pointer's size: with pointers of 8 bytes the row is at 8, the
  // column at 12 and the reason at 16; with 4 bytes they are at 4, 8 and 12.
  EXPECT_EQ(sizeof(void*), offsetof(GridNotifyInfo, nRow));
  EXPECT_EQ(sizeof(void*) + 4, offsetof(GridNotifyInfo, nColumn));
  EXPECT_EQ(sizeof(void*) + 8, offsetof(GridNotifyInfo, nReserved));
  OpenEditor(2, 1);
  const auto begins = m_owner.entriesOf(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT);
  ASSERT_EQ(1u, begins.size());
  CDovoGridItem* item = nullptr;
  // The size is checked first, so that the copy cannot read past the bytes recorded.
  ASSERT_GE(begins[0].record.size(), sizeof item);
  std::memcpy(&item, begins[0].record.data(), sizeof item);
  EXPECT_EQ(m_grid.GetRow(2)->GetItem(1), item);
  EXPECT_EQ(2, begins[0].recordAs<int>(sizeof(void*)));
  EXPECT_EQ(1, begins[0].recordAs<int>(sizeof(void*) + 4));
}

TEST_F(GridEditProtocolTest, EnterWithShiftOrCtrlIsLeftToTheEditor) {
  for (int modifier : {VK_SHIFT, VK_CONTROL}) {
    OpenEditor(0, 0);
    m_seam.press(modifier);
    EXPECT_FALSE(KeyInEditor(VK_RETURN)) << modifier;
    // Released before the edit is ended, so the modifier does not reach the next case.
    m_seam.release(modifier);
    EXPECT_NE(nullptr, Editor()) << modifier;
    ASSERT_TRUE(m_grid.EndEditItem(FALSE));
  }
}

TEST_F(GridEditProtocolTest, EachEndReasonGivesItsMove) {
  // The reasons are those the keys give in the other tests: Left 0x41 gives 0x4, Right 0x81 gives
  // 0x8, Up 0x101 gives 0x1, Down 0x201 gives 0x2, Home 0x4001 gives 0x400 and End 0x8001 gives
  // 0x800. With 0x1000 added, Tab's 0x21 gives 0x11 instead of 0x22. Enter 0x11, Escape 0x402 and
  // cancel mode 0x2 move nothing.
  const struct {
    DWORD reason;
    DWORD flags;
  } cases[] = {{0x21, 0x22}, {0x1021, 0x11},  {0x81, 0x8},     {0x41, 0x4}, {0x101, 0x1},
               {0x201, 0x2}, {0x4001, 0x400}, {0x8001, 0x800}, {0x11, 0},   {0x1011, 0},
               {0x402, 0},   {0x10004, 0},    {0x20002, 0},    {0x2, 0},    {0x40004, 0}};
  for (const auto& c : cases) EXPECT_EQ(c.flags, m_grid.GetMoveFlagsForEndReason(c.reason)) << std::hex << c.reason;
}

// A derived grid that lets Tab and the arrows end an edit moves on with them:
// Tab to the next cell, from a row's end to the next row's start, and
// Shift+Tab back to the previous row's end.
TEST_F(GridEditProtocolTest, AKeyThatEndsAnEditMovesTheCurrentCellOn) {
  m_grid.alsoEnding = {VK_TAB, VK_DOWN, VK_RIGHT};
  const struct {
    CDovoGridItemID start;
    UINT key;
    bool shift;
    CDovoGridItemID moved;
  } cases[] = {{{0, 0}, VK_TAB, false, {0, 1}},
               {{0, 1}, VK_TAB, false, {1, 0}},
               {{1, 0}, VK_TAB, true, {0, 1}},
               {{2, 1}, VK_DOWN, false, {3, 1}},
               {{2, 0}, VK_RIGHT, false, {2, 1}}};
  for (const auto& c : cases) {
    // Each case sets its own start cell, so the move made by one does not matter to the next.
    OpenEditor(c.start.m_nRow, c.start.m_nColumn);
    if (c.shift) m_seam.press(VK_SHIFT);
    EXPECT_TRUE(KeyInEditor(c.key)) << c.key;
    if (c.shift) m_seam.release(VK_SHIFT);
    EXPECT_EQ(nullptr, Editor()) << c.key;
    EXPECT_EQ(c.moved, m_grid.GetCurSelItemID()) << c.start.m_nRow << "," << c.start.m_nColumn << " key " << c.key;
    wintest::pumpPendingMessages();
  }
}

// With key routing off, the keys the grid does not use go to the editor
// through the row, and the grid reports them used.
TEST_F(GridEditProtocolTest, ARowWithoutKeyRoutingHandsOtherKeysToTheEditor) {
  OpenEditor(0, 0);
  ::SetWindowTextW(Editor(), L"abc");
  ::SendMessageW(Editor(), EM_SETSEL, 3, 3);
  EXPECT_FALSE(KeyInEditor(VK_LEFT)) << "routed keys go on to the editor by the message loop";
  m_grid.GetRow(0)->SetKeyRouting(FALSE);
  EXPECT_TRUE(KeyInEditor(VK_LEFT));
  // The caret stood after abc, at 3. The key before did not move it, as it was never dispatched,
  // so 2 means exactly one step to the left.
  DWORD start = 0;
  ::SendMessageW(Editor(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  EXPECT_EQ(2u, start) << "the editor had the key";
  ASSERT_TRUE(m_grid.EndEditItem(FALSE));
}

TEST_F(GridEditProtocolTest, TabIsLeftToTheGridUnlessADerivedGridLetsItEndTheEdit) {
  OpenEditor(0, 0);
  // FALSE leaves Tab to the message loop, and the edit stays open.
  EXPECT_FALSE(KeyInEditor(VK_TAB));
  EXPECT_NE(nullptr, Editor());
}

TEST_F(GridEditProtocolTest, APressHeldPastTheClickTimerStartsNothing) {
  // The cell is made current first, because a click on the current cell is what starts an edit.
  m_grid.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
  m_owner.clear();
  Press(CellCenter(1, 0));
  // The timer runs out between press and release; that alone sets this apart from a click that
  // starts an edit.
  ASSERT_TRUE(m_seam.fireTimer(m_grid.GetSafeHwnd(), 1));
  Release(CellCenter(1, 0));
  EXPECT_EQ(nullptr, Editor());
  EXPECT_FALSE(m_grid.GetRow(1)->IsInPlaceEditing());
  EXPECT_TRUE(m_owner.entriesOf(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT).empty());
}

TEST_F(GridEditProtocolTest, F4OpensTheListAndLeavesAnOpenListToCloseItself) {
  // Column 1 has the list cells, and F4 acts on the current cell.
  m_grid.SetCurSel(CDovoGridItemID(0, 1), SelectionClear | SelectionItem);
  m_owner.clear();
  m_grid.SendMessage(WM_KEYDOWN, VK_F4, 1);
  const auto begins = Records(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT);
  ASSERT_EQ(1u, begins.size());
  EXPECT_EQ(0x800, begins[0].nReserved);
  CComboBox* list = m_grid.GetCurSelItem()->GetComboWnd();
  ASSERT_NE(nullptr, list);
  EXPECT_TRUE(list->GetDroppedState());

  // The open list takes F4 itself and closes.
  EXPECT_FALSE(KeyInEditor(VK_F4));
  // KeyInEditor only asks the grid, so the list is given the key directly.
  list->SendMessage(WM_KEYDOWN, VK_F4, 1);
  EXPECT_FALSE(list->GetDroppedState());

  // F4 in the editor opens it again, and the edit goes on.
  EXPECT_TRUE(KeyInEditor(VK_F4));
  EXPECT_TRUE(list->GetDroppedState());
  EXPECT_TRUE(m_grid.GetRow(0)->IsInPlaceEditing());
  list->ShowDropDown(FALSE);
}

TEST_F(GridEditProtocolTest, ArrowsHomeAndEndEndTheEditWhereADerivedGridLetsThem) {
  m_grid.alsoEnding = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
  const struct {
    UINT key;
    int reason;
  } cases[] = {{VK_LEFT, 0x41},  {VK_RIGHT, 0x81},  {VK_UP, 0x101},
               {VK_DOWN, 0x201}, {VK_HOME, 0x4001}, {VK_END, 0x8001}};
  for (const auto& test : cases) {
    // An ending key may have moved the current cell, so every case goes back to (1, 0).
    OpenEditor(1, 0);
    m_owner.clear();
    // Modifiers held count for Enter, Tab and Escape only.
    m_seam.press(VK_SHIFT);
    EXPECT_TRUE(KeyInEditor(test.key)) << test.key;
    m_seam.release(VK_SHIFT);
    EXPECT_EQ(nullptr, Editor()) << test.key;
    wintest::pumpPendingMessages();
    const auto ends = Records(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT);
    ASSERT_EQ(1u, ends.size()) << test.key;
    EXPECT_EQ(test.reason, ends[0].nReserved) << test.key;
  }
}

TEST_F(GridEditProtocolTest, WithTheListOpenEnterTakesItsChoiceAndUpAndDownStayInIt) {
  // Up and Down could end an edit here, so it is the open list that keeps them from doing so
  // below.
  m_grid.alsoEnding = {VK_UP, VK_DOWN};
  m_grid.SetCurSel(CDovoGridItemID(0, 1), SelectionClear | SelectionItem);
  m_grid.SendMessage(WM_KEYDOWN, VK_F4, 1);
  CComboBox* list = m_grid.GetCurSelItem()->GetComboWnd();
  ASSERT_NE(nullptr, list);
  ASSERT_TRUE(list->GetDroppedState());
  EXPECT_FALSE(KeyInEditor(VK_DOWN));
  EXPECT_FALSE(KeyInEditor(VK_UP));
  EXPECT_TRUE(m_grid.GetRow(0)->IsInPlaceEditing());

  // Chooses the first option, 1, in the list. The cell held 2, so the text read below shows that
  // Enter took the choice.
  list->SetCurSel(0);
  // This Enter only puts the choice into the editor: the edit goes on, with the focus in the
  // editor for the next key.
  EXPECT_TRUE(KeyInEditor(VK_RETURN));
  EXPECT_TRUE(m_grid.GetRow(0)->IsInPlaceEditing());
  wchar_t text[16] = {};
  ::GetWindowTextW(Editor(), text, 16);
  EXPECT_STREQ(L"1", text);
  EXPECT_EQ(Editor(), ::GetFocus());
  list->ShowDropDown(FALSE);
}

TEST_F(GridEditProtocolTest, ARefusedValueKeepsTheEditorOpenWithItsText) {
  ASSERT_TRUE(m_grid.GetRow(0)->ReplaceItem(0, new RefusingCell, FALSE, FALSE));
  m_grid.AdjustLayout();
  OpenEditor(0, 0);
  ::SetWindowTextW(Editor(), L"six");
  // Enter counts as used although the edit does not end: six was refused, so the value stays 5 and
  // the typed text is still there to be corrected.
  EXPECT_TRUE(KeyInEditor(VK_RETURN));
  EXPECT_NE(nullptr, Editor());
  EXPECT_EQ(5, V_I4(&m_grid.GetRow(0)->GetItem(0)->GetValue()));
  wchar_t text[16] = {};
  ::GetWindowTextW(Editor(), text, 16);
  EXPECT_STREQ(L"six", text);
  wintest::pumpPendingMessages();
  // Even after the queue has run no end is reported, as there was none.
  EXPECT_TRUE(m_owner.entriesOf(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT).empty());
}

TEST_F(GridEditProtocolTest, EscapeIsAlwaysTakenAndDropsTheEditedText) {
  OpenEditor(0, 0);
  ::SetWindowTextW(Editor(), L"changed");
  EXPECT_TRUE(KeyInEditor(VK_ESCAPE));
  EXPECT_EQ(nullptr, Editor());
  // The cell still has the text it was created with, so the editor's text was never stored.
  EXPECT_EQ(CString(L"xyz"), CString(V_BSTR(&m_grid.GetRow(0)->GetItem(0)->GetValue())));
  EXPECT_EQ(m_grid.GetSafeHwnd(), ::GetFocus());
}

// An owner that reads each end record when it arrives, however it arrives.
class RecordReadingOwner {
 public:
  RecordReadingOwner() {
    // The class stays registered for the process, so from the second owner on registering fails
    // and the window is made from the class already there.
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = &RecordReadingOwner::Receive;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"GridEditProtocolOwner";
    ::RegisterClassW(&windowClass);
    m_window = ::CreateWindowExW(0, L"GridEditProtocolOwner", L"", WS_OVERLAPPEDWINDOW, 0, 0, 420, 240, nullptr,
                                 nullptr, windowClass.hInstance, nullptr);
    ::SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~RecordReadingOwner() { ::DestroyWindow(m_window); }
  HWND handle() const { return m_window; }
  std::vector<GridNotifyInfo> ends;

 private:
  static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until the constructor has stored the pointer, so the messages of the window's creation
    // go to the default handling.
    auto* self = reinterpret_cast<RecordReadingOwner*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == DOVO_WM_GRID_ITEM_ENDINPLACEEDIT && lParam != 0) {
      // Copied by value, so a test does not depend on how long the grid keeps the record.
      self->ends.push_back(*reinterpret_cast<const GridNotifyInfo*>(lParam));
      return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
  }
  HWND m_window = nullptr;
};

class GridEndRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(m_owner.handle()), 7));
    m_grid.InsertColumn(0, L"a", 100);
    m_grid.InsertColumn(1, L"b", 100);
    for (int i = 0; i < 3; ++i) m_grid.AddRow(m_grid.CreateRow(2), FALSE);
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    // A test may have destroyed the window already.
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void EndAnEdit(int row, DWORD reason) {
    m_grid.SetCurSel(CDovoGridItemID(row, 0), SelectionClear | SelectionItem);
    ASSERT_TRUE(m_grid.EditItem(m_grid.GetRow(row)));
    // The reason is set by hand between the beginning and the end of the edit, so no key is
    // needed. Nothing is pumped here, which leaves the end record waiting.
    m_grid.SetEndEditReason(reason);
    ASSERT_TRUE(m_grid.EndEditItem(TRUE));
  }

  // Declared first, so the owner window is there before the grid and outlives it.
  RecordReadingOwner m_owner;
  ProtocolGrid m_grid;
};

TEST_F(GridEndRecordTest, ASecondEndBeforeTheOwnerReadsTheFirstLeavesTheFirstIntact) {
  // Both ends wait at the same time with different rows and reasons; a record shared between them
  // would show row 2 and 0x402 twice.
  EndAnEdit(0, 0x11);
  EndAnEdit(2, 0x402);
  EXPECT_TRUE(m_owner.ends.empty());
  wintest::pumpMessagesUntil([&] { return m_owner.ends.size() >= 2; });
  ASSERT_EQ(2u, m_owner.ends.size());
  EXPECT_EQ(m_grid.GetRow(0)->GetItem(0), m_owner.ends[0].pItem);
  EXPECT_EQ(0, m_owner.ends[0].nRow);
  EXPECT_EQ(0x11, m_owner.ends[0].nReserved);
  EXPECT_EQ(m_grid.GetRow(2)->GetItem(0), m_owner.ends[1].pItem);
  EXPECT_EQ(2, m_owner.ends[1].nRow);
  EXPECT_EQ(0x402, m_owner.ends[1].nReserved);
}

// The record keeps where the edit was, but never a cell that has gone.
TEST_F(GridEndRecordTest, ACellThatGoesBeforeTheOwnerReadsItsEndIsNoLongerPointedAt) {
  // Each case ends edits in rows 0 and 1 and then takes away the cell of row 1 before any message
  // is pumped.
  const struct {
    const char* name;
    std::function<void()> removeCell;
  } cases[] = {
      {"row removed", [this] { ASSERT_EQ(1, m_grid.RemoveRow(1, FALSE)); }},
      {"cell replaced",
       [this] { ASSERT_TRUE(m_grid.GetRow(1)->ReplaceItem(0, new CDovoGridItem(COleVariant(L"new")), FALSE, FALSE)); }},
      {"all rows removed", [this] { m_grid.RemoveAll(); }},
  };
  for (const auto& test : cases) {
    while (m_grid.GetRowCount() < 3) m_grid.AddRow(m_grid.CreateRow(2), FALSE);
    // The rows a former case took away have been made up to three again and need their places
    // before an edit opens.
    m_grid.AdjustLayout();
    m_owner.ends.clear();
    EndAnEdit(0, 0x11);
    // Taken while the cell is there, to be compared after the removal.
    CDovoGridItem* kept = m_grid.GetRow(0)->GetItem(0);
    EndAnEdit(1, 0x402);
    // Only removing all rows takes the cell of row 0 as well; in the other cases its record keeps
    // the pointer.
    const bool firstStays = std::string(test.name) != "all rows removed";
    test.removeCell();
    wintest::pumpMessagesUntil([&] { return m_owner.ends.size() >= 2; });
    ASSERT_EQ(2u, m_owner.ends.size()) << test.name;
    EXPECT_EQ(firstStays ? kept : nullptr, m_owner.ends[0].pItem) << test.name;
    // The pointer is emptied, but the place and the reason stay, so the owner still learns which
    // edit ended.
    EXPECT_EQ(nullptr, m_owner.ends[1].pItem) << test.name;
    EXPECT_EQ(1, m_owner.ends[1].nRow) << test.name;
    EXPECT_EQ(0, m_owner.ends[1].nColumn) << test.name;
    EXPECT_EQ(0x402, m_owner.ends[1].nReserved) << test.name;
  }
}

TEST_F(GridEndRecordTest, NoEndReachesTheOwnerAfterTheGridIsGone) {
  EndAnEdit(1, 0x11);
  // The end record is still waiting here and must go with the window, though the owner lives on
  // and could receive it.
  m_grid.DestroyWindow();
  wintest::pumpPendingMessages();
  EXPECT_TRUE(m_owner.ends.empty());
}

}  // namespace
