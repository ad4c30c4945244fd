/*
 * Checks how the planner writes times and date ranges under given regional settings. A case names
 * a function that builds a set of locale values, puts them in force for one loop pass and compares
 * the formatted text with a fixed one. For single times the expected text is itself compared with
 * what Windows writes for an equivalent picture, so a wrong expectation fails too. Range texts are
 * built with the month names of the running system.
 */
#include <afxdisp.h>
#include <gtest/gtest.h>

#include <string>

#include "ui/planner/model/PlannerTimeText.h"
#include "ui/planner/model/tests/FixedPlannerLocale.h"

namespace {

std::wstring Wide(const CString& text) { return std::wstring(text.GetString()); }

// The untouched defaults serve here: 12-hour clock, no leading zero, a colon, and the marker
// behind the time.
PlannerLocaleValues UnitedStates() { return PlannerLocaleValues{}; }

PlannerLocaleValues TwentyFourHoursWithDots() {
  PlannerLocaleValues values;
  values.time24 = L"1";
  values.hourLeadingZero = L"1";
  values.timeSeparator = L".";
  values.dayFirst = L"1";
  values.dayLeadingZero = L"1";
  return values;
}

PlannerLocaleValues MarkerInFront() {
  PlannerLocaleValues values;
  values.markerPosition = L"1";
  return values;
}

PlannerLocaleValues QuoteInSeparator() {
  PlannerLocaleValues values;
  // The h is separator text and not an hour field, so 9:05 must read 9'h05AM. In the matching
  // picture the doubled quote inside the quoted part stands for one quote.
  values.timeSeparator = L"'h";
  return values;
}

// What the system writes for the same picture: the independent check of each expected text.
std::wstring SystemTime(const COleDateTime& time, DWORD flags, const wchar_t* picture) {
  SYSTEMTIME systemTime = {};
  time.GetAsSystemTime(systemTime);
  wchar_t text[260] = {};
  ::GetTimeFormatW(LOCALE_USER_DEFAULT, flags, &systemTime, picture, text, 260);
  return text;
}

TEST(PlannerTimeTextTest, TimesFollowTheRegionalSettings) {
  const struct {
    PlannerLocaleValues (*locale)();
    COleDateTime time;
    DWORD flags;
    const wchar_t* text;
    // Separators and markers are quoted in the picture, so the machine's own settings can't change
    // them.
    const wchar_t* picture;
  } cases[] = {
      {UnitedStates, COleDateTime(2024, 5, 6, 9, 5, 0), TIME_NOSECONDS, L"9:05AM", L"h':'mm'AM'"},
      {UnitedStates, COleDateTime(2024, 5, 6, 21, 30, 0), TIME_NOSECONDS, L"9:30PM", L"h':'mm'PM'"},
      {UnitedStates, COleDateTime(2024, 5, 6, 12, 0, 0), TIME_NOSECONDS, L"12:00PM", L"h':'mm'PM'"},
      {UnitedStates, COleDateTime(2024, 5, 6, 0, 10, 0), TIME_NOSECONDS, L"12:10AM", L"h':'mm'AM'"},
      {TwentyFourHoursWithDots, COleDateTime(2024, 5, 6, 9, 5, 0), TIME_NOSECONDS, L"09.05", L"HH'.'mm"},
      {UnitedStates, COleDateTime(2024, 5, 6, 21, 30, 0), TIME_NOSECONDS | TIME_FORCE24HOURFORMAT, L"21:30", L"H':'mm"},
      {UnitedStates, COleDateTime(2024, 5, 6, 9, 5, 0), 0, L"9:05:00AM", L"h':'mm':'ss'AM'"},
      {UnitedStates, COleDateTime(2024, 5, 6, 9, 5, 0), TIME_NOMINUTESORSECONDS, L"9AM", L"h'AM'"},
      {UnitedStates, COleDateTime(2024, 5, 6, 9, 5, 0), TIME_NOSECONDS | TIME_NOTIMEMARKER, L"9:05", L"h':'mm"},
      {MarkerInFront, COleDateTime(2024, 5, 6, 9, 5, 0), TIME_NOSECONDS, L"AM9:05", L"'AM'h':'mm"},
      {QuoteInSeparator, COleDateTime(2024, 5, 6, 9, 5, 0), TIME_NOSECONDS, L"9'h05AM", L"h'''h'mm'AM'"},
  };
  for (const auto& c : cases) {
    // The settings must be in place before FormatLocaleTime runs, and they last for one case only.
    const FixedPlannerLocale locale(c.locale());
    EXPECT_EQ(Wide(FormatLocaleTime(c.time, c.flags, FALSE)), c.text) << c.text;
    EXPECT_EQ(SystemTime(c.time, c.flags, c.picture), c.text) << c.picture;
  }
}

TEST(PlannerTimeTextTest, MarkerPositionOtherThanZeroOrOneLeavesItOut) {
  PlannerLocaleValues values;
  values.markerPosition = L"2";
  const FixedPlannerLocale locale(values);
  EXPECT_EQ(Wide(FormatLocaleTime(COleDateTime(2024, 5, 6, 9, 5, 0), TIME_NOSECONDS, FALSE)), L"9:05");
}

TEST(PlannerTimeTextTest, LocaleDefaultUsesTheSystemsOwnFormat) {
  const FixedPlannerLocale locale(TwentyFourHoursWithDots());
  const COleDateTime time(2024, 5, 6, 21, 30, 15);
  // A null picture makes GetTimeFormatW use the locale's own time format, so the expected text is
  // taken from the running system and not written out here.
  EXPECT_EQ(Wide(FormatLocaleTime(time, 0, TRUE)), SystemTime(time, 0, nullptr));
  EXPECT_EQ(Wide(FormatLocaleTime(time, TIME_NOSECONDS, TRUE)), SystemTime(time, TIME_NOSECONDS, nullptr));
}

TEST(PlannerTimeTextTest, AnInvalidTimeGivesNoText) {
  const FixedPlannerLocale locale(UnitedStates());
  COleDateTime invalid(2024, 5, 6, 9, 5, 0);
  // SetStatus leaves the stored 9:05 as it is, so only the status can tell the function to give no
  // text.
  invalid.SetStatus(COleDateTime::invalid);
  EXPECT_EQ(Wide(FormatLocaleTime(invalid, TIME_NOSECONDS, FALSE)), L"");
  EXPECT_EQ(Wide(FormatLocaleTime(invalid, 0, TRUE)), L"");
}

// Takes months 1 to 12. The name constants follow one another, so 5 reads LOCALE_SABBREVMONTHNAME1
// + 4, which is May in the system's language.
std::wstring MonthAbbreviation(int month) {
  wchar_t name[40] = {};
  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SABBREVMONTHNAME1 + month - 1, name, 40);
  return name;
}

