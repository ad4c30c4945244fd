#pragma once

#include <cstdint>

#include "mail/core/InstallableService.h"

// The wall clock and the local time zone. A bias is in minutes with UTC = local time + bias, as the
// system's zone information gives it: 300 in New York in winter, -120 in Berlin in summer.
class SystemTime : public InstallableService<SystemTime> {
 public:
  virtual ~SystemTime() = default;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual int64_t nowUtcMs() = 0;
  // The bias in force at the given instant (seconds since 1970-01-01 00:00 UTC), daylight saving included.
  virtual int32_t biasAt(int64_t utcSeconds) = 0;
  // The bias of the zone's standard time, without daylight saving.
  virtual int32_t standardBias() = 0;

  static SystemTime& platform();
};
