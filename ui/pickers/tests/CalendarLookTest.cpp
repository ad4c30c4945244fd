/*
 * Paints the calendar and the calendar bar under each look in kLooks, probes a few pixels against
 * the look's own colours and compares the whole picture with a stored PNG. For each look
 * MakeCurrent comes first, then the window is created, ShowMarch fills it, and Picture draws it
 * into memory. A fixed clock keeps 14 March 2024 as today, without which the framed day would move
 * with the real date. The drawing is saved before it is compared, so a missing or outdated golden
 * can be replaced from it.
 */
#include <afxdisp.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/tests/CalendarTestWindow.h"
#include "ui/pickers/tests/FixedCalendarClock.h"

namespace {

// One row of the table of looks. The name labels failures and also forms the PNG file names, so
// changing it detaches the look from its golden.
struct Look {
  const char* name;
  CRuntimeClass* lookClass;
  int office2007Style;  // -1 for the looks without styles
};

const Look kLooks[] = {
    {"office2000", RUNTIME_CLASS(CDovoVisualManager), -1},
    {"officexp", RUNTIME_CLASS(CDovoVisualManagerXP), -1},
    {"office2003", RUNTIME_CLASS(CDovoVisualManager2003), -1},
    {"windowsxp", RUNTIME_CLASS(CDovoWinXPVisualManager), -1},
    {"vs2005", RUNTIME_CLASS(CDovoVisualManagerVS2005), -1},
    {"vs2008", RUNTIME_CLASS(CDovoVisualManagerVS2008), -1},
    {"office2007-blue", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kBlue},
    {"office2007-black", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kBlack},
    {"office2007-silver", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kSilver},
    {"office2007-aqua", RUNTIME_CLASS(CDovoVisualManager2007), CDovoVisualManager2007::kAqua},
};

// Each channel may differ from the golden by this much: rounding in
// gradients, too little for another colour.
const int kTolerance = 8;

struct CalendarLookTest : ::testing::Test {
  // The current look and its style are shared by the whole process, so both are reset for the
  // tests that run later.
  void TearDown() override {
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager2007::CleanStyle();
  }
  // The style applies to the rows that have one, where the same class appears four times. The
  // result compares the class of the instance really in use, so a look that did not take effect
  // stops the test instead of being painted as another.
  static bool MakeCurrent(const Look& look) {
    CDovoVisualManager::SetDefaultManager(look.lookClass);
    if (look.office2007Style >= 0) CDovoVisualManager2007::SetStyle(look.office2007Style);
    return CDovoVisualManager::GetInstance()->GetRuntimeClass() == look.lookClass;
  }
};

// Week numbers, today (14 March) among three selected days, two marked
// days and the Today button below.
void ShowMarch(CDovoCalendar& calendar) {
  calendar.ShowWeekNumbers(TRUE);
  calendar.ShowTodayButton(TRUE);
  calendar.EnableMultiSelect(TRUE);
  calendar.SetDate(COleDateTime(2024, 3, 1, 0, 0, 0));
  CList<DATE, DATE&> days;
  for (int day = 13; day <= 15; ++day) {
    // The list takes its elements by DATE&, which cannot bind to a temporary, so the converted
    // date needs a variable of its own.
    DATE value = COleDateTime(2024, 3, day, 0, 0, 0);
    days.AddTail(value);
  }
  calendar.SetSelectedDates(days);
  CArray<DATE, DATE&> marks;
  DATE fifth = COleDateTime(2024, 3, 5, 0, 0, 0);
  DATE april = COleDateTime(2024, 4, 22, 0, 0, 0);
  marks.Add(fifth);
  marks.Add(april);
  calendar.SetMarkedDates(marks);
}

// The calendar's WM_PRINTCLIENT drawing with its Today button's on top.
wintest::MemoryCanvas Picture(CDovoCalendar& calendar) {
  wintest::MemoryCanvas canvas = wintest::renderClient(calendar.GetSafeHwnd());
  CButton& today = calendar.m_wndTodayButton;
  const wintest::MemoryCanvas button = wintest::renderClient(today.GetSafeHwnd());
  if (!canvas.valid() || !button.valid()) return canvas;
  CRect place;
  today.GetWindowRect(place);
  calendar.ScreenToClient(place);
  ::BitBlt(canvas.dc(), place.left, place.top, place.Width(), place.Height(), button.dc(), 0, 0, SRCCOPY);
  return canvas;
}

// Today framed and a selected day filled in the look's colours.
void ProbeDays(CDovoCalendar& calendar, const wintest::MemoryCanvas& canvas, const CDovoCalendarColors& colors) {
  CRect today;
  ASSERT_TRUE(calendar.GetDayRect(2024, 3, 14, today));
  EXPECT_EQ(canvas.pixel(today.left, today.top), colors.clrTodayBorder) << "today framed";
  CRect selected;
  ASSERT_TRUE(calendar.GetDayRect(2024, 3, 15, selected));
  EXPECT_EQ(canvas.pixel(selected.left + 1, selected.top + 1), colors.clrSelected) << "selected filled";
}

// Compares the three low bytes one at a time and ignores the top one. 0x102030 and 0x182030 differ
// by 8 in one channel and still match; 0x192030 no longer does.
bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > kTolerance) {
      return false;
    }
  }
  return true;
}