// Adds 0.4 seconds as a fraction of a day, which the constructor from whole seconds can't express.
// Up to midnight of 7 May that leaves 86399.6 seconds, and the end date is still expected.
DATE JustAfterMidnight() { return static_cast<DATE>(COleDateTime(2024, 5, 6, 0, 0, 0)) + 0.4 / 86400; }

TEST(PlannerTimeTextTest, RangesShowTheEndDateOnlyAcrossWholeDays) {
  const std::wstring may = MonthAbbreviation(5);
  const struct {
    PlannerLocaleValues (*locale)();
    COleDateTime start;
    COleDateTime end;
    // 9:05 to 10:00 names the date once, while exactly 24 hours, 9:05 to 9:05 the next day, names
    // both dates.
    std::wstring text;
  } cases[] = {
      {UnitedStates, COleDateTime(2024, 5, 6, 9, 5, 0), COleDateTime(2024, 5, 6, 10, 0, 0),
       may + L" 6   9:05AM - 10:00AM"},
      {UnitedStates, COleDateTime(2024, 5, 6, 9, 5, 0), COleDateTime(2024, 5, 7, 9, 5, 0),
       may + L" 6   9:05AM - " + may + L" 7   9:05AM"},
      // 23 hours 59 minutes 59.6 seconds count as a whole day.
      {UnitedStates, COleDateTime(JustAfterMidnight()), COleDateTime(2024, 5, 7, 0, 0, 0),
       may + L" 6   12:00AM - " + may + L" 7   12:00AM"},
      {TwentyFourHoursWithDots, COleDateTime(2024, 5, 6, 9, 5, 0), COleDateTime(2024, 5, 8, 21, 0, 0),
       L"06 " + may + L"   09.05 - 08 " + may + L"   21.00"},
  };
  for (const auto& c : cases) {
    const FixedPlannerLocale locale(c.locale());
    EXPECT_EQ(Wide(FormatDateRangeText(c.start, c.end)), c.text);
  }
}

}  // namespace
