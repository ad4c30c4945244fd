/*
 * Checks date parsing, writing and normalising, and the time zone snapshot, against fixed expected
 * values. Where the clock or zone matters, a test sets up a FakeSystemTime, installs it through
 * ScopedService<SystemTime> for the length of a scope, and then calls the code under test. Records
 * are compared as text through fieldsOf and show, so a mismatch prints two readable dates. Those
 * two leave out milliseconds and the local flag, which need checks of their own.
 */
#include "mail/core/DateParser.h"

#include <gtest/gtest.h>

#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidTimeZone.h"
#include "FakeServices.h"

namespace {

struct Fields {
  int year, month, day, hour, minute, second, dayOfWeek;
};

Fields fieldsOf(const ZuradidSysTime& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.dayOfWeek}; }

std::string show(const Fields& f) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d dow %d", f.year, f.month, f.day, f.hour, f.minute,
                f.second, f.dayOfWeek);
  return text;
}

// The casts do no range check, so callers can pass month 13 or hour 24 on purpose. Milliseconds
// are not set here.
ZuradidSysTime record(int year, int month, int day, int hour, int minute, int second, int dayOfWeek, bool local) {
  ZuradidSysTime t;
  t.year = uint16_t(year);
  t.month = uint16_t(month);
  t.day = uint16_t(day);
  t.hour = uint16_t(hour);
  t.minute = uint16_t(minute);
  t.second = uint16_t(second);
  t.dayOfWeek = uint16_t(dayOfWeek);
  t.local = local;
  return t;
}

// The zones every parse is checked under: an explicit offset is absolute, so none of them may change a result.
std::vector<std::pair<std::string, FakeSystemTime>> zonesToParseIn() {
  std::vector<std::pair<std::string, FakeSystemTime>> zones;
  zones.push_back({"UTC", FakeSystemTime()});
  // New York comes in twice, once in standard and once in daylight time, so a parser that applied
  // the offset in force now would miss the expected UTC in at least one of them.
  FakeSystemTime winter = FakeSystemTime::newYork();
  winter.setNow(utcSeconds(2014, 1, 20, 12));
  zones.push_back({"New York, January 2014", winter});
  FakeSystemTime summer = FakeSystemTime::newYork();
  summer.setNow(utcSeconds(2014, 7, 20, 12));
  zones.push_back({"New York, July 2014", summer});
  FakeSystemTime berlin = FakeSystemTime::berlin();
  berlin.setNow(utcSeconds(2013, 6, 1, 12));
  zones.push_back({"Berlin, June 2013", berlin});
  return zones;
}

struct ParseCase {
  const char* text;
  bool ok;
  Fields utc;
};

