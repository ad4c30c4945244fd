/*
 * Checks the month view's geometry and behaviour: how days fall into week rows, how appointments
 * break into pieces, and how scrolling, keys, captions, hit tests and activation act on the shown
 * range. Each test builds a ViewWindow, switches its planner to the month view and reads the
 * view's rectangles and dates directly. The digit given to ViewWindow sets the first day of the
 * week: the tests get Monday from '0', Saturday from '5' and Sunday from '6'. Day cells are
 * indexed from the start date, seven to a week row, even where two of them share a column.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
  return COleDateTime(2024, 5, day, hour, minute, second);
}

COleDateTimeSpan Days(int count) { return COleDateTimeSpan(count, 0, 0, 0); }

// Switches off the flags that come from the look, so that the given ones alone decide what is
// drawn and the expected rectangles stay the same under any look.
void FixedFlags(CDovoPlannerManagerCtrl& planner, DWORD flags) {
  planner.useLookDrawFlags = FALSE;
  planner.drawFlags = flags;
}

CDovoPlannerViewMonth* ShowMonth(ViewWindow& window) {
  return ShowType<CDovoPlannerViewMonth>(window.planner, CDovoPlannerManagerCtrl::PlannerTypeMonth);
}

// SendMessage returns after the planner has handled the message, so the canvas is complete when it
// is handed back.
wintest::MemoryCanvas Paint(ViewWindow& window) {
  CRect client;
  window.planner.GetClientRect(client);
  wintest::MemoryCanvas canvas({client.Width(), client.Height()});
  window.planner.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  return canvas;
}

// While the weekend is compressed, Saturday and Sunday share the last column, so the row has to
// open on Monday although the week is set to start on Sunday.
TEST(MonthViewTest, ACompressedSundayStartGivesSixColumnsEndingWithTheWeekend) {
  ViewWindow window(SIZE{600, 500}, L'6', [](CDovoPlannerManagerCtrl& planner) { FixedFlags(planner, 0); });
  CDovoPlannerViewMonth* month = ShowMonth(window);
  // The weeks of May 2024 from Monday 29 April.
  EXPECT_EQ(month->GetDateStart(), COleDateTime(2024, 4, 29, 0, 0, 0));
  EXPECT_EQ(month->GetDayCount(), 35);
  ASSERT_EQ(month->dayRects.GetSize(), 35);
  const CRect& saturday = month->dayRects[5];
  const CRect& sunday = month->dayRects[6];
  EXPECT_EQ(saturday.left, sunday.left);
  EXPECT_EQ(saturday.right, month->viewRect.right) << "the last column takes the rest";
  // Stacked and neighbouring cells leave one pixel between them for the grid line, hence the + 1.
  EXPECT_EQ(saturday.bottom + 1, sunday.top);
  EXPECT_EQ(month->dayRects[4].right + 1, saturday.left);

  month->SetCompressWeekend(FALSE);
  EXPECT_EQ(month->GetDateStart(), COleDateTime(2024, 4, 28, 0, 0, 0)) << "a Sunday start";
  // The range now starts on Sunday 28 April, so indexes 5 and 6 have become Friday and Saturday,
  // each with a column of its own.
  EXPECT_NE(month->dayRects[5].left, month->dayRects[6].left);
  EXPECT_EQ(month->dayRects[6].right, month->viewRect.right);
  for (int k = 1; k < 7; ++k) EXPECT_EQ(month->dayRects[k - 1].right + 1, month->dayRects[k].left) << k;
}

TEST(MonthViewTest, ASaturdayStartOpensEachRowWithTheWeekendPair) {
  ViewWindow window(SIZE{600, 500}, L'5', [](CDovoPlannerManagerCtrl& planner) { FixedFlags(planner, 0x200); });
  CDovoPlannerViewMonth* month = ShowMonth(window);
  EXPECT_EQ(month->GetDateStart(), COleDateTime(2024, 4, 27, 0, 0, 0));
  ASSERT_EQ(month->dayRects.GetSize(), 35);
  // Indexes 0 and 1 are Saturday 27 and Sunday 28 April, one above the other; index 2 is Monday,
  // at the top of the second column.
  EXPECT_EQ(month->dayRects[0].left, month->dayRects[1].left);
  EXPECT_EQ(month->dayRects[0].bottom + 1, month->dayRects[1].top);
  EXPECT_EQ(month->dayRects[2].left, month->dayRects[0].right + 1);
  // The week captions stand level with a whole cell of the row.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(month->weekRects[r].bottom, month->dayRects[r * 7 + 2].bottom + 1) << r;
}

// With Monday first, the weekend ends the row whether it is joined or split. The start date
// therefore stays, and only the cells have to be laid out anew.
TEST(MonthViewTest, AMondayStartKeepsItsRangeWhenTheWeekendSplits) {
  ViewWindow window(SIZE{600, 500}, L'0');
  CDovoPlannerViewMonth* month = ShowMonth(window);
  const COleDateTime start = month->GetDateStart();
  month->SetCompressWeekend(FALSE);
  EXPECT_EQ(month->GetDateStart(), start);
  EXPECT_NE(month->dayRects[5].left, month->dayRects[6].left) << "laid out again";
}

TEST(MonthViewTest, WeekdayNamesOfTheStripEndWithTheJoinedWeekend) {
  ViewWindow window(SIZE{700, 500}, L'6', [](CDovoPlannerManagerCtrl& planner) { FixedFlags(planner, 0x200); });
  CDovoPlannerViewMonth* month = ShowMonth(window);
  auto* meeting = new CDovoAppointment;
  meeting->SetInterval(May(14, 9), May(14, 10));
  meeting->SetDescription(L"Meeting");
  window.planner.AddAppointment(meeting);
  auto* trip = new CDovoAppointment;
  trip->SetAllDay(TRUE);
  trip->SetInterval(May(8), May(11));
  trip->SetDescription(L"Trip");
  window.planner.AddAppointment(trip);
  wintest::MemoryCanvas canvas = Paint(window);
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/planner-month.png"));
  EXPECT_EQ(month->captionFormat, CString(L"dddd"));
  EXPECT_EQ(month->weekCaptionWidth, month->captionHeight + 3);
  ASSERT_EQ(month->weekRects.GetSize(), 5);
  // The week captions stand in a strip of their own to the left of the day cells. Index 7 below is
  // Monday 6 May, the first cell of the second row.
  EXPECT_EQ(month->weekRects[1].right, month->viewRect.left);
  EXPECT_EQ(month->weekRects[1].top, month->dayRects[7].top + month->GetRowHeight() - 1);
  // The trip keeps one line through its week row and breaks at the row's end.
  EXPECT_EQ(trip->GetRectDraw(May(8)).top, trip->GetRectDraw(May(10)).top);
  EXPECT_EQ(trip->GetRectDraw(May(8)).right, trip->GetRectDraw(May(10)).right) << "one piece";
}

TEST(MonthViewTest, ALongAppointmentStartsANewPieceInEveryWeekRow) {
  ViewWindow window(SIZE{700, 500}, L'0', [](CDovoPlannerManagerCtrl& planner) { FixedFlags(planner, 0); });
  CDovoPlannerViewMonth* month = ShowMonth(window);
  auto* holiday = new CDovoAppointment;
  holiday->SetAllDay(TRUE);
  holiday->SetInterval(May(9), May(14));
  window.planner.AddAppointment(holiday);
  // This one is added second but starts a day earlier, and it takes the upper line on Thursday 9
  // May, the day both share. The order of adding does not decide the line.
  auto* before = new CDovoAppointment;
  before->SetAllDay(TRUE);
  before->SetInterval(May(8), May(9));
  window.planner.AddAppointment(before);
  // Lays the appointments out without a paint, so that their drawing rectangles can be read at
  // once.
  month->AdjustLayout(FALSE);
  // Thursday and Friday on the second line (Wednesday's one holds the line
  // above), a piece of its own on the stacked Saturday and Sunday, and the
  // next row from Monday.
  const auto& pieces = holiday->GetDrawMap();
  ASSERT_GE(pieces.GetCount(), 3);
  EXPECT_EQ(pieces.GetAt(0).start, May(9));
  EXPECT_EQ(pieces.GetAt(0).finish, May(10));
  EXPECT_EQ(pieces.GetAt(pieces.GetCount() - 1).start, May(13));
  EXPECT_EQ(pieces.GetAt(pieces.GetCount() - 1).finish, May(14));
  // The first line is free again on Friday, yet the holiday stays on the second, because a piece
  // has to run straight across its days.
  EXPECT_EQ(holiday->GetRectDraw(May(10)).top, holiday->GetRectDraw(May(9)).top) << "the line it had the day before";
  EXPECT_GT(holiday->GetRectDraw(May(9)).top, before->GetRectDraw(May(9)).top);
  // Index 14 is Monday 13 May. The new piece starts over on the first line below the day caption,
  // as nothing else lies in that row.
  EXPECT_EQ(holiday->GetRectDraw(May(13)).top, month->dayRects[14].top + month->GetRowHeight() + 1);
}

TEST(MonthViewTest, IntervalsAreRoundedToWholeWeeksOfTwoToSix) {
  const struct {
    int days;
    int shown;
  } cases[] = {{10, 14}, {21, 21}, {22, 28}, {60, 42}, {1, 14}, {35, 35}};
  ViewWindow window(SIZE{600, 500}, L'0');
  CDovoPlannerViewMonth* month = ShowMonth(window);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    month->SetDateInterval(May(6), May(6) + Days(c.days));
    EXPECT_EQ(month->daysShown, c.shown);
    EXPECT_EQ(month->GetDateStart(), May(6));
    EXPECT_EQ(month->GetDayCount(), c.shown);
    EXPECT_EQ(month->dayRects.GetSize(), c.shown);
    // The last index is a Sunday, the lower half of a joined weekend, so the rows have to fill the
    // view down to its bottom edge.
    EXPECT_EQ(month->dayRects[c.shown - 1].bottom, month->viewRect.bottom);
  }
}

TEST(MonthViewTest, ScrollingMovesByWeeksFromTheMiddleOfTheBar) {
  ViewWindow window(SIZE{600, 500}, L'0');
  CDovoPlannerViewMonth* month = ShowMonth(window);
  // The thumb rests at 125 and one position is one week. Dragging it to 128 moves three weeks, or
  // 21 days, and SB_TOP goes back 125 weeks, or 875 days. A page is the five weeks shown.
  ASSERT_EQ(month->scrollPos, 125);
  ASSERT_EQ(month->scrollPage, 5);
  const struct {
    UINT code;
    UINT position;
    int days;
  } cases[] = {{SB_LINEDOWN, 0, 7},         {SB_LINEUP, 0, -7}, {SB_PAGEUP, 0, -35}, {SB_PAGEDOWN, 0, 35},
               {SB_THUMBPOSITION, 128, 21}, {SB_TOP, 0, -875},  {SB_BOTTOM, 0, 875}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Brings the view back near May after the previous case; the start is read afterwards because
    // each case is measured from wherever the view then stands.
    month->SetDate(May(15));
    const COleDateTime start = month->GetDateStart();
    const COleDateTime selected = month->GetSelectionStart();
    EXPECT_TRUE(month->OnVScroll(c.code, c.position, nullptr));
    EXPECT_EQ(month->GetDateStart(), start + Days(c.days));
    EXPECT_EQ(month->GetSelectionStart(), selected + Days(c.days));
    // The thumb returns to the middle after each move, so the bar never runs out in either
    // direction.
    EXPECT_EQ(month->scrollPos, 125);
  }
  // The thumb is tracked to where it already stands, so there is nothing to scroll.
  EXPECT_FALSE(month->OnVScroll(SB_THUMBTRACK, 125, nullptr));
  EXPECT_FALSE(month->OnVScroll(9, 0, nullptr)) << "not a scroll code";
}

TEST(MonthViewTest, ArrowsScrollAWeekAtTheEdgeAndShiftExtends) {
  ViewWindow window(SIZE{600, 500}, L'0');
  CDovoPlannerViewMonth* month = ShowMonth(window);
  BYTE keys[256] = {};
  ::GetKeyboardState(keys);
  // OnKeyDown is called directly, so the state of Shift has to be set for the thread by hand. The
  // high bit, 0x80, means the key is down.
  keys[VK_SHIFT] = 0;
  ::SetKeyboardState(keys);
  // The last cell is Sunday 2 June. One step right leads to Monday 3 June, outside the range, so
  // the view moves on a week and starts on 6 May.
  const COleDateTime last = month->GetDateStart() + Days(34);
  month->SetDate(last);
  EXPECT_TRUE(month->OnKeyDown(VK_RIGHT, 1, 0));
  EXPECT_EQ(month->GetSelectionStart(), last + Days(1));
  EXPECT_EQ(month->GetDateStart(), COleDateTime(2024, 4, 29, 0, 0, 0) + Days(7));
  keys[VK_SHIFT] = 0x80;
  ::SetKeyboardState(keys);
  month->OnKeyDown(VK_UP, 1, 0);
  // Shift is released before the checks, so that a failing one cannot leave it held for later
  // tests.
  keys[VK_SHIFT] = 0;
  ::SetKeyboardState(keys);
  // Extending backwards keeps 3 June as the anchor but moves it to the end of that day, while the
  // moving end stands at the start of 27 May. The selection start is then later than its end, and
  // both days are wholly covered.
  EXPECT_EQ(month->GetSelectionStart(), last + Days(1) + COleDateTimeSpan(0, 23, 59, 59));
  EXPECT_EQ(month->GetSelectionEnd(), last - Days(6));
  EXPECT_TRUE(IsSameDay(month->GetCurrentDate(), last - Days(6)));
  EXPECT_FALSE(month->OnKeyDown('Q', 1, 0));
}

TEST(MonthViewTest, TheFirstOfJanuaryShrinksItsCaptionToFit) {
  ViewWindow window(SIZE{600, 500}, L'0');
  CDovoPlannerViewMonth* month = ShowMonth(window);
  CClientDC dc(&window.planner);
  // The widths below must be measured in the font the view uses for its captions, or the one-pixel
  // limits would not match.
  HGDIOBJ old = dc.SelectObject(month->GetFont(FALSE));
  const COleDateTime newYear(2025, 1, 1, 0, 0, 0);
  // A caption fits when the cell is at least 4 pixels wider than the text. The cases try the exact
  // width and one pixel less.
  auto width = [&dc](const wchar_t* text) { return dc.GetTextExtent(CString(text)).cx + 4; };
  const struct {
    DWORD flags;
    int cellWidth;
    const wchar_t* text;
  } cases[] = {
      {0, width(L"1 January 2025"), L"1 January 2025"},
      {0, width(L"1 January 2025") - 1, L"1 Jan 25"},
      {0, 2, L"1 Jan 25"},
      {0x800, width(L"1 Jan 25"), L"1 Jan 25"},
      {0x800, width(L"1 Jan 25") - 1, L"1 Jan"},
      {0x800, width(L"1 Jan") - 1, L"1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cellWidth);
    FixedFlags(window.planner, c.flags);
    EXPECT_EQ(month->GetDayCaptionText(&dc, newYear, TRUE, c.cellWidth), CString(c.text));
  }
  FixedFlags(window.planner, 0);
  // Only the month is named here; the year appears in the January captions above.
  EXPECT_EQ(month->GetDayCaptionText(&dc, COleDateTime(2025, 3, 1, 0, 0, 0), TRUE, 300), CString(L"1 March"));
  EXPECT_EQ(month->GetDayCaptionText(&dc, COleDateTime(2025, 3, 2, 0, 0, 0), FALSE, 300), CString(L"2"));
  EXPECT_EQ(month->GetDayCaptionText(&dc, COleDateTime(2025, 3, 2, 0, 0, 0), FALSE, 1), CString(L"2 Mar"))
      << "even the day number does not fit";
  // The view's font must not stay selected when the device context is released.
  dc.SelectObject(old);
}

TEST(MonthViewTest, ACrowdedDayGetsOneMarkAndDropsMissTheStrip) {
  ViewWindow window(SIZE{600, 400}, L'0', [](CDovoPlannerManagerCtrl& planner) { FixedFlags(planner, 0x200); });
  CDovoPlannerViewMonth* month = ShowMonth(window);
  // Eight half-hour appointments, from 8:00 to 15:00, are more than one cell can show at this
  // window height. The hidden ones share a single arrow in the cell's lower right corner.
  for (int i = 0; i < 8; ++i) {
    auto* appointment = new CDovoAppointment;
    appointment->SetInterval(May(15, 8 + i), May(15, 8 + i, 30));
    window.planner.AddAppointment(appointment);
  }
  ASSERT_EQ(month->downArrowRects.GetSize(), 1);
  const int index = 16;  // Wednesday 15 May from Monday 29 April
  const CRect& day = month->dayRects[index];
  const CSize icon = window.planner.GetUpDownIconSize();
  EXPECT_EQ(month->downArrowRects[0], CRect(day.right - icon.cx, day.bottom - icon.cy, day.right, day.bottom));
  EXPECT_EQ(month->HitTestArea(month->downArrowRects[0].CenterPoint()), HitDownArrow);

  // These points are taken while the week bar is shown, so the same week caption can be tried
  // again at the end when the bar is off.
  const CPoint strip(month->viewRect.left + 20, month->captionHeight / 2);
  const CPoint weekCaption = month->weekRects[2].CenterPoint();
  // Stays at 0 when the bar has no room further left, as a negative x would fall outside the
  // window.
  const CPoint weekBar(month->weekRects[2].left - 2 >= 0 ? month->weekRects[2].left - 2 : 0,
                       month->weekRects[2].top - 3);
  EXPECT_EQ(month->HitTestArea(strip), HitHeader);
  EXPECT_EQ(month->GetDropEffect(0, strip), static_cast<DROPEFFECT>(DROPEFFECT_NONE));
  EXPECT_EQ(month->HitTestArea(weekCaption), HitWeekCaption);
  EXPECT_EQ(month->GetWeekFromPoint(weekCaption), 2);
  // Dropping on a week caption is allowed, with Ctrl turning the move into a copy; the weekday
  // strip above refuses a drop because it names no date.
  EXPECT_EQ(month->GetDropEffect(MK_CONTROL, weekCaption), static_cast<DROPEFFECT>(DROPEFFECT_COPY));
  EXPECT_EQ(month->GetDropEffect(0, weekCaption), static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
  EXPECT_EQ(month->HitTestArea(weekBar), HitWeekBar);
  EXPECT_EQ(month->HitTestArea(CPoint(day.left + 3, day.top + 2)), HitDayCaption);
  EXPECT_EQ(month->GetDateFromPoint(CPoint(day.left + 3, day.top + 30)), May(15));

  FixedFlags(window.planner, 0);
  month->AdjustLayout(FALSE);
  EXPECT_EQ(month->GetWeekFromPoint(weekCaption), -1) << "no week bar";
}

TEST(MonthViewTest, ActivationShowsTheFiveWeeksOfTheDatesMonth) {
  ViewWindow window(SIZE{600, 400}, L'0');
  CDovoPlannerView* day = window.planner.GetCurrentView();
  day->SetDate(COleDateTime(2024, 6, 20, 0, 0, 0));
  CDovoPlannerViewMonth* month = ShowMonth(window);
  // 1 June 2024 is a Saturday, so the five weeks around the month open on Monday 27 May.
  EXPECT_EQ(month->GetDateStart(), COleDateTime(2024, 5, 27, 0, 0, 0));
  EXPECT_EQ(month->GetCurrentDate(), COleDateTime(2024, 6, 20, 0, 0, 0));
  // Two weeks of May leave the current date behind: it moves to their start.
  month->SetDateInterval(May(1), May(1) + Days(14));
  EXPECT_EQ(month->daysShown, 14);
  EXPECT_EQ(month->GetCurrentDate(), COleDateTime(2024, 4, 29, 0, 0, 0));
  month->OnDeactivate(&window.planner);
  // Activation drops the two-week interval and takes the month of the current date, now 29 April.
  // 1 April 2024 is itself a Monday, so the range starts there.
  month->OnActivate(&window.planner, nullptr);
  EXPECT_EQ(month->daysShown, 35);
  EXPECT_EQ(month->GetDateStart(), COleDateTime(2024, 4, 1, 0, 0, 0));
  EXPECT_EQ(month->GetName(), CString(L"Month View"));
  // Days lie side by side in a week row, so an appointment is resized at its left edge and not at
  // its top.
  EXPECT_TRUE(month->CanResize(HitAppointmentLeft));
  EXPECT_FALSE(month->CanResize(HitAppointmentTop));
}

}  // namespace
