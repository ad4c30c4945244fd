/*
 * Converts date fields to and from the counts used elsewhere: milliseconds since 1970, whole days,
 * FILETIME intervals and OLE dates. The clock and the zone bias come from SystemTime::current().
 * The current-time getters share setFromUtcMs and set the local flag themselves afterwards; the
 * conversions out of the fields do not look at that flag.
 */
#include "mail/core/ZuradidSysTime.h"

#include "mail/core/DateCalendar.h"
#include "mail/core/SystemTime.h"
#include "mail/core/SystemTimeRecord.h"

namespace {

// 100-nanosecond intervals between 1601-01-01 and 1970-01-01.
constexpr int64_t unixEpochAsFileTime = 116444736000000000LL;
constexpr int64_t msPerDay = 86400000;

}  // namespace

void ZuradidSysTime::clear() { *this = ZuradidSysTime(); }

void ZuradidSysTime::copyTo(SystemTimeRecord& out) const {
  out.wYear = year;
  out.wMonth = month;
  out.wDayOfWeek = dayOfWeek;
  out.wDay = day;
  out.wHour = hour;
  out.wMinute = minute;
  out.wSecond = second;
  out.wMilliseconds = milliseconds;
}

void ZuradidSysTime::fromSystemTime(const SystemTimeRecord& in) {
  year = in.wYear;
  month = in.wMonth;
  dayOfWeek = in.wDayOfWeek;
  day = in.wDay;
  hour = in.wHour;
  minute = in.wMinute;
  second = in.wSecond;
  milliseconds = in.wMilliseconds;
  local = false;
}

void ZuradidSysTime::setFromUtcMs(int64_t ms) {
  // Rounding down keeps the time of day positive before 1970: -1 ms is day -1 with 86,399,999 ms
  // left, which is 1969-12-31 23:59:59.999.
  int64_t days = floorDiv(ms, msPerDay);
  int64_t msOfDay = ms - days * msPerDay;
  int64_t fullYear = 0;
  int fullMonth = 0;
  int dayOfMonth = 0;
  civilFromDays(days, fullYear, fullMonth, dayOfMonth);
  year = uint16_t(fullYear);
  month = uint16_t(fullMonth);
  day = uint16_t(dayOfMonth);
  // The leading :: picks the calendar function; the plain name would find the field.
  dayOfWeek = uint16_t(::dayOfWeek(int(fullYear), fullMonth, dayOfMonth));
  hour = uint16_t(msOfDay / 3600000);
  minute = uint16_t(msOfDay / 60000 % 60);
  second = uint16_t(msOfDay / 1000 % 60);
  milliseconds = uint16_t(msOfDay % 1000);
}

void ZuradidSysTime::getCurrentGmt() {
  setFromUtcMs(SystemTime::current().nowUtcMs());
  local = false;
}

void ZuradidSysTime::getCurrentLocal() {
  SystemTime& zone = SystemTime::current();
  int64_t now = zone.nowUtcMs();
  // The bias is in minutes and UTC is local time plus bias, so it is subtracted: with a bias of
  // 300, 12:00 UTC becomes 07:00. biasAt takes seconds, hence the division by 1000.
  setFromUtcMs(now - int64_t(zone.biasAt(floorDiv(now, 1000))) * 60000);
  local = true;
}

bool ZuradidSysTime::toFileTime(ZuradidFileTime& out) const {
  out.clear();
  // 30827 is the last full year whose count of 100-nanosecond intervals since 1601 still fits a
  // signed 64-bit number.
  if (year < 1601 || year > 30827 || day < 1 || day > daysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59 || milliseconds > 999)
    return false;
  int64_t seconds = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  // Seconds before 1970 are negative, and the epoch offset lifts the sum to 0 or more: 1601-01-01
  // 00:00 gives 0, and 1970-01-01 00:00 gives the offset itself.
  uint64_t value = uint64_t(seconds * 10000000 + int64_t(milliseconds) * 10000 + unixEpochAsFileTime);
  out.low = uint32_t(value);
  out.high = uint32_t(value >> 32);
  return true;
}

void ZuradidSysTime::addDays(int32_t days) {
  // Counted in whole days rather than by adding to the OLE date, whose fraction runs backwards before
  // 30 December 1899 and would turn the time of day around there.
  double valid = 0;
  // The conversion serves only as a test that the fields form a date; its result is not used.
  if (!fieldsToOleDate(year, month, day, hour, minute, second, valid)) {
    year = 1900;
    month = 1;
    day = 1;
    hour = minute = second = 0;
  }
  int64_t target = daysFromCivil(year, month, day) + days;
  // Tested on the day count, before the year is narrowed to 16 bits. The fallback also clears the
  // local flag, which a normal move leaves as it was.
  if (target < daysFromCivil(100, 1, 1) || target > daysFromCivil(9999, 12, 31)) {
    getCurrentGmt();
    return;
  }
  int64_t newYear = 0;
  int newMonth = 0;
  int newDay = 0;
  civilFromDays(target, newYear, newMonth, newDay);
  year = uint16_t(newYear);
  month = uint16_t(newMonth);
  day = uint16_t(newDay);
  dayOfWeek = uint16_t(::dayOfWeek(int(newYear), newMonth, newDay));
}

bool ZuradidSysTime::isBetween(int startMonth, int startDay, int startYear, int endMonth, int endDay,
                               int endYear) const {
  double start = 0;
  double end = 0;
  fieldsToOleDate(startYear, startMonth, startDay, 2, 0, 0, start);
  fieldsToOleDate(endYear, endMonth, endDay, 2, 0, 0, end);
  double own = sysTimeToOleDate(*this);
  // A start date later than the end date makes this false for every record.
  return start <= own && own <= end;
}