// The text's offset is subtracted to reach UTC: 10:00 -0400 gives 14:00, and 31 Dec 23:30 -0100
// gives 1 Jan 00:30 with the weekday moved on too. Unknown or absent zones count as UTC. Single
// letters shift as well: 12:00 a gives 13:00 and 12:00 n gives 11:00. Short years split at 50, so
// 49 is 2049 and 50 is 1950, while 101 is added to 1900. The ISO rows need seconds and a capital
// T, and a fraction is dropped.
const ParseCase parseCases[] = {
    {"Mon, 15 Jun 2009 10:00:00 -0400", true, {2009, 6, 15, 14, 0, 0, 1}},
    {"15 Jun 2009 10:00:00 -0400", true, {2009, 6, 15, 14, 0, 0, 1}},
    {"15 Jun 09 10:00 EST", true, {2009, 6, 15, 15, 0, 0, 1}},
    {"15 Jun 09 10 EST", false, {}},
    {"mon, 15 jun 2009 10:00:00 pdt", true, {2009, 6, 15, 17, 0, 0, 1}},
    {"Mon,15 Jun 2009 10:00:00 +0000", true, {2009, 6, 15, 10, 0, 0, 1}},
    {"  Monday ,  15-Jun-2009 10:00:00 GMT", true, {2009, 6, 15, 10, 0, 0, 1}},
    {"Tue, 1 August 2009 10:00:00 GMT", false, {}},
    {"Tue, 1 Sept 2009 10:00:00 GMT", true, {2009, 9, 1, 10, 0, 0, 2}},
    {"3 okt 2010 08:00:00 +0200", true, {2010, 10, 3, 6, 0, 0, 0}},
    {"24 Dez 2012 18:30 +0100", true, {2012, 12, 24, 17, 30, 0, 1}},
    {"1 Fev 2012 00:00:00 UT", true, {2012, 2, 1, 0, 0, 0, 3}},
    {"Sat, 31 Dec 2011 23:30:00 -0100", true, {2012, 1, 1, 0, 30, 0, 0}},
    {"Sun, 01 Jan 2012 00:30:00 +0100", true, {2011, 12, 31, 23, 30, 0, 6}},
    {"29 Feb 2012 23:00:00 -0200", true, {2012, 3, 1, 1, 0, 0, 4}},
    {"15 Jun 2009 10:00:00 +0530", true, {2009, 6, 15, 4, 30, 0, 1}},
    {"15 Jun 2009 10:00:00 +05:30", true, {2009, 6, 15, 4, 30, 0, 1}},
    {"15 Jun 2009 10:00:00 -3", true, {2009, 6, 15, 13, 0, 0, 1}},
    {"15 Jun 2009 10:00:00 -0400 (EDT)", true, {2009, 6, 15, 14, 0, 0, 1}},
    {"Fri, 13 Feb 2009 23:31:30 XYZ", true, {2009, 2, 13, 23, 31, 30, 5}},
    {"Fri, 13 Feb 2009 23:31:30", true, {2009, 2, 13, 23, 31, 30, 5}},
    {"1 Jan 2010 12:00 a", true, {2010, 1, 1, 13, 0, 0, 5}},
    {"1 Jan 2010 12:00 M", true, {2010, 1, 2, 0, 0, 0, 6}},
    {"1 Jan 2010 12:00 n", true, {2010, 1, 1, 11, 0, 0, 5}},
    {"1 Jan 2010 12:00 Y", true, {2010, 1, 1, 0, 0, 0, 5}},
    {"1 Jan 2010 12:00 z", true, {2010, 1, 1, 12, 0, 0, 5}},
    {"1 Jan 49 00:00 GMT", true, {2049, 1, 1, 0, 0, 0, 5}},
    {"1 Jan 50 00:00 GMT", true, {1950, 1, 1, 0, 0, 0, 0}},
    {"1 Jan 101 00:00 GMT", true, {2001, 1, 1, 0, 0, 0, 1}},
    {"1234 Jan 2009 10:00 GMT", false, {}},
    {"1 Jan 2009999 10:00 GMT", false, {}},
    {"1 Jan 200999 10:00 GMT", false, {}},
    {"15 Foo 2009 10:00 GMT", false, {}},
    {"15 Ju 2009 10:00 GMT", false, {}},
    {"15 Jun 2009 GMT", false, {}},
    {"Mon, ", false, {}},
    {"Mon", false, {}},
    {"", false, {}},
    {" \t ", false, {}},
    {"2009-06-15T10:00:00Z", true, {2009, 6, 15, 10, 0, 0, 1}},
    {"2009-06-15T10:00:00+00:00", true, {2009, 6, 15, 10, 0, 0, 1}},
    {"2009-06-15T10:00:00-05:30", true, {2009, 6, 15, 15, 30, 0, 1}},
    {"2009-06-15T10:00:00.250+02:00", true, {2009, 6, 15, 8, 0, 0, 1}},
    {"2009-06-15T23:00:00-0100", true, {2009, 6, 16, 0, 0, 0, 2}},
    {"2009-06-15T01:30:00+03", true, {2009, 6, 14, 22, 30, 0, 0}},
    {"2009-06-15T10:00:00", true, {2009, 6, 15, 10, 0, 0, 1}},
    {"2009-06-15T10:00Z", false, {}},
    {"2009-06-15t10:00:00", false, {}},
};

