/*
 * Drives the planner's printing through a test print job and checks what the page layouts have in
 * common: scaling to the printer, the frame of header and footer, the choice of layout class and
 * the separation from the screen layout. A test opens a ViewWindow, brings its planner into the
 * wanted state and runs the job in one go or in steps, where a setting has to change in between.
 * Rectangles and fonts are read from the print object before the job's End. The drawn texts are
 * read afterwards, from the PrintedPage that End returns.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/planner/CDovoPlannerPrintDay.h"
#include "ui/planner/CDovoPlannerPrintDual.h"
#include "ui/planner/CDovoPlannerPrintMonth.h"
#include "ui/planner/CDovoPlannerPrintWeek.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/tests/win32/PlannerPrintJob.h"
#include "ui/planner/tests/win32/PlannerViewHost.h"

namespace {

COleDateTime May(int day, int hour = 0, int minute = 0) { return COleDateTime(2024, 5, day, hour, minute, 0); }

// Has the signature PlannerSetClock takes, so it can replace the planner's clock while a page is
// drawn.
COleDateTime OnePm() { return May(6, 13, 0); }

// Measures in the given DC, so the result is in that device's pixels. The previous font goes back
// in, which leaves the DC as it was and the measured font free to be deleted.
int TextHeight(CDC& dc, CFont& font) {
  CFont* previous = dc.SelectObject(&font);
  TEXTMETRIC metrics = {};
  dc.GetTextMetrics(&metrics);
  dc.SelectObject(previous);
  return metrics.tmHeight;
}

// Builds the expected text from the user's locale, so the comparison holds whatever date order the
// machine uses. Seconds are dropped: two moments within one minute give the same text.
std::wstring FooterTime(const COleDateTime& moment) {
  SYSTEMTIME time = {};
  moment.GetAsSystemTime(time);
  wchar_t day[100] = {};
  wchar_t clock[100] = {};
  ::GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr, day, 100);
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &time, nullptr, clock, 100);
  return std::wstring(day) + L" " + clock;
}

// The screen's 96 dots per inch against the printer's: one screen pixel is
// 6.25 printer pixels at 600 dpi, 3.125 at 300, rounded to whole units.
TEST(PlannerPrintTest, UnitsAndRowHeightFollowThePrinterResolution) {
  const struct {
    int dpi;
    int unit;
  } cases[] = {{600, 6}, {300, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dpi);
    ViewWindow window;
    PlannerPrintJob job(c.dpi);
    ASSERT_TRUE(job.Ready());
    ASSERT_EQ(job.PrinterDpi(), c.dpi);
    CDovoPlannerPrint* print = job.Print(window.planner, RUNTIME_CLASS(CDovoPlannerPrintWeek));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->unitX, c.unit);
    EXPECT_EQ(print->unitY, c.unit);
    // One line of bold text plus four units, which is 24 extra pixels at 600 dpi and 12 at 300.
    EXPECT_EQ(print->rowHeight, TextHeight(job.DC(), print->boldFont) + 4 * c.unit);
    LOGFONT screen = {};
    ::GetObject(reinterpret_cast<HFONT>(window.planner.SendMessage(WM_GETFONT)), sizeof(screen), &screen);
    LOGFONT printed = {};
    print->font.GetLogFont(&printed);
    // The font scales by the exact ratio, not by the rounded unit: a screen height of -12 becomes
    // -75 at 600 dpi, where six times the height would give -72.
    EXPECT_EQ(printed.lfHeight, ::MulDiv(screen.lfHeight, c.dpi, 96));
    LOGFONT bold = {};
    print->boldFont.GetLogFont(&bold);
    EXPECT_EQ(bold.lfWeight, 700);
    LOGFONT vertical = {};
    print->vertFont.GetLogFont(&vertical);
    // Escapement counts tenths of a degree, so 900 is a quarter turn and the text runs upwards.
    EXPECT_EQ(vertical.lfEscapement, 900);
    EXPECT_EQ(vertical.lfWeight, printed.lfWeight);
    job.End(window.planner);
  }
}

// The body keeps a unit from the page edges, and 6 more units from a header
// or footer band; the header has room for two lines of its font.
TEST(PlannerPrintTest, HeaderAndFooterBandsFrameTheBody) {
  for (BOOL bands : {FALSE, TRUE}) {
    SCOPED_TRACE(bands);
    ViewWindow window;
    PlannerPrintJob job;
    ASSERT_TRUE(job.Ready());
    // The bands must be chosen before the page is laid out. Prepare therefore hands out the print
    // object first, and Print without a class goes on with that same object.
    CDovoPlannerPrint* print = job.Prepare(window.planner, RUNTIME_CLASS(CDovoPlannerPrintWeek));
    ASSERT_NE(print, nullptr);
    print->ShowPageHeader(bands);
    print->ShowPageFooter(bands);
    job.Print(window.planner);
    const CRect& page = job.Page();
    const int unit = print->unitY;
    if (bands) {
      EXPECT_EQ(print->headerRect.top, page.top);
      EXPECT_EQ(print->headerRect.Height(), 4 * unit + 2 * TextHeight(job.DC(), print->headerFont));
      EXPECT_EQ(print->footerRect.bottom, page.bottom);
      EXPECT_EQ(print->footerRect.Height(), TextHeight(job.DC(), print->footerFont) + 4 * unit);
      // Seven units are the one the body keeps anyway plus the six towards a band; with a unit of
      // 6 that makes 42 pixels.
      EXPECT_EQ(print->bodyRect.top, print->headerRect.bottom + 7 * unit);
      EXPECT_EQ(print->bodyRect.bottom, print->footerRect.top - 7 * unit);
    } else {
      EXPECT_TRUE(print->headerRect.IsRectEmpty());
      EXPECT_TRUE(print->footerRect.IsRectEmpty());
      EXPECT_EQ(print->bodyRect, CRect(page.left + unit, page.top + unit, page.right - unit, page.bottom - unit));
    }
    const PrintedPage printed = job.End(window.planner);
    // The page number is the one text that reads just "1", so its count shows whether the footer
    // was drawn.
    EXPECT_EQ(printed.Count(L"1"), bands ? 1 : 0);
  }
}

// The footer tells when printing began, not when the page came out.
TEST(PlannerPrintTest, FooterShowsTheTimePrintingBeganAndThePageNumber) {
  ViewWindow window;
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrint* print = job.Begin(window.planner, RUNTIME_CLASS(CDovoPlannerPrintWeek));
  ASSERT_NE(print, nullptr);
  // The clock moves on between Begin and PrintPage. A footer that read the time while drawing
  // would show one o'clock and fail below. The former clock is put back straight after the page,
  // so the change does not reach later tests.
  const PlannerClock noon = PlannerSetClock(&OnePm);
  job.PrintPage(window.planner);
  PlannerSetClock(noon);
  const PrintedPage printed = job.End(window.planner);
  const PrintedPage::Text* footer = printed.Find(FooterTime(ViewWindow::Noon()));
  ASSERT_NE(footer, nullptr);
  EXPECT_FALSE(printed.Contains(FooterTime(OnePm())));
  const PrintedPage::Text* number = printed.Find(L"1");
  ASSERT_NE(number, nullptr);
  EXPECT_LT(number->origin.x, footer->origin.x);
  // The lower half of the page is enough to tell the footer's number from anything in the header.
  EXPECT_GT(number->origin.y, job.Page().Height() / 2);
}

// Has a runtime class and can be created dynamically, but does not derive from CDovoPlannerPrint,
// so it stands for a wrong argument.
struct NotAPrint : public CObject {
  DECLARE_DYNCREATE(NotAPrint)
};
IMPLEMENT_DYNCREATE(NotAPrint, CObject)

// The planner's type picks the layout; a class given wins when it is one.
TEST(PlannerPrintTest, ThePlannerTypeChoosesTheLayout) {
  // The function brings a new planner into the state to print, and an empty one leaves it showing
  // its single day. A null class leaves the choice to the planner.
  const struct {
    const char* name;
    void (*show)(CDovoPlannerManagerCtrl&);
    CRuntimeClass* given;
    CRuntimeClass* expected;
  } cases[] = {
      {"one day", [](CDovoPlannerManagerCtrl&) {}, nullptr, RUNTIME_CLASS(CDovoPlannerPrintDay)},
      {"three days", [](CDovoPlannerManagerCtrl& p) { p.SetDateInterval(May(6), May(8, 23, 59)); }, nullptr,
       RUNTIME_CLASS(CDovoPlannerPrintDual)},
      {"work week", [](CDovoPlannerManagerCtrl& p) { p.SetType(CDovoPlannerManagerCtrl::PlannerTypeWorkWeek); },
       nullptr, RUNTIME_CLASS(CDovoPlannerPrintWeek)},
      {"week", [](CDovoPlannerManagerCtrl& p) { p.SetType(CDovoPlannerManagerCtrl::PlannerTypeWeek); }, nullptr,
       RUNTIME_CLASS(CDovoPlannerPrintWeek)},
      {"month", [](CDovoPlannerManagerCtrl& p) { p.SetType(CDovoPlannerManagerCtrl::PlannerTypeMonth); }, nullptr,
       RUNTIME_CLASS(CDovoPlannerPrintMonth)},
      {"month given", [](CDovoPlannerManagerCtrl&) {}, RUNTIME_CLASS(CDovoPlannerPrintMonth),
       RUNTIME_CLASS(CDovoPlannerPrintMonth)},
      {"not a print", [](CDovoPlannerManagerCtrl&) {}, RUNTIME_CLASS(NotAPrint), RUNTIME_CLASS(CDovoPlannerPrintDay)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewWindow window;
    c.show(window.planner);
    // The constructor also creates the print dialog data behind m_pPD and sets the last page to
    // 0xFFFF, so the 1 expected below has to come from OnPreparePrinting.
    CPrintInfo info;
    window.planner.OnPreparePrinting(&info, c.given);
    ASSERT_NE(window.planner.GetPrint(), nullptr);
    EXPECT_EQ(window.planner.GetPrint()->GetRuntimeClass(), c.expected);
    EXPECT_EQ(info.GetMinPage(), 1u);
    EXPECT_EQ(info.GetMaxPage(), 1u);
    // Both flags must be set, which disables the dialog's choices of a selection and of a page
    // range.
    EXPECT_EQ(info.m_pPD->m_pd.Flags & (PD_NOSELECTION | PD_NOPAGENUMS), DWORD{PD_NOSELECTION | PD_NOPAGENUMS});
    // Ends without a DC and without a printed page; the print object has to go in this case too.
    window.planner.OnEndPrinting(nullptr, &info);
    EXPECT_EQ(window.planner.GetPrint(), nullptr);
  }
}

// The layout works on a query of its own: the view's appointments keep
// their places, and the occurrences it printed are its own copies.
TEST(PlannerPrintTest, PrintingLeavesThePlannersLayoutAlone) {
  ViewWindow window;
  window.planner.SetDate(May(6));
  auto* appointment = new CDovoAppointment;
  appointment->SetInterval(May(6, 10), May(6, 11));
  appointment->SetDescription(L"Review");
  ASSERT_TRUE(window.planner.AddAppointment(appointment));
  // Copied by value before printing, to be compared with the screen rectangle once the job is
  // over.
  const CRect shown = appointment->GetRectDraw();
  ASSERT_FALSE(shown.IsRectEmpty());
  PlannerPrintJob job;
  ASSERT_TRUE(job.Ready());
  CDovoPlannerPrint* print = job.Print(window.planner);
  ASSERT_NE(print, nullptr);
  ASSERT_EQ(print->appointments.GetSize(), 1);
  // The list refers to the planner's own appointment object, so screen and print places have to be
  // kept apart within it.
  EXPECT_EQ(print->appointments[0], appointment);
  EXPECT_NE(appointment->GetRectPrint(), shown);
  const PrintedPage printed = job.End(window.planner);
  EXPECT_TRUE(printed.Contains(L"Review"));
  EXPECT_EQ(appointment->GetRectDraw(), shown);
  // Ending the job clears the print place, so nothing of the page's layout stays behind in the
  // appointment.
  EXPECT_TRUE(appointment->GetRectPrint().IsRectEmpty());
}

}  // namespace
