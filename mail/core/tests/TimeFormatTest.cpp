/*
 * Tests formatTime, a strftime-like formatter, first on hand-written dates and then against the C
 * library for each day over more than a century. Most cases go through the format helper, while
 * the buffer-limit test calls formatTime directly to see the raw bytes. The conversions %z, %+ and
 * %s depend on the installed SystemTime, so their tests put a fake zone in place for the length of
 * a scope. The last two tests are built only where the POSIX functions gmtime_r and localtime_r
 * are expected.
 */
#include "mail/core/TimeFormat.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstring>
#include <string>

#include "mail/core/RuntimeTime.h"
#include "FakeServices.h"

namespace {

// Takes the calendar year and a month from 1, and stores them the way std::tm counts: years from
// 1900, months from 0. Day of week (Sunday is 0) and day of year (1 January is 0) are stored as
// given, so the caller must keep them consistent with the date.
std::tm brokenDown(int year, int month, int day, int hour, int minute, int second, int dayOfWeek, int dayOfYear) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_wday = dayOfWeek;
  t.tm_yday = dayOfYear;
  return t;
}

// Builds the string from the returned length, so a result of 0 reads as an empty string whether
// the pattern was empty or the buffer too small.
std::string format(const char* pattern, const std::tm& time) {
  char buffer[256];
  size_t length = formatTime(buffer, sizeof buffer, pattern, time);
  return std::string(buffer, length);
}

// Tuesday 5 March 2013, 07:08:09, day 63 of the year.
const std::tm march5 = brokenDown(2013, 3, 5, 7, 8, 9, 2, 63);

// 1 January 2013 was a Tuesday, which puts 5 March in ISO week 10 but in week 9 of the %U and %W
// counts, as those start at the first Sunday or Monday. An unknown conversion prints its own
// letter, the E and O modifiers are skipped, and a percent sign at the end stands for itself.
TEST(TimeFormat, ConversionsOfOneDate) {
  const struct {
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"%a, %d %b %Y %H:%M:%S ", "Tue, 05 Mar 2013 07:08:09 "},
      {"%A %B %h", "Tuesday March Mar"},
      {"%c", "Tue Mar  5 07:08:09 2013"},
      {"%C|%y|%Y|%G|%g", "20|13|2013|2013|13"},
      {"%D|%x|%F|%v", "03/05/13|03/05/13|2013-03-05| 5-Mar-2013"},
      {"%e|%k|%l|%I|%p", " 5| 7| 7|07|am"},
      {"%j|%U|%W|%V|%u|%w", "064|09|09|10|2|2"},
      {"%R|%r|%T|%X", "07:08|07:08:09 am|07:08:09|07:08:09"},
      {"a%nb%tc", "a\nb\tc"},
      {"%%|%q|%Ey|%Od|%Z", "%|q|13|05|?"},
      {"100%", "100%"},
      {"%E", "%"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.pattern, march5), c.expected) << c.pattern;
}

TEST(TimeFormat, NullFormatMeansTheDateAndTime) { EXPECT_EQ(format(nullptr, march5), "Tue Mar  5 07:08:09 2013"); }

TEST(TimeFormat, TwelveHourClock) {
  const struct {
    int hour;
    const char* expected;
  } cases[] = {{0, "12 12 am"},  {1, "01  1 am"},  {11, "11 11 am"},
               {12, "12 12 pm"}, {13, "01  1 pm"}, {23, "11 11 pm"}};
  // Hours 0 and 12 both show as 12 and differ only in the am or pm mark; 13 becomes 1.
  for (const auto& c : cases) {
    std::tm t = march5;
    t.tm_hour = c.hour;
    EXPECT_EQ(format("%I %l %p", t), c.expected) << c.hour;
  }
}

