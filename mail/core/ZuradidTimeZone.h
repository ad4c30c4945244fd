#pragma once

#include <cstdint>

// A snapshot of the local zone taken at construction: the bias in force at that moment (UTC = local time +
// bias, in minutes) and whether daylight saving made it.
class ZuradidTimeZone {
 public:
  ZuradidTimeZone();
  virtual ~ZuradidTimeZone() = default;

  int32_t getCurrentBias() const { return bias_; }
  bool isDaylight() const { return daylight_; }

 private:
  int32_t bias_;
  bool daylight_;
};
