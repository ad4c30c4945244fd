#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/planner/CDovoPlannerPrintMonth.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/tests/win32/PlannerPrintJob.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime Day(int year, int month, int day) { return COleDateTime(year, month, day, 0, 0, 0); }

// A month view of the six weeks from the Monday `first`.
CDovoPlannerViewMonth* ShowMonth(ViewWindow& window, const COleDateTime& first) {
  window.planner.SetDateInterval(first, first + COleDateTimeSpan(41, 23, 59, 59));
  return dynamic_cast<CDovoPlannerViewMonth*>(window.planner.GetCurrentView());
}

CDovoPlannerPrintMonth* PrintMonth(PlannerPrintJob& job, ViewWindow& window) {
  return static_cast<CDovoPlannerPrintMonth*>(job.Print(window.planner, RUNTIME_CLASS(CDovoPlannerPrintMonth)));
}

// A range of two weeks or more is the view's and stays; a shorter one
// becomes five weeks from the week of the month's first day.
TEST(PlannerPrintMonthTest, TheRangeIsTheViewsOrFiveWeeks) {
  ViewWindow window;
  ASSERT_NE(ShowMonth(window, Day(2024, 4, 29)), nullptr);
  const int viewDays = CDovoPlannerPrint::WholeDays(window.planner.GetDateEnd() - window.planner.GetDateStart()) + 1;
  ASSERT_EQ(viewDays, 42);
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrintMonth* print = PrintMonth(job, window);
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->dateStart, window.planner.GetDateStart());
  EXPECT_EQ(print->GetDayCount(), 42);
  EXPECT_EQ(print->dayRects.GetSize(), 42);
  job.End(window.planner, TEST_OUTPUT_DIR "/planner-print-month.png");

  const struct {
    COleDateTime start;
    COleDateTime end;
    COleDateTime expectedStart;
  } cases[] = {
      {COleDateTime(), COleDateTime(), Day(2024, 4, 29)},
      {Day(2024, 5, 13), Day(2024, 5, 19) + COleDateTimeSpan(0, 23, 59, 59), Day(2024, 4, 29)},
      {Day(2024, 5, 13), Day(2024, 5, 26) + COleDateTimeSpan(0, 23, 59, 59), Day(2024, 5, 13)},
  };
  for (const auto& c : cases) {
    CDovoPlannerPrintMonth month;
    month.dateStart = c.start;
    month.dateEnd = c.end;
    month.SetDate(Day(2024, 5, 15));
    EXPECT_EQ(month.dateStart, c.expectedStart);
    if (c.expectedStart != c.start) {
      EXPECT_EQ(month.GetDayCount(), 35);
    }
  }
}

// With the weekend compressed a Sunday start becomes Monday and Saturday
// sits above Sunday in the sixth column, which reaches the body's right;
// without it seven columns run from Sunday and the seventh is stretched.
TEST(PlannerPrintMonthTest, ColumnsFollowTheFirstDayAndTheCompressedWeekend) {
  for (BOOL compress : {TRUE, FALSE}) {
    SCOPED_TRACE(compress);
    ViewWindow window(SIZE{500, 600}, L'6');
    CDovoPlannerViewMonth* view = ShowMonth(window, Day(2024, 4, 29));
    ASSERT_NE(view, nullptr);
    view->SetCompressWeekend(compress);
    window.planner.SetDateInterval(Day(2024, 4, 28), Day(2024, 6, 8));
    PlannerPrintJob job;
    ASSERT_TRUE(job.Ready());
    CDovoPlannerPrintMonth* print = PrintMonth(job, window);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->IsCompressWeekend(), compress);
    EXPECT_EQ(print->dateStart.GetDayOfWeek(), compress ? 2 : 1);
    ASSERT_GE(print->dayRects.GetSize(), 7);
    const CRect& body = print->bodyRect;
    if (compress) {
      const CRect& saturday = print->dayRects[5];
      const CRect& sunday = print->dayRects[6];
      EXPECT_EQ(saturday.left, sunday.left);
      EXPECT_EQ(saturday.right, body.right);
      EXPECT_EQ(sunday.right, body.right);
      EXPECT_EQ(sunday.top, saturday.bottom + print->unitY);
      EXPECT_EQ(print->dayRects[4].right + print->unitX, saturday.left);
    } else {
      for (int i = 1; i < 7; ++i) EXPECT_EQ(print->dayRects[i].top, print->dayRects[0].top);
      EXPECT_EQ(print->dayRects[6].right, body.right);
      EXPECT_LT(print->dayRects[5].right, print->dayRects[6].left);
    }
    const PrintedPage page = job.End(window.planner);
    // The weekday strip names the shared column after both days.
    EXPECT_EQ(page.Contains(L"Sat/Sun"), compress != FALSE);
  }
}