// An ISO week belongs to the year that holds its Thursday. Friday 1 January 2010 follows Thursday
// 31 December 2009, hence 2009-W53, while Monday 29 December 2008 is followed by Thursday 1
// January 2009, hence 2009-W01.
TEST(TimeFormat, IsoWeeksAtTheTurnOfTheYear) {
  const struct {
    std::tm time;
    const char* expected;
  } cases[] = {
      {brokenDown(2010, 1, 1, 0, 0, 0, 5, 0), "2009-W53"},     {brokenDown(2010, 1, 4, 0, 0, 0, 1, 3), "2010-W01"},
      {brokenDown(2008, 12, 29, 0, 0, 0, 1, 363), "2009-W01"}, {brokenDown(2005, 1, 1, 0, 0, 0, 6, 0), "2004-W53"},
      {brokenDown(2012, 12, 31, 0, 0, 0, 1, 365), "2013-W01"}, {brokenDown(2016, 1, 3, 0, 0, 0, 0, 2), "2015-W53"},
  };
  for (const auto& c : cases) EXPECT_EQ(format("%G-W%V", c.time), c.expected);
}

TEST(TimeFormat, OutOfRangeFieldsPrintQuestionMarksForNames) {
  std::tm t = march5;
  t.tm_mon = 12;
  t.tm_wday = 7;
  // Only the names need a valid index; %m still prints the number, 12 + 1 = 13.
  EXPECT_EQ(format("%b|%B|%m|%a|%A", t), "?|?|13|?|?");
  t.tm_mon = -1;
  t.tm_wday = -1;
  EXPECT_EQ(format("%b|%a", t), "?|?");
}

// The size must cover the text and its terminator. "2013-03" has 7 characters, so size 8 succeeds
// and returns 7, while size 7 returns 0. After a failure the buffer holds as much as fitted,
// without a terminator, so it must not be read as a C string.
TEST(TimeFormat, FullBufferGivesZeroWithoutTerminator) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(formatTime(buffer, 5, "%Y-%m", march5), 0u);
  EXPECT_EQ(std::string(buffer, 5), "2013-");
  EXPECT_EQ(buffer[5], 'x') << "nothing is written past the end";

  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(formatTime(buffer, 8, "%Y-%m", march5), 7u);
  EXPECT_STREQ(buffer, "2013-03");

  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(formatTime(buffer, 7, "%Y-%m", march5), 0u);
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(formatTime(buffer, 3, "abcdef", march5), 0u);
  EXPECT_EQ(std::string(buffer, 3), "abc");
  EXPECT_EQ(buffer[3], 'x');
}

TEST(TimeFormat, ZoneOffsetIsTheStandardOneOfTheInstalledZone) {
  const struct {
    int32_t standard;
    int32_t daylight;
    const char* expected;
  } cases[] = {
      {300, 240, "-0500"}, {-60, -120, "+0100"}, {0, 0, "+0000"}, {-330, -330, "+0530"}, {210, 150, "-0330"},
  };
  for (const auto& c : cases) {
    FakeSystemTime zone;
    zone.standard = c.standard;
    zone.daylight = c.daylight;
    // Daylight time covers every instant here, so a standard offset in the output shows that %z
    // and %+ leave it out of account.
    zone.daylightSpans.push_back({INT64_MIN, INT64_MAX});
    ScopedService<SystemTime> useZone(zone);
    EXPECT_EQ(format("%z", march5), c.expected);
    EXPECT_EQ(format("%+", march5), std::string("Tue, 05 Mar 2013 07:08:09 ") + c.expected);
  }
}

