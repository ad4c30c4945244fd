#pragma once
#include "platform/mfc/CString.h"

// A span of days (fractions are parts of a day), with a validity status.
class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() noexcept = default;
  // Spans longer than the dates reach (about 9,900 years either way) are
  // invalid.
  COleDateTimeSpan(double dblSpanSrc) noexcept : m_span(dblSpanSrc) { CheckRange(); }
  COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
    SetDateTimeSpan(lDays, nHours, nMins, nSecs);
  }

  void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;
  DateTimeSpanStatus GetStatus() const noexcept { return m_status; }
  void SetStatus(DateTimeSpanStatus status) noexcept { m_status = status; }

  double GetTotalDays() const noexcept { return m_span; }
  double GetTotalHours() const noexcept { return m_span * 24; }
  double GetTotalMinutes() const noexcept { return m_span * 24 * 60; }
  double GetTotalSeconds() const noexcept { return m_span * 24 * 60 * 60; }
  // The whole parts; hours, minutes and seconds carry the span's sign.
  LONG GetDays() const noexcept { return static_cast<LONG>(TotalSeconds() / 86400); }
  LONG GetHours() const noexcept { return static_cast<LONG>(TotalSeconds() / 3600 % 24); }
  LONG GetMinutes() const noexcept { return static_cast<LONG>(TotalSeconds() / 60 % 60); }
  LONG GetSeconds() const noexcept { return static_cast<LONG>(TotalSeconds() % 60); }

  // %D days, %H hours, %M minutes, %S seconds, %% a percent sign.
  CString Format(LPCTSTR pFormat) const;

  operator double() const noexcept { return m_span; }
  COleDateTimeSpan operator+(const COleDateTimeSpan& span) const noexcept {
    return Combined(m_span + span.m_span, span);
  }
  COleDateTimeSpan operator-(const COleDateTimeSpan& span) const noexcept {
    return Combined(m_span - span.m_span, span);
  }
  COleDateTimeSpan& operator+=(const COleDateTimeSpan& span) noexcept { return *this = *this + span; }
  COleDateTimeSpan& operator-=(const COleDateTimeSpan& span) noexcept { return *this = *this - span; }
  COleDateTimeSpan operator-() const noexcept {
    COleDateTimeSpan span(-m_span);
    span.m_status = m_status;
    return span;
  }
  // As with dates: only valid spans compare, null ones equal each other.
  bool operator==(const COleDateTimeSpan& span) const noexcept {
    if (BothValid(span)) return m_span == span.m_span;
    return m_status == null && span.m_status == null;
  }
  bool operator!=(const COleDateTimeSpan& span) const noexcept { return !(*this == span); }
  bool operator<(const COleDateTimeSpan& span) const noexcept { return BothValid(span) && m_span < span.m_span; }
  bool operator>(const COleDateTimeSpan& span) const noexcept { return BothValid(span) && m_span > span.m_span; }
  bool operator<=(const COleDateTimeSpan& span) const noexcept { return BothValid(span) && m_span <= span.m_span; }
  bool operator>=(const COleDateTimeSpan& span) const noexcept { return BothValid(span) && m_span >= span.m_span; }

  double m_span = 0;
  DateTimeSpanStatus m_status = valid;

 private:
  static constexpr double kMaxDays = 3615897.0;
  void CheckRange() noexcept {
    if (m_status == valid && !(m_span >= -kMaxDays && m_span <= kMaxDays)) m_status = invalid;
  }
  bool BothValid(const COleDateTimeSpan& span) const noexcept { return m_status == valid && span.m_status == valid; }
  LONGLONG TotalSeconds() const noexcept;
  COleDateTimeSpan Combined(double span, const COleDateTimeSpan& other) const noexcept;
};

// Archive form: the status as a 32-bit number, then the days.
class CArchive;
CArchive& AFXAPI operator<<(CArchive& ar, const COleDateTimeSpan& spanSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleDateTimeSpan& spanSrc);
