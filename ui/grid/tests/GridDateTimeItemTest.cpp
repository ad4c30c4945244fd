/*
 * Tests the date and time cell of the grid: its text, the picker it opens for editing, what is
 * stored and announced, its archive record and its repainting. The shared cell fixture supplies a
 * grid, a row and the cell; a test opens the picker with EditItem, works on it through Picker(),
 * and closes it with EndEditItem, where TRUE stores the date. Date and time pictures are set by
 * the fixture itself, because the expected texts are written out literally. The last part compares
 * this cell with a plain text cell as the current cell moves.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/mfc/tests/ArchiveTestSupport.h"
#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/grid/CDovoGridDateTimeItem.h"
#include "ui/grid/tests/CellGridFixture.h"
#include "ui/grid/tests/UserDateFormatScope.h"

namespace {

// 30 December 1899 at midnight, the zero of dates.
const DATE kZeroDate = 0.0;
// 1 March 2024 at 14:30.
const DATE kSpringAfternoon = COleDateTime(2024, 3, 1, 14, 30, 0).m_dt;

class GridDateTimeItemTest : public celltest::CellGridTest<CDovoGridDateTimeItem> {
 protected:
  void SetUp() override {
    // The format members took effect when the fixture was constructed, before the grid is set up.
    // Stopping here on failure avoids misleading text mismatches under the user's own formats.
    ASSERT_TRUE(m_shortDate.IsSet());
    ASSERT_TRUE(m_time.IsSet());
    CellGridTest::SetUp();
  }

  // Gives null when no editor is open or when it is another kind of window, so it doubles as a
  // check of the picker's type.
  CDovoDateTimeCtrl* Picker() const { return dynamic_cast<CDovoDateTimeCtrl*>(m_item->GetInPlaceWnd()); }
  DATE Value() const { return m_item->GetValue().date; }

  celltest::UserDateFormatScope m_shortDate{LOCALE_SSHORTDATE, L"dd/MM/yyyy"};
  celltest::UserDateFormatScope m_time{LOCALE_STIMEFORMAT, L"HH:mm:ss"};
};

TEST_F(GridDateTimeItemTest, ANewCellHoldsTheZeroDateCentredWithoutAButton) {
  CDovoGridDateTimeItem item;
  EXPECT_EQ(item.GetValue().vt, VT_DATE);
  EXPECT_EQ(item.GetValue().date, kZeroDate);
  EXPECT_EQ(item.GetFlags(), 0x20u);
  EXPECT_FALSE(item.HasButton());
}

TEST_F(GridDateTimeItemTest, ThePartsChooseDateTimeOrBothInTheUsersFormats) {
  // 2 selects the date and 4 the time. When neither bit is set, as with 0 and 1, both are shown.
  // The time appears without seconds although the time picture has them.
  const struct {
    DWORD parts;
    const wchar_t* text;
  } cases[] = {
      {2, L"30/12/1899"}, {4, L"00:00"}, {6, L"30/12/1899 00:00"}, {0, L"30/12/1899 00:00"}, {1, L"30/12/1899 00:00"},
  };
  for (const auto& c : cases) {
    m_item->m_dwDateTimeParts = c.parts;
    EXPECT_EQ(m_item->FormatItem(), CString(c.text)) << c.parts;
  }
}

TEST_F(GridDateTimeItemTest, ThePickerShowsTheMonthAsTheUsersShortDatePictureDoes) {
  // A month written in digits, M or MM, gives 2, the short name MMM gives 0 and the full name MMMM
  // gives 1.
  const struct {
    const wchar_t* picture;
    int monthFormat;
  } cases[] = {{L"dd/MM/yyyy", 2}, {L"M/d/yyyy", 2}, {L"dd-MMM-yy", 0}, {L"d MMMM yyyy", 1}};
  for (const auto& c : cases) {
    celltest::UserDateFormatScope picture(LOCALE_SSHORTDATE, c.picture);
    ASSERT_TRUE(picture.IsSet()) << c.picture;
    // The picker is opened anew for each picture, after the picture has been set, so that it can
    // take up the new format.
    ASSERT_TRUE(m_grid.EditItem(m_row)) << c.picture;
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(Picker()->m_nMonthFormat, c.monthFormat) << c.picture;
    EXPECT_TRUE(m_grid.EndEditItem(FALSE));
  }
}

TEST_F(GridDateTimeItemTest, ThePickerOpensOverTheCellWithTheValueAndIsAnnounced) {
  m_item->SetValue(COleVariant(COleDateTime(kSpringAfternoon)), FALSE);
  m_item->AllowEdit(FALSE);
  // A refused edit must also stay silent: no begin message is sent.
  EXPECT_FALSE(m_item->OnEdit(nullptr));
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT), 0u);

  m_item->AllowEdit(TRUE);
  ASSERT_TRUE(m_grid.EditItem(m_row));
  ASSERT_NE(Picker(), nullptr);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_BEGININPLACEEDIT), 1u);
  EXPECT_EQ(Picker()->GetDate(), kSpringAfternoon);
  EXPECT_EQ(Picker()->GetDlgCtrlID(), 1);
  EXPECT_EQ(::GetFocus(), Picker()->GetSafeHwnd());
  CRect placed;
  Picker()->GetWindowRect(placed);
  // GetWindowRect answers in screen coordinates, while the cell's editor rectangle is in those of
  // the grid's client area.
  m_grid.ScreenToClient(placed);
  CRect expected;
  CRect spin;
  m_item->AdjustInPlaceEditRect(expected, spin);
  EXPECT_EQ(placed, expected);
  // The date cell claims no room for a separate spin button, so the second rectangle stays empty.
  EXPECT_TRUE(spin.IsRectEmpty());
  EXPECT_TRUE(m_grid.EndEditItem(TRUE));
  EXPECT_EQ(m_item->GetInPlaceWnd(), nullptr);
  // The begin message is counted straight away, but the end message is waited for by pumping the
  // queue.
  EXPECT_TRUE(wintest::pumpMessagesUntil([&] { return Count(DOVO_WM_GRID_ITEM_ENDINPLACEEDIT) == 1; }));
}

// A centred single-line cell's picker loses the grid's text offset at the
// bottom as well as at the top.
TEST_F(GridDateTimeItemTest, ACentredPickerIsShorterByTheTextOffsetAtBothEnds) {
  CRect editor;
  CRect spin;
  m_item->AdjustInPlaceEditRect(editor, spin);
  const CRect& cell = m_item->GetRect();
  const int offset = m_grid.GetEditTopOffset();
  // Besides the offset there is a margin of 2 pixels at each end. A cell 20 high with an offset of
  // 1 would get a picker of 20 - 4 - 2 = 14.
  EXPECT_EQ(editor.top, cell.top + 2 + offset);
  EXPECT_EQ(editor.bottom, cell.bottom - 2 - offset);
}

TEST_F(GridDateTimeItemTest, AStoredNewDateIsReportedAndAnUnstoredOneIsNot) {
  ASSERT_TRUE(m_grid.EditItem(m_row));
  Picker()->SetDate(kSpringAfternoon);
  m_grid.SetAcceptEdit(FALSE);
  // A refused date still makes OnUpdateValue return TRUE, so its result does not tell whether the
  // value was stored; the unchanged value and the absent message do.
  EXPECT_TRUE(m_item->OnUpdateValue());
  m_grid.SetAcceptEdit(TRUE);
  EXPECT_EQ(Value(), kZeroDate);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 0u);

  // The picker is still open with the new date, so ending the edit now stores it.
  EXPECT_TRUE(m_grid.EndEditItem(TRUE));
  EXPECT_EQ(Value(), kSpringAfternoon);
  EXPECT_EQ(m_item->GetValue().vt, VT_DATE);
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 1u);

  // Opening and closing without a new date must not report a change, so the count stays 1.
  ASSERT_TRUE(m_grid.EditItem(m_row));
  EXPECT_TRUE(m_grid.EndEditItem(TRUE));
  EXPECT_EQ(Count(DOVO_WM_GRID_ITEM_CHANGED), 1u);
}

TEST_F(GridDateTimeItemTest, ATypedLetterReachesThePickerAsItsKey) {
  ASSERT_TRUE(m_grid.EditItem(m_row));
  wintest::MessageRecorder recorder;
  recorder.watch(Picker()->GetSafeHwnd(), wintest::WindowRole::child);
  EXPECT_TRUE(m_item->PushChar(L'a'));
  bool keyA = false;
  for (const auto& message : recorder.messages()) {
    // WM_KEYDOWN carries a virtual key code, which for letters is the upper-case character, so the
    // typed 'a' arrives as 'A'. If several key-downs are recorded, the last one decides.
    if (message.message == WM_KEYDOWN) keyA = message.wParam == 'A';
  }
  EXPECT_TRUE(keyA);
}

TEST_F(GridDateTimeItemTest, ATypedLetterOnACellThatCannotBeEditedEndsTheEdit) {
  ASSERT_TRUE(m_grid.EditItem(m_row));
  // The cell is disabled while its picker is already open, so the refusal has to come from
  // PushChar, which closes the editor and must not leave the mouse captured by the grid.
  m_item->Enable(FALSE);
  EXPECT_FALSE(m_item->PushChar(L'a'));
  EXPECT_EQ(m_item->GetInPlaceWnd(), nullptr);
  EXPECT_NE(::GetCapture(), m_grid.GetSafeHwnd());
  m_item->Enable(TRUE);
}

TEST_F(GridDateTimeItemTest, ThePickerShowsThePartsOfTheCell) {
  const struct {
    DWORD parts;
    const wchar_t* shown;
  } cases[] = {{2, L"30/12/1899"}, {4, L"00:00"}, {0, L"30/12/1899 00:00"}};
  for (const auto& c : cases) {
    // Set before the edit starts, so the picker opens with these parts and shows the same text as
    // the cell does.
    m_item->m_dwDateTimeParts = c.parts;
    ASSERT_TRUE(m_grid.EditItem(m_row));
    EXPECT_EQ(Picker()->GetDisplayText(), CString(c.shown)) << c.parts;
    EXPECT_TRUE(m_grid.EndEditItem(FALSE));
  }
}

TEST_F(GridDateTimeItemTest, TheRecordCarriesTheParts) {
  CDovoGridDateTimeItem written;
  written.m_dwDateTimeParts = 4;
  const Bytes record = StoreBytes([&](CArchive& ar) { written.WriteToArchive(ar); });
  CDovoGridDateTimeItem tested;
  // With TRUE the record is read through successfully but not applied, so the parts keep their
  // initial 0. The second item reads the same bytes from the start with FALSE and takes the 4.
  LoadBytes(record, [&](CArchive& ar) { EXPECT_TRUE(tested.ReadFromArchive(ar, TRUE)); });
  EXPECT_EQ(tested.m_dwDateTimeParts, 0u);
  CDovoGridDateTimeItem read;
  LoadBytes(record, [&](CArchive& ar) { EXPECT_TRUE(read.ReadFromArchive(ar, FALSE)); });
  EXPECT_EQ(read.m_dwDateTimeParts, 4u);
}

TEST_F(GridDateTimeItemTest, TheGridHearsOfThePickerOnceItIsMade) {
  ASSERT_TRUE(m_grid.EditItem(m_row));
  // Must hold before the entry is read, as indexing an empty list would be undefined.
  ASSERT_EQ(m_grid.created.size(), 1u);
  EXPECT_EQ(m_grid.created[0].first, m_item);
  EXPECT_EQ(m_grid.created[0].second, Picker());
}

// A cell that counts how often it is drawn.
template <typename Cell>
class PaintCountingCell : public Cell {
 public:
  // Counts the call and passes it on, so the cell still draws as its base class does.
  void OnDrawValue(CDC* dc, CRect rect) override {
    ++paints;
    Cell::OnDrawValue(dc, rect);
  }
  int paints = 0;
};

// The paints of the grid's only cell while the current cell leaves it and
// comes back, neither move asking the grid to redraw.
template <typename Cell>
std::pair<int, int> PaintsAsTheCurrentCellLeavesAndComesBack(CDovoGridCtrl& grid, PaintCountingCell<Cell>* cell) {
  // Carries out any paint that is still pending before the counter is reset, so that later counts
  // come from the move alone.
  grid.UpdateWindow();
  cell->paints = 0;
  // A default item ID names no cell, so the grid is left without a current one. The final FALSE
  // asks for no redraw.
  grid.SetCurSel(CDovoGridItemID(), 0, FALSE);
  EXPECT_EQ(grid.GetCurSelItem(), nullptr);
  const int leaving = cell->paints;
  cell->paints = 0;
  grid.SetCurSel(CDovoGridItemID(0, 0), SelectionClear | SelectionItem, FALSE);
  EXPECT_EQ(grid.GetCurSelItem(), cell);
  return {leaving, cell->paints};
}

using DateCellCurrentTest = celltest::CellGridTest<PaintCountingCell<CDovoGridDateTimeItem>>;
using TextCellCurrentTest = celltest::CellGridTest<PaintCountingCell<CDovoGridItem>>;

TEST_F(DateCellCurrentTest, ADateCellDrawsItselfAsItStopsAndStartsBeingCurrent) {
  const auto paints = PaintsAsTheCurrentCellLeavesAndComesBack(m_grid, m_item);
  // The exact number of paints is left open; what counts is that the cell draws at least once for
  // each move without the grid being asked.
  EXPECT_GT(paints.first, 0);
  EXPECT_GT(paints.second, 0);
}

TEST_F(TextCellCurrentTest, ATextCellWaitsForTheGridToRedraw) {
  const auto paints = PaintsAsTheCurrentCellLeavesAndComesBack(m_grid, m_item);
  // The counterpart to the date cell: the same moves must cause no drawing, which also shows that
  // the paints counted there come from the date cell's own behaviour.
  EXPECT_EQ(paints.first, 0);
  EXPECT_EQ(paints.second, 0);
}

}  // namespace
