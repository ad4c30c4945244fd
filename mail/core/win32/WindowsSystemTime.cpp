/*
 * Supplies the current UTC time and the zone's offset from UTC, converting between Unix time and
 * Windows file times, which count 100-nanosecond intervals from 1601.
 */
#include "mail/core/SystemTime.h"

#include <windows.h>

namespace {

// 100-nanosecond intervals between 1601-01-01 and 1970-01-01.
constexpr int64_t unixEpochAsFileTime = 116444736000000000LL;

int64_t fileTimeValue(const FILETIME& time) {
  return int64_t((uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

class WindowsSystemTime final : public SystemTime {
 public:
  int64_t nowUtcMs() override {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // A millisecond holds 10000 intervals.
    return (fileTimeValue(now) - unixEpochAsFileTime) / 10000;
  }

  int32_t biasAt(int64_t utcSeconds) override {
    int64_t value = utcSeconds * 10000000 + unixEpochAsFileTime;
    FILETIME utcFile{DWORD(uint64_t(value)), DWORD(uint64_t(value) >> 32)};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    FILETIME localFile{};
    // The system knows no zone rules before 1601; standard time is the best answer there.
    if (value < 0 || !FileTimeToSystemTime(&utcFile, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ||
        !SystemTimeToFileTime(&local, &localFile))
      return standardBias();
    // The bias is UTC minus local time in minutes, a minute being 600000000 intervals. Local time
    // one hour ahead gives -36000000000 / 600000000 = -60.
    return int32_t((value - fileTimeValue(localFile)) / 600000000);
  }

  int32_t standardBias() override {
    TIME_ZONE_INFORMATION zone{};
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return 0;
    // Leaves DaylightBias out, so the result is the same in summer and winter.
    return int32_t(zone.Bias + zone.StandardBias);
  }
};

}  // namespace

SystemTime& SystemTime::platform() {
  static WindowsSystemTime time;
  return time;
}
