#pragma once

// The system's date record: SYSTEMTIME on Windows, the same eight 16-bit
// fields in the same order elsewhere.
#ifdef _WIN32
#include <windows.h>
using SystemTimeRecord = SYSTEMTIME;
#else
#include <cstdint>
struct SystemTimeRecord {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
};
#endif
