/*
 * Checks how a list of date and time parts is built from the options, the locale's settings and a
 * flag that says which of the two decides on 24-hour time. Each list is written out as a short
 * text of part letters and separators, so one comparison covers the order, the presence and the
 * separators of the parts. A second test covers the AM and PM designators.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/controls/DovoDateTimePartList.h"

namespace {

using Options = DovoDateTimePartList::Options;
using Locale = DovoDateTimePartList::Locale;

// The parts as letters: c check box, d day, m month, y year, h hour, n minute,
// s second, a AM/PM; each followed by its separator.
std::wstring Describe(const DovoDateTimePartList& list) {
  // Indexed by the numeric value of the part, so the letters have to follow the order of the
  // enumeration. A part added or moved there needs the same change here, or the texts name the
  // wrong parts.
  static const wchar_t kLetters[] = L"-cdmyhnas";
  std::wstring text;
  for (size_t i = 0; i < list.Parts().size(); ++i) {
    text += kLetters[static_cast<int>(list.Parts()[i])];
    text += list.SeparatorAfter(i);
  }
  return text;
}

// The first text gives the date order: 0 is month first, 1 day first, 2 year first. The second is
// 1 for 24-hour time. The separators for date and time and the two designators follow.
const Locale kUnitedStates = {L"0", L"0", L"/", L":", L"AM", L"PM"};
const Locale kGermany = {L"1", L"1", L".", L":", L"", L""};
const Locale kJapan = {L"2", L"1", L"/", L":", L"\u5348\u524d", L"\u5348\u5f8c"};
const Locale kDayFirstTwelveHour = {L"1", L"0", L"-", L".", L"", L""};

Options With(bool checkBox, bool date, bool time, bool seconds, bool hour24) {
  Options options;
  options.checkBox = checkBox;
  options.date = date;
  options.time = time;
  options.seconds = seconds;
  options.hour24 = hour24;
  return options;
}

TEST(DateTimePartListTest, OrdersThePartsByTheLocale) {
  const struct {
    const char* name;
    Options options;
    const Locale& locale;
    // When true, the locale decides and the option is ignored: Germany gets 24-hour time although
    // the option says no. When false, the option wins, which gives Germany 12-hour time with an
    // AM/PM part at the end.
    bool localeHour24;
    const wchar_t* parts;
    bool hour24;
  } cases[] = {
      {"United States", With(true, true, true, false, false), kUnitedStates, true, L"c m/d/y h:n a", false},
      {"Germany", With(true, true, true, false, false), kGermany, true, L"c d.m.y h:n", true},
      {"Japan", With(false, true, true, false, false), kJapan, true, L"y/m/d h:n", true},
      {"day first with 12-hour time", With(false, true, true, false, false), kDayFirstTwelveHour, true, L"d-m-y h.n a",
       false},
      {"an unknown order is month first",
       With(false, true, false, false, false),
       {L"7", L"1", L"/", L":", L"", L""},
       true,
       L"m/d/y",
       true},
      {"seconds", With(false, false, true, true, true), kGermany, true, L"h:n:s", true},
      {"the option's 24-hour time", With(false, false, true, false, true), kUnitedStates, false, L"h:n", true},
      {"the option's 12-hour time", With(false, false, true, true, false), kGermany, false, L"h:n:s a", false},
      {"date only", With(true, true, false, false, false), kUnitedStates, true, L"c m/d/y", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DovoDateTimePartList list(c.options, c.locale, c.localeHour24);
    EXPECT_EQ(Describe(list), c.parts);
    EXPECT_EQ(list.Hour24(), c.hour24);
    EXPECT_EQ(list.HasCheckPart(), c.options.checkBox);
  }
}

TEST(DateTimePartListTest, DesignatorsDefaultToAmAndPm) {
  const DovoDateTimePartList none(Options(), kGermany, false);
  EXPECT_EQ(none.AmDesignator(), L"AM");
  EXPECT_EQ(none.PmDesignator(), L"PM");
  // Designators that the locale brings along are handed through unchanged, not replaced by the
  // defaults.
  const DovoDateTimePartList japan(Options(), kJapan, false);
  EXPECT_EQ(japan.AmDesignator(), L"\u5348\u524d");
  EXPECT_EQ(japan.PmDesignator(), L"\u5348\u5f8c");
}

}  // namespace
