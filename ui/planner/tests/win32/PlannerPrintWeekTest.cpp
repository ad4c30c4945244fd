#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/planner/CDovoPlannerPrintWeek.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerTimeText.h"
#include "ui/planner/tests/win32/PlannerPrintJob.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0) { return COleDateTime(2024, 5, day, hour, minute, 0); }

CDovoPlannerPrintWeek* PrintWeek(PlannerPrintJob& job, ViewWindow& window) {
  window.planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
  window.planner.SetDate(May(8));
  return static_cast<CDovoPlannerPrintWeek*>(job.Print(window.planner, RUNTIME_CLASS(CDovoPlannerPrintWeek)));
}

// Three days in each column; Saturday sits above Sunday in one cell, which
// a week starting on Tuesday puts second in the right column. A week that
// would start on Sunday starts on Monday.
TEST(PlannerPrintWeekTest, TheWeekendSharesTheCellItFallsOn) {
  const struct {
    wchar_t firstDay;  // as the locale counts, 0 Monday .. 6 Sunday
    COleDateTime start;
    int saturday;
  } cases[] = {{L'6', May(6), 5}, {L'0', May(6), 5}, {L'1', May(7), 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.firstDay));
    ViewWindow window(SIZE{500, 600}, c.firstDay);
    PlannerPrintJob job;
    ASSERT_TRUE(job.Ready());
    CDovoPlannerPrintWeek* print = PrintWeek(job, window);
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->dateStart, c.start);
    EXPECT_EQ(print->dateEnd, c.start + COleDateTimeSpan(6, 23, 59, 59));
    ASSERT_EQ(print->dayRects.GetSize(), 7);
    const CRect& body = print->bodyRect;
    const int unit = print->unitY;
    const int third = body.Height() / 3;
    const int right = body.left + body.Width() / 2 + print->unitX;
    for (int i = 0; i < 7; ++i) {
      SCOPED_TRACE(i);
      const CRect& cell = print->dayRects[i];
      const bool rightColumn = i >= 3;
      EXPECT_EQ(cell.left, rightColumn ? right : body.left);
      EXPECT_EQ(cell.right, rightColumn ? body.right : body.left + body.Width() / 2);
    }
    // The left column ends at the body's bottom.
    EXPECT_EQ(print->dayRects[2].bottom, body.bottom);
    const int slot = (c.saturday - 3) + 1;  // the cell of the right column
    const int top = body.top + (slot - 1) * (third + unit);
    const CRect& saturday = print->dayRects[c.saturday];
    const CRect& sunday = print->dayRects[c.saturday + 1];
    EXPECT_EQ((c.start + COleDateTimeSpan(c.saturday, 0, 0, 0)).GetDayOfWeek(), 7);
    EXPECT_EQ(saturday.top, top);
    EXPECT_EQ(saturday.bottom, top + third / 2);
    EXPECT_EQ(sunday.top, top + third / 2 + unit);
    EXPECT_EQ(sunday.bottom, top + third);
    EXPECT_EQ(sunday.left, saturday.left);
    job.End(window.planner, c.firstDay == L'6' ? TEST_OUTPUT_DIR "/planner-print-week.png" : std::string());
  }
}

// The header gives the first date on one line and the last on the next.
TEST(PlannerPrintWeekTest, HeaderHasTheWeeksFirstAndLastDateOnTwoLines) {
  ViewWindow window;
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrintWeek* print = PrintWeek(job, window);
  ASSERT_NE(print, nullptr);
  const PrintedPage page = job.End(window.planner);
  const PrintedPage::Text* first = page.Find(L"6 May 2024 -");
  const PrintedPage::Text* last = page.Find(L"12 May 2024");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(first->origin.x, last->origin.x);
  EXPECT_GT(last->origin.y, first->origin.y);
}

