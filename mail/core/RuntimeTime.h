#pragma once

#include <cstdint>
#include <ctime>

// The runtime library's 64-bit time functions, answered through the installed SystemTime so that tests
// pin the clock and the zone.

// Seconds since 1970-01-01 00:00 UTC.
int64_t mkTime64();
// The local broken-down time of an instant, with day of week and day of year; false when the year
// does not fit.
bool mkLocalTime64(int64_t utcSeconds, std::tm& out);
// The instant of a local broken-down time; fields out of range carry over as in mktime, and the
// daylight-saving flag is ignored: the zone decides.
int64_t mkMkTime64(const std::tm& local);
// The zone's standard bias in minutes (UTC = local + bias).
int32_t mkStandardBias();

// The UTC broken-down time of an instant.
bool utcSecondsToTm(int64_t utcSeconds, std::tm& out);
