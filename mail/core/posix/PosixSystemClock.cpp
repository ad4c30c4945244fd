/*
 * Supplies the platform's sleep and millisecond tick count. Ticks come from the monotonic clock,
 * so setting the wall clock does not move them.
 */
#include "mail/core/SystemClock.h"

#include <cerrno>
#include <ctime>

namespace {

class PosixSystemClock final : public SystemClock {
 public:
  void sleep(uint32_t milliseconds) override {
    timespec remaining{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1000000L};
    // nanosleep stores the unslept time back, so a signal costs no sleep.
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
  }

  uint32_t tickCount() override {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Wraps to zero after 2^32 ms, about 49.7 days.
    return uint32_t(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
  }
};

}  // namespace

SystemClock& SystemClock::platform() {
  static PosixSystemClock clock;
  return clock;
}