TEST(DateParser, ParsesTheTableToTheSameUtcInEveryZone) {
  for (auto& [zoneName, zone] : zonesToParseIn()) {
    ScopedService<SystemTime> useZone(zone);
    for (const ParseCase& c : parseCases) {
      // The odd starting values show what the parser touched: success has to replace them and
      // clear local, while a failed parse has to leave the seven compared fields as they were.
      ZuradidSysTime out = record(1111, 11, 11, 11, 11, 11, 3, true);
      bool ok = DateParser::parseRfc822Date(c.text, out);
      EXPECT_EQ(ok, c.ok) << c.text << " in " << zoneName;
      if (c.ok) {
        EXPECT_EQ(show(fieldsOf(out)), show(c.utc)) << c.text << " in " << zoneName;
        EXPECT_FALSE(out.local) << c.text;
        EXPECT_EQ(out.milliseconds, 0) << c.text;
      } else {
        EXPECT_EQ(show(fieldsOf(out)), show({1111, 11, 11, 11, 11, 11, 3})) << "untouched: " << c.text;
      }
    }
  }
}

TEST(DateParser, NullTextAndLongTextsAreHandled) {
  ZuradidSysTime out;
  EXPECT_FALSE(DateParser::parseRfc822Date(nullptr, out));
  // Only the first 199 characters are read: the zone beyond them does not count.
  std::string text = "15 Jun 2009 10:00:00" + std::string(179, ' ') + "-0400";
  // The date takes 20 characters and the padding 179, so the offset starts just past the 199 that
  // are read. The text then counts as having no zone and stays at 10:00, where -0400 would have
  // given 14:00.
  ASSERT_TRUE(DateParser::parseRfc822Date(text.c_str(), out));
  EXPECT_EQ(out.hour, 10);
}

TEST(DateParser, IsoFormLeavesTheRecordAloneOnFailure) {
  ZuradidSysTime out = record(2000, 1, 1, 1, 1, 1, 6, true);
  // The date and time here are valid and only the offset is bad, so the parser may not store
  // anything before the whole text has been checked.
  EXPECT_FALSE(DateParser::parseIsoDate(StringBuffer("2009-06-15T10:00:00+xx"), out));
  EXPECT_FALSE(DateParser::parseIsoDate(StringBuffer("2009-06T10:00:00"), out));
  EXPECT_FALSE(DateParser::parseIsoDate(StringBuffer("2009-06-15"), out));
  EXPECT_EQ(show(fieldsOf(out)), show({2000, 1, 1, 1, 1, 1, 6}));
  EXPECT_TRUE(out.local);
}

TEST(DateWriting, UtcRecordsAreWrittenWithGmtAndTheirOwnDayName) {
  struct Case {
    ZuradidSysTime time;
    const char* expected;
    int monthAfter;
    int dayOfWeekAfter;
  };
  // The day name comes from the record's dayOfWeek and not from the date: 5 March 2013 is written
  // as Tue with 2 and as Wed with 3. The writer also corrects the record itself: months 13 and 0
  // both become 1, and day of week 9 becomes 0.
  const Case cases[] = {
      {record(2013, 3, 5, 7, 8, 9, 2, false), "Tue, 05 Mar 2013 07:08:09 GMT", 3, 2},
      {record(2013, 3, 5, 7, 8, 9, 3, false), "Wed, 05 Mar 2013 07:08:09 GMT", 3, 3},
      {record(2009, 13, 15, 14, 0, 0, 1, false), "Mon, 15 Jan 2009 14:00:00 GMT", 1, 1},
      {record(2009, 0, 1, 0, 0, 0, 9, false), "Sun, 01 Jan 2009 00:00:00 GMT", 1, 0},
      {record(987, 12, 31, 23, 59, 59, 6, false), "Sat, 31 Dec 987 23:59:59 GMT", 12, 6},
  };
  for (Case c : cases) {
    StringBuffer out("replaced");
    DateParser::sysTimeToRfc822(c.time, out);
    EXPECT_STREQ(out.getString(), c.expected);
    EXPECT_EQ(c.time.month, c.monthAfter);
    EXPECT_EQ(c.time.dayOfWeek, c.dayOfWeekAfter);
  }
}

