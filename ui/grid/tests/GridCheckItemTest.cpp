/*
 * Checks the grid's check cell: toggling by key and mouse, box geometry, archiving and
 * accessibility answers. The fixture grid makes a check cell for column 0 of a row, and the
 * fixture's owner window logs the notifications the grid sends. Input goes either through the
 * grid's window, which covers the whole path to the notification, or straight to the cell's
 * handlers, which isolates the cell's own decision. Tests that toggle compare the value before and
 * after, so they don't depend on the state an earlier case left.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCheckItem.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridNotifyInfo.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/AccessibleChildSupport.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

// Check cells in column 0, text cells in column 1; the button width can be
// set as the layout would measure it.
class CheckGrid : public CDovoGridCtrl {
 public:
  CDovoGridItem* CreateItem(int /*row*/, int column) override {
    // The fixture casts the cells of column 0 to CDovoGridCheckItem without a check, so this
    // column must hold no other type.
    if (column == 0) return new CDovoGridCheckItem(FALSE);
    return new CDovoGridItem(COleVariant(L"text"));
  }
  void SetButtonWidth(int width) { m_nButtonWidth = width; }
};

class GridCheckItemTest : public gridtest::GridMouseFixture<CheckGrid> {
 protected:
  // The base SetUp comes first because the owner and the grid used below are its work. Focus and
  // the current cell (0, 0) then make typed characters reach the first check cell.
  void SetUp() override {
    gridtest::GridMouseFixture<CheckGrid>::SetUp();
    // The owner keeps a copy of the notification's record, so that a test can read its fields
    // after the message has been handled.
    m_owner.copyRecord(DOVO_WM_GRID_ITEM_CHANGED, sizeof(GridNotifyInfo));
    m_grid.SetFocus();
    m_grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem);
  }
  CDovoGridCheckItem* Check(int row) { return static_cast<CDovoGridCheckItem*>(m_grid.GetRow(row)->GetItem(0)); }
  // Reads the boolean member without looking at the variant's type, so it suits check cells only.
  // VARIANT_TRUE is -1, not 1, hence the comparison with VARIANT_FALSE.
  static bool Ticked(CDovoGridItem* item) { return V_BOOL(&item->GetValue()) != VARIANT_FALSE; }
};

TEST_F(GridCheckItemTest, ACheckValueIsNeverEditedAsText) {
  EXPECT_FALSE(Check(0)->IsAllowEdit());
  EXPECT_EQ(static_cast<DWORD>(ItemAlignVCenter), Check(0)->GetFlags());
  EXPECT_FALSE(Check(0)->OnEdit(nullptr));
  EXPECT_EQ(VT_BOOL, V_VT(&CDovoGridCheckItem().GetValue()));
  // A nonzero number other than 1 also means ticked.
  EXPECT_TRUE(Ticked(std::unique_ptr<CDovoGridCheckItem>(new CDovoGridCheckItem(7)).get()));
}

TEST_F(GridCheckItemTest, SpaceTogglesTheCurrentCheckCellWithoutAnEditorOrTheCapture) {
  m_grid.SendMessage(WM_CHAR, L' ', 1);
  EXPECT_TRUE(Ticked(Check(0)));
  EXPECT_EQ(nullptr, ::GetDlgItem(m_grid.GetSafeHwnd(), 1));
  EXPECT_NE(m_grid.GetSafeHwnd(), ::GetCapture());
  EXPECT_FALSE(m_grid.GetRow(0)->IsInPlaceEditing());
  m_grid.SendMessage(WM_CHAR, L' ', 1);
  EXPECT_FALSE(Ticked(Check(0)));

  // Only the check cell's owner hears, once a toggle, and no edit begins.
  const auto changes = m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED");
  // Two spaces were sent, one ticking and one unticking, so there is one record for each.
  ASSERT_EQ(2u, changes.size());
  EXPECT_EQ(Check(0), changes[0].recordAs<GridNotifyInfo>().pItem);
  EXPECT_EQ(0, changes[0].recordAs<GridNotifyInfo>().nColumn);
  EXPECT_TRUE(m_owner.entriesNamed(L"ZURE_GRID_ITEM_BEGININPLACEEDIT").empty());
}

