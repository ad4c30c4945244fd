#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "mail/core/SystemClock.h"
#include "mail/core/SystemCodePages.h"
#include "mail/core/SystemNames.h"
#include "mail/core/SystemRandomSource.h"
#include "mail/core/SystemTime.h"
#include "mail/core/SystemVersion.h"

// Installs a service for the life of the object and puts the previous one back.
template <class Service>
class ScopedService {
 public:
  explicit ScopedService(Service& service) : previous_(Service::install(&service)) {}
  ~ScopedService() { Service::install(previous_); }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  Service* previous_;
};

class FakeClock : public SystemClock {
 public:
  void sleep(uint32_t milliseconds) override { sleeps.push_back(milliseconds); }
  uint32_t tickCount() override { return ticks; }

  uint32_t ticks = 123456;
  std::vector<uint32_t> sleeps;
};

class FakeCodePages : public SystemCodePages {
 public:
  uint32_t ansiCodePage() override { return 1252; }
  uint32_t oemCodePage() override { return 850; }
};

class FakeNames : public SystemNames {
 public:
  bool userName(char* buffer, uint32_t size) override { return answer(user, buffer, size, userSizes); }
  bool computerName(char* buffer, uint32_t size) override { return answer(computer, buffer, size, computerSizes); }

  bool fails = false;
  std::string user = "alice";
  std::string computer = "MAILHOST";
  std::vector<uint32_t> userSizes;
  std::vector<uint32_t> computerSizes;

 private:
  bool answer(const std::string& name, char* buffer, uint32_t size, std::vector<uint32_t>& sizes) {
    sizes.push_back(size);
    if (fails || name.size() >= size) return false;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return true;
  }
};

// A secure source that gives a fixed pseudo-random byte stream (restarting on every call), or fails.
class FakeRandomSource : public SystemRandomSource {
 public:
  bool fill(uint8_t* buffer, uint32_t length) override {
    ++calls;
    if (fails) return false;
    uint32_t state = seed;
    for (uint32_t i = 0; i < length; ++i) {
      state = state * 1103515245u + 12345u;
      buffer[i] = zeroBytes ? 0 : uint8_t(state >> 23);
    }
    return true;
  }

  bool fails = false;
  bool zeroBytes = false;
  uint32_t seed = 7;
  int calls = 0;
};

class FakeVersion : public SystemVersion {
 public:
  uint32_t majorVersion() override { return major; }
  uint32_t major = 4;
};

// Seconds since 1970 of a UTC date (1970 or later), counted plainly so that tests do not lean on the
// calendar code they check.
inline int64_t utcSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  auto leap = [](int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); };
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int64_t days = 0;
  for (int y = 1970; y < year; ++y) days += leap(y) ? 366 : 365;
  for (int m = 1; m < month; ++m) days += lengths[m - 1] + (m == 2 && leap(year) ? 1 : 0);
  days += day - 1;
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

// A clock fixed at `now` and a zone with a standard bias and daylight-saving spans [start, end) in UTC.
class FakeSystemTime : public SystemTime {
 public:
  int64_t nowUtcMs() override { return now; }
  int32_t biasAt(int64_t utcSeconds) override {
    for (const auto& span : daylightSpans) {
      if (utcSeconds >= span.first && utcSeconds < span.second) return daylight;
    }
    return standard;
  }
  int32_t standardBias() override { return standard; }

  void setNow(int64_t seconds, int milliseconds = 0) { now = seconds * 1000 + milliseconds; }

  // Central European time with the daylight-saving periods of 2009 and 2011 to 2014.
  static FakeSystemTime berlin() {
    FakeSystemTime zone;
    zone.standard = -60;
    zone.daylight = -120;
    const int days[][3] = {{2009, 29, 25}, {2011, 27, 30}, {2012, 25, 28}, {2013, 31, 27}, {2014, 30, 26}};
    for (const auto& d : days)
      zone.daylightSpans.push_back({utcSeconds(d[0], 3, d[1], 1), utcSeconds(d[0], 10, d[2], 1)});
    return zone;
  }

  // US Eastern time with the daylight-saving periods of 2009 and 2011 to 2014.
  static FakeSystemTime newYork() {
    FakeSystemTime zone;
    zone.standard = 300;
    zone.daylight = 240;
    const int days[][3] = {{2009, 8, 1}, {2011, 13, 6}, {2012, 11, 4}, {2013, 10, 3}, {2014, 9, 2}};
    for (const auto& d : days)
      zone.daylightSpans.push_back({utcSeconds(d[0], 3, d[1], 7), utcSeconds(d[0], 11, d[2], 6)});
    return zone;
  }

  int64_t now = utcSeconds(2014, 1, 20, 12) * 1000;
  int32_t standard = 0;
  int32_t daylight = 0;
  std::vector<std::pair<int64_t, int64_t>> daylightSpans;
};
