/*
 * Converts between UTC seconds and broken-down times, taking the clock and the zone's bias from
 * the current SystemTime.
 */
#include "mail/core/RuntimeTime.h"

#include <climits>

#include "mail/core/DateCalendar.h"
#include "mail/core/SystemTime.h"

// Floor division keeps times before 1970 right: -1 ms gives second -1, not 0.
int64_t mkTime64() { return floorDiv(SystemTime::current().nowUtcMs(), 1000); }

bool utcSecondsToTm(int64_t utcSeconds, std::tm& out) {
  int64_t days = floorDiv(utcSeconds, 86400);
  // Never negative, thanks to the floor: -1 gives day -1 and second 86399, which is 23:59:59.
  int64_t secondOfDay = utcSeconds - days * 86400;
  int64_t year = 0;
  int month = 0;
  int day = 0;
  civilFromDays(days, year, month, day);
  // Checked before out is written, so a failure leaves it as it was.
  if (year - 1900 > INT_MAX || year - 1900 < INT_MIN) return false;
  out = std::tm{};
  out.tm_year = int(year - 1900);
  out.tm_mon = month - 1;
  out.tm_mday = day;
  out.tm_hour = int(secondOfDay / 3600);
  out.tm_min = int(secondOfDay / 60 % 60);
  out.tm_sec = int(secondOfDay % 60);
  out.tm_wday = dayOfWeek(int(year), month, day);
  out.tm_yday = int(days - daysFromCivil(year, 1, 1));
  return true;
}

bool mkLocalTime64(int64_t utcSeconds, std::tm& out) {
  SystemTime& zone = SystemTime::current();
  int32_t bias = zone.biasAt(utcSeconds);
  // Shifts the instant by the bias and splits it as if it were UTC: a bias of 300 minutes
  // subtracts 18000 seconds.
  if (!utcSecondsToTm(utcSeconds - int64_t(bias) * 60, out)) return false;
  out.tm_isdst = bias != zone.standardBias() ? 1 : 0;
  return true;
}

int64_t mkMkTime64(const std::tm& local) {
  int64_t localSeconds = daysFromCivil(int64_t(local.tm_year) + 1900, local.tm_mon + 1, 1) * 86400 +
                         (int64_t(local.tm_mday) - 1) * 86400 + int64_t(local.tm_hour) * 3600 +
                         int64_t(local.tm_min) * 60 + local.tm_sec;
  SystemTime& zone = SystemTime::current();
  // The bias depends on the instant sought: guess from the local reading, then settle on the bias in
  // force at the guess.
  int64_t guess = localSeconds + int64_t(zone.biasAt(localSeconds)) * 60;
  // Applies the bias to the original reading, not to the guess, so it counts once.
  return localSeconds + int64_t(zone.biasAt(guess)) * 60;
}

int32_t mkStandardBias() { return SystemTime::current().standardBias(); }
