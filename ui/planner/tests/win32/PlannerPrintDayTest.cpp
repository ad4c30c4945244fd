#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/planner/CDovoPlannerPrintDay.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/tests/win32/PlannerPrintJob.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0, int second = 0) {
  return COleDateTime(2024, 5, day, hour, minute, second);
}

// A one-day planner on 6 May printing the hours given, with its
// appointments added by the test before Print.
class DayPrint {
 public:
  DayPrint(double firstHour = 0.0, double lastHour = 23.0) {
    window.planner.firstPrintHour = firstHour;
    window.planner.lastPrintHour = lastHour;
    window.planner.SetDate(May(6));
  }
  CDovoAppointment* Add(const COleDateTime& start, const COleDateTime& finish, const wchar_t* text = L"") {
    auto* appointment = new CDovoAppointment;
    appointment->SetInterval(start, finish);
    appointment->SetDescription(text);
    return window.planner.AddAppointment(appointment) ? appointment : nullptr;
  }
  CDovoPlannerPrintDay* Print() {
    return static_cast<CDovoPlannerPrintDay*>(job.Print(window.planner, RUNTIME_CLASS(CDovoPlannerPrintDay)));
  }
  PrintedPage End(const std::string& png = std::string()) { return job.End(window.planner, png); }
  // The top of row `row` (counted from midnight) as the layout places
  // appointments: a unit above the grid line that closes the row before.
  static int RowTop(const CDovoPlannerPrintDay& print, int row) {
    return print.dayRects[0].top + (row - print.GetFirstRow()) * print.rowHeight - print.unitY;
  }
  // The labels printed in the time bar below the all-day band, top to
  // bottom.
  static std::vector<std::wstring> Labels(const CRect& timeBar, const CRect& grid, const PrintedPage& page) {
    std::vector<std::wstring> labels;
    for (const PrintedPage::Text& text : page.texts) {
      if (text.origin.x < timeBar.right && text.origin.y >= grid.top && text.origin.y < grid.bottom)
        labels.push_back(text.text);
    }
    return labels;
  }

  ViewWindow window;
  PlannerPrintJob job;
};