// An evening appointment running past midnight prints in both days: the
// first piece ends at midnight, the second starts there.
TEST(PlannerPrintWeekTest, AnAppointmentPastMidnightShowsMidnightInBothPieces) {
  ViewWindow window;
  auto* late = new CDovoAppointment;
  late->SetInterval(May(6, 22), May(7, 2));
  late->SetDescription(L"Night shift");
  ASSERT_TRUE(window.planner.AddAppointment(late));
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrintWeek* print = PrintWeek(job, window);
  ASSERT_NE(print, nullptr);
  const int unit = print->unitY;
  const CRect monday = late->GetRectPrint(May(6));
  const CRect tuesday = late->GetRectPrint(May(7));
  ASSERT_NE(monday.top, tuesday.top);
  const PrintedPage page = job.End(window.planner);
  const std::wstring midnight = FormatLocaleTime(May(7), TIME_NOSECONDS, FALSE).GetString();
  auto textsOnLine = [&](const CRect& line) {
    std::vector<std::wstring> texts;
    for (const PrintedPage::Text& text : page.texts)
      if (text.origin.y == line.top + unit && text.origin.x >= line.left && text.origin.x < line.right)
        texts.push_back(text.text);
    return texts;
  };
  const std::vector<std::wstring> first = {late->GetStartText().GetString(), midnight, L"Night shift"};
  const std::vector<std::wstring> second = {midnight, late->GetFinishText().GetString(), L"Night shift"};
  EXPECT_EQ(textsOnLine(monday), first);
  EXPECT_EQ(textsOnLine(tuesday), second);
}

// A day holds as many lines as fit whole below its caption; a line cut by
// the cell's bottom is left out with the rest. Pages of three heights put
// the cell's bottom across a line at least once.
TEST(PlannerPrintWeekTest, LinesThatDoNotFitTheCellAreLeftOut) {
  int cutLines = 0;
  for (int shorter : {0, 40, 80}) {
    SCOPED_TRACE(shorter);
    ViewWindow window;
    std::vector<CDovoAppointment*> added;
    for (int i = 0; i < 60; ++i) {
      auto* appointment = new CDovoAppointment;
      const COleDateTime start = May(6, 8) + COleDateTimeSpan(0, 0, i, 0);
      appointment->SetInterval(start, start + COleDateTimeSpan(0, 0, 1, 0));
      ASSERT_TRUE(window.planner.AddAppointment(appointment));
      added.push_back(appointment);
    }
    PlannerPrintJob job;
    ASSERT_TRUE(job.Ready());
    window.planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
    window.planner.SetDate(May(8));
    CRect page = job.Page();
    page.bottom -= shorter;
    auto* print =
        static_cast<CDovoPlannerPrintWeek*>(job.Print(window.planner, RUNTIME_CLASS(CDovoPlannerPrintWeek), page));
    ASSERT_NE(print, nullptr);
    const CRect& cell = print->dayRects[0];
    int visible = 0;
    for (CDovoAppointment* appointment : added) {
      const CRect line = appointment->GetRectPrint(May(6));
      const bool fits = line.bottom < cell.bottom;
      cutLines += line.top < cell.bottom && !fits ? 1 : 0;
      EXPECT_EQ(appointment->IsVisiblePrint(May(6)) != FALSE, fits);
      visible += fits ? 1 : 0;
    }
    EXPECT_GT(visible, 0);
    EXPECT_LT(visible, 60);
    job.End(window.planner);
  }
  EXPECT_GT(cutLines, 0);
}

// Day captions take the longest format whose every caption fits its cell;
// on a page too narrow for any of them the shortest is used anyway.
TEST(PlannerPrintWeekTest, CaptionsTakeTheLongestFormatThatFits) {
  const struct {
    int width;  // in printer pixels
    const wchar_t* format;
  } cases[] = {{0, L"dddd d MMMM"}, {120, L"ddd d"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    ViewWindow window;
    PlannerPrintJob job;
    ASSERT_TRUE(job.Ready());
    window.planner.SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek);
    window.planner.SetDate(May(8));
    CRect page = job.Page();
    if (c.width > 0) page.right = page.left + c.width;
    auto* print =
        static_cast<CDovoPlannerPrintWeek*>(job.Print(window.planner, RUNTIME_CLASS(CDovoPlannerPrintWeek), page));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->captionFormat, c.format);
    job.End(window.planner);
  }
}

}  // namespace