// Empty when the drawing matches its golden; otherwise what differs, or how
// to make the golden once the drawing was looked over.
std::string CompareWithGolden(const wintest::MemoryCanvas& drawn, const std::string& name) {
  const std::string golden = std::string(TESTDATA_DIR) + "/ui/calendars/" + name + ".png";
  const std::string promote = " (look over calendar-" + name + ".png beside the test program, then copy it there)";
  // Only a start value: loadPng replaces it with the golden, whose size is then compared.
  wintest::MemoryCanvas expected(SIZE{1, 1});
  if (!wintest::loadPng(golden, expected)) return "no golden at " + golden + promote;
  // Has to come before the loops, which index both pictures with the drawn width and would read
  // past the end of a smaller golden.
  if (expected.size().cx != drawn.size().cx || expected.size().cy != drawn.size().cy) {
    return "the golden " + golden + " has another size" + promote;
  }
  int differing = 0;
  std::ostringstream first;
  for (int y = 0; y < drawn.size().cy; ++y) {
    for (int x = 0; x < drawn.size().cx; ++x) {
      const std::uint32_t a = drawn.bits()[y * drawn.size().cx + x];
      const std::uint32_t b = expected.bits()[y * drawn.size().cx + x];
      if (Near(a, b)) continue;
      // Counts every differing pixel but notes the position of the first alone, going row by row
      // from the top.
      if (differing++ == 0) first << " the first at (" << x << "," << y << ")";
    }
  }
  if (differing == 0) return "";
  std::ostringstream text;
  text << differing << " pixels differ from " << golden << first.str() << promote;
  return text.str();
}

// Each look colours the calendar its own way: the probes check the parts
// against the look's colours, the golden the whole picture.
TEST_F(CalendarLookTest, EachLookPaintsTheCalendarAsItsGolden) {
  FixedCalendarClock clock(COleDateTime(2024, 3, 14, 10, 0, 0));
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(MakeCurrent(look));
    // Created inside the loop, after the look is current, so each look gets a new window, gone
    // before the next look is set.
    CalendarWindowFixture fixture(CRect(0, 0, 380, 200));
    TestCalendar& calendar = fixture.calendar;
    ShowMarch(calendar);
    // The probe of month 1 below and the marked day in April both need a second month.
    ASSERT_EQ(calendar.GetMonthCount(), 2);
    const wintest::MemoryCanvas canvas = Picture(calendar);
    ASSERT_TRUE(canvas.valid());
    wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR) + "/calendar-" + look.name + ".png");

    CDovoCalendarColors colors;
    CDovoVisualManager::GetInstance()->GetCalendarColors(&calendar, colors);
    ProbeDays(calendar, canvas, colors);
    // The last month's caption is probed two pixels in from its top right corner.
    const CRect month = calendar.m_layout.GetMonthRect(1);
    EXPECT_EQ(canvas.pixel(month.right - 2, month.top + 2), colors.clrCaption) << "caption filled";

    const std::string differences = CompareWithGolden(canvas, look.name);
    EXPECT_TRUE(differences.empty()) << differences;
  }
}

// A calendar bar's one month fills it: the caption spans the bar within its
// insets, the days are centred in larger cells and a line sets the Today
// button apart.
TEST_F(CalendarLookTest, EachLookPaintsTheCalendarBarAsItsGolden) {
  FixedCalendarClock clock(COleDateTime(2024, 3, 14, 10, 0, 0));
  // Declared outside the loop, so that the parent window outlives each bar created in it.
  wintest::TestOwnerWindow owner{SIZE{400, 300}};
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.name);
    ASSERT_TRUE(MakeCurrent(look));
    CDovoCalendarBar bar;
    ASSERT_TRUE(bar.CreateControl(CWnd::FromHandle(owner.handle()), CRect(0, 0, 240, 220), 77, TRUE));
    CDovoCalendar& calendar = bar.GetCalendar();
    ShowMarch(calendar);
    const wintest::MemoryCanvas canvas = Picture(calendar);
    ASSERT_TRUE(canvas.valid());
    const std::string name = std::string("bar-") + look.name;
    wintest::savePng(canvas, std::string(TEST_OUTPUT_DIR) + "/calendar-" + name + ".png");

    CDovoCalendarColors colors;
    CDovoVisualManager::GetInstance()->GetCalendarColors(&calendar, colors);
    ProbeDays(calendar, canvas, colors);
    EXPECT_EQ(canvas.pixel(calendar.m_nHorzInset, calendar.m_nVertInset + 1), colors.clrCaption)
        << "the caption reaches the inset";

    const std::string differences = CompareWithGolden(canvas, name);
    EXPECT_TRUE(differences.empty()) << differences;
    // Destroyed before the bar object goes out of scope and before the next look creates a bar
    // under the same parent.
    bar.DestroyWindow();
  }
}

}  // namespace