TEST(DateWriting, LocalRecordsCarryTheOffsetInForceOnTheirDate) {
  struct Case {
    FakeSystemTime zone;
    ZuradidSysTime time;
    const char* expected;
  };
  // The standard field is in minutes, counted from local time to UTC, so its sign is the reverse
  // of the written offset: -330 gives +0530 and 210 gives -0330.
  FakeSystemTime india;
  india.standard = -330;
  // With 30 minutes the hour part is 0 and has no sign of its own, so the minus in -0030 has to
  // come from the whole value.
  FakeSystemTime justWest;
  justWest.standard = 30;
  FakeSystemTime newfoundland;
  newfoundland.standard = 210;
  const Case cases[] = {
      {FakeSystemTime::berlin(), record(2013, 3, 5, 7, 8, 9, 2, true), "Tue, 05 Mar 2013 07:08:09 +0100"},
      {FakeSystemTime::berlin(), record(2009, 6, 15, 16, 0, 0, 1, true), "Mon, 15 Jun 2009 16:00:00 +0200"},
      {FakeSystemTime::newYork(), record(2013, 3, 5, 7, 8, 9, 2, true), "Tue, 05 Mar 2013 07:08:09 -0500"},
      {FakeSystemTime::newYork(), record(2009, 6, 15, 10, 0, 0, 1, true), "Mon, 15 Jun 2009 10:00:00 -0400"},
      {india, record(2013, 3, 5, 7, 8, 9, 2, true), "Tue, 05 Mar 2013 07:08:09 +0530"},
      {justWest, record(2013, 3, 5, 7, 8, 9, 2, true), "Tue, 05 Mar 2013 07:08:09 -0030"},
      {newfoundland, record(2013, 3, 5, 7, 8, 9, 2, true), "Tue, 05 Mar 2013 07:08:09 -0330"},
      {FakeSystemTime(), record(2013, 3, 5, 7, 8, 9, 2, true), "Tue, 05 Mar 2013 07:08:09 +0000"},
  };
  for (Case c : cases) {
    // "Now" is winter everywhere: only the record's own date may decide the offset.
    c.zone.setNow(utcSeconds(2014, 1, 20, 12));
    // The loop variable is a copy whose clock can be set, and the scope object, built after it, is
    // destroyed before it.
    ScopedService<SystemTime> useZone(c.zone);
    StringBuffer out;
    DateParser::sysTimeToRfc822(c.time, out);
    EXPECT_STREQ(out.getString(), c.expected);
  }
}

TEST(DateWriting, WrittenDatesParseBackToTheSameInstant) {
  FakeSystemTime zone = FakeSystemTime::newYork();
  ScopedService<SystemTime> useZone(zone);
  ZuradidSysTime local = record(2009, 6, 15, 10, 0, 0, 1, true);
  StringBuffer text;
  DateParser::sysTimeToRfc822(local, text);
  ZuradidSysTime utc;
  ASSERT_TRUE(DateParser::parseRfc822Date(text.getString(), utc));
  EXPECT_EQ(show(fieldsOf(utc)), show({2009, 6, 15, 14, 0, 0, 1}));
}

TEST(DateWriting, CurrentDateIsLocalTimeWithTheOffsetNow) {
  struct Case {
    FakeSystemTime zone;
    int64_t now;
    const char* expected;
  };
  // Two cases cross a day: 22:30 UTC on 4 July is 00:30 on Friday the 5th in Berlin, and 03:00 UTC
  // on 1 January is still 31 December of the year before in New York.
  const Case cases[] = {
      {FakeSystemTime::berlin(), utcSeconds(2013, 3, 5, 6, 8, 9), "Tue, 05 Mar 2013 07:08:09 +0100"},
      {FakeSystemTime::berlin(), utcSeconds(2013, 7, 4, 22, 30, 0), "Fri, 05 Jul 2013 00:30:00 +0200"},
      {FakeSystemTime::newYork(), utcSeconds(2013, 7, 4, 16, 0, 0), "Thu, 04 Jul 2013 12:00:00 -0400"},
      {FakeSystemTime::newYork(), utcSeconds(2014, 1, 1, 3, 0, 0), "Tue, 31 Dec 2013 22:00:00 -0500"},
      {FakeSystemTime(), utcSeconds(2000, 2, 29, 0, 0, 0), "Tue, 29 Feb 2000 00:00:00 +0000"},
  };
  for (Case c : cases) {
    c.zone.setNow(c.now, 999);
    ScopedService<SystemTime> useZone(c.zone);
    StringBuffer out("replaced");
    DateParser::getCurrentRfc822Date(out);
    EXPECT_STREQ(out.getString(), c.expected);
  }
}