TEST_F(GridCheckItemTest, OnlySpaceTogglesAndOnlyAnEnabledWritableCell) {
  const struct {
    UINT character;
    BOOL enabled;
    BOOL readOnly;
    BOOL toggles;
  } cases[] = {
      {L' ', TRUE, FALSE, TRUE}, {L'x', TRUE, FALSE, FALSE}, {L' ', FALSE, FALSE, FALSE}, {L' ', TRUE, TRUE, FALSE}};
  for (const auto& test : cases) {
    CDovoGridCheckItem* cell = Check(1);
    cell->Enable(test.enabled);
    cell->SetValueReadOnly(test.readOnly);
    // The state is taken afresh for each case, because the first case leaves the cell ticked.
    const bool before = Ticked(cell);
    EXPECT_EQ(test.toggles, cell->PushChar(test.character)) << test.character << test.enabled << test.readOnly;
    EXPECT_EQ(test.toggles != FALSE, Ticked(cell) != before) << test.character << test.enabled << test.readOnly;
  }
}

TEST_F(GridCheckItemTest, AClickTogglesAndADisabledCellStaysAsItWas) {
  Click(CellCenter(1, 0));
  EXPECT_TRUE(Ticked(Check(1)));
  Click(CellCenter(1, 0));
  EXPECT_FALSE(Ticked(Check(1)));
  // Two clicks make two notifications. The count is checked again at the end and must still be 2
  // after the disabled cell was pressed.
  EXPECT_EQ(2u, m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED").size());

  Check(2)->Enable(FALSE);
  Click(CellCenter(2, 0));
  EXPECT_FALSE(Ticked(Check(2)));
  // Nor does the cell itself take a press while disabled.
  EXPECT_FALSE(Check(2)->OnClickValue(WM_LBUTTONDOWN, CellCenter(2, 0)));
  EXPECT_FALSE(Ticked(Check(2)));
  EXPECT_EQ(2u, m_owner.entriesNamed(L"ZURE_GRID_ITEM_CHANGED").size());
}

TEST_F(GridCheckItemTest, PressesToggleOnlyOnTheBoxOfACaptionedCellInAnEditableGrid) {
  CDovoGridCheckItem* cell = Check(3);
  cell->SetText(L"Caption");
  const CRect rect = cell->GetRect();
  // The button width is the limit of the box: a press 2 pixels in from the left lies on it, one at
  // the width plus 2 lies on the caption.
  const int button = m_grid.GetButtonWidth();
  const struct {
    UINT message;
    int x;
    BOOL readOnlyGrid;
    BOOL toggles;
  } cases[] = {{WM_LBUTTONDOWN, rect.left + 2, FALSE, TRUE},
               {WM_RBUTTONDOWN, rect.left + 2, FALSE, TRUE},
               {WM_LBUTTONDOWN, rect.left + button + 2, FALSE, FALSE},
               {WM_LBUTTONUP, rect.left + 2, FALSE, FALSE},
               {WM_LBUTTONDOWN, rect.left + 2, TRUE, FALSE}};
  for (const auto& test : cases) {
    m_grid.SetReadOnly(test.readOnlyGrid);
    const bool before = Ticked(cell);
    EXPECT_EQ(test.toggles, cell->OnClickValue(test.message, CPoint(test.x, rect.CenterPoint().y))) << test.x;
    EXPECT_EQ(test.toggles != FALSE, Ticked(cell) != before) << test.x;
  }
}

// The cell's pixels that differ from its background, as a rectangle.
CRect DrawnArea(const wintest::MemoryCanvas& canvas, const CRect& cell) {
  // The top left pixel is taken as background, so the drawing must leave that corner alone.
  const COLORREF background = canvas.pixel(cell.left, cell.top);
  // The rectangle starts inside out, so that the first differing pixel sets all four sides. If
  // nothing was drawn it stays that way, and its top left corner lies in no box, which fails the
  // caller's check.
  CRect drawn(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
  for (int y = cell.top; y < cell.bottom; ++y) {
    for (int x = cell.left; x < cell.right; ++x) {
      if (canvas.pixel(x, y) == background) continue;
      drawn.left = std::min<LONG>(drawn.left, x);
      drawn.top = std::min<LONG>(drawn.top, y);
      // Right and bottom are exclusive in a CRect, hence the added 1: a single pixel at x = 12
      // gives left 12 and right 13.
      drawn.right = std::max<LONG>(drawn.right, x + 1);
      drawn.bottom = std::max<LONG>(drawn.bottom, y + 1);
    }
  }
  return drawn;
}

TEST_F(GridCheckItemTest, ALowCellShrinksTheBoxToASquareOfItsHeight) {
  const struct {
    int cellHeight;
    // Both sizes are the cell's height less 4: 12 gives 8, and 20 gives 16, which is also the full
    // button width.
    int boxSize;
  } cases[] = {{12, 8}, {20, 16}};
  m_grid.SetButtonWidth(16);
  // Unticked: the look's frame alone shows where the box went.
  CDovoGridCheckItem* cell = Check(4);
  for (const auto& test : cases) {
    const CRect rect(10, 10, 60, 10 + test.cellHeight);
    // With the last argument false the box is centred across the cell. With true, as in the
    // alignment test, it stays at the left edge.
    const CRect box = CDovoGridCheckItem::GetBoxRect(rect, 16, ItemAlignVCenter, false);
    EXPECT_EQ(test.boxSize, box.Width()) << test.cellHeight;
    EXPECT_EQ(test.boxSize, box.Height()) << test.cellHeight;
    EXPECT_EQ(rect.CenterPoint().x, box.CenterPoint().x) << test.cellHeight;

    const wintest::MemoryCanvas canvas =
        wintest::renderDrawing(SIZE{70, 40}, [&](HDC dc) { cell->OnDrawValue(CDC::FromHandle(dc), rect); });
    ASSERT_TRUE(canvas.valid());
    const CRect drawn = DrawnArea(canvas, rect);
    // The look draws inside the square, using most of it.
    EXPECT_TRUE(box.PtInRect(drawn.TopLeft())) << test.cellHeight;
    EXPECT_LE(drawn.right, box.right) << test.cellHeight;
    EXPECT_LE(drawn.bottom, box.bottom) << test.cellHeight;
    // The frame may fall short of the square by up to 4 pixels, as its exact look is the drawing
    // code's affair.
    EXPECT_GE(drawn.Width(), test.boxSize - 4) << test.cellHeight;
    EXPECT_GE(drawn.Height(), test.boxSize - 4) << test.cellHeight;
  }
}

TEST_F(GridCheckItemTest, TallCellsPlaceTheBoxByTheirVerticalAlignment) {
  const CRect cell(0, 0, 40, 30);
  const struct {
    DWORD flags;
    // The cell is 30 high and the box 16, which leaves 14 pixels: none above for top, 7 for centre
    // and all 14 for bottom.
    int top;
  } cases[] = {{ItemAlignTop, 0}, {ItemAlignVCenter, 7}, {ItemAlignBottom, 14}};
  for (const auto& test : cases) {
    const CRect box = CDovoGridCheckItem::GetBoxRect(cell, 16, test.flags, true);
    EXPECT_EQ(CRect(0, test.top, 16, test.top + 16), box) << test.flags;
  }
}

TEST_F(GridCheckItemTest, TheRecordCarriesTheCaption) {
  CDovoGridCheckItem written(TRUE, 5);
  written.SetText(L"Remember me");
  CMemFile file;
  {
    // The inner block ends the archive before the file is rewound. CArchive buffers its output,
    // and its destructor flushes the rest into the file.
    CArchive out(&file, CArchive::store);
    written.WriteToArchive(out);
  }
  file.SeekToBegin();
  CDovoGridCheckItem read;
  {
    CArchive in(&file, CArchive::load);
    EXPECT_TRUE(read.ReadFromArchive(in, FALSE));
  }
  EXPECT_TRUE(Ticked(&read));
  EXPECT_EQ(L"Remember me", read.GetText());
  EXPECT_EQ(5u, read.GetData());
  EXPECT_FALSE(read.IsAllowEdit());
}

// What an accessibility client reads of a cell's child: its name, role and
// state.
struct AccessibleAnswer {
  CString name;
  long role;
  long state;
};

AccessibleAnswer Ask(CDovoGridItem* cell, long child) {
  // These starting values remain where a call fails or returns another type, so a missing answer
  // can't pass for a real one.
  AccessibleAnswer answer{L"(none)", -1, -1};
  BSTR name = nullptr;
  if (cell->get_accName(AccessibleChild(child), &name) == S_OK) answer.name = name;
  ::SysFreeString(name);
  // Left uninitialised, so it is read only after a call has returned S_OK.
  VARIANT value;
  if (cell->get_accRole(AccessibleChild(child), &value) == S_OK && value.vt == VT_I4) answer.role = value.lVal;
  if (cell->get_accState(AccessibleChild(child), &value) == S_OK && value.vt == VT_I4) answer.state = value.lVal;
  return answer;
}

TEST_F(GridCheckItemTest, TheValueFieldIsACheckButtonNamedByTheCaptionAndCheckedWhileTicked) {
  const struct {
    LPCTSTR caption;
    BOOL ticked;
    long child;
    LPCTSTR name;
    long role;
    bool checked;
  } cases[] = {
      {L"Send", FALSE, 1, L"Send", ROLE_SYSTEM_CHECKBUTTON, false},
      {L"Send", TRUE, 1, L"Send", ROLE_SYSTEM_CHECKBUTTON, true},
      {L"", TRUE, 1, L"Row 1, Column 1", ROLE_SYSTEM_CHECKBUTTON, true},
      // The cell itself answers as any cell.
      {L"Send", TRUE, 0, L"Row 1, Column 1", ROLE_SYSTEM_CELL, false},
  };
  for (const auto& c : cases) {
    CDovoGridCheckItem* cell = Check(0);
    cell->SetText(c.caption);
    cell->SetValue(COleVariant(static_cast<short>(c.ticked ? VARIANT_TRUE : VARIANT_FALSE), VT_BOOL), FALSE);
    const AccessibleAnswer answer = Ask(cell, c.child);
    EXPECT_EQ(answer.name, CString(c.name)) << c.caption << c.ticked << c.child;
    EXPECT_EQ(answer.role, c.role) << c.caption << c.ticked << c.child;
    EXPECT_EQ((answer.state & STATE_SYSTEM_CHECKED) != 0, c.checked) << c.caption << c.ticked << c.child;
    // Focusable holds for the cell and for its check button, whether ticked or not.
    EXPECT_NE(answer.state & STATE_SYSTEM_FOCUSABLE, 0) << c.caption << c.ticked << c.child;
  }
}

TEST_F(GridCheckItemTest, AChildOfAnotherTypeGetsTheCellsAnswers) {
  CDovoGridCheckItem* cell = Check(0);
  cell->SetText(L"Send");
  VARIANT child;
  ::VariantInit(&child);
  // The number 1 would name the check button if it came as VT_I4. As VT_I2 it must not be taken
  // for it, so the caption "Send" isn't returned.
  child.vt = VT_I2;
  child.iVal = 1;
  VARIANT answer;
  EXPECT_EQ(cell->get_accState(child, &answer), E_INVALIDARG);
  EXPECT_EQ(cell->get_accRole(child, &answer), S_FALSE);
  BSTR name = nullptr;
  EXPECT_EQ(cell->get_accName(child, &name), S_FALSE);
  EXPECT_EQ(name, nullptr);
}

}  // namespace
