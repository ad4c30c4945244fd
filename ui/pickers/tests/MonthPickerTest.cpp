/*
 * Drives the month picker that a calendar opens when a month caption is pressed, by sending it
 * mouse and timer messages and reading the calendar back. Each test presses a caption, moves the
 * pointer as if the button were held, and ends with a release, which must close the picker and
 * clear the calendar's handle to it. The scroll test also moves the real cursor, so it needs a
 * desktop that allows this.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TimerRecorder.h"
#include "ui/pickers/CDovoMonthPickerWnd.h"
#include "ui/pickers/tests/CalendarTestWindow.h"

namespace {

struct MonthPickerTest : ::testing::Test, CalendarWindowFixture {
  // Low enough in the owner for the pointer to go ten rows above a picker.
  MonthPickerTest() : CalendarWindowFixture(CRect(0, 230, 400, 390)) {
    calendar.SetDate(COleDateTime(2024, 5, 10, 0, 0, 0));
  }

  // Presses on the caption of the month at the index and gives the picker it opened.
  CDovoMonthPickerWnd* PressCaption(int index) {
    CRect month;
    calendar.GetMonthRect(index, month);
    const CPoint caption(month.CenterPoint().x, month.top + 4);
    calendar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(caption.x, caption.y));
    // The lookup finds only objects attached to a window for good, so a press that opened nothing
    // gives null, which the tests check before going on.
    return static_cast<CDovoMonthPickerWnd*>(CWnd::FromHandlePermanent(calendar.m_hWndMonthPicker));
  }

  CPoint RowPoint(CDovoMonthPickerWnd* picker, int row) {
    CRect client;
    picker->GetClientRect(client);
    // Seven rows share the client height inside a one pixel border, and the last 2 lands inside
    // the row. With a client 142 high, row 5 gives 1 + 5 * 140 / 7 + 2 = 103.
    return CPoint(client.CenterPoint().x, 1 + row * (client.Height() - 2) / 7 + 2);
  }

  void Release(CDovoMonthPickerWnd* picker, CPoint point) {
    // Read before the release, since the picker closes on it and the wait below must not touch the
    // object.
    const HWND window = picker->GetSafeHwnd();
    picker->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_TRUE(wintest::pumpMessagesUntil([window] { return !::IsWindow(window); }));
    EXPECT_EQ(calendar.m_hWndMonthPicker, nullptr);
  }
};

TEST_F(MonthPickerTest, AReleaseOnARowMovesTheShownMonths) {
  ASSERT_EQ(calendar.GetMonthCount(), 2);
  CDovoMonthPickerWnd* picker = PressCaption(1);
  ASSERT_NE(picker, nullptr);
  const CalendarDay middle = picker->GetRows().GetRowMonth(3);
  EXPECT_EQ(middle.year, 2024);
  EXPECT_EQ(middle.month, 6) << "the pressed second month in row 3";
  const wintest::MemoryCanvas canvas = wintest::captureWindow(picker->GetSafeHwnd());
  wintest::savePng(canvas, TEST_OUTPUT_DIR "/month-picker.png");
  const CPoint row5 = RowPoint(picker, 5);
  picker->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(row5.x, row5.y));
  EXPECT_EQ(picker->GetHighlightedRow(), 5);
  Release(picker, row5);
  // June was pressed in row 3, so row 5 is August; it takes June's second place, July comes first
  // and May 10 moves to July 10.
  EXPECT_EQ(calendar.GetFirstShownMonth(), 7) << "August, two months on, is now second";
  EXPECT_EQ(calendar.GetDate(), COleDateTime(2024, 7, 10, 0, 0, 0)) << "the selection follows";
}

TEST_F(MonthPickerTest, AReleaseOutsideChangesNothing) {
  CDovoMonthPickerWnd* picker = PressCaption(0);
  ASSERT_NE(picker, nullptr);
  picker->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-50, -50));
  EXPECT_EQ(picker->GetHighlightedRow(), -1);
  Release(picker, CPoint(-50, -50));
  EXPECT_EQ(calendar.GetFirstShownMonth(), 5);
}

TEST_F(MonthPickerTest, ThePointerAboveScrollsFasterTheFartherItIs) {
  CDovoMonthPickerWnd* picker = PressCaption(0);
  ASSERT_NE(picker, nullptr);
  CRect window;
  picker->GetWindowRect(window);
  CRect client;
  picker->GetClientRect(client);
  const int rowHeight = (client.Height() - 2) / 7;
  picker->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, -5));
  const struct {
    int rowsAbove;
    UINT interval;
  } cases[] = {{1, 200}, {10, 50}};
  for (const auto& c : cases) {
    ASSERT_TRUE(::SetCursorPos(window.CenterPoint().x, window.top - c.rowsAbove * rowHeight));
    // Made anew in each pass after the cursor is placed, so the one call it holds comes from the
    // tick sent below.
    wintest::TimerRecorder timers;
    ASSERT_TRUE(timers.installed());
    const int before = picker->GetRows().GetRowMonth(0).month;
    picker->SendMessage(WM_TIMER, 1);
    // January steps back to December: from 2 the next month is 1, from 1 it is 12.
    EXPECT_EQ(picker->GetRows().GetRowMonth(0).month, before == 1 ? 12 : before - 1) << c.rowsAbove;
    ASSERT_EQ(timers.calls().size(), 1u);
    EXPECT_EQ(timers.calls()[0].elapse, c.interval) << c.rowsAbove;
  }
  Release(picker, CPoint(-5, -5));
}

}  // namespace
