#pragma once
#include <ctime>

#include "platform/mfc/CTimeSpan.h"

// Formats time fields with a strftime format; empty when it gives nothing.
CString AFXAPI AfxFormatTime(LPCTSTR pFormat, const struct tm& fields);

// A point in time in seconds since 1970-01-01 UTC; the fields it is made
// from and answers are local time.
class CTime {
 public:
  static CTime WINAPI GetCurrentTime() noexcept;

  CTime() noexcept = default;
  CTime(__time64_t time) noexcept : m_time(time) {}
  // Throws CInvalidArgException for fields out of range (years from 1900).
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
  CTime(const SYSTEMTIME& st, int nDST = -1);
  CTime(const FILETIME& ft, int nDST = -1);

  __time64_t GetTime() const noexcept { return m_time; }
  int GetYear() const { return Local().tm_year + 1900; }
  int GetMonth() const { return Local().tm_mon + 1; }
  int GetDay() const { return Local().tm_mday; }
  int GetHour() const { return Local().tm_hour; }
  int GetMinute() const { return Local().tm_min; }
  int GetSecond() const { return Local().tm_sec; }
  int GetDayOfWeek() const { return Local().tm_wday + 1; }  // 1 is Sunday
  struct tm* GetLocalTm(struct tm* ptm) const;
  struct tm* GetGmtTm(struct tm* ptm) const;
  bool GetAsSystemTime(SYSTEMTIME& st) const;

  // strftime formats, in local time or in UTC.
  CString Format(LPCTSTR pFormat) const;
  CString FormatGmt(LPCTSTR pFormat) const;

  CTime operator+(CTimeSpan span) const noexcept { return CTime(m_time + span.GetTimeSpan()); }
  CTime operator-(CTimeSpan span) const noexcept { return CTime(m_time - span.GetTimeSpan()); }
  CTimeSpan operator-(CTime time) const noexcept { return CTimeSpan(m_time - time.m_time); }
  CTime& operator+=(CTimeSpan span) noexcept {
    m_time += span.GetTimeSpan();
    return *this;
  }
  CTime& operator-=(CTimeSpan span) noexcept {
    m_time -= span.GetTimeSpan();
    return *this;
  }
  bool operator==(CTime time) const noexcept { return m_time == time.m_time; }
  bool operator!=(CTime time) const noexcept { return m_time != time.m_time; }
  bool operator<(CTime time) const noexcept { return m_time < time.m_time; }
  bool operator>(CTime time) const noexcept { return m_time > time.m_time; }
  bool operator<=(CTime time) const noexcept { return m_time <= time.m_time; }
  bool operator>=(CTime time) const noexcept { return m_time >= time.m_time; }

 private:
  struct tm Local() const;

  __time64_t m_time = 0;
};