// In New York 07:08:09 in March is 12:08:09 UTC (five hours), and noon in July is 16:00 UTC (four
// hours), so %s does apply daylight time, unlike %z. The 2107 date lies beyond 2^32 seconds and
// wraps.
TEST(TimeFormat, SecondsSinceEpochReadTheTimeAsLocal) {
  FakeSystemTime zone = FakeSystemTime::newYork();
  ScopedService<SystemTime> useZone(zone);
  EXPECT_EQ(format("%s", march5), std::to_string(utcSeconds(2013, 3, 5, 12, 8, 9)));
  std::tm summer = brokenDown(2013, 7, 4, 12, 0, 0, 4, 184);
  EXPECT_EQ(format("%s", summer), std::to_string(utcSeconds(2013, 7, 4, 16, 0, 0)));
  std::tm late = brokenDown(2107, 1, 1, 0, 0, 0, 6, 0);
  EXPECT_EQ(format("%s", late), std::to_string(uint32_t(utcSeconds(2107, 1, 1, 5, 0, 0)))) << "low 32 bits";
}

#ifndef _WIN32
// Every day from 1970 to 2100, each at another time of day, against the C library in the C locale. glibc
// writes AM/PM in capitals where this formatter writes them in lower case, and knows no %v or %+.
TEST(TimeFormat, AgreesWithTheCLibraryEveryDayFrom1970To2100) {
  std::setlocale(LC_TIME, "C");
  const char* pattern =
      "%a %A %b %B %c %C %d %D %e %F %G %g %h %H %I %j %k %l %M %m %n %p %R %r %S %T %t %U %u %V "
      "%W %w %x %X %Y %y %%";
  const int64_t last = utcSeconds(2100, 12, 31);
  for (int64_t day = 0; day * 86400 <= last; ++day) {
    // Each day moves the time on by 1 hour and 7 seconds, and the remainder keeps it within the
    // day: day 24 gives 86568 - 86400 = 168, or 00:02:48. All hours get their turn this way.
    time_t instant = time_t(day * 86400 + (day * 3607) % 86400);
    std::tm t{};
    ASSERT_NE(gmtime_r(&instant, &t), nullptr);
    char expected[512];
    size_t length = strftime(expected, sizeof expected, pattern, &t);
    ASSERT_GT(length, 0u);
    std::string reference(expected, length);
    // The pattern holds both %p and %r, so each mark can occur more than once. The replacement is
    // in lower case, so searching on from the same place cannot find it again.
    for (const char* meridiem : {"AM", "PM"}) {
      for (size_t at = reference.find(meridiem); at != std::string::npos; at = reference.find(meridiem, at))
        reference.replace(at, 2, meridiem[0] == 'A' ? "am" : "pm");
    }
    ASSERT_EQ(format(pattern, t), reference) << "day " << day;
  }
}

// With the platform's zone (run under several TZ settings), local times and %s agree with the C library.
TEST(TimeFormat, LocalTimesAgreeWithTheCLibraryEveryDayFrom1970To2100) {
  const int64_t last = utcSeconds(2100, 12, 31);
  for (int64_t day = 0; day * 86400 <= last; ++day) {
    time_t instant = time_t(day * 86400 + (day * 3607) % 86400);
    std::tm expected{};
    ASSERT_NE(localtime_r(&instant, &expected), nullptr);
    std::tm local{};
    ASSERT_TRUE(mkLocalTime64(instant, local));
    ASSERT_EQ(format("%F %T %j %w", local), format("%F %T %j %w", expected)) << "day " << day;
    ASSERT_EQ(local.tm_isdst, expected.tm_isdst) << "day " << day;

    // Noon is never inside a daylight-saving change, so it names exactly one instant.
    std::tm noon = expected;
    noon.tm_hour = 12;
    noon.tm_min = noon.tm_sec = 0;
    // A negative flag lets strftime work out whether daylight time applies at noon, which may
    // differ from the flag copied with the original instant.
    noon.tm_isdst = -1;
    char reference[32];
    ASSERT_GT(strftime(reference, sizeof reference, "%s", &noon), 0u);
    // The cast matches the 32 bits that %s prints. It matters at the start: in New York day 0
    // falls on 31 December 1969, whose noon is -25200 seconds and prints as 4294942096.
    ASSERT_EQ(format("%s", noon), std::to_string(uint32_t(std::stoll(reference)))) << "day " << day;
  }
}
#endif

}  // namespace
