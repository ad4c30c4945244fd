#pragma once

#include <cstdint>

struct ZuradidFileTime;
// Declared only, so that this header does not bring in the system headers;
// mail/core/SystemTimeRecord.h holds the whole record.
#ifdef _WIN32
struct _SYSTEMTIME;
using SystemTimeRecord = _SYSTEMTIME;
#else
struct SystemTimeRecord;
#endif

// The date record components pass around: the eight fields of the system's SYSTEMTIME, in its order and
// widths, and whether they are local time or UTC.
struct ZuradidSysTime {
  uint16_t year = 0;
  uint16_t month = 0;      // 1..12
  uint16_t dayOfWeek = 0;  // 0..6, 0 = Sunday
  uint16_t day = 0;        // 1..31
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
  bool local = false;

  void clear();
  // The eight fields, to and from the system's record; a record read in is taken as UTC.
  void copyTo(SystemTimeRecord& out) const;
  void fromSystemTime(const SystemTimeRecord& in);
  void getCurrentGmt();
  void getCurrentLocal();
  // 100-nanosecond intervals since 1601 of the fields (the local flag is not applied); false, with the
  // pair cleared, for fields that are no date after 1600.
  bool toFileTime(ZuradidFileTime& out) const;
  // Moves the date by whole days, keeping the time of day; a record that is no date starts from 1 January
  // 1900 00:00, and a result outside the years 100 to 9999 gives the current UTC time.
  void addDays(int32_t days);
  // Whether the record lies between 02:00 of the start date and 02:00 of the end date, both included.
  bool isBetween(int startMonth, int startDay, int startYear, int endMonth, int endDay, int endYear) const;

 private:
  void setFromUtcMs(int64_t ms);
};

// A Windows FILETIME: 100-nanosecond intervals since 1601-01-01 00:00 UTC, in two halves.
struct ZuradidFileTime {
  uint32_t low = 0;
  uint32_t high = 0;

  void clear() { low = high = 0; }
  void copyFrom(const ZuradidFileTime& other) { *this = other; }
};
