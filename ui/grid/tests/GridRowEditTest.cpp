/*
 * Checks what a row does with an edit request, a double click and an editor's colours by calling
 * the row's handlers directly, without real mouse or keyboard input. Cell classes that count calls
 * let a test compare the row's answer with what reached the cell. The edit tests make a cell
 * current through MakeCurrent before they call OnEdit. The double click test builds its own grid
 * under an owner window that records messages and gives a set answer, and the colour tests read
 * both the returned brush and the state of the device context.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

// A cell that opens an editor whenever it is asked, and counts the asks.
class EditableItem : public CDovoGridItem {
 public:
  // Editing is allowed on the cell itself, so a count of 0 cannot come from the cell's own edit
  // setting.
  explicit EditableItem(const VARIANT& value) : CDovoGridItem(value) { AllowEdit(TRUE); }
  BOOL OnEdit(LPPOINT /*point*/) override {
    ++m_nEdits;
    return TRUE;
  }
  int m_nEdits = 0;
};

class GridRowEditTest : public gridtest::GridWindowFixture<CDovoGridCtrl> {
 protected:
  void SetUp() override { CreateGrid({80}); }

  // Makes item the row's only cell and the grid's current cell.
  EditableItem* MakeCurrent(EditableItem* item) {
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning a pointer cannot do. The tests never delete the item once it is in the row.
    EXPECT_TRUE(m_row->ReplaceItem(0, item, FALSE, TRUE));
    EXPECT_TRUE(m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem, FALSE));
    EXPECT_EQ(m_grid.GetCurSelItem(), item);
    return item;
  }
};

TEST_F(GridRowEditTest, TheCurrentCellOpensItsEditorUnlessItHoldsACheckValue) {
  const struct {
    COleVariant value;
    BOOL result;
    // For the VT_BOOL value the row answers TRUE but the count stays 0: the request counts as
    // handled without the cell being asked to open an editor.
    int edits;
  } cases[] = {{COleVariant(L"text"), TRUE, 1}, {COleVariant(short(VARIANT_TRUE), VT_BOOL), TRUE, 0}};
  for (const auto& c : cases) {
    EditableItem* item = MakeCurrent(new EditableItem(c.value));
    // A null point means that the request does not come from a click, so the current cell is the
    // target.
    EXPECT_EQ(m_row->OnEdit(nullptr), c.result) << c.value.vt;
    EXPECT_EQ(item->m_nEdits, c.edits) << c.value.vt;
    // The next pass replaces the item, so the edit is ended while its cell is still in the row.
    m_row->OnEndEdit();
  }
}

TEST_F(GridRowEditTest, ACurrentValueThatCannotBeCopiedIsNotEdited) {
  EditableItem* item = MakeCurrent(new EditableItem(COleVariant(L"text")));
  // A type no VARIANT may hold: the copy made to look at the value fails.
  VARIANT& value = const_cast<VARIANT&>(item->GetValue());
  ::VariantClear(&value);
  // VariantClear has to come first: overwriting the type of a live VT_BSTR would leak its string.
  V_VT(&value) = VT_BOOL | VT_VECTOR;
  EXPECT_FALSE(m_row->OnEdit(nullptr));
  EXPECT_EQ(item->m_nEdits, 0);
  EXPECT_FALSE(m_row->IsInPlaceEditing());
  // Puts back a valid type, so that a later clear or copy of the value does not meet the bad one.
  V_VT(&value) = VT_EMPTY;
}

TEST_F(GridRowEditTest, AClickEditsTheCellUnderThePointOnly) {
  EditableItem* item = MakeCurrent(new EditableItem(COleVariant(L"text")));
  CPoint inside = item->GetRect().CenterPoint();
  // Only x differs from the inside point. The single column is 80 wide, so 50 pixels past its
  // right edge there is no cell.
  CPoint outside(item->GetRect().right + 50, inside.y);
  EXPECT_FALSE(m_row->OnEdit(&outside));
  EXPECT_TRUE(m_row->OnEdit(&inside));
  m_row->OnEndEdit();
  // One ask after two calls: the click outside never reached the cell.
  EXPECT_EQ(item->m_nEdits, 1);
}

// A cell that counts the double clicks that reach it.
class ClickedItem : public CDovoGridItem {
 public:
  BOOL OnDblClk(CPoint /*point*/) override {
    ++m_nClicks;
    return TRUE;
  }
  int m_nClicks = 0;
};

