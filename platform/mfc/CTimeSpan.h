/*
 * Holds a length of time as one signed 64-bit count of seconds and splits it into days, hours,
 * minutes and seconds on request. The GetTotal methods divide the whole count, and the plain
 * getters subtract the next larger unit from those totals to leave the remainder. Arithmetic and
 * comparison work on the count directly.
 */
#pragma once
#include "platform/mfc/CString.h"

// A signed number of seconds.
class CTimeSpan {
 public:
  CTimeSpan() noexcept = default;
  // Not explicit, so a plain number of seconds is accepted where a span is expected.
  CTimeSpan(__time64_t time) noexcept : m_timeSpan(time) {}
  CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept { SetTimeSpan(lDays, nHours, nMins, nSecs); }

  void SetTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
    // The 64-bit 24 makes the whole sum 64-bit, so large day counts do not overflow a LONG. Parts
    // need not be in range: 1 day, 2 hours, 3 minutes, 4 seconds gives 93784, and 90 minutes alone
    // gives 5400.
    m_timeSpan = nSecs + 60 * (nMins + 60 * (nHours + __time64_t(24) * lDays));
  }

  LONGLONG GetDays() const noexcept { return m_timeSpan / (24 * 3600); }
  LONGLONG GetTotalHours() const noexcept { return m_timeSpan / 3600; }
  // For 93784 seconds there are 26 total hours and 1 day, leaving 2.
  LONG GetHours() const noexcept { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
  LONGLONG GetTotalMinutes() const noexcept { return m_timeSpan / 60; }
  LONG GetMinutes() const noexcept { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
  LONGLONG GetTotalSeconds() const noexcept { return m_timeSpan; }
  // Division truncates toward zero, so the parts of a negative span are negative or zero: -90
  // seconds gives -1 minute and -30 seconds.
  LONG GetSeconds() const noexcept { return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60); }
  __time64_t GetTimeSpan() const noexcept { return m_timeSpan; }

  // %D days, %H hours, %M minutes, %S seconds, %% a percent sign.
  CString Format(LPCTSTR pFormat) const;

  CTimeSpan operator+(CTimeSpan span) const noexcept { return CTimeSpan(m_timeSpan + span.m_timeSpan); }
  CTimeSpan operator-(CTimeSpan span) const noexcept { return CTimeSpan(m_timeSpan - span.m_timeSpan); }
  CTimeSpan& operator+=(CTimeSpan span) noexcept {
    m_timeSpan += span.m_timeSpan;
    return *this;
  }
  CTimeSpan& operator-=(CTimeSpan span) noexcept {
    m_timeSpan -= span.m_timeSpan;
    return *this;
  }
  bool operator==(CTimeSpan span) const noexcept { return m_timeSpan == span.m_timeSpan; }
  bool operator!=(CTimeSpan span) const noexcept { return m_timeSpan != span.m_timeSpan; }
  bool operator<(CTimeSpan span) const noexcept { return m_timeSpan < span.m_timeSpan; }
  bool operator>(CTimeSpan span) const noexcept { return m_timeSpan > span.m_timeSpan; }
  bool operator<=(CTimeSpan span) const noexcept { return m_timeSpan <= span.m_timeSpan; }
  bool operator>=(CTimeSpan span) const noexcept { return m_timeSpan >= span.m_timeSpan; }

 private:
  __time64_t m_timeSpan = 0;
};