// The first cell and every first of a month carry the month's name, the
// first of January the year too; days of other months get the dark caption.
TEST(PlannerPrintMonthTest, FirstDaysGetLongCaptionsAndOtherMonthsDarkOnes) {
  ViewWindow window;
  ASSERT_NE(ShowMonth(window, Day(2024, 11, 25)), nullptr);
  // The month of the planner's date is the one printed in full.
  window.planner.SetDate(Day(2024, 12, 15));
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrintMonth* print = PrintMonth(job, window);
  ASSERT_NE(print, nullptr);
  const COleDateTime first = print->dateStart;
  const int days = print->GetDayCount();
  ASSERT_EQ(first, Day(2024, 11, 25));
  ASSERT_GE(days, 42);
  int outside = 0;
  for (int i = 0; i < days; ++i) outside += (first + COleDateTimeSpan(i, 0, 0, 0)).GetMonth() != 12 ? 1 : 0;
  const PrintedPage page = job.End(window.planner, TEST_OUTPUT_DIR "/planner-print-month-new-year.png");
  // The test locale writes the day before the month.
  EXPECT_NE(page.Find(L"25 November"), nullptr);
  EXPECT_NE(page.Find(L"1 December"), nullptr);
  EXPECT_NE(page.Find(L"1 January 2025"), nullptr);
  EXPECT_NE(page.Find(L"2"), nullptr);
  EXPECT_EQ(page.Find(L"26 November"), nullptr);
  EXPECT_EQ(page.FillsOf(RGB(0xC0, 0xC0, 0xC0)).size(), static_cast<size_t>(outside));
}

// The header names the months the weeks mostly lie in: one line for a
// view of December, two for one running into June.
TEST(PlannerPrintMonthTest, HeaderNamesOneOrTwoMonths) {
  const struct {
    COleDateTime date;
    std::vector<std::wstring> lines;
  } cases[] = {
      {Day(2024, 11, 25), {L"December 2024"}},
      {Day(2024, 4, 29), {L"May 2024 -", L"June 2024"}},
  };
  for (const auto& c : cases) {
    ViewWindow window;
    ASSERT_NE(ShowMonth(window, c.date), nullptr);
    PlannerPrintJob job;
    ASSERT_TRUE(job.Ready());
    CDovoPlannerPrintMonth* print = PrintMonth(job, window);
    ASSERT_NE(print, nullptr);
    const CRect header = print->headerRect;
    const PrintedPage page = job.End(window.planner);
    std::vector<std::wstring> lines;
    for (const PrintedPage::Text& text : page.texts)
      if (text.origin.y < header.bottom && text.origin.x < header.left + header.Width() / 2) lines.push_back(text.text);
    EXPECT_EQ(lines, c.lines);
  }
}

CDovoAppointment* AddAllDay(ViewWindow& window, const COleDateTime& first, const COleDateTime& last,
                            const wchar_t* text) {
  auto* appointment = new CDovoAppointment;
  appointment->SetAllDay(TRUE);
  appointment->SetInterval(first, last);
  appointment->SetDescription(text);
  return window.planner.AddAppointment(appointment) ? appointment : nullptr;
}