TEST(DateParser, NormalizeReplacesOutOfRangeFieldsByTheCurrentUtcTime) {
  FakeSystemTime zone = FakeSystemTime::berlin();
  // In Berlin this instant is 18:45, so an hour of 17 in the result shows that replacements come
  // from UTC and not local time.
  zone.setNow(utcSeconds(2026, 12, 12, 17, 45, 30), 250);
  ScopedService<SystemTime> useZone(zone);

  // All fields but the day are out of range, and each takes the matching part of the current time,
  // such as 1959 to 2026 and hour 24 to 17. Day 30 stays, as it exists in the December that
  // replaces month 13.
  ZuradidSysTime t = record(1959, 13, 30, 24, 60, 60, 7, false);
  t.milliseconds = 10000;
  DateParser::normalizeSysTime(t);
  EXPECT_EQ(show(fieldsOf(t)), show({2026, 12, 30, 17, 45, 30, 6}));
  EXPECT_EQ(t.milliseconds, 250);

  // An impossible day is not taken from the clock: 30 February becomes the 1st, not the 12th. The
  // day of week stays 6 although the date has changed, and year 2100 and 9999 milliseconds still
  // count as in range.
  ZuradidSysTime kept = record(2100, 2, 30, 23, 59, 59, 6, false);
  kept.milliseconds = 9999;
  EXPECT_EQ(&DateParser::normalizeSysTime(kept), &kept);
  EXPECT_EQ(show(fieldsOf(kept)), show({2100, 2, 1, 23, 59, 59, 6}));
  EXPECT_EQ(kept.milliseconds, 9999);

  ZuradidSysTime leap = record(2012, 2, 29, 0, 0, 0, 3, false);
  DateParser::normalizeSysTime(leap);
  EXPECT_EQ(leap.day, 29);
  ZuradidSysTime dayZero = record(2012, 4, 0, 0, 0, 0, 3, false);
  DateParser::normalizeSysTime(dayZero);
  EXPECT_EQ(dayZero.day, 1);
}

TEST(DateParser, CurrentFileTimeIsTheLittleEndianFileTimeOfNow) {
  FakeSystemTime zone;
  zone.setNow(utcSeconds(2013, 3, 5, 6, 8, 9), 123);
  ScopedService<SystemTime> useZone(zone);
  DataBuffer out;
  // Five old bytes go in first, so a size of exactly 8 shows that the buffer was replaced;
  // appending would give 13.
  out.appendBytes("stale", 5);
  DateParser::getCurrentFileTime(out);
  ASSERT_EQ(out.getSize(), 8u);
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | out.getData()[i];
  // File times count 100-nanosecond ticks: a second is 10,000,000 of them and a millisecond
  // 10,000, and the constant moves the start from 1970 to 1601.
  uint64_t expected = uint64_t(utcSeconds(2013, 3, 5, 6, 8, 9)) * 10000000u + 123u * 10000u + 116444736000000000ULL;
  EXPECT_EQ(value, expected);
}

TEST(ZuradidTimeZone, SnapshotHoldsTheBiasInForceNow) {
  struct Case {
    FakeSystemTime zone;
    int64_t now;
    int32_t bias;
    bool daylight;
  };
  // The bias is UTC minus local time in minutes, so zones east of UTC are negative and daylight
  // time takes 60 off: -60 to -120 in Berlin, 300 to 240 in New York.
  const Case cases[] = {
      {FakeSystemTime::berlin(), utcSeconds(2013, 1, 5), -60, false},
      {FakeSystemTime::berlin(), utcSeconds(2013, 7, 5), -120, true},
      {FakeSystemTime::newYork(), utcSeconds(2013, 1, 5), 300, false},
      {FakeSystemTime::newYork(), utcSeconds(2013, 7, 5), 240, true},
  };
  for (Case c : cases) {
    c.zone.setNow(c.now);
    ScopedService<SystemTime> useZone(c.zone);
    ZuradidTimeZone snapshot;
    // 180 days on is the other season, 5 January becoming 4 July, so a snapshot that read the
    // clock only when asked would report the other bias.
    c.zone.setNow(c.now + 180 * 86400);
    EXPECT_EQ(snapshot.getCurrentBias(), c.bias);
    EXPECT_EQ(snapshot.isDaylight(), c.daylight);
  }
}

}  // namespace
