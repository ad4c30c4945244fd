/*
 * Exercises the week view, which shows seven days in two columns: three full cells on the left,
 * and two full cells and two halves on the right. The tests cover the range a date selects, cell
 * geometry, scrolling, arrow keys, captions and what is taken over from the day view. They set the
 * planner's options first, then switch to the week view with ShowWeek, and read its state
 * directly.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/planner/CDovoPlannerViewWeek.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
  return COleDateTime(2024, 5, day, hour, minute, second);
}

// Changes the calling thread's keyboard state, where the high bit 0x80 marks a key as held. The
// other keys keep their state. It outlasts the test, so a test that presses Shift must release it.
void SetShift(bool down) {
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  keys[VK_SHIFT] = down ? 0x80 : 0;
  ::SetKeyboardState(keys);
}

CDovoPlannerViewWeek* ShowWeek(ViewWindow& window) {
  return ShowType<CDovoPlannerViewWeek>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeWeek);
}

// A week set to start on Sunday still begins on Monday 6 May, as the Monday setting does. A
// Saturday start is honoured and gives 4 May.
TEST(WeekViewTest, SundayAndMondayStartsGiveTheSameWeek) {
  // The locale counts 0 Monday .. 6 Sunday; 5 is Saturday.
  const struct {
    wchar_t firstDay;
    COleDateTime start;
  } cases[] = {{L'6', May(6)}, {L'0', May(6)}, {L'5', May(4)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.firstDay));
    ViewWindow window(SIZE{500, 600}, c.firstDay);
    CDovoPlannerViewWeek* week = ShowWeek(window);
    // The time of day must not reach the range: 15:00 on Wednesday still gives a start at
    // midnight.
    week->SetDate(May(8, 15));
    EXPECT_EQ(week->GetDateStart(), c.start);
    EXPECT_EQ(week->GetDateEnd(), c.start + COleDateTimeSpan(6, 23, 59, 59));
    ASSERT_EQ(week->dayRects.GetSize(), 7);
    // Saturday and Sunday halve one cell.
    const int saturday = c.start.GetDayOfWeek() == 7 ? 0 : 5;
    // GetDayOfWeek counts from 1 for Sunday to 7 for Saturday. A week starting on Saturday has it
    // at index 0, one starting on Monday at index 5; Sunday is the next index either way.
    EXPECT_EQ(week->dayRects[saturday].left, week->dayRects[saturday + 1].left);
    EXPECT_EQ(week->dayRects[saturday].bottom + 1, week->dayRects[saturday + 1].top);
  }
}

// One pixel separates neighbouring cells. The width of 201 gives columns 0 to 100 and 101 to 201.
// The height of 301 gives rows starting at 0, 101 and 202, and the last right-hand cell, 202 to
// 301, splits into 202 to 251 and 252 to 301.
TEST(WeekViewTest, CellsOfA201By301ViewSplitHalvesAndThirds) {
  ViewWindow window(SIZE{201, 301});
  CDovoPlannerViewWeek* week = ShowWeek(window);
  week->viewRect = CRect(0, 0, 201, 301);
  // Discards the rectangles made for the real window, so the seven checked below come from this
  // AdjustRects call.
  week->dayRects.RemoveAll();
  week->AdjustRects();
  ASSERT_EQ(week->dayRects.GetSize(), 7);
  const CRect expected[] = {
      {0, 0, 100, 100},     {0, 101, 100, 201},   {0, 202, 100, 301},   {101, 0, 201, 100},
      {101, 101, 201, 201}, {101, 202, 201, 251}, {101, 252, 201, 301},
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(week->dayRects[i], expected[i]) << "day " << i;
}

// The handle rests at 25 in a range of 0 to 50, and its distance from there counts weeks. Position
// 28 means three weeks, or 21 days, and the top means 25 weeks back, or -175 days.
TEST(WeekViewTest, ScrollingMovesTheWeekAndTheHandleReturnsToTheMiddle) {
  ViewWindow window;
  CDovoPlannerViewWeek* week = ShowWeek(window);
  ASSERT_EQ(week->scrollPos, 25);
  ASSERT_EQ(week->scrollMax, 50);
  const struct {
    UINT code;
    UINT position;
    int days;
  } cases[] = {
      {SB_LINEDOWN, 0, 7}, {SB_LINEUP, 0, -7},         {SB_PAGEDOWN, 0, 7},
      {SB_PAGEUP, 0, -7},  {SB_THUMBPOSITION, 28, 21}, {SB_TOP, 0, -175},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    week->SetDate(May(8));
    const COleDateTime start = week->GetDateStart();
    EXPECT_TRUE(week->OnVScroll(c.code, c.position, nullptr));
    EXPECT_EQ(week->GetDateStart(), start + COleDateTimeSpan(c.days, 0, 0, 0));
    EXPECT_EQ(week->GetCurrentDate(), May(8) + COleDateTimeSpan(c.days, 0, 0, 0));
    // Returning to the middle leaves room to scroll in both directions, however far the date has
    // moved.
    EXPECT_EQ(week->scrollPos, 25);
  }
  EXPECT_FALSE(week->OnVScroll(SB_THUMBPOSITION, 25, nullptr)) << "an unchanged position";
}

TEST(WeekViewTest, AThumbDragAfterManyLineScrollsMovesByWhatTheBarShows) {
  ViewWindow window;
  CDovoPlannerViewWeek* week = ShowWeek(window);
  week->SetDate(May(8));
  for (int i = 0; i < 60; ++i) week->OnVScroll(SB_LINEDOWN, 0, nullptr);
  const COleDateTime start = week->GetDateStart();
  // Sixty line scrolls of seven days each make 420 days.
  EXPECT_EQ(start, May(6) + COleDateTimeSpan(420, 0, 0, 0));
  // Dragged two down from the middle, in steps, then let go.
  week->OnVScroll(SB_THUMBTRACK, 26, nullptr);
  week->OnVScroll(SB_THUMBTRACK, 27, nullptr);
  // The release repeats the last tracked position and must add nothing. The drag totals 27 - 25 =
  // 2 weeks, not the sum of the offsets reported on the way.
  week->OnVScroll(SB_THUMBPOSITION, 27, nullptr);
  week->OnVScroll(SB_ENDSCROLL, 0, nullptr);
  EXPECT_EQ(week->GetDateStart(), start + COleDateTimeSpan(14, 0, 0, 0));
  EXPECT_EQ(week->scrollPos, 25);
  EXPECT_EQ(window.planner.GetScrollBarCtrl(SB_VERT)->GetScrollPos(), 25);
}

// Left and right keep the row and change the column. Within the week that is three days, as from
// Tuesday 7 to Friday 10. Across the week's edge it is four, because the right column holds four
// days: Saturday 11 goes to Wednesday 15, and Monday 6 back to Thursday 2.
TEST(WeekViewTest, ArrowKeysStepAcrossColumnsAndWeeks) {
  ViewWindow window;
  CDovoPlannerViewWeek* week = ShowWeek(window);
  const struct {
    COleDateTime from;
    UINT key;
    COleDateTime to;
  } cases[] = {
      {May(12, 23, 59, 59), VK_RIGHT, May(16)},  // Sunday's end is not the seventh day
      {May(12), VK_RIGHT, May(15)},              // Sunday's start is
      {May(6), VK_LEFT, May(2)},                 // Monday to the Thursday before
      {May(11), VK_RIGHT, May(15)},              // Saturday to the next Wednesday
      {May(7), VK_RIGHT, May(10)},
      {May(9), VK_LEFT, May(6)},
      {May(8), VK_UP, May(7)},
      {May(8), VK_DOWN, May(9)},
  };
  SetShift(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from.Format(L"%Y-%m-%d %H:%M:%S").GetString());
    week->SetDate(May(8));
    // The qualified call runs the base class's version whatever the week view overrides, so the
    // exact time stays in the selection. The two Sunday cases differ in nothing else.
    week->CDovoPlannerView::SetSelection(c.from, c.from, FALSE);
    EXPECT_TRUE(week->OnKeyDown(c.key, 1, 0));
    EXPECT_TRUE(IsSameDay(week->GetCurrentDate(), c.to));
    EXPECT_EQ(week->GetSelectionStart(), c.to);
    EXPECT_EQ(week->GetSelectionEnd(), c.to + COleDateTimeSpan(0, 23, 59, 59));
    // The 2 stands for Monday in a count that starts with Sunday as 1. For 2 May the expected
    // start is therefore 29 April.
    EXPECT_EQ(week->GetDateStart(), GetFirstDayOfWeekDate(c.to, 2)) << "the range follows the selection";
  }
  // A key the view does not handle is reported as such.
  EXPECT_FALSE(week->OnKeyDown('A', 1, 0));
}

// Two steps down from Wednesday 8 select up to the end of Friday 10. The current date stays on the
// 8th, where the selection began.
TEST(WeekViewTest, ShiftArrowsExtendFromTheAnchor) {
  ViewWindow window;
  CDovoPlannerViewWeek* week = ShowWeek(window);
  week->SetDate(May(8));
  SetShift(true);
  week->OnKeyDown(VK_DOWN, 1, 0);
  week->OnKeyDown(VK_DOWN, 1, 0);
  SetShift(false);
  EXPECT_EQ(week->GetSelectionStart(), May(8));
  EXPECT_EQ(week->GetSelectionEnd(), May(10, 23, 59, 59));
  EXPECT_EQ(week->GetCurrentDate(), May(8));
  EXPECT_TRUE(week->IsDateInSelection(May(9)));
}

TEST(WeekViewTest, CaptionsAndMarksOfTheCells) {
  ViewWindow window(SIZE{500, 300}, L'0', [](CDovoPlannerManagerCtrl& planner) {
    planner.useLookDrawFlags = FALSE;
    planner.drawFlags = 0;
  });
  CDovoPlannerViewWeek* week = ShowWeek(window);
  week->SetDate(May(8));
  // Twelve half-hour meetings, from 8:00 to 19:30, overfill Tuesday's cell at this window height.
  for (int i = 0; i < 12; ++i) {
    auto* appointment = new CDovoAppointment;
    appointment->SetInterval(May(7, 8 + i), May(7, 8 + i, 30));
    appointment->SetDescription(L"Meeting");
    window.planner.AddAppointment(appointment);
  }
  auto* single = new CDovoAppointment;
  single->SetInterval(May(9, 10), May(9, 11));
  single->SetDescription(L"Call");
  window.planner.AddAppointment(single);
  // The arrow marks and drawing rectangles checked below are results of the layout, so it is
  // brought up to date after the appointments are added.
  week->AdjustLayout(FALSE);

  // Tuesday holds more than its cell shows: one mark at its corner.
  ASSERT_EQ(week->downArrowRects.GetSize(), 1);
  const CSize icon = window.planner.GetUpDownIconSize();
  const CRect& tuesday = week->dayRects[1];
  EXPECT_EQ(week->downArrowRects[0],
            CRect(tuesday.right - icon.cx, tuesday.bottom - icon.cy, tuesday.right, tuesday.bottom));
  const CRect& thursday = week->dayRects[3];
  // The first appointment sits just under the caption row, one row high and one pixel in from each
  // side. With a row height of 15 it would run from 16 to 31 below the cell's top.
  EXPECT_EQ(single->GetRectDraw(May(9)), CRect(thursday.left + 1, thursday.top + week->GetRowHeight() + 1,
                                               thursday.right - 1, thursday.top + 2 * week->GetRowHeight() + 1));

  // Every cell is working time; its caption band answers as a day caption.
  const CPoint inCaption(week->dayRects[3].left + 5, week->dayRects[3].top + 2);
  const CPoint inCell(week->dayRects[3].left + 5, week->dayRects[3].top + week->GetRowHeight() + 4);
  EXPECT_EQ(week->HitTestArea(inCaption), HitDayCaption);
  EXPECT_EQ(week->HitTestArea(inCell), HitClient);
  EXPECT_EQ(week->GetDateFromPoint(inCell), May(9));
  // Days run from cell to cell, so an appointment can be resized at its right edge but not at its
  // bottom.
  EXPECT_TRUE(week->CanResize(HitAppointmentRight));
  EXPECT_FALSE(week->CanResize(HitAppointmentBottom));
  EXPECT_FALSE(week->OnScroll(0x0100, 0, TRUE));
  EXPECT_EQ(week->captionFormat, CString(L"dddd d MMMM"));

  CRect client;
  window.planner.GetClientRect(client);
  wintest::MemoryCanvas canvas({client.Width(), client.Height()});
  window.planner.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  // A rectangle's right and bottom are exclusive, so the column at right is already the line
  // between the two columns. Likewise, the row above a cell's top is the line between cells.
  EXPECT_EQ(canvas.pixel(week->dayRects[0].right, week->dayRects[4].top + 30), dovoGlobalData.m_colorWindowFrame);
  EXPECT_EQ(canvas.pixel(week->dayRects[4].left + 30, week->dayRects[4].top - 1), dovoGlobalData.m_colorWindowFrame);
  EXPECT_EQ(canvas.pixel(week->dayRects[4].left + 30, week->dayRects[4].bottom - 3), dovoGlobalData.m_colorWindow);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-week.png"));
}

// Narrow cells get shorter captions. At 130 wide the month is dropped and the weekday shortened;
// with flag 0x800 the day number stands above the weekday, and at 60 wide just the number is left.
TEST(WeekViewTest, CaptionFormatsShrinkWithTheCells) {
  const struct {
    SIZE size;
    DWORD flags;
    const wchar_t* format;
  } cases[] = {
      {{800, 400}, 0, L"dddd d MMMM"},
      {{130, 400}, 0, L"ddd d"},
      {{800, 400}, 0x800, L"d\ndddd"},
      {{60, 400}, 0x800, L"d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.cx);
    ViewWindow window(c.size, L'0');
    window.planner.useLookDrawFlags = FALSE;
    // Set before the week view is shown, since the caption format is checked right after the
    // switch with no further layout call.
    window.planner.drawFlags = c.flags;
    CDovoPlannerViewWeek* week = ShowWeek(window);
    EXPECT_EQ(week->captionFormat, CString(c.format));
  }
}

// The week view works in whole days, so the hour selected on 10 May widens to all of that day,
// while the range starts on its Monday.
TEST(WeekViewTest, ActivationTakesTheDayViewsDateAndSelection) {
  ViewWindow window;
  CDovoPlannerView* day = window.planner.GetCurrentView();
  day->SetDate(May(10));
  day->SetSelection(May(10, 9), May(10, 9, 59, 59), FALSE);
  CDovoPlannerViewWeek* week = ShowWeek(window);
  EXPECT_EQ(week->GetDateStart(), May(6));
  EXPECT_EQ(week->GetCurrentDate(), May(10));
  EXPECT_EQ(week->GetSelectionStart(), May(10));
  EXPECT_EQ(week->GetSelectionEnd(), May(10, 23, 59, 59));
  EXPECT_EQ(week->GetName(), CString(L"Week View"));
}

}  // namespace
