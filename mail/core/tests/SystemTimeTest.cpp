/*
 * Checks the platform's own SystemTime against real time zones: the bias it reports for given
 * dates, the offset DateParser writes for a local date, and the round trip between instants and
 * local times. A bias is the number of minutes to add to local time to reach UTC, so zones west of
 * Greenwich are positive. The first two tests need TZ to name a zone from the table and skip
 * otherwise; the last runs in whatever zone is set.
 */
#include "mail/core/SystemTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "mail/core/DateParser.h"
#include "mail/core/RuntimeTime.h"
#include "mail/core/StringBuffer.h"
#include "FakeServices.h"

namespace {

struct KnownZone {
  const char* name;
  int32_t winterBias;
  int32_t summerBias;
};

const KnownZone knownZones[] = {{"America/New_York", 300, 240}, {"Europe/Berlin", -60, -120}};

// Gives null when TZ is unset or names another zone, which the callers turn into a skip.
const KnownZone* zoneFromEnvironment() {
  const char* tz = std::getenv("TZ");
  for (const KnownZone& zone : knownZones) {
    if (tz != nullptr && std::string(tz) == zone.name) return &zone;
  }
  return nullptr;
}

TEST(SystemTime, PlatformZoneGivesTheBiasInForceOnEachDate) {
  const KnownZone* zone = zoneFromEnvironment();
  if (zone == nullptr) GTEST_SKIP() << "runs with TZ set to America/New_York or Europe/Berlin";
  SystemTime& platform = SystemTime::platform();
  EXPECT_EQ(platform.standardBias(), zone->winterBias);
  EXPECT_EQ(platform.biasAt(utcSeconds(2013, 3, 5, 6, 8, 9)), zone->winterBias);
  EXPECT_EQ(platform.biasAt(utcSeconds(2009, 6, 15, 14)), zone->summerBias);
  EXPECT_EQ(platform.biasAt(utcSeconds(2014, 7, 20, 12)), zone->summerBias);
  EXPECT_EQ(platform.biasAt(utcSeconds(2014, 12, 20, 12)), zone->winterBias);
}

TEST(SystemTime, PlatformLocalDatesAreWrittenWithTheirOwnOffset) {
  const KnownZone* zone = zoneFromEnvironment();
  if (zone == nullptr) GTEST_SKIP() << "runs with TZ set to America/New_York or Europe/Berlin";
  ZuradidSysTime summer;
  summer.year = 2009;
  summer.month = 6;
  summer.day = 15;
  summer.hour = 10;
  summer.dayOfWeek = 1;
  summer.local = true;
  StringBuffer text;
  DateParser::sysTimeToRfc822(summer, text);
  // The sign flips between bias and written offset: 240 becomes -0400 and -120 becomes +0200.
  EXPECT_STREQ(text.getString(),
               zone->summerBias > 0 ? "Mon, 15 Jun 2009 10:00:00 -0400" : "Mon, 15 Jun 2009 10:00:00 +0200");
}

TEST(SystemTime, PlatformClockAndZoneAgreeWithEachOther) {
  EXPECT_GT(mkTime64(), utcSeconds(2020, 1, 1));
  // Noon is never inside a daylight-saving change, so each local reading names one instant.
  for (int64_t instant : {utcSeconds(2013, 1, 4, 12), utcSeconds(2013, 7, 4, 12), utcSeconds(1975, 8, 1, 12)}) {
    std::tm local{};
    ASSERT_TRUE(mkLocalTime64(instant, local));
    EXPECT_EQ(mkMkTime64(local), instant);
    // The flag is compared with the bias, not with the month, because Berlin had no summer time in
    // August 1975 while New York did.
    EXPECT_EQ(local.tm_isdst != 0, SystemTime::platform().biasAt(instant) != SystemTime::platform().standardBias());
  }
}

}  // namespace
