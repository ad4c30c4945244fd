/*
 * Checks a grid cell that holds a colour: how it is drawn, edited as hex text, picked from a popup
 * and stored in an archive. The cell on test sits in a real grid whose owner window logs the
 * notifications, and Count() reads that log to tell a change from a mere repeat. Edits run from
 * EditItem through the in-place editor to EndEditItem; picks run from OnClickButton through the
 * popup's colour bar to the grid's current cell. While the popup is open it holds the mouse
 * capture and may take the focus without ending the edit.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "platform/mfc/tests/ArchiveTestSupport.h"
#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/CDovoGridColorItem.h"
#include "ui/grid/tests/CellGridFixture.h"
#include "ui/menus/tests/SilentMenuSounds.h"
#include "ui/pickers/CColorPopup.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

// No RGB() value can equal this, since RGB() leaves the top byte zero. Stored as a signed 32-bit
// value it reads as -1.
const COLORREF kAutomatic = static_cast<COLORREF>(-1);
// Three different components, one of them below 16 and one just a single hex digit wide at its
// top, show a swapped byte order or a lost leading zero: the label must be ff0010, although the
// COLORREF itself is 0x001000FF.
const COLORREF kRed = RGB(255, 0, 16);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlack = RGB(0, 0, 0);

using GridColorItemTest = celltest::CellGridTest<CDovoGridColorItem>;

TEST_F(GridColorItemTest, ANewCellHoldsTheAutomaticColourWithADropDownButton) {
  CDovoGridColorItem item;
  EXPECT_EQ(item.GetColor(), kAutomatic);
  EXPECT_EQ(item.GetValue().vt, VT_I4);
  EXPECT_EQ(item.GetValue().lVal, -1);
  EXPECT_EQ(item.GetFlags(), 0x21u);
}

TEST_F(GridColorItemTest, AColourShowsAsHexDigitsAndIsTheValue) {
  m_item->SetColor(kRed);
  EXPECT_EQ(m_item->GetLabel(), CString(L"ff0010"));
  EXPECT_EQ(m_item->GetValue().vt, VT_I4);
  EXPECT_EQ(static_cast<COLORREF>(m_item->GetValue().lVal), kRed);
  // The tooltip is for the text beside the swatch.
  const CRect& cell = m_item->GetRect();
  // The swatch takes a square as wide as the cell is high, so the text area starts one cell height
  // in from the left.
  EXPECT_EQ(m_item->GetTooltipRect(), CRect(cell.left + cell.Height(), cell.top, cell.right, cell.bottom));
}

// The 20-pixel cell's swatch: (2, 2) to (19, 19), framed in black.
TEST_F(GridColorItemTest, TheSwatchOfATwentyPixelCellIsSeventeenPixelsSquareFramedInBlack) {
  m_item->SetColor(kRed);
  wintest::MemoryCanvas canvas(SIZE{120, 20});
  ASSERT_TRUE(canvas.valid());
  CDC* dc = CDC::FromHandle(canvas.dc());
  // A white ground makes sure that the red and black counted below come from the cell's own
  // drawing.
  dc->FillSolidRect(0, 0, 120, 20, RGB(255, 255, 255));
  m_item->OnDrawValue(dc, CRect(0, 0, 120, 20));
  for (const POINT corner : {POINT{2, 2}, POINT{18, 2}, POINT{2, 18}, POINT{18, 18}, POINT{10, 2}, POINT{2, 10}}) {
    EXPECT_EQ(canvas.pixel(corner.x, corner.y), kBlack) << corner.x << ", " << corner.y;
  }
  // The right and bottom edges of the rectangle are exclusive, so the swatch covers pixels 2 to
  // 18, which is 17 a side. A frame of one pixel leaves 15 by 15 = 225 red ones, and the frame
  // itself has 289 - 225 = 64. Pixel 19 already lies outside.
  EXPECT_EQ(canvas.countPixels(kRed, RECT{0, 0, 20, 20}), 15 * 15);
  EXPECT_EQ(canvas.countPixels(kBlack, RECT{2, 2, 19, 19}), 17 * 17 - 15 * 15);
  EXPECT_NE(canvas.pixel(19, 10), kBlack);
  EXPECT_NE(canvas.pixel(10, 19), kBlack);
}

// The automatic label is text only while the cell is drawn.
TEST_F(GridColorItemTest, TheAutomaticColourShowsItsLabelOnlyWhenDrawn) {
  m_item->m_strAutoColor = L"Automatic";
  m_item->m_ColorAutomatic = RGB(0, 0, 255);
  m_item->SetColor(kAutomatic);
  EXPECT_EQ(m_item->GetLabel(), CString());

  // Draws the cell with the given label and returns the number of black pixels beside the swatch.
  // The count starts at x = 21 because the swatch has a black frame that would otherwise be
  // counted as text.
  const auto textPixels = [&](const CString& label) {
    m_item->m_strAutoColor = label;
    wintest::MemoryCanvas canvas(SIZE{160, 20});
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 160, 20, RGB(255, 255, 255));
    dc->SetTextColor(kBlack);
    m_item->OnDrawValue(dc, CRect(0, 0, 160, 20));
    EXPECT_EQ(canvas.countPixels(RGB(0, 0, 255), RECT{0, 0, 20, 20}), 15 * 15);
    return canvas.countPixels(kBlack, RECT{21, 0, 160, 20});
  };
  EXPECT_GT(textPixels(L"Automatic"), 0);
  // With no label nothing black is left there, which shows that the pixels counted before were the
  // label's.
  EXPECT_EQ(textPixels(L""), 0);
  EXPECT_EQ(m_item->GetLabel(), CString());
}

TEST_F(GridColorItemTest, EditedTextBecomesTheColourAndOnlyAChangeIsReported) {
  // Six hex digits give their colour; "12" and an empty text do not make one and fall back to the
  // automatic colour. The second row types the colour the cell already has, so no change may be
  // reported.
  const struct {
    COLORREF before;
    const wchar_t* typed;
    COLORREF after;
    std::size_t changes;
  } cases[] = {
      {kRed, L"00ff00", kGreen, 1},
      {kGreen, L"00ff00", kGreen, 0},
      {kRed, L"12", kAutomatic, 1},
      {kRed, L"", kAutomatic, 1},
  };
  for (const auto& c : cases) {
    m_item->SetColor(c.before);
    // The log keeps growing through the loop, so the count is taken after the colour is set and
    // before the edit, and the difference belongs to this edit alone.
    const std::size_t changesBefore = Count(DOVO_WM_GRID_ITEM_CHANGED);
    ASSERT_TRUE(m_grid.EditItem(m_row));
    CWnd* editor = m_item->GetInPlaceWnd();
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText(c.typed);
    EXPECT_TRUE(m_grid.EndEditItem(TRUE)) << c.typed;
    EXPECT_EQ(m_item->GetColor(), c.after) << c.typed;
    EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED) - changesBefore, c.changes) << c.typed;
    EXPECT_EQ(m_item->GetInPlaceWnd(), nullptr);
  }
}

TEST_F(GridColorItemTest, AnEditEndedWithoutAcceptingKeepsTheColourAndReportsNothing) {
  m_item->SetColor(kRed);
  ASSERT_TRUE(m_grid.EditItem(m_row));
  m_item->GetInPlaceWnd()->SetWindowText(L"00ff00");
  m_grid.SetAcceptEdit(FALSE);
  // The update reports success even though the typed text is dropped; the caller cannot tell from
  // the result whether the value was taken. Acceptance is a setting of the grid, so it is switched
  // back on right after.
  EXPECT_TRUE(m_item->OnUpdateValue());
  m_grid.SetAcceptEdit(TRUE);
  EXPECT_EQ(m_item->GetColor(), kRed);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 0u);
}

// The editor is made only for a cell that may be edited, and only after the
// owner heard that editing begins; the owner hears of the end once it is gone.
TEST_F(GridColorItemTest, TheEditorOpensOnlyWhereEditingIsAllowedAndIsAnnounced) {
  m_item->AllowEdit(FALSE);
  EXPECT_FALSE(m_item->OnEdit(nullptr));
  EXPECT_EQ(m_item->GetInPlaceWnd(), nullptr);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT), 0u);

  m_item->AllowEdit(TRUE);
  ASSERT_TRUE(m_grid.EditItem(m_row));
  ASSERT_EQ(Count(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT), 1u);
  // A sent notification is handled before the call returns, so the owner can act while the edit is
  // still starting.
  EXPECT_EQ(m_owner.entriesOf(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT)[0].delivery, wintest::Delivery::sent);
  EXPECT_NE(m_item->GetInPlaceWnd(), nullptr);
  EXPECT_EQ(::GetFocus(), m_item->GetInPlaceWnd()->GetSafeHwnd());
  EXPECT_TRUE(m_grid.EndEditItem(TRUE));
  // The closing notification is not expected at once: messages have to be pumped until it arrives.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return Count(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT) == 1; }));
}

TEST_F(GridColorItemTest, TheEditorSitsPastTheSwatchAndBeforeTheButton) {
  ASSERT_TRUE(m_grid.EditItem(m_row));
  CRect editor;
  m_item->GetInPlaceWnd()->GetWindowRect(editor);
  m_grid.ScreenToClient(editor);
  const CRect& cell = m_item->GetRect();
  // The editor is moved left by its own text margin, so that the text and not the window's edge
  // starts 3 pixels past the swatch. In a cell 20 high with a margin of 2, the window starts at 21
  // and the text at 23.
  EXPECT_EQ(editor.left, cell.left + cell.Height() + 3 - m_grid.GetEditLeftMargin());
  EXPECT_EQ(editor.right, m_item->GetButtonRect().left - 1);
  EXPECT_FALSE(m_item->GetButtonRect().IsRectEmpty());

  // A colour set while the editor is open shows in it.
  m_item->SetColor(kRed);
  CString shown;
  m_item->GetInPlaceWnd()->GetWindowText(shown);
  EXPECT_EQ(shown, CString(L"ff0010"));
}

TEST_F(GridColorItemTest, WithoutAPopupAnyFocusChangeEndsTheEdit) {
  // TRUE lets the edit end and FALSE keeps it open. With no popup the answer does not depend on
  // which window gets the focus.
  EXPECT_TRUE(m_item->OnKillFocus(nullptr));
  EXPECT_TRUE(m_item->OnKillFocus(&m_grid));
  EXPECT_TRUE(m_item->OnEditKillFocus());

  ASSERT_TRUE(m_grid.EditItem(m_row));
  m_item->GetInPlaceWnd()->SetFocus();
  ASSERT_TRUE(m_row->IsInPlaceEditing());
  ::SetFocus(nullptr);
  // No messages are pumped in between: losing the focus ends the edit and removes the editor
  // before SetFocus returns.
  EXPECT_FALSE(m_row->IsInPlaceEditing());
  EXPECT_EQ(m_item->GetInPlaceWnd(), nullptr);
}

TEST_F(GridColorItemTest, TheButtonOpensAPopupOfTheCellsColoursThatMayTakeTheFocus) {
  SilentMenuSounds silentSounds;
  m_item->m_Colors.Add(kRed);
  m_item->m_Colors.Add(kGreen);
  // These settings live in the cell and are handed to the popup's bar when it opens, so they must
  // be in place before the button is clicked.
  m_item->m_nColumnsNumber = 2;
  m_item->m_strAutoColor = L"Automatic";
  m_item->m_strOtherColor = L"More...";
  m_item->m_bStdColorDlg = TRUE;
  m_item->SetColor(kGreen);
  ASSERT_TRUE(m_grid.EditItem(m_row));
  // The editor holds the focus, so that the grid hears it go to the popup.
  m_item->GetInPlaceWnd()->SetFocus();
  m_item->OnClickButton(CPoint(-1, -1));
  EXPECT_TRUE(m_row->IsInPlaceEditing());

  const HWND popupWnd = m_item->GetPopupWnd();
  ASSERT_NE(popupWnd, nullptr);
  // FromHandlePermanent finds just the objects already attached to a handle and makes no temporary
  // wrapper, so the cast tests the real type of the popup.
  auto* popup = dynamic_cast<CColorPopup*>(CWnd::FromHandlePermanent(popupWnd));
  ASSERT_NE(popup, nullptr);
  CDovoColorBar& bar = popup->GetColorBar();
  EXPECT_EQ(popup->m_pOwnerGrid, &m_grid);
  EXPECT_EQ(bar.GetColors().GetSize(), 2);
  EXPECT_EQ(bar.GetColor(), kGreen);
  EXPECT_EQ(bar.GetColumns(), 2);
  EXPECT_EQ(bar.GetAutomaticLabel(), CString(L"Automatic"));
  EXPECT_EQ(bar.GetOtherLabel(), CString(L"More..."));
  EXPECT_TRUE(bar.IsSystemColorDialog());
  EXPECT_EQ(::GetFocus(), bar.GetSafeHwnd());

  CRect placed;
  ::GetWindowRect(popupWnd, placed);
  // The popup hangs one pixel below the button but lines up with the left side of the cell, one
  // pixel in.
  CPoint expected(m_item->GetRect().left + 1, m_item->GetButtonRect().bottom + 1);
  m_grid.ClientToScreen(&expected);
  EXPECT_EQ(placed.TopLeft(), expected);

  // Focus moving to the popup or to the bar inside it belongs to the same edit, so the answer is
  // FALSE. Going back to the grid ends the edit even while the popup is open.
  EXPECT_FALSE(m_item->OnKillFocus(&bar));
  EXPECT_FALSE(m_item->OnKillFocus(popup));
  EXPECT_TRUE(m_item->OnKillFocus(&m_grid));
  EXPECT_FALSE(m_item->OnEditKillFocus());

  ::DestroyWindow(popupWnd);
  // Destroying the popup clears the cell's handle to it, and the answer to a focus change returns
  // to TRUE.
  EXPECT_EQ(m_item->GetPopupWnd(), nullptr);
  EXPECT_TRUE(m_item->OnKillFocus(nullptr));
}

TEST_F(GridColorItemTest, TheRecordCarriesTheColourAndThePopupSettings) {
  CDovoGridColorItem written;
  written.SetColor(kRed);
  written.m_ColorAutomatic = kGreen;
  written.m_strAutoColor = L"Auto";
  written.m_bStdColorDlg = TRUE;
  written.m_strOtherColor = L"Other";
  written.m_nColumnsNumber = 8;
  const Bytes record = StoreBytes([&](CArchive& ar) { written.WriteToArchive(ar); });

  CDovoGridColorItem tested;
  // Read with TRUE the record is gone through successfully, but the item keeps its initial values:
  // the automatic colour and 5 columns instead of the stored 8. The same bytes read with FALSE
  // below fill the item.
  LoadBytes(record, [&](CArchive& ar) { EXPECT_TRUE(tested.ReadFromArchive(ar, TRUE)); });
  EXPECT_EQ(tested.GetColor(), kAutomatic);
  EXPECT_EQ(tested.m_nColumnsNumber, 5);

  CDovoGridColorItem read;
  LoadBytes(record, [&](CArchive& ar) { EXPECT_TRUE(read.ReadFromArchive(ar, FALSE)); });
  EXPECT_EQ(read.GetColor(), kRed);
  EXPECT_EQ(read.GetLabel(), CString(L"ff0010"));
  EXPECT_EQ(read.m_ColorAutomatic, kGreen);
  EXPECT_EQ(read.m_strAutoColor, CString(L"Auto"));
  EXPECT_TRUE(read.m_bStdColorDlg);
  EXPECT_EQ(read.m_strOtherColor, CString(L"Other"));
  EXPECT_EQ(read.m_nColumnsNumber, 8);
}

CString WindowText(CWnd* window) {
  CString text;
  window->GetWindowText(text);
  return text;
}

TEST_F(GridColorItemTest, APickedColourGoesIntoTheCurrentCellAndOnlyAChangeIsReported) {
  m_item->SetColor(kRed);
  ASSERT_TRUE(m_grid.EditItem(m_row));
  CWnd* editor = m_item->GetInPlaceWnd();
  // Emptied so that the colour text can be seen coming back, although the cell's value does not
  // change.
  editor->SetWindowText(L"");

  // The same colour only shows in the editor again.
  m_grid.SetColorOfCurrentItem(kRed);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 0u);
  EXPECT_EQ(WindowText(editor), CString(L"ff0010"));

  m_grid.SetColorOfCurrentItem(kGreen);
  EXPECT_EQ(m_item->GetColor(), kGreen);
  const wintest::MemoryCanvas canvas = wintest::renderClient(m_grid.GetSafeHwnd());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-colour-picked.png"));
  const CRect cell = m_item->GetRect();
  // Half the cell's height in from the left is the middle of the square swatch.
  EXPECT_EQ(canvas.pixel(cell.left + cell.Height() / 2, cell.CenterPoint().y), kGreen);
  EXPECT_EQ(V_I4(&m_item->GetValue()), static_cast<LONG>(kGreen));
  EXPECT_EQ(WindowText(editor), CString(L"00ff00"));
  const auto changes = m_owner.entriesOf(DOVO_WM_GRID_ITEM_CHANGED);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].recordAs<GridNotifyInfo>().pItem, m_item);
  EXPECT_EQ(changes[0].recordAs<GridNotifyInfo>().nRow, 0);
  EXPECT_EQ(changes[0].recordAs<GridNotifyInfo>().nColumn, 0);

  // The editor shows 00ff00, which is the cell's colour by now, so ending the edit reports
  // nothing. The two changes counted at the end are the green pick and the automatic colour.
  m_grid.EndEditItem(TRUE);
  m_grid.SetColorOfCurrentItem(kAutomatic);
  EXPECT_EQ(m_item->GetColor(), kAutomatic);
  EXPECT_EQ(m_item->GetLabel(), CString());
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 2u);
}

TEST_F(GridColorItemTest, APickedColourWithoutACurrentColourCellChangesNothing) {
  m_item->SetColor(kRed);
  // A default item ID leaves the grid without a current cell, so the pick has nowhere to go and
  // must not fall on the cell that was current before.
  m_grid.SetCurSel(CDovoGridItemID(), 0, FALSE);
  ASSERT_EQ(m_grid.GetCurSelItem(), nullptr);
  m_grid.SetColorOfCurrentItem(kGreen);
  EXPECT_EQ(m_item->GetColor(), kRed);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 0u);
}

// The grid's popup holds the mouse; a cell's click hands its colour to the
// grid's current cell, and keys or clicks elsewhere close it choosing nothing.
TEST_F(GridColorItemTest, APickInThePopupColoursTheCellAndLeavingItChoosesNothing) {
  SilentMenuSounds silentSounds;
  m_item->m_Colors.Add(kRed);
  m_item->m_Colors.Add(kGreen);
  m_item->m_nColumnsNumber = 2;
  // Each opening starts from black, a colour not in the popup, so a pick or an unwanted change is
  // visible. The bar goes away with its popup: the pointer must be fetched again after each
  // closing. Failure is returned as null because ASSERT cannot be used in a lambda that returns a
  // value.
  const auto open = [this]() -> CDovoColorBar* {
    m_item->SetColor(kBlack);
    m_item->OnClickButton(CPoint(-1, -1));
    auto* popup = dynamic_cast<CColorPopup*>(CWnd::FromHandlePermanent(m_item->GetPopupWnd()));
    if (popup == nullptr) return nullptr;
    CDovoColorBar& bar = popup->GetColorBar();
    EXPECT_EQ(::GetCapture(), bar.GetSafeHwnd());
    return &bar;
  };

  CDovoColorBar* bar = open();
  ASSERT_NE(bar, nullptr);
  CDovoToolBarColorButton* green = bar->GetColorButton(1);
  ASSERT_NE(green, nullptr);
  ASSERT_EQ(green->m_Color, kGreen);
  const CPoint center = green->m_rect.CenterPoint();
  // Releasing the button over a colour is enough to choose it; no press comes before.
  bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(center.x, center.y));
  // The popup's closing is checked after the pending messages have run, not directly after the
  // click.
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_item->GetColor(), kGreen);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 1u);
  EXPECT_EQ(m_item->GetPopupWnd(), nullptr);
  EXPECT_FALSE(m_item->IsButtonDown());
  EXPECT_EQ(::GetCapture(), nullptr);

  const struct {
    const char* name;
    UINT message;
    WPARAM wParam;
    CPoint point;
  } leaving[] = {{"Escape", WM_KEYDOWN, VK_ESCAPE, CPoint(0, 0)},
                 {"a system key", WM_SYSKEYDOWN, VK_MENU, CPoint(0, 0)},
                 {"a context menu", WM_CONTEXTMENU, 0, CPoint(0, 0)},
                 {"a click outside", WM_LBUTTONDOWN, MK_LBUTTON, CPoint(-5, -5)},
                 {"a right click outside", WM_RBUTTONDOWN, MK_RBUTTON, CPoint(2000, 3)}};
  for (const auto& test : leaving) {
    SCOPED_TRACE(test.name);
    bar = open();
    ASSERT_NE(bar, nullptr);
    // The message is built by hand and passed to PreTranslateMessage, since one that is sent would
    // go straight to the window procedure. The point is in the bar's client coordinates, so -5
    // lies to the left of it and above it.
    MSG msg = {bar->GetSafeHwnd(), test.message, test.wParam, MAKELPARAM(test.point.x, test.point.y), 0, {0, 0}};
    // TRUE means that the message is used up and goes no further than the bar.
    EXPECT_TRUE(bar->PreTranslateMessage(&msg));
    wintest::pumpPendingMessages();
    EXPECT_EQ(m_item->GetPopupWnd(), nullptr);
    EXPECT_EQ(m_item->GetColor(), kBlack);
  }

  // A press on a cell leaves the popup open; the pointer leaving takes the
  // hot cell along though the bar keeps the focus.
  bar = open();
  ASSERT_NE(bar, nullptr);
  bar->SetFocus();
  // The highlight is set by hand, so there is something for WM_MOUSELEAVE to clear; -1 stands for
  // no highlighted cell.
  bar->m_iHighlighted = 0;
  bar->SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(bar->m_iHighlighted, -1);
  const CPoint inside = bar->GetColorButton(0)->m_rect.CenterPoint();
  // The same message as in the "a click outside" case, so the point alone decides whether the
  // popup stays.
  MSG press = {bar->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y), 0, {0, 0}};
  bar->PreTranslateMessage(&press);
  wintest::pumpPendingMessages();
  EXPECT_NE(m_item->GetPopupWnd(), nullptr);
  ::DestroyWindow(m_item->GetPopupWnd());
}

TEST_F(GridColorItemTest, AsThePopupClosesTheButtonComesUpAndTheEditorTakesTheFocusBack) {
  SilentMenuSounds silentSounds;
  ASSERT_TRUE(m_grid.EditItem(m_row));
  CWnd* editor = m_item->GetInPlaceWnd();
  // The editor needs the focus before the click, since that is where it is expected to return when
  // the popup closes.
  editor->SetFocus();
  m_item->OnClickButton(CPoint(-1, -1));
  const HWND popupWnd = m_item->GetPopupWnd();
  ASSERT_NE(popupWnd, nullptr);
  EXPECT_TRUE(m_item->IsButtonDown());
  EXPECT_NE(::GetFocus(), editor->GetSafeHwnd());

  ::DestroyWindow(popupWnd);
  // Both the button and the focus are restored while the popup is being destroyed, with no
  // messages pumped. The edit itself has outlived the popup and is still open.
  EXPECT_FALSE(m_item->IsButtonDown());
  EXPECT_EQ(::GetFocus(), editor->GetSafeHwnd());
  EXPECT_TRUE(m_item->OnEditKillFocus());
  EXPECT_TRUE(m_row->IsInPlaceEditing());
}

}  // namespace
