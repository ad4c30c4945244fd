/*
 * Feeds single key presses to the date-time editor's rules and compares the date and time that
 * come out, without any window. Most cases sit in one table: each row gives a start value, the
 * part being edited, a string of keys and the expected result, and RunKeys turns each key into one
 * editor call. A call answers with an edit that says whether to take the new value and whether to
 * move on to the next part; the value taken is the input of the next key. The tests after the
 * table look at month names of other locales, month lengths, range checks and the digit kept
 * between two key presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/DovoDateTimeEditor.h"

namespace {

using Fields = DovoDateTimeEditor::Fields;
using Part = DovoDateTimePart;

// In calendar order, because the position in the list decides the month number: a match on the
// sixth name has to give month 6. January, June and July share a first letter, which the rows with
// repeated J rely on.
const std::vector<std::wstring> kMonthNames = {L"January",   L"February", L"March",    L"April",
                                               L"May",       L"June",     L"July",     L"August",
                                               L"September", L"October",  L"November", L"December"};

// Sets both flags along with the two dates. A range that is only default constructed serves as the
// one without limits in the range test, so filling in the dates alone would not be enough.
DovoDateTimeEditor::Range Limits(Fields minimum, Fields maximum) {
  DovoDateTimeEditor::Range range;
  range.hasMinimum = range.hasMaximum = true;
  range.minimum = minimum;
  range.maximum = maximum;
  return range;
}

// The rows that stay at year 100 and year 9998 start at the two ends of this range. It has to be
// defined above kEditCases, which copies it: objects in one file are initialized from top to
// bottom, so a later definition would put a range without limits into the rows.
const DovoDateTimeEditor::Range kWholeRange = Limits({100, 1, 1, 0, 0, 0}, {9998, 12, 31, 23, 59, 59});

// One row of the key table. Each row runs with an editor of its own, so rows can be added, removed
// or reordered freely.
struct EditCase {
  const char* name;
  Fields start;
  Part part;
  // '+' and '-' step the part, '<' and '>' are Home and End, digits are
  // typed, any other character is a letter key.
  const char* keys;
  // Compared once, after the last key. What the value was between two keys is not checked, so a
  // rule about an intermediate step needs a row with fewer keys.
  Fields expected;
  // How often an entry moved on to the next part.
  int movesOn;
  // An empty pair of braces takes the editor's defaults. The rows that do so expect a month shown
  // by name to ignore digits, and a year to be complete after two digits.
  DovoDateTimeEditor::Typing typing;
  DovoDateTimeEditor::Range range;
};

// Typed hours keep the half of the day the value is already in. At 15:40 a 5 gives 17:40 and 12
// gives 12:40; at 9:40 the same keys give 5:40 and 0:40. An hour above twelve is brought back into
// the half day, so 15 typed at 9:40 gives 5:40.
DovoDateTimeEditor::Typing TwelveHour() {
  DovoDateTimeEditor::Typing typing;
  typing.hour24 = false;
  return typing;
}

// Here the typed number is the hour itself: 17 typed at 9:40 gives 17:40. For 25 the 2 is taken,
// the 5 would make an hour that does not exist, and the value stays at 2:40 without moving on.
DovoDateTimeEditor::Typing TwentyFourHour() {
  DovoDateTimeEditor::Typing typing;
  typing.hour24 = true;
  return typing;
}

// With a numeric month, a digit that cannot start a two-digit month completes the entry at once,
// so 3 is March and moves on. A 1 has to wait, since 10, 11 and 12 are still possible, and the two
// keys of 11 together move on once.
DovoDateTimeEditor::Typing NumericMonth() {
  DovoDateTimeEditor::Typing typing;
  typing.numericMonth = true;
  return typing;
}

// All four digits are needed before the entry moves on. Digits are collected even while they form
// no valid year: 0123 ends as year 123. With 0099 the number never reaches year 100, so the value
// stays at 2026 and nothing moves on.
DovoDateTimeEditor::Typing FourDigitYear() {
  DovoDateTimeEditor::Typing typing;
  typing.twoDigitYear = false;
  return typing;
}

// Stepping wraps within the part and carries nothing over: December 2001 goes up to January 2001,
// and 23:00 goes up to 0:00 of the same day. Only a limit replaces the whole value. With a minimum
// of 8:30, three steps down from 10:00 give 9:00, then 8:30 instead of 8:00, then 8:30 again. A
// day that is the last of its month stays the last, so 31 January goes through 28 February to 31
// March.
const EditCase kEditCases[] = {
    {"31 January, month up", {2001, 1, 31, 8, 0, 0}, Part::kMonth, "+", {2001, 2, 28, 8, 0, 0}, 0, {}, kWholeRange},
    {"31 January of a leap year, month up",
     {2004, 1, 31, 8, 0, 0},
     Part::kMonth,
     "+",
     {2004, 2, 29, 8, 0, 0},
     0,
     {},
     kWholeRange},
    {"the last day sticks", {2001, 1, 31, 8, 0, 0}, Part::kMonth, "++", {2001, 3, 31, 8, 0, 0}, 0, {}, kWholeRange},
    {"a shorter month shortens the day",
     {2001, 3, 30, 8, 0, 0},
     Part::kMonth,
     "-",
     {2001, 2, 28, 8, 0, 0},
     0,
     {},
     kWholeRange},
    {"December up is January", {2001, 12, 5, 8, 0, 0}, Part::kMonth, "+", {2001, 1, 5, 8, 0, 0}, 0, {}, kWholeRange},
    {"the day wraps in its month", {2001, 2, 28, 8, 0, 0}, Part::kDay, "+", {2001, 2, 1, 8, 0, 0}, 0, {}, kWholeRange},
    {"the day wraps back to the last",
     {2001, 2, 1, 8, 0, 0},
     Part::kDay,
     "-",
     {2001, 2, 28, 8, 0, 0},
     0,
     {},
     kWholeRange},
    {"year 9998 stays", {9998, 6, 1, 0, 0, 0}, Part::kYear, "+", {9998, 6, 1, 0, 0, 0}, 0, {}, kWholeRange},
    {"year 100 stays", {100, 6, 1, 0, 0, 0}, Part::kYear, "-", {100, 6, 1, 0, 0, 0}, 0, {}, kWholeRange},
    {"29 February a year on", {2004, 2, 29, 0, 0, 0}, Part::kYear, "+", {2005, 2, 28, 0, 0, 0}, 0, {}, kWholeRange},
    {"stepping below the minimum stops at it",
     {100, 1, 1, 10, 0, 0},
     Part::kHour,
     "---",
     {100, 1, 1, 8, 30, 0},
     0,
     {},
     Limits({100, 1, 1, 8, 30, 0}, {9998, 12, 31, 23, 59, 59})},
    {"stepping above the maximum stops at it",
     {2001, 5, 1, 0, 0, 0},
     Part::kMonth,
     "++",
     {2001, 6, 15, 0, 0, 0},
     0,
     {},
     Limits({100, 1, 1, 0, 0, 0}, {2001, 6, 15, 0, 0, 0})},
    {"the hour wraps", {2001, 5, 1, 23, 0, 0}, Part::kHour, "+", {2001, 5, 1, 0, 0, 0}, 0, {}, kWholeRange},
    {"AM/PM steps by twelve hours",
     {2001, 5, 1, 9, 40, 0},
     Part::kAmPm,
     "-",
     {2001, 5, 1, 21, 40, 0},
     0,
     {},
     kWholeRange},
    {"Home on the day", {2001, 5, 17, 0, 0, 0}, Part::kDay, "<", {2001, 5, 1, 0, 0, 0}, 0, {}, kWholeRange},
    {"End on the day", {2001, 4, 17, 0, 0, 0}, Part::kDay, ">", {2001, 4, 30, 0, 0, 0}, 0, {}, kWholeRange},
    {"End on the minute", {2001, 4, 17, 0, 5, 0}, Part::kMinute, ">", {2001, 4, 17, 0, 59, 0}, 0, {}, kWholeRange},
    {"\"95\" in a window ending 2090",
     {2026, 3, 1, 0, 0, 0},
     Part::kYear,
     "95",
     {1995, 3, 1, 0, 0, 0},
     1,
     {},
     kWholeRange},
    {"\"05\" in a window ending 2090",
     {1950, 3, 1, 0, 0, 0},
     Part::kYear,
     "05",
     {2005, 3, 1, 0, 0, 0},
     1,
     {},
     kWholeRange},
    {"four typed year digits",
     {2026, 3, 1, 0, 0, 0},
     Part::kYear,
     "1995",
     {1995, 3, 1, 0, 0, 0},
     1,
     FourDigitYear(),
     kWholeRange},
    // "0" alone is no valid year; the digits after it still build on it.
    {"four typed year digits with a leading zero",
     {2026, 3, 1, 0, 0, 0},
     Part::kYear,
     "0123",
     {123, 3, 1, 0, 0, 0},
     1,
     FourDigitYear(),
     kWholeRange},
    {"four typed year digits below the first year",
     {2026, 3, 1, 0, 0, 0},
     Part::kYear,
     "0099",
     {2026, 3, 1, 0, 0, 0},
     0,
     FourDigitYear(),
     kWholeRange},
    {"12 in the afternoon is noon",
     {2001, 5, 1, 15, 40, 0},
     Part::kHour,
     "12",
     {2001, 5, 1, 12, 40, 0},
     1,
     TwelveHour(),
     kWholeRange},
    {"12 in the morning is midnight",
     {2001, 5, 1, 9, 40, 0},
     Part::kHour,
     "12",
     {2001, 5, 1, 0, 40, 0},
     1,
     TwelveHour(),
     kWholeRange},
    {"10 in the afternoon",
     {2001, 5, 1, 15, 40, 0},
     Part::kHour,
     "10",
     {2001, 5, 1, 22, 40, 0},
     1,
     TwelveHour(),
     kWholeRange},
    {"5 in the afternoon stays on the hour",
     {2001, 5, 1, 15, 40, 0},
     Part::kHour,
     "5",
     {2001, 5, 1, 17, 40, 0},
     0,
     TwelveHour(),
     kWholeRange},
    {"5 in the morning stays on the hour",
     {2001, 5, 1, 9, 40, 0},
     Part::kHour,
     "5",
     {2001, 5, 1, 5, 40, 0},
     0,
     TwelveHour(),
     kWholeRange},
    {"\"15\" in 12-hour time is 5",
     {2001, 5, 1, 9, 40, 0},
     Part::kHour,
     "15",
     {2001, 5, 1, 5, 40, 0},
     1,
     TwelveHour(),
     kWholeRange},
    {"\"17\" in 24-hour time",
     {2001, 5, 1, 9, 40, 0},
     Part::kHour,
     "17",
     {2001, 5, 1, 17, 40, 0},
     1,
     TwentyFourHour(),
     kWholeRange},
    {"\"25\" is no hour",
     {2001, 5, 1, 9, 40, 0},
     Part::kHour,
     "25",
     {2001, 5, 1, 2, 40, 0},
     0,
     TwentyFourHour(),
     kWholeRange},
    {"\"3\" is March at once",
     {2001, 5, 1, 0, 0, 0},
     Part::kMonth,
     "3",
     {2001, 3, 1, 0, 0, 0},
     1,
     NumericMonth(),
     kWholeRange},
    {"\"1\" \"1\" is November",
     {2001, 5, 1, 0, 0, 0},
     Part::kMonth,
     "11",
     {2001, 11, 1, 0, 0, 0},
     1,
     NumericMonth(),
     kWholeRange},
    {"month names take no digits", {2001, 5, 1, 0, 0, 0}, Part::kMonth, "3", {2001, 5, 1, 0, 0, 0}, 0, {}, kWholeRange},
    {"\"31\" is no day of February",
     {2001, 2, 10, 0, 0, 0},
     Part::kDay,
     "31",
     {2001, 2, 3, 0, 0, 0},
     0,
     {},
     kWholeRange},
    {"\"24\" is a day", {2001, 2, 10, 0, 0, 0}, Part::kDay, "24", {2001, 2, 24, 0, 0, 0}, 1, {}, kWholeRange},
    {"J from January is June", {2001, 1, 10, 0, 0, 0}, Part::kMonth, "J", {2001, 6, 10, 0, 0, 0}, 0, {}, kWholeRange},
    {"J again is July", {2001, 1, 10, 0, 0, 0}, Part::kMonth, "JJ", {2001, 7, 10, 0, 0, 0}, 0, {}, kWholeRange},
    {"J a third time is January",
     {2001, 1, 10, 0, 0, 0},
     Part::kMonth,
     "JJJ",
     {2001, 1, 10, 0, 0, 0},
     0,
     {},
     kWholeRange},
    {"a letter finds its month in either case",
     {2001, 1, 10, 0, 0, 0},
     Part::kMonth,
     "j",
     {2001, 6, 10, 0, 0, 0},
     0,
     {},
     kWholeRange},
    {"a letter no month starts with",
     {2001, 1, 10, 0, 0, 0},
     Part::kMonth,
     "Q",
     {2001, 1, 10, 0, 0, 0},
     0,
     {},
     kWholeRange},
    {"P moves to the afternoon", {2001, 5, 1, 9, 40, 0}, Part::kAmPm, "p", {2001, 5, 1, 21, 40, 0}, 0, {}, kWholeRange},
    {"A moves to the morning", {2001, 5, 1, 21, 40, 0}, Part::kAmPm, "A", {2001, 5, 1, 9, 40, 0}, 0, {}, kWholeRange},
};

// Runs the keys the way the picker does and counts how often it moved on.
Fields RunKeys(const EditCase& c, int& movesOn) {
  // One editor for all keys of a row, because it remembers the digits typed so far; with a new one
  // for each key, 24 would end as day 4. Stepping, Home, End and letters are called on the class
  // and work from the value alone.
  DovoDateTimeEditor editor;
  Fields value = c.start;
  movesOn = 0;
  for (const char* key = c.keys; *key != 0; ++key) {
    DovoDateTimeEditor::Edit edit;
    if (*key == '+' || *key == '-') {
      edit = DovoDateTimeEditor::Spin(value, c.part, *key == '+' ? 1 : -1, c.range);
    } else if (*key == '<' || *key == '>') {
      // The flag chooses the upper end. The end depends on the rest of the date: from 17 April the
      // day goes to 30, not 31.
      edit = DovoDateTimeEditor::ToLimit(value, c.part, *key == '>', c.range);
    } else if (*key >= '0' && *key <= '9') {
      // The false says that the part is not the last one, so a complete entry may ask to move on.
      // Digits are tested before letters, so a digit on a month shown by name also arrives here
      // and has to be turned down by the editor.
      edit = editor.TypeDigit(value, c.part, *key - '0', false, c.typing, c.range);
    } else if (c.part == Part::kAmPm) {
      // The designators are fixed here, so the rows do not depend on the locale of the machine.
      // Both cases of a letter count: p at 9:40 gives 21:40.
      edit = DovoDateTimeEditor::TypeAmPmLetter(value, static_cast<wchar_t>(*key), L"AM", L"PM", c.range);
    } else {
      // A letter on a part other than AM/PM ends up here, so rows with letter keys should edit the
      // month or AM/PM. The search starts after the current month and wraps around: J leads from
      // January to June, then July, then January again.
      edit = DovoDateTimeEditor::TypeMonthLetter(value, *key, kMonthNames, c.range);
    }
    // A refused key leaves the value of the key before. For 31 typed in February the 3 is taken,
    // 31 is refused, and the result is the 3rd.
    if (edit.apply) value = edit.value;
    if (edit.selectNext) ++movesOn;
  }
  return value;
}

// Comparing text instead of fields makes a failing row print both dates in full. The year is
// padded to four digits, so year 100 reads 0100; such a text has 19 characters and fits the buffer
// easily.
std::string Text(const Fields& f) {
  char text[40];
  snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
  return text;
}

TEST(DateTimeEditorTest, EditsAPartByKeys) {
  for (const EditCase& c : kEditCases) {
    SCOPED_TRACE(c.name);
    int movesOn = 0;
    // RunKeys sets the count, so it has to run before the count is compared.
    EXPECT_EQ(Text(RunKeys(c, movesOn)), Text(c.expected));
    EXPECT_EQ(movesOn, c.movesOn);
  }
}

// Names as the locales give them, many in lower case; the keys are 'A' to 'Z'.
TEST(DateTimeEditorTest, ALetterKeyFindsMonthNamesInEitherCase) {
  const std::vector<std::wstring> french = {L"janv.", L"f\u00E9vr.", L"mars",  L"avr.", L"mai",  L"juin",
                                            L"juil.", L"ao\u00FBt",  L"sept.", L"oct.", L"nov.", L"d\u00E9c."};
  const std::vector<std::wstring> spanish = {L"ene", L"feb", L"mar",  L"abr", L"may", L"jun",
                                             L"jul", L"ago", L"sept", L"oct", L"nov", L"dic"};
  const struct {
    const char* name;
    // Refers to the lists above, which live until the test ends, instead of copying them for each
    // row.
    const std::vector<std::wstring>& names;
    int month;
    char key;
    int expected;
  } cases[] = {
      {"J from janv. is juin", french, 1, 'J', 6},
      {"J from juin is juil.", french, 6, 'J', 7},
      {"J from juil. is janv.", french, 7, 'J', 1},
      {"S is sept.", french, 1, 'S', 9},
      {"E is ene", spanish, 5, 'E', 1},
      {"M from ene is mar", spanish, 1, 'M', 3},
  };
  // The start month matters as much as the key, because the search begins behind it. E from May
  // passes December and finds ene in month 1; M from January stops at mar in month 3 before it
  // gets to may.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Fields start = {2001, c.month, 10, 0, 0, 0};
    const DovoDateTimeEditor::Edit edit = DovoDateTimeEditor::TypeMonthLetter(start, c.key, c.names, kWholeRange);
    EXPECT_TRUE(edit.apply);
    EXPECT_EQ(edit.value.month, c.expected);
  }
}

// A century is a leap year only when 400 divides it, so February has 28 days in 1900 and 29 in
// 2000. A month that does not exist has 0 days, which leaves no day number valid in it.
TEST(DateTimeEditorTest, KnowsTheDaysOfEachMonth) {
  const struct {
    int month, year, days;
  } cases[] = {{1, 2001, 31}, {2, 2001, 28}, {2, 2004, 29},  {2, 1900, 28},  {2, 2000, 29},
               {4, 2001, 30}, {9, 2001, 30}, {11, 2001, 30}, {12, 2001, 31}, {13, 2001, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(DovoDateTimeEditor::DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
}

TEST(DateTimeEditorTest, ARangeRefusesInvalidAndOutsideDates) {
  const DovoDateTimeEditor::Range range = Limits({2000, 1, 1, 0, 0, 0}, {2000, 12, 31, 23, 59, 59});
  // Without limits a date still has to exist and start no earlier than year 100: 30 February, hour
  // 24 and year 99 are refused, while the end of year 9999 is accepted. With limits, both limits
  // belong to the range.
  const DovoDateTimeEditor::Range open;
  const struct {
    const char* name;
    Fields date;
    const DovoDateTimeEditor::Range& range;
    bool inRange;
  } cases[] = {
      {"inside", {2000, 6, 1, 0, 0, 0}, range, true},
      {"the minimum itself", {2000, 1, 1, 0, 0, 0}, range, true},
      {"a second before", {1999, 12, 31, 23, 59, 59}, range, false},
      {"a second after", {2001, 1, 1, 0, 0, 0}, range, false},
      {"30 February", {2000, 2, 30, 0, 0, 0}, open, false},
      {"hour 24", {2000, 2, 3, 24, 0, 0}, open, false},
      {"year 99", {99, 2, 3, 0, 0, 0}, open, false},
      {"no limits", {9999, 12, 31, 23, 59, 59}, open, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DovoDateTimeEditor::IsInRange(c.date, c.range), c.inRange) << c.name;
  }
}

// Traces one entry for a day in March. The 3 is applied and kept; 5 would make 35 and is refused,
// but the 3 stays pending; 1 then makes 31, which completes the entry and clears the digit.
// Dropping the pending digit on a refusal would turn the last key into day 1.
TEST(DateTimeEditorTest, AnEntryOutsideTheRangeKeepsItsDigitPending) {
  DovoDateTimeEditor editor;
  DovoDateTimeEditor::Edit edit = editor.TypeDigit({2001, 3, 10, 0, 0, 0}, Part::kDay, 3, false, {}, kWholeRange);
  ASSERT_TRUE(edit.apply);
  EXPECT_EQ(editor.PendingDigit(), 3);
  // Kept apart from the edit, which the refused key overwrites. Both later keys start from the
  // value that was really applied.
  const Fields third = edit.value;
  edit = editor.TypeDigit(third, Part::kDay, 5, false, {}, kWholeRange);
  EXPECT_FALSE(edit.apply);
  EXPECT_FALSE(edit.selectNext);
  EXPECT_EQ(editor.PendingDigit(), 3);
  edit = editor.TypeDigit(third, Part::kDay, 1, false, {}, kWholeRange);
  EXPECT_TRUE(edit.apply);
  EXPECT_TRUE(edit.selectNext);
  EXPECT_EQ(Text(edit.value), Text({2001, 3, 31, 0, 0, 0}));
  EXPECT_EQ(editor.PendingDigit(), -1);
}

TEST(DateTimeEditorTest, TheLastPartKeepsItsEntryPending) {
  DovoDateTimeEditor editor;
  const Fields start{2001, 3, 10, 0, 0, 0};
  // The true marks the minute as the last part. The entry 42 is applied as usual, but there is no
  // next part to select, so the edit must not ask for it.
  DovoDateTimeEditor::Edit edit = editor.TypeDigit(start, Part::kMinute, 4, true, {}, kWholeRange);
  edit = editor.TypeDigit(edit.value, Part::kMinute, 2, true, {}, kWholeRange);
  EXPECT_TRUE(edit.apply);
  EXPECT_FALSE(edit.selectNext);
  EXPECT_EQ(edit.value.minute, 42);
  // Nothing moves on from the last part, so the entry is ended by hand here; -1 stands for no
  // pending digit.
  editor.ClearPendingDigit();
  EXPECT_EQ(editor.PendingDigit(), -1);
}

}  // namespace
