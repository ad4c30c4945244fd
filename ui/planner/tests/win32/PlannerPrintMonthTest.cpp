#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
    if (c.expectedStart != c.start) EXPECT_EQ(month.GetDayCount(), 35);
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

// A multi-day appointment prints as one bar along a week row and starts a
// new piece on the next row.
TEST(PlannerPrintMonthTest, LongAppointmentsRunAlongTheWeekRow) {
  ViewWindow window;
  ASSERT_NE(ShowMonth(window, Day(2024, 4, 29)), nullptr);
  auto* trip = new CDovoAppointment;
  trip->SetAllDay(TRUE);
  trip->SetInterval(Day(2024, 5, 8), Day(2024, 5, 14));
  trip->SetDescription(L"Trip");
  ASSERT_TRUE(window.planner.AddAppointment(trip));
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  ASSERT_NE(PrintMonth(job, window), nullptr);
  const CDovoAppointmentDSMap& pieces = trip->GetPrintMap();
  ASSERT_EQ(pieces.GetCount(), 3);
  // Wednesday to Friday, the weekend's upper half, then Monday to Tuesday.
  EXPECT_EQ(pieces.GetAt(0).start, Day(2024, 5, 8));
  EXPECT_EQ(pieces.GetAt(0).drawStruct->border, CDovoAppointmentDrawStruct::BorderStart);
  EXPECT_EQ(pieces.GetAt(2).start, Day(2024, 5, 13));
  EXPECT_EQ(pieces.GetAt(2).drawStruct->border, CDovoAppointmentDrawStruct::BorderFinish);
  const PrintedPage page = job.End(window.planner);
  EXPECT_GE(page.Count(L"Trip"), 3);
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
