/*
 * Checks calendar arithmetic and the conversions between broken-down times, OLE dates, file times
 * and the system record. Day numbers counted from 1970 are the common ground: they are tested
 * first, and later tests use them to walk through the calendar. OLE dates and file times treat bad
 * input differently, so the failing rows also pin down the value left in the output. Tests that
 * depend on the current time install a fake clock for their scope, so their results are fixed.
 */
#include "mail/core/DateCalendar.h"

#include <gtest/gtest.h>

#include <cstring>

#include "mail/core/SystemTimeRecord.h"
#include "mail/core/ZuradidSysTime.h"
#include "FakeServices.h"

namespace {

TEST(DateCalendar, LeapYearsAndDaysOfWeek) {
  const struct {
    int year;
    bool leap;
  } leapCases[] = {{1900, false}, {2000, true}, {2004, true}, {2100, false}, {2400, true}, {2013, false}, {4, true}};
  for (const auto& c : leapCases) EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;

  const struct {
    // Days of the week count from Sunday as 0; 1 January 1970, a Thursday, is 4.
    int year, month, day, dayOfWeek;
  } weekCases[] = {
      {1899, 12, 30, 6}, {1970, 1, 1, 4}, {2000, 2, 29, 2}, {2009, 6, 15, 1},  {2013, 3, 5, 2},
      {2100, 3, 1, 1},   {1, 1, 1, 1},    {100, 1, 1, 5},   {9999, 12, 31, 5}, {1600, 2, 29, 2},
  };
  for (const auto& c : weekCases)
    EXPECT_EQ(dayOfWeek(c.year, c.month, c.day), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateCalendar, CivilDaysRoundTripAndCarryMonths) {
  EXPECT_EQ(daysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(daysFromCivil(1969, 12, 31), -1);
  EXPECT_EQ(daysFromCivil(2013, 3, 5), utcSeconds(2013, 3, 5) / 86400);
  // Months outside 1 to 12 carry into the neighbouring year: month 13 of 2012 is January 2013, and
  // month 0 of 2013 is December 2012.
  EXPECT_EQ(daysFromCivil(2012, 13, 1), daysFromCivil(2013, 1, 1));
  EXPECT_EQ(daysFromCivil(2013, 0, 1), daysFromCivil(2012, 12, 1));
  // Samples the years 100 to 9999 in steps of 13 days, converting each day number to a date and
  // back.
  for (int64_t days = daysFromCivil(100, 1, 1); days <= daysFromCivil(9999, 12, 31); days += 13) {
    int64_t year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    ASSERT_EQ(daysFromCivil(year, month, day), days);
    ASSERT_TRUE(day >= 1 && day <= daysInMonth(int(year), month));
  }
}

TEST(OleDate, FieldsToOleDate) {
  const struct {
    int year, month, day, hour, minute, second;
    bool ok;
    // The whole part counts days from 30 December 1899 and the fraction is the time of day. Before
    // that date the fraction still counts forward but is written with the minus sign: 06:00 on the
    // 29th is -1.25, not -0.75.
    double value;
  } cases[] = {
      {1899, 12, 30, 0, 0, 0, true, 0.0},
      {1900, 1, 1, 12, 0, 0, true, 2.5},
      {1899, 12, 29, 6, 0, 0, true, -1.25},
      {1899, 12, 28, 18, 0, 0, true, -2.75},
      {2013, 3, 5, 7, 8, 9, true, 41338 + (7 * 3600 + 8 * 60 + 9) / 86400.0},
      {100, 1, 1, 0, 0, 0, true, -657434.0},
      {9999, 12, 31, 0, 0, 0, true, 2958465.0},
      {2013, 3, 5, 24, 60, 60, true, 41338.0},
      {2013, 2, 31, 0, 0, 0, false, 2.0},
      {2012, 2, 30, 0, 0, 0, false, 2.0},
      {2013, 13, 1, 0, 0, 0, false, 2.0},
      {2013, 0, 1, 0, 0, 0, false, 2.0},
      {2013, 1, 0, 0, 0, 0, false, 2.0},
      {10000, 1, 1, 0, 0, 0, false, 2.0},
  };
  for (const auto& c : cases) {
    // A value no row expects, to show that the output is written on failure too. A bad date gives
    // 2.0, which is 1 January 1900, while the time 24:60:60 is merely dropped and the date kept.
    double value = -99;
    EXPECT_EQ(fieldsToOleDate(c.year, c.month, c.day, c.hour, c.minute, c.second, value), c.ok) << c.year;
    EXPECT_DOUBLE_EQ(value, c.value) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(OleDate, OleDateToFields) {
  const struct {
    // 41338.999999 lies less than a tenth of a second before midnight, so it rounds to the next
    // day at 00:00:00 with the date carried along. -0.5 has no whole days and so means noon on 30
    // December 1899.
    double value;
    int year, month, day, hour, minute, second, dayOfWeek;
  } cases[] = {
      {0.0, 1899, 12, 30, 0, 0, 0, 6},        {2.5, 1900, 1, 1, 12, 0, 0, 1},
      {-1.25, 1899, 12, 29, 6, 0, 0, 5},      {-0.5, 1899, 12, 30, 12, 0, 0, 6},
      {41338.999999, 2013, 3, 6, 0, 0, 0, 3}, {41338.2973263889, 2013, 3, 5, 7, 8, 9, 2},
      {-657434.0, 100, 1, 1, 0, 0, 0, 5},     {2958465.0, 9999, 12, 31, 0, 0, 0, 5},
  };
  for (const auto& c : cases) {
    ZuradidSysTime t;
    t.local = true;
    // Set beforehand so the check shows that the conversion resets it.
    t.milliseconds = 5;
    oleDateToSysTime(c.value, t);
    EXPECT_EQ(t.year, c.year) << c.value;
    EXPECT_EQ(t.month, c.month) << c.value;
    EXPECT_EQ(t.day, c.day) << c.value;
    EXPECT_EQ(t.hour, c.hour) << c.value;
    EXPECT_EQ(t.minute, c.minute) << c.value;
    EXPECT_EQ(t.second, c.second) << c.value;
    EXPECT_EQ(t.dayOfWeek, c.dayOfWeek) << c.value;
    EXPECT_EQ(t.milliseconds, 0);
    EXPECT_TRUE(t.local) << "the flag is not touched";
  }
}

TEST(OleDate, OutOfRangeValuesGiveTheCurrentUtcTime) {
  FakeSystemTime zone;
  zone.setNow(utcSeconds(2026, 12, 12, 17, 5, 6), 700);
  ScopedService<SystemTime> useZone(zone);
  // -657435 and 2958466 are each one day beyond the ends of the range, the years 100 and 9999.
  for (double value : {3000000.0, -657435.0, 2958466.0}) {
    ZuradidSysTime t;
    t.local = true;
    oleDateToSysTime(value, t);
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 12);
    EXPECT_EQ(t.hour, 17);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 6);
    EXPECT_EQ(t.milliseconds, 700);
    // Unlike a valid conversion, the fallback does set this flag, because the time it fills in is
    // UTC.
    EXPECT_FALSE(t.local);
  }
}

TEST(OleDate, EveryDayRoundTripsThroughItsOleDate) {
  // The first and the last day lie only partly in the valid range, so they are left out.
  for (int64_t days = daysFromCivil(100, 1, 2); days < daysFromCivil(9999, 12, 31); ++days) {
    int64_t year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    // Gives each day its own time, one second later than the day before. The added 86400 keeps the
    // remainder positive before 1970: day -1 becomes 86399, or 23:59:59.
    int seconds = int(days % 86400 + 86400) % 86400;
    ZuradidSysTime in;
    in.year = uint16_t(year);
    in.month = uint16_t(month);
    in.day = uint16_t(day);
    in.hour = uint16_t(seconds / 3600);
    in.minute = uint16_t(seconds / 60 % 60);
    in.second = uint16_t(seconds % 60);
    ZuradidSysTime out;
    // The time comes back from a binary fraction of a day, so it must be rounded to the nearest
    // second; cutting it off could lose one.
    oleDateToSysTime(sysTimeToOleDate(in), out);
    ASSERT_TRUE(out.year == in.year && out.month == in.month && out.day == in.day && out.hour == in.hour &&
                out.minute == in.minute && out.second == in.second)
        << year << "-" << month << "-" << day << " " << seconds;
    ASSERT_EQ(out.dayOfWeek, dayOfWeek(int(year), month, day));
  }
}

// Checks nothing, so tests can also build invalid times such as month 0 or hour 24. The day of the
// week, the milliseconds and the local flag keep their defaults.
ZuradidSysTime dateTime(int year, int month, int day, int hour, int minute, int second) {
  ZuradidSysTime t;
  t.year = uint16_t(year);
  t.month = uint16_t(month);
  t.day = uint16_t(day);
  t.hour = uint16_t(hour);
  t.minute = uint16_t(minute);
  t.second = uint16_t(second);
  return t;
}

TEST(ZuradidSysTime, AddDaysMovesTheDateAndRecomputesTheDayOfWeek) {
  const struct {
    ZuradidSysTime start;
    int days;
    int year, month, day, dayOfWeek;
  } cases[] = {
      {dateTime(2012, 2, 28, 10, 0, 0), 1, 2012, 2, 29, 3},  {dateTime(2012, 2, 28, 10, 0, 0), 2, 2012, 3, 1, 4},
      {dateTime(2012, 1, 1, 0, 30, 0), -1, 2011, 12, 31, 6}, {dateTime(1899, 12, 30, 6, 0, 0), -1, 1899, 12, 29, 5},
      {dateTime(2012, 0, 1, 0, 0, 0), 3, 1900, 1, 4, 4},
  };
  // Taken by value because addDays changes the time in place.
  for (auto c : cases) {
    // Stepping back from 06:00 on 30 December 1899 crosses zero in OLE terms: 0.25 must become
    // -1.25, as a plain 0.25 - 1 would read as 18:00 on the 30th. The start with month 0 is no
    // date and counts as 1 January 1900, so three days later is the 4th.
    c.start.addDays(c.days);
    EXPECT_EQ(c.start.year, c.year);
    EXPECT_EQ(c.start.month, c.month);
    EXPECT_EQ(c.start.day, c.day);
    EXPECT_EQ(c.start.dayOfWeek, c.dayOfWeek);
  }
  ZuradidSysTime kept = dateTime(2012, 2, 28, 13, 14, 15);
  kept.addDays(400);
  EXPECT_EQ(kept.hour, 13);
  EXPECT_EQ(kept.minute, 14);
  EXPECT_EQ(kept.second, 15);
}

TEST(ZuradidSysTime, IsBetweenCountsFromTwoInTheMorningInclusive) {
  const struct {
    ZuradidSysTime time;
    bool expected;
  } cases[] = {
      {dateTime(2013, 3, 10, 2, 0, 0), true}, {dateTime(2013, 3, 10, 1, 59, 59), false},
      {dateTime(2013, 11, 3, 2, 0, 0), true}, {dateTime(2013, 11, 3, 2, 0, 1), false},
      {dateTime(2013, 7, 1, 0, 0, 0), true},  {dateTime(2014, 7, 1, 0, 0, 0), false},
  };
  // The arguments are month, day and year of the start, then of the end. Both limits lie at
  // 02:00:00, so one second earlier on the first day or later on the last is outside.
  for (const auto& c : cases)
    EXPECT_EQ(c.time.isBetween(3, 10, 2013, 11, 3, 2013), c.expected) << c.time.month << "/" << c.time.day;
}

TEST(ZuradidSysTime, FileTimeCountsFrom1601) {
  const struct {
    ZuradidSysTime time;
    bool ok;
    // Counts units of 100 nanoseconds, 10000000 to the second, from the start of 1601. Earlier
    // dates cannot be expressed and fail, and so does hour 24, which the OLE conversion lets pass.
    uint64_t value;
  } cases[] = {
      {dateTime(1601, 1, 1, 0, 0, 0), true, 0},
      {dateTime(1970, 1, 1, 0, 0, 0), true, 116444736000000000ULL},
      {dateTime(2013, 3, 5, 6, 8, 9), true,
       uint64_t(utcSeconds(2013, 3, 5, 6, 8, 9)) * 10000000u + 116444736000000000ULL},
      {dateTime(1600, 12, 31, 0, 0, 0), false, 0},
      {dateTime(2013, 2, 29, 0, 0, 0), false, 0},
      {dateTime(2013, 3, 5, 24, 0, 0), false, 0},
  };
  for (const auto& c : cases) {
    ZuradidFileTime out;
    // Both halves start as 77, so the failing rows prove that the output is cleared.
    out.low = out.high = 77;
    EXPECT_EQ(c.time.toFileTime(out), c.ok) << c.time.year;
    EXPECT_EQ((uint64_t(out.high) << 32) | out.low, c.value) << c.time.year;
  }
  ZuradidFileTime copy;
  ZuradidFileTime source{1, 2};
  copy.copyFrom(source);
  EXPECT_EQ(copy.low, 1u);
  EXPECT_EQ(copy.high, 2u);
  copy.clear();
  EXPECT_EQ(copy.low | copy.high, 0u);
}

TEST(ZuradidSysTime, FieldsGoToAndComeFromTheSystemRecordOneByOne) {
  // Every field distinct, so that two swapped fields show.
  ZuradidSysTime time = dateTime(2013, 3, 5, 6, 8, 9);
  time.dayOfWeek = 2;
  time.milliseconds = 10;
  time.local = true;
  SystemTimeRecord record{};
  time.copyTo(record);
  // Follows the order of the record, where the day of the week stands between month and day.
  const uint16_t expected[] = {2013, 3, 2, 5, 6, 8, 9, 10};
  const uint16_t actual[] = {record.wYear, record.wMonth,  record.wDayOfWeek, record.wDay,
                             record.wHour, record.wMinute, record.wSecond,    record.wMilliseconds};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(actual[i], expected[i]) << "field " << i;

  ZuradidSysTime back;
  back.local = true;
  back.fromSystemTime(record);
  SystemTimeRecord again{};
  back.copyTo(again);
  // Compares whole records, so a field lost on the way in or out shows up without being named.
  EXPECT_EQ(std::memcmp(&again, &record, sizeof record), 0);
  EXPECT_FALSE(back.local) << "a system record is read as UTC";
}

TEST(ZuradidSysTime, CurrentTimesComeFromTheInstalledClockAndZone) {
  FakeSystemTime zone = FakeSystemTime::berlin();
  zone.setNow(utcSeconds(2013, 7, 4, 22, 30, 15), 42);
  ScopedService<SystemTime> useZone(zone);
  ZuradidSysTime utc;
  utc.local = true;
  utc.getCurrentGmt();
  EXPECT_EQ((std::vector<int>{utc.year, utc.month, utc.day, utc.dayOfWeek, utc.hour, utc.minute, utc.second,
                              utc.milliseconds}),
            (std::vector<int>{2013, 7, 4, 4, 22, 30, 15, 42}));
  EXPECT_FALSE(utc.local);

  ZuradidSysTime local;
  local.getCurrentLocal();
  EXPECT_EQ((std::vector<int>{local.year, local.month, local.day, local.dayOfWeek, local.hour, local.minute,
                              local.second, local.milliseconds}),
            (std::vector<int>{2013, 7, 5, 5, 0, 30, 15, 42}));
  EXPECT_TRUE(local.local);

  local.clear();
  EXPECT_EQ(local.year + local.month + local.day + local.hour + local.milliseconds, 0);
  EXPECT_FALSE(local.local);
}

}  // namespace
