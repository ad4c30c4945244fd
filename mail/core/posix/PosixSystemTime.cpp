/*
 * Gives the current UTC time in milliseconds and the local zone's bias in minutes.
 */
#include "mail/core/SystemTime.h"

#include <ctime>

namespace {

class PosixSystemTime final : public SystemTime {
 public:
  int64_t nowUtcMs() override {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  }

  int32_t biasAt(int64_t utcSeconds) override {
    time_t instant = time_t(utcSeconds);
    tm local{};
    if (localtime_r(&instant, &local) == nullptr) return standardBias();
    // tm_gmtoff counts seconds east of UTC, the bias minutes west: 3600 becomes -60.
    return int32_t(-local.tm_gmtoff / 60);
  }

  int32_t standardBias() override {
    // tzset fills in the global timezone read next.
    tzset();
    return int32_t(timezone / 60);
  }
};

}  // namespace

SystemTime& SystemTime::platform() {
  static PosixSystemTime time;
  return time;
}