TEST(GridRowDoubleClickTest, TheOwnerHearsOfTheCellAndMayKeepTheDoubleClickFromIt) {
  const struct {
    LRESULT answer;
    // Answer 0 lets the double click through to the cell, and answer 1 keeps it from the cell. The
    // row returns TRUE either way.
    int clicks;
  } cases[] = {{0, 1}, {1, 0}};
  for (const auto& c : cases) {
    wintest::TestOwnerWindow owner;
    owner.answer(DOVO_WM_GRID_ITEM_DBLCLICK, c.answer);
    CDovoGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(owner.handle()), 9));
    grid.InsertColumn(0, L"a", 80);
    grid.AddRow(grid.CreateRow(1), FALSE);
    grid.AdjustLayout();
    CDovoGridRow* row = grid.GetRow(0);
    ClickedItem* item = new ClickedItem;
    ASSERT_TRUE(row->ReplaceItem(0, item, FALSE, TRUE));

    EXPECT_TRUE(row->OnDblClk(item->GetRect().CenterPoint())) << c.answer;
    EXPECT_EQ(item->m_nClicks, c.clicks) << c.answer;
    const auto entries = owner.entriesOf(DOVO_WM_GRID_ITEM_DBLCLICK);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].wParam, 0u);
    EXPECT_EQ(entries[0].lParam, reinterpret_cast<LPARAM>(item));
    // Destroyed here because a window that is still alive in ~CWnd no longer gets the derived
    // class's handlers.
    grid.DestroyWindow();
  }
  // CWnd::FromHandle made temporary objects for the owners. MFC frees these in its idle loop,
  // which does not run here.
  AfxDeleteTempMaps();
}

// Rebuilds the brushes from the colours it is given, as a new colour theme
// does.
class ThemedGrid : public CDovoGridCtrl {
 public:
  void UseColours(const CDovoGridColors& colours) {
    // The colours go in first, since the brushes are built from them.
    SetColorTheme(colours);
    CreateBrushesAndPens();
  }
};

using GridRowEditorColoursTest = gridtest::GridWindowFixture<ThemedGrid>;

TEST_F(GridRowEditorColoursTest, AnEditorTakesTheGridsGroupOrBackgroundBrushAndColours) {
  CreateGrid({80});
  m_grid.AddRow(m_grid.CreateGroupRow(L"group"), FALSE);
  m_grid.AdjustLayout();
  CDovoGridRow* plain = m_grid.GetRow(0);
  CDovoGridRow* group = m_grid.GetRow(1);
  CClientDC dc(&m_grid);

  EXPECT_EQ(plain->OnCtlColor(&dc, CTLCOLOR_EDIT), nullptr);

  CDovoGridColors colours;
  colours.m_clrText = RGB(1, 2, 3);
  // The two backgrounds differ, so a group row that took the plain brush would be caught.
  colours.m_clrBackground = RGB(10, 20, 30);
  colours.m_GroupColors.m_clrBackground = RGB(40, 50, 60);
  m_grid.UseColours(colours);
  EXPECT_EQ(plain->OnCtlColor(&dc, CTLCOLOR_EDIT), m_grid.GetBackgroundBrush().GetSafeHandle());
  EXPECT_EQ(dc.GetBkColor(), RGB(10, 20, 30));
  EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
  EXPECT_EQ(group->OnCtlColor(&dc, CTLCOLOR_EDIT), m_grid.GetGroupBackgroundBrush().GetSafeHandle());
  EXPECT_EQ(dc.GetBkColor(), RGB(40, 50, 60));
}

TEST_F(GridRowEditorColoursTest, WithoutBrushesTheRowColoursAsItsFirstCell) {
  CreateGrid({80, 80});
  CClientDC dc(&m_grid);
  // Only the first cell counts: a disabled text cell in the second column
  // leaves the colours to the system.
  m_row->GetItem(0)->SetValue(COleVariant(L"first"), FALSE);
  m_row->GetItem(1)->SetValue(COleVariant(L"second"), FALSE);
  m_row->GetItem(1)->Enable(FALSE);
  EXPECT_EQ(m_row->OnCtlColor(&dc, CTLCOLOR_EDIT), nullptr);

  m_row->GetItem(0)->Enable(FALSE);
  // Seeds another background colour, so that the one read at the end must have been set by
  // OnCtlColor.
  dc.SetBkColor(RGB(1, 1, 1));
  EXPECT_EQ(m_row->OnCtlColor(&dc, CTLCOLOR_EDIT), dovoGlobalData.m_brushWindow.GetSafeHandle());
  EXPECT_EQ(dc.GetBkColor(), dovoGlobalData.m_colorWindow);
}

}  // namespace