// A multi-day appointment prints as one bar along a week row, on the line
// it took on its first day, and starts a new piece on the next row and in
// the lower weekend half; in the upper half too when its line does not fit
// there. A timed appointment past midnight gets a piece for each day.
TEST(PlannerPrintMonthTest, LongAppointmentsRunAlongTheWeekRow) {
  ViewWindow window;
  ASSERT_NE(ShowMonth(window, Day(2024, 4, 29)), nullptr);
  CDovoAppointment* trip = AddAllDay(window, Day(2024, 5, 8), Day(2024, 5, 14), L"Trip");
  ASSERT_NE(trip, nullptr);
  // Three lines taken on Thursday and Friday push the fair to the fourth,
  // too low for Saturday's half of the weekend.
  CDovoAppointment* fair = AddAllDay(window, Day(2024, 5, 9), Day(2024, 5, 13), L"Fair");
  ASSERT_NE(fair, nullptr);
  for (const wchar_t* text : {L"Visit", L"Course"})
    ASSERT_NE(AddAllDay(window, Day(2024, 5, 8), Day(2024, 5, 10), text), nullptr);
  auto* late = new CDovoAppointment;
  late->SetInterval(COleDateTime(2024, 5, 20, 22, 0, 0), COleDateTime(2024, 5, 21, 2, 0, 0));
  late->SetDescription(L"Night shift");
  ASSERT_TRUE(window.planner.AddAppointment(late));
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrintMonth* print = PrintMonth(job, window);
  ASSERT_NE(print, nullptr);
  const CRect saturday = print->dayRects[12];
  ASSERT_EQ(saturday.top, print->dayRects[11].top);
  ASSERT_NE(saturday.bottom, print->dayRects[11].bottom);

  const struct {
    const CDovoAppointment* appointment;
    std::vector<COleDateTime> starts;
  } cases[] = {
      // Wednesday to Saturday, Sunday, then Monday to Tuesday.
      {trip, {Day(2024, 5, 8), Day(2024, 5, 12), Day(2024, 5, 13)}},
      // Thursday to Friday, Saturday, Sunday, Monday.
      {fair, {Day(2024, 5, 9), Day(2024, 5, 11), Day(2024, 5, 12), Day(2024, 5, 13)}},
      {late, {Day(2024, 5, 20), Day(2024, 5, 21)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(CStringA(c.appointment->GetDescription()).GetString());
    const CDovoAppointmentDSMap& pieces = c.appointment->GetPrintMap();
    ASSERT_EQ(pieces.GetCount(), static_cast<INT_PTR>(c.starts.size()));
    for (size_t i = 0; i < c.starts.size(); ++i) EXPECT_EQ(pieces.GetAt(static_cast<INT_PTR>(i)).start, c.starts[i]);
    EXPECT_EQ(pieces.GetAt(0).drawStruct->border, CDovoAppointmentDrawStruct::BorderStart);
    EXPECT_EQ(pieces.GetAt(pieces.GetCount() - 1).drawStruct->border, CDovoAppointmentDrawStruct::BorderFinish);
  }
  // The fair keeps its line into Saturday, below the half's bottom.
  const CRect fairSaturday = fair->GetPrintMap().GetAt(1).drawStruct->rect;
  EXPECT_EQ(fairSaturday.top, fair->GetPrintMap().GetAt(0).drawStruct->rect.top);
  EXPECT_EQ(fairSaturday.Height(), print->rowHeight);
  EXPECT_GT(fairSaturday.bottom, saturday.bottom);
  const PrintedPage page = job.End(window.planner, TEST_OUTPUT_DIR "/planner-print-month-bars.png");
  EXPECT_EQ(page.Count(L"Trip"), 3);
  EXPECT_EQ(page.Count(L"Night shift"), 2);
}

// On a low page the week captions are too long for month names and
// write the months as numbers with the locale's separator.
TEST(PlannerPrintMonthTest, LowWeekCaptionsUseNumericDates) {
  ViewWindow window;
  window.planner.useLookDrawFlags = FALSE;
  window.planner.drawFlags = CDovoPlannerPrint::DrawWeekCaptions;
  ASSERT_NE(ShowMonth(window, Day(2024, 4, 29)), nullptr);
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CRect page = job.Page();
  page.bottom = page.top + page.Height() / 3;
  ASSERT_NE(job.Print(window.planner, RUNTIME_CLASS(CDovoPlannerPrintMonth), page), nullptr);
  const PrintedPage printed = job.End(window.planner);
  // The test locale writes the day first, with "/" between the parts.
  EXPECT_NE(printed.Find(L"29/4 - 5/5"), nullptr);
  EXPECT_NE(printed.Find(L"6 - 12/5"), nullptr);
  EXPECT_EQ(printed.Find(L"6 - 12 May"), nullptr);
}

}  // namespace

namespace {

// With the week-caption flag a bar left of the grid names each week row's
// first and last day, running up the bar.
TEST(PlannerPrintMonthTest, WeekCaptionsNameEachRowsDays) {
  ViewWindow window;
  window.planner.useLookDrawFlags = FALSE;
  window.planner.drawFlags = CDovoPlannerPrint::DrawWeekCaptions;
  ASSERT_NE(ShowMonth(window, Day(2024, 4, 29)), nullptr);
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrintMonth* print = PrintMonth(job, window);
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->weekCaptionWidth, print->rowHeight);
  EXPECT_EQ(print->bodyRect.left, job.Page().left + print->unitX + print->rowHeight);
  const CRect bar(print->bodyRect.left - print->weekCaptionWidth, print->bodyRect.top, print->bodyRect.left,
                  print->bodyRect.bottom);
  const PrintedPage page = job.End(window.planner, TEST_OUTPUT_DIR "/planner-print-month-weeks.png");
  // The test locale writes the day before the month.
  for (const wchar_t* week : {L"29 Apr - 5 May", L"6 - 12 May", L"27 May - 2 Jun", L"3 - 9 Jun"}) {
    SCOPED_TRACE(week);
    const PrintedPage::Text* caption = page.Find(week);
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(caption->origin.x, bar.left - 1);
    EXPECT_LT(caption->origin.x, bar.right);
  }
}

}  // namespace
