/*
 * Builds spans from days, hours, minutes and seconds, combines them and formats them. The span is
 * a fractional day count, and its whole parts come from TotalSeconds.
 */
#include "platform/mfc/COleDateTimeSpan.h"

#include <cmath>

void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
  m_span = lDays + ((nSecs / 60.0 + nMins) / 60.0 + nHours) / 24.0;
  // Must precede CheckRange, which only looks at spans marked valid.
  m_status = valid;
  CheckRange();
}

LONGLONG COleDateTimeSpan::TotalSeconds() const noexcept {
  // Rounding absorbs floating-point error: 3599.9999999 seconds counts as one hour, not 59
  // minutes.
  return static_cast<LONGLONG>(std::llround(m_span * 24 * 60 * 60));
}

COleDateTimeSpan COleDateTimeSpan::Combined(double span, const COleDateTimeSpan& other) const noexcept {
  COleDateTimeSpan result(span);
  // Null outranks invalid; with two valid operands the constructor's range check stands.
  if (m_status != valid || other.m_status != valid)
    result.m_status = m_status == null || other.m_status == null ? null : invalid;
  return result;
}

CString COleDateTimeSpan::Format(LPCTSTR pFormat) const {
  CString result;
  if (pFormat == nullptr || m_status != valid) return result;
  for (; *pFormat != 0; ++pFormat) {
    // A percent sign ending the format is copied as it is.
    if (*pFormat != L'%' || pFormat[1] == 0) {
      result.AppendChar(*pFormat);
      continue;
    }
    switch (*++pFormat) {
      // A span of -1.5 days gives "-1" for %D and "-12" for %H.
      case L'D':
        result.AppendFormat(L"%ld", static_cast<long>(GetDays()));
        break;
      case L'H':
        result.AppendFormat(L"%02ld", static_cast<long>(GetHours()));
        break;
      case L'M':
        result.AppendFormat(L"%02ld", static_cast<long>(GetMinutes()));
        break;
      case L'S':
        result.AppendFormat(L"%02ld", static_cast<long>(GetSeconds()));
        break;
      default:
        result.AppendChar(*pFormat);
        break;
    }
  }
  return result;
}