// Hours outside the view's: the rows are the printed hours, the first row
// the first print hour, on a 12-hour clock with the designator at midnight
// and noon. A last hour before the first prints that first hour alone.
TEST(PlannerPrintDayTest, PrintHoursGiveTheRowsAndTheirLabels) {
  const std::vector<std::wstring> wholeDay = {L"12 AM", L" 1:00", L" 2:00", L" 3:00", L" 4:00", L" 5:00",
                                              L" 6:00", L" 7:00", L" 8:00", L" 9:00", L"10:00", L"11:00",
                                              L"12 PM", L" 1:00", L" 2:00", L" 3:00", L" 4:00", L" 5:00",
                                              L" 6:00", L" 7:00", L" 8:00", L" 9:00", L"10:00", L"11:00"};
  const struct {
    double first;
    double last;
    int firstRow;
    std::vector<std::wstring> labels;
  } cases[] = {
      {0.0, 23.0, 0, wholeDay},
      {8.0,
       17.0,
       8,
       {L" 8:00", L" 9:00", L"10:00", L"11:00", L"12 PM", L" 1:00", L" 2:00", L" 3:00", L" 4:00", L" 5:00"}},
      {8.30,
       17.45,
       8,
       {L" 8:00", L" 9:00", L"10:00", L"11:00", L"12 PM", L" 1:00", L" 2:00", L" 3:00", L" 4:00", L" 5:00"}},
      {9.0, 8.0, 9, {L" 9:00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    DayPrint day(c.first, c.last);
    ASSERT_TRUE(day.job.Ready());
    CDovoAppointment* first = day.Add(May(6, c.firstRow), May(6, c.firstRow + 1), L"First");
    ASSERT_NE(first, nullptr);
    CDovoPlannerPrintDay* print = day.Print();
    ASSERT_NE(print, nullptr);
    const int rows = static_cast<int>(c.labels.size());
    EXPECT_EQ(print->GetHourCount(), rows);
    EXPECT_EQ(print->GetFirstRow(), c.firstRow);
    ASSERT_EQ(print->dayRects.GetSize(), 1);
    const CRect cell = print->dayRects[0];
    const CRect timeBar = print->timeBarRect;
    const int unit = print->unitX;
    // Whole rows fill the grid; what is left goes to the all-day band.
    EXPECT_EQ(cell.Height(), rows * print->rowHeight);
    EXPECT_EQ(first->GetRectPrint().top, cell.top - print->unitY);
    EXPECT_EQ(first->GetRectPrint().bottom, cell.top + print->rowHeight - print->unitY);
    const PrintedPage page = day.End();
    EXPECT_EQ(DayPrint::Labels(timeBar, cell, page), c.labels);
    int gridLines = 0;
    for (const PrintedPage::Line& line : page.lines)
      gridLines += line.from.x == cell.left + 7 * unit && line.to.x == cell.right ? 1 : 0;
    EXPECT_EQ(gridLines, rows);
  }
}

// 10:30 to 11:15 covers rows 10 and 11; its duration bar runs from half of
// row 10 to a quarter of row 11, and its times come before its text. Whole
// rows need no times.
TEST(PlannerPrintDayTest, AppointmentsCoverTheirRowsAndBarsShowTheirTimes) {
  DayPrint day(8.0, 17.0);
  ASSERT_TRUE(day.job.Ready());
  const COLORREF blue = RGB(0, 0, 255);
  CDovoAppointment* partial = day.Add(May(6, 10, 30), May(6, 11, 15), L"Partial");
  CDovoAppointment* whole = day.Add(May(6, 14), May(6, 15), L"Whole");
  ASSERT_NE(partial, nullptr);
  ASSERT_NE(whole, nullptr);
  partial->SetDurationColor(blue);
  CDovoPlannerPrintDay* print = day.Print();
  ASSERT_NE(print, nullptr);
  const CRect rect = partial->GetRectPrint();
  const int row = print->rowHeight;
  const int unit = print->unitX;
  EXPECT_EQ(rect.top, DayPrint::RowTop(*print, 10));
  EXPECT_EQ(rect.bottom, DayPrint::RowTop(*print, 12));
  const PrintedPage page = day.End(TEST_OUTPUT_DIR "/planner-print-day.png");

  const std::vector<PrintedPage::Fill> bars = page.FillsOf(blue);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].rect.left, rect.left);
  EXPECT_EQ(bars[0].rect.right, rect.left + 6 * unit);
  EXPECT_EQ(bars[0].rect.top, rect.top + row / 2);
  EXPECT_EQ(bars[0].rect.bottom, rect.bottom - row * 3 / 4);

  const std::wstring times =
      std::wstring(partial->GetStartText().GetString()) + L"-" + partial->GetFinishText().GetString();
  const PrintedPage::Text* timeText = page.Find(times);
  const PrintedPage::Text* text = page.Find(L"Partial");
  ASSERT_NE(timeText, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_LT(timeText->origin.x, text->origin.x);
  EXPECT_FALSE(page.Contains(whole->GetStartText().GetString()));
  EXPECT_TRUE(page.Contains(L"Whole"));
}

// Each overlapping appointment is kept in the first column where it meets
// no one before it; one that meets a later column ends just before it.
TEST(PlannerPrintDayTest, OverlappingAppointmentsShareTheColumn) {
  DayPrint day(8.0, 17.0);
  ASSERT_TRUE(day.job.Ready());
  CDovoAppointment* nine = day.Add(May(6, 9), May(6, 10), L"a");
  CDovoAppointment* half = day.Add(May(6, 9, 30), May(6, 10, 30), L"b");
  CDovoAppointment* ten = day.Add(May(6, 10), May(6, 11), L"c");
  ASSERT_TRUE(nine != nullptr && half != nullptr && ten != nullptr);
  CDovoPlannerPrintDay* print = day.Print();
  ASSERT_NE(print, nullptr);
  const CRect cell = print->dayRects[0];
  const int column = cell.Width() / 2;
  const int gap = 3 * print->unitX;
  EXPECT_EQ(nine->GetRectPrint().left, cell.left);
  EXPECT_EQ(nine->GetRectPrint().right, cell.left + column - gap);
  EXPECT_EQ(ten->GetRectPrint().left, cell.left);
  EXPECT_EQ(ten->GetRectPrint().right, cell.left + column - gap);
  EXPECT_EQ(half->GetRectPrint().left, cell.left + column);
  EXPECT_EQ(half->GetRectPrint().right, cell.right - 2 * gap);
  day.End();
}

// A moment and a finish less than a minute after a row boundary both take
// one row and mark it with a triangle instead of a bar.
TEST(PlannerPrintDayTest, MomentsTakeOneRowWithATriangle) {
  const struct {
    const char* name;
    COleDateTime finish;
  } cases[] = {{"moment", May(6, 9)}, {"half a minute", May(6, 9, 0, 30)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DayPrint day(8.0, 17.0);
    ASSERT_TRUE(day.job.Ready());
    CDovoAppointment* moment = day.Add(May(6, 9), c.finish, L"Call");
    ASSERT_NE(moment, nullptr);
    moment->SetDurationColor(RGB(0, 128, 0));
    CDovoPlannerPrintDay* print = day.Print();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(moment->GetRectPrint().top, DayPrint::RowTop(*print, 9));
    EXPECT_EQ(moment->GetRectPrint().Height(), print->rowHeight);
    EXPECT_TRUE(moment->IsVisiblePrint());
    const PrintedPage page = day.End();
    EXPECT_EQ(page.regionFills, 1);
    EXPECT_TRUE(page.FillsOf(RGB(0, 128, 0)).empty());
    EXPECT_TRUE(page.Contains(L"Call"));
  }
}

// All-day appointments stack in the band above the grid, one line each; a
// day without them keeps one line.
TEST(PlannerPrintDayTest, AllDayAppointmentsStackInTheBand) {
  for (int count : {0, 2}) {
    SCOPED_TRACE(count);
    DayPrint day(8.0, 17.0);
    ASSERT_TRUE(day.job.Ready());
    std::vector<CDovoAppointment*> allDay;
    for (int i = 0; i < count; ++i) {
      auto* appointment = new CDovoAppointment;
      appointment->SetAllDay(TRUE);
      appointment->SetInterval(May(6), May(6));
      appointment->SetDescription(i == 0 ? L"Holiday" : L"Trip");
      ASSERT_TRUE(day.window.planner.AddAppointment(appointment));
      allDay.push_back(appointment);
    }
    CDovoPlannerPrintDay* print = day.Print();
    ASSERT_NE(print, nullptr);
    const int line = print->rowHeight + 2 * print->unitY;
    EXPECT_GE(print->allDayHeight, std::max(count, 1) * line);
    const int bandTop = print->bodyRect.top - print->allDayHeight;
    for (size_t i = 0; i < allDay.size(); ++i) {
      EXPECT_EQ(allDay[i]->GetRectPrint().top, bandTop + print->unitY + static_cast<int>(i) * line);
      EXPECT_TRUE(allDay[i]->IsVisiblePrint());
    }
    day.End();
  }
}

// The header names the date and, below it, the weekday.
TEST(PlannerPrintDayTest, HeaderShowsTheDateOverItsWeekday) {
  DayPrint day;
  ASSERT_TRUE(day.job.Ready());
  ASSERT_NE(day.Print(), nullptr);
  const PrintedPage page = day.End();
  // The test locale writes the day before the month.
  const PrintedPage::Text* date = page.Find(L"6 May 2024");
  const PrintedPage::Text* weekday = page.Find(L"Monday");
  ASSERT_NE(date, nullptr);
  ASSERT_NE(weekday, nullptr);
  EXPECT_EQ(date->origin.x, weekday->origin.x);
  EXPECT_GT(weekday->origin.y, date->origin.y);
}

}  // namespace
