/*
 * Checks how keyboard input starts an edit and how the grid serves the open editor. A character
 * sent to the grid opens the current cell's editor, unless the row is disabled or the character is
 * kept for other uses. Once it is open, PreTranslateMessage turns editing keys into messages for
 * the editor, focus changes either keep or store the edit, and the grid supplies the editor's
 * colours. Modifier keys are simulated through the fixture's input seam, and the recorded owner
 * messages show how an edit began.
 */
#include <afxcmn.h>
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessageRecorder.h"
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

// Text cells; column 1 picks from a list and has a spin.
class ListAndSpinCell : public CDovoGridItem {
 public:
  // The starting value "2" is one of the options, so the list has an entry that matches it.
  ListAndSpinCell() : CDovoGridItem(COleVariant(L"2")) {
    SetFlagBits(GetFlags() | ItemList | ItemSpin);
    AddOption(L"1");
    AddOption(L"2");
  }
};

class InputGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int column) override {
    if (column == 1) return new ListAndSpinCell;
    return new CDovoGridItem(COleVariant(L"xyz"));
  }
};

class GridEditorInputTest : public gridtest::GridMouseFixture<InputGrid> {
 protected:
  void SetUp() override {
    // The base setup comes first, since the lines after it use its grid and owner window.
    gridtest::GridMouseFixture<InputGrid>::SetUp();
    m_owner.copyRecord(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT, sizeof(GridNotifyInfo));
    m_grid.SetFocus();
    m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
  }
  CDovoGridItem* Current() { return m_grid.GetCurSelItem(); }
  // Looks at the current cell only, so it follows the selection; null means that cell has no
  // editor open.
  HWND Editor() {
    CWnd* editor = Current()->GetInPlaceWnd();
    return editor != nullptr ? editor->GetSafeHwnd() : nullptr;
  }
  CString EditorText() {
    wchar_t text[64] = {};
    ::GetWindowTextW(Editor(), text, 64);
    return text;
  }
  // Sends to the grid, not the editor, so it tests how an edit starts. Further characters for an
  // open editor would have to go to Editor().
  void Type(wchar_t character) { m_grid.SendMessage(WM_CHAR, character, 1); }
};

TEST_F(GridEditorInputTest, TypingALetterOnTheCurrentRowStartsAnEditHoldingIt) {
  Type(L'a');
  ASSERT_NE(nullptr, Editor());
  // The cell held "xyz"; the typed letter replaces that text and is not added to it.
  EXPECT_EQ(L"a", EditorText());
  EXPECT_TRUE(m_grid.GetRow(0)->IsInPlaceEditing());
  const auto begins = m_owner.entriesNamed(L"ZURE_GRID_ITEM_BEGININPLACEEDIT");
  ASSERT_EQ(1u, begins.size());
  EXPECT_EQ(0x20000, begins[0].recordAs<GridNotifyInfo>().nReserved);
}

TEST_F(GridEditorInputTest, TypingOnADisabledRowDoesNothing) {
  m_grid.GetRow(0)->Enable(FALSE);
  Type(L'a');
  EXPECT_EQ(nullptr, Editor());
  EXPECT_STREQ(L"xyz", V_BSTR(&Current()->GetValue()));
}

TEST_F(GridEditorInputTest, EscapeTabAndSelectionCharactersNeverStartAnEdit) {
  const struct {
    wchar_t character;
    int modifier;
    bool edits;
  } cases[] = {
      {27, 0, false},  {9, 0, false},  {L' ', VK_SHIFT, false}, {L' ', VK_CONTROL, false}, {L')', VK_CONTROL, false},
      {L')', 0, true}, {L' ', 0, true}};
  for (const auto& test : cases) {
    // WM_CHAR carries no modifier state, so the key has to be held down while the character is
    // sent.
    if (test.modifier != 0) m_seam.press(test.modifier);
    Type(test.character);
    if (test.modifier != 0) m_seam.release(test.modifier);
    EXPECT_EQ(test.edits, Editor() != nullptr) << static_cast<int>(test.character) << " " << test.modifier;
    // Closes whatever this case opened, so that the next one starts without an editor.
    m_grid.EndEditItem(FALSE);
  }
}

TEST_F(GridEditorInputTest, FocusMovingToTheListOrTheSpinKeepsTheEdit) {
  m_grid.SetCurSel(CDovoGridItemID(0, 1), SelectionClear | SelectionItem);
  ASSERT_TRUE(m_grid.EditItem(m_grid.GetRow(0)));
  CDovoGridItem* cell = Current();
  ASSERT_NE(nullptr, cell->GetComboWnd());
  ASSERT_NE(nullptr, cell->GetSpinWnd());
  ASSERT_EQ(Editor(), ::GetFocus());
  // The cast gives both windows one type, so the loop can run over them.
  for (CWnd* inside : {static_cast<CWnd*>(cell->GetComboWnd()), static_cast<CWnd*>(cell->GetSpinWnd())}) {
    ::SetFocus(Editor());
    ::SetFocus(inside->GetSafeHwnd());
    EXPECT_TRUE(m_grid.GetRow(0)->IsInPlaceEditing());
    EXPECT_NE(nullptr, Editor());
  }
}

