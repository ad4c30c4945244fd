/*
 * Exercises COleDateTime and CTime with fixed inputs, covering parsing, the DATE encoding,
 * arithmetic, formatting and conversions. The parsing tests pass an explicit locale, so month
 * names and day/month order don't depend on the machine's settings. Value tests build a date from
 * its parts and then check either the raw number in m_dt or the fields read back from it. Bad
 * input is expected to show up as an invalid status in COleDateTime, whereas CTime throws. Only
 * the current-time test depends on the clock, and it compares readings with each other.
 */
#include <afx.h>
#include <afxdisp.h>
#include <gtest/gtest.h>

#include "CStringPrinting.h"

namespace {

const LCID kEnglishUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

// The six date and time numbers are compared only when valid is true, so rows that expect failure
// fill them with zeros.
struct ParseCase {
  const wchar_t* text;
  DWORD flags;
  bool valid;
  int year, month, day, hour, minute, second;
};

TEST(COleDateTimeParse, FormsTheMailboxReaderNeeds) {
  // Each row pins one rule. The weekday is not checked against the date: 31 December 1999 was a
  // Friday, yet the row saying Sat must parse. A trailing carriage return is accepted, but a zone
  // such as +0100 is not. Two-digit years land in the expected century (99 is 1999, 05 is 2005),
  // and a time without a date falls on day zero, 30 December 1899.
  const ParseCase cases[] = {
      {L"Mon Jan  1 10:00:00 2024", 0, true, 2024, 1, 1, 10, 0, 0},
      {L"Thu Feb 29 23:59:59 2024", 0, true, 2024, 2, 29, 23, 59, 59},
      {L"Sat Dec 31 00:00:01 1999\r", 0, true, 1999, 12, 31, 0, 0, 1},
      {L"Jan 1 2024 10:00:00", 0, true, 2024, 1, 1, 10, 0, 0},
      {L"Jan/1/2024 10:00:00", 0, true, 2024, 1, 1, 10, 0, 0},
      {L"JANUARY 5, 2023", 0, true, 2023, 1, 5, 0, 0, 0},
      {L"1/2/2024 10:00:00", 0, true, 2024, 1, 2, 10, 0, 0},
      {L"2024-03-04 05:06", 0, true, 2024, 3, 4, 5, 6, 0},
      {L"1-Mar-99", 0, true, 1999, 3, 1, 0, 0, 0},
      {L"3/4/05 1:30 PM", 0, true, 2005, 3, 4, 13, 30, 0},
      {L"3/4/2005 12:10am", 0, true, 2005, 3, 4, 0, 10, 0},
      {L"Tuesday, 9 July 2024 8:05:09", 0, true, 2024, 7, 9, 8, 5, 9},
      {L"10:20:30", 0, true, 1899, 12, 30, 10, 20, 30},
      {L"Mon Jan  1 10:00:00 2024", VAR_DATEVALUEONLY, true, 2024, 1, 1, 0, 0, 0},
      {L"Mon Jan  1 10:00:00 2024", VAR_TIMEVALUEONLY, true, 1899, 12, 30, 10, 0, 0},
      {L"Wed Feb 29 10:00:00 2023", 0, false, 0, 0, 0, 0, 0, 0},
      {L"Mon Jan 32 10:00:00 2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"Mon Jan  1 24:00:00 2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"Mon Jan  1 10:60:00 2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"Mon Foo  1 10:00:00 2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"Mon Jan Feb 1 2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"Mon Jan  1 10:00:00 2024 +0100", 0, false, 0, 0, 0, 0, 0, 0},
      {L"13/45/2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"1/2/3/4", 0, false, 0, 0, 0, 0, 0, 0},
      {L"10:00 10:00 1/1/2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"13:00 PM 1/1/2024", 0, false, 0, 0, 0, 0, 0, 0},
      {L"garbage", 0, false, 0, 0, 0, 0, 0, 0},
      {L"Monday", 0, false, 0, 0, 0, 0, 0, 0},
      {L"", 0, false, 0, 0, 0, 0, 0, 0},
      {L"   ", 0, false, 0, 0, 0, 0, 0, 0},
      {L"12345 Jan", 0, false, 0, 0, 0, 0, 0, 0},
  };
  for (const ParseCase& test : cases) {
    // Starting from a valid date proves that a failed parse really changes the object, because the
    // status has to move from valid to invalid.
    COleDateTime date(2000, 1, 1, 0, 0, 0);
    EXPECT_EQ(date.ParseDateTime(test.text, test.flags, kEnglishUs), test.valid) << testing::PrintToString(test.text);
    if (!test.valid) {
      EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
      // Field getters on an invalid date give -1 and not a leftover from the year 2000 set above.
      EXPECT_EQ(date.GetYear(), -1);
      continue;
    }
    ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
    const int fields[] = {date.GetYear(), date.GetMonth(),  date.GetDay(),
                          date.GetHour(), date.GetMinute(), date.GetSecond()};
    const int expected[] = {test.year, test.month, test.day, test.hour, test.minute, test.second};
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(fields[i], expected[i]) << testing::PrintToString(test.text) << " field " << i;
  }
}

TEST(COleDateTimeParse, NumericOrderFollowsTheLocale) {
  // The same digits mean different dates by locale: 2.3.2024 is 2 March here, while 1/2/2024 in
  // the US table above is 2 January.
  const LCID german = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);
  COleDateTime date;
  ASSERT_TRUE(date.ParseDateTime(L"2.3.2024", 0, german));
  EXPECT_EQ(date.GetMonth(), 3);
  EXPECT_EQ(date.GetDay(), 2);
  ASSERT_TRUE(date.ParseDateTime(L"Mon Jan  1 10:00:00 2024", 0, german)) << "English names work in any locale";
  EXPECT_EQ(date.GetMonth(), 1);
  ASSERT_TRUE(date.ParseDateTime(L"1. M\u00E4rz 2024", 0, german)) << "and so do the locale's";
  EXPECT_EQ(date.GetMonth(), 3);
}

TEST(COleDateTimeValues, EncodingAndFields) {
  struct Case {
    int year, month, day, hour, minute, second;
    DATE expected;
    int dayOfWeek;
  };
  // A DATE counts days from 30 December 1899, with the time of day as the fraction. Before that
  // day the sign covers only the day part and the fraction still counts forward: -1.25 is day -1
  // (29 December) plus 0.25 of a day, so 06:00, and -2.75 is 28 December at 18:00. Days of the
  // week run from 1 for Sunday to 7 for Saturday. The years 100 and 9999 are the ends of the
  // range.
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0, 7},    {1899, 12, 30, 6, 0, 0, 0.25, 7},
      {1900, 1, 1, 0, 0, 0, 2.0, 2},      {1899, 12, 29, 6, 0, 0, -1.25, 6},
      {1899, 12, 28, 18, 0, 0, -2.75, 5}, {2024, 1, 1, 10, 0, 0, 45292.0 + 10.0 / 24, 2},
      {100, 1, 1, 0, 0, 0, -657434.0, 6}, {9999, 12, 31, 0, 0, 0, 2958465.0, 6},
  };
  for (const Case& test : cases) {
    const COleDateTime date(test.year, test.month, test.day, test.hour, test.minute, test.second);
    ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
    // A tolerance of 1e-9 days is below a tenth of a millisecond, which absorbs rounding in
    // fractions such as 10/24 but still catches an error of one second.
    EXPECT_NEAR(date.m_dt, test.expected, 1e-9) << test.year << "-" << test.month << "-" << test.day;
    EXPECT_EQ(date.GetYear(), test.year);
    EXPECT_EQ(date.GetMonth(), test.month);
    EXPECT_EQ(date.GetDay(), test.day);
    EXPECT_EQ(date.GetHour(), test.hour);
    EXPECT_EQ(date.GetDayOfWeek(), test.dayOfWeek);
  }
  EXPECT_EQ(COleDateTime(2023, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::invalid);
  // Year 99 lies just below the lowest year a DATE can hold, and it is not taken as 1999 here as
  // it is when parsing text.
  EXPECT_EQ(COleDateTime(99, 1, 1, 0, 0, 0).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(COleDateTime(2024, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
}

TEST(COleDateTimeValues, ArithmeticAndComparisonAcrossTheEpoch) {
  const COleDateTime before(1899, 12, 29, 6, 0, 0);   // -1.25
  const COleDateTime earlier(1899, 12, 29, 0, 0, 0);  // -1.0
  EXPECT_TRUE(earlier < before) << "comparison follows time, not the raw number";
  // Adding 1.5 to the raw -1.25 would give 0.25, which is 06:00. The sum has to go through a
  // linear time scale, where the start is -0.75 and the result 0.75, hence 18:00 on the 30th.
  const COleDateTime later = before + COleDateTimeSpan(1, 12, 0, 0);
  EXPECT_EQ(later.GetDay(), 30);
  EXPECT_EQ(later.GetHour(), 18);
  const COleDateTimeSpan span = later - earlier;
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 18);
  EXPECT_EQ((COleDateTime(2024, 3, 1, 0, 0, 0) - COleDateTimeSpan(1.0)).GetDay(), 29);
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  EXPECT_EQ((invalid + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTimeValues, Formatting) {
  const COleDateTime date(2024, 1, 5, 14, 3, 9);
  EXPECT_EQ(date.Format(L"%Y-%m-%d %H:%M:%S"), CString(L"2024-01-05 14:03:09"));
  EXPECT_EQ(date.Format(0, kEnglishUs), CString(L"1/5/2024 2:03:09 PM"));
  EXPECT_EQ(date.Format(VAR_DATEVALUEONLY, kEnglishUs), CString(L"1/5/2024"));
  // Month 13 makes the constructor set the invalid status, and Format then returns a fixed text
  // instead of applying the pattern. A null date formats as an empty string.
  COleDateTime invalid(2024, 13, 1, 0, 0, 0);
  EXPECT_EQ(invalid.Format(L"%Y"), CString(L"Invalid DateTime"));
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  EXPECT_EQ(null.Format(), CString());
  EXPECT_EQ(COleDateTimeSpan(2, 3, 4, 5).Format(L"%D days %H:%M:%S %%"), CString(L"2 days 03:04:05 %"));
}

TEST(COleDateTimeValues, Conversions) {
  // The third member is wDayOfWeek, deliberately left at 0 (Sunday). Reading back 4 (Thursday)
  // shows that the weekday is computed from the date and not copied through.
  SYSTEMTIME st = {2024, 2, 0, 29, 23, 59, 58, 0};
  const COleDateTime fromSystem(st);
  SYSTEMTIME back = {};
  ASSERT_TRUE(fromSystem.GetAsSystemTime(back));
  EXPECT_EQ(back.wDay, 29);
  EXPECT_EQ(back.wSecond, 58);
  EXPECT_EQ(back.wDayOfWeek, 4);
  VARIANT text;
  text.vt = VT_BSTR;
  text.bstrVal = SysAllocString(L"2024-01-01");
  const COleDateTime fromVariant(text);
  VariantClear(&text);
  EXPECT_EQ(fromVariant.GetStatus(), COleDateTime::valid);
  // DOS packs the years since 1980 from bit 9, the month from bit 5 and the day below that.
  // Seconds are stored in units of two, so the 10 here reads back as 20.
  const COleDateTime dos(static_cast<WORD>(((2024 - 1980) << 9) | (3 << 5) | 7),
                         static_cast<WORD>((13 << 11) | (5 << 5) | 10));
  EXPECT_EQ(dos.Format(L"%Y-%m-%d %H:%M:%S"), CString(L"2024-03-07 13:05:20"));
}

TEST(CurrentTime, BothClassesReadTheClock) {
  // The three reads must stay in this order, since the outer two serve as bounds for the middle
  // one.
  const CTime before = CTime::GetCurrentTime();
  const COleDateTime oleNow = COleDateTime::GetCurrentTime();
  const CTime after = CTime::GetCurrentTime();
  EXPECT_GE(before.GetYear(), 2024);
  ASSERT_EQ(oleNow.GetStatus(), COleDateTime::valid);
  // Both are local time; the OLE reading lies between the other two.
  EXPECT_GE(oleNow, COleDateTime(before.GetTime()));
  EXPECT_LE(oleNow, COleDateTime(after.GetTime()));
}

TEST(CTimeValues, FieldsArithmeticAndFormat) {
  const CTime time(2024, 2, 28, 22, 30, 15);
  EXPECT_EQ(time.GetYear(), 2024);
  EXPECT_EQ(time.GetMonth(), 2);
  EXPECT_EQ(time.GetDay(), 28);
  EXPECT_EQ(time.GetHour(), 22);
  // 28 February 22:30:15 plus one day and two hours passes through the leap day and lands on 1
  // March at 00:30:15.
  const CTime next = time + CTimeSpan(1, 2, 0, 0);
  EXPECT_EQ(next.GetDay(), 1);
  EXPECT_EQ(next.GetMonth(), 3);
  EXPECT_EQ(next.GetHour(), 0);
  const CTimeSpan span = next - time;
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 2);
  EXPECT_EQ(span.GetTotalMinutes(), 26 * 60);
  EXPECT_EQ(span.Format(L"%D:%H:%M:%S"), CString(L"1:02:00:00"));
  EXPECT_EQ(time.Format(L"%d.%m.%Y %H:%M:%S"), CString(L"28.02.2024 22:30:15"));
  // FormatGmt keeps this check independent of the machine's time zone; local formatting of time 0
  // would shift by the zone offset.
  EXPECT_EQ(CTime(0).FormatGmt(L"%Y-%m-%d %H:%M"), CString(L"1970-01-01 00:00"));
  SYSTEMTIME st = {};
  ASSERT_TRUE(time.GetAsSystemTime(st));
  EXPECT_EQ(st.wMinute, 30);
  EXPECT_TRUE(CTime(st) == time);
  bool refused = false;
  // Unlike COleDateTime, which records an invalid status, CTime reports month 13 by throwing. The
  // exception arrives as a pointer, so the handler has to call Delete.
  try {
    CTime(2024, 13, 1, 0, 0, 0);
  } catch (CInvalidArgException* error) {
    refused = true;
    error->Delete();
  }
  EXPECT_TRUE(refused);
}

}  // namespace