TEST_F(GridEditorInputTest, FocusLeavingTheGridFromTheEditorStoresTheEdit) {
  Type(L'q');
  // The focus must be in the editor before it leaves, because that is the case in which the text
  // is stored.
  ASSERT_EQ(Editor(), ::GetFocus());
  wintest::TestWindow elsewhere(m_host.handle(), RECT{0, 205, 50, 215});
  ::SetFocus(elsewhere.handle());
  EXPECT_EQ(nullptr, Editor());
  EXPECT_FALSE(m_grid.GetRow(0)->IsInPlaceEditing());
  EXPECT_STREQ(L"q", V_BSTR(&Current()->GetValue()));
  EXPECT_FALSE(m_grid.IsFocused());
}

// The first column is the key pressed, the last two are what the editor must receive first. Delete
// stays a key message alone or with Ctrl but becomes a cut with Shift; a plain C is left alone, so
// that it can be typed as a letter.
TEST_F(GridEditorInputTest, EditorKeysBecomeTheEditorsMessages) {
  const struct {
    UINT key;
    int modifier;
    BOOL consumed;
    UINT message;
    WPARAM wParam;
  } cases[] = {{VK_DELETE, VK_CONTROL, TRUE, WM_KEYDOWN, VK_DELETE},
               {VK_DELETE, VK_SHIFT, TRUE, WM_CUT, 0},
               {VK_DELETE, 0, TRUE, WM_KEYDOWN, VK_DELETE},
               {'C', VK_CONTROL, TRUE, WM_COPY, 0},
               {VK_INSERT, VK_CONTROL, TRUE, WM_COPY, 0},
               {VK_INSERT, VK_SHIFT, TRUE, WM_PASTE, 0},
               {'V', VK_CONTROL, TRUE, WM_PASTE, 0},
               {'X', VK_CONTROL, TRUE, WM_CUT, 0},
               {'Z', VK_CONTROL, TRUE, WM_UNDO, 0},
               {'A', VK_CONTROL, TRUE, EM_SETSEL, 0},
               {'C', 0, FALSE, 0, 0}};
  Type(L'q');
  ASSERT_NE(nullptr, Editor());
  for (const auto& test : cases) {
    // A new recorder for each case, so front() is this key's message and not one left from the
    // case before.
    wintest::MessageRecorder recorder;
    recorder.watch(Editor(), wintest::WindowRole::child);
    if (test.modifier != 0) m_seam.press(test.modifier);
    MSG key = {};
    key.hwnd = Editor();
    key.message = WM_KEYDOWN;
    key.wParam = test.key;
    EXPECT_EQ(test.consumed, m_grid.PreTranslateMessage(&key)) << test.key << " " << test.modifier;
    if (test.modifier != 0) m_seam.release(test.modifier);
    if (!test.consumed) {
      EXPECT_TRUE(recorder.messages().empty()) << test.key;
      continue;
    }
    ASSERT_FALSE(recorder.messages().empty()) << test.key << " " << test.modifier;
    // Only the first message is compared, since handling it may make the editor send itself more.
    EXPECT_EQ(test.message, recorder.messages().front().message) << test.key << " " << test.modifier;
    EXPECT_EQ(test.wParam, recorder.messages().front().wParam) << test.key << " " << test.modifier;
  }
}

TEST_F(GridEditorInputTest, TheEditorTakesTheGridsBackgroundColours) {
  CDovoGridColors colours;
  // Background and text differ in every component, so a swapped pair would show.
  colours.m_clrBackground = RGB(10, 20, 30);
  colours.m_clrText = RGB(200, 100, 0);
  m_grid.SetColorTheme(colours, FALSE);
  Type(L'q');
  ASSERT_NE(nullptr, Editor());
  CClientDC dc(CWnd::FromHandle(Editor()));
  // The parent of an edit box answers this message with a brush and sets the colours on the device
  // context it is given. Passing our own context lets the test read them back afterwards.
  const LRESULT brush = m_grid.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                           reinterpret_cast<LPARAM>(Editor()));
  EXPECT_EQ(reinterpret_cast<LRESULT>(m_grid.GetBackgroundBrush().GetSafeHandle()), brush);
  EXPECT_EQ(RGB(200, 100, 0), dc.GetTextColor());
  EXPECT_EQ(RGB(10, 20, 30), dc.GetBkColor());
}

}  // namespace
