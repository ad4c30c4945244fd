/*
 * Converts between a UTC count of seconds and calendar fields, and formats those fields as text.
 * The SYSTEMTIME and FILETIME constructors both end in the constructor from separate fields, which
 * checks ranges and lets the C runtime do the conversion. In the other direction, GetLocalTm and
 * GetGmtTm fill a caller's struct and report failure with null, which the formatting methods turn
 * into an empty string. Local throws instead, since the field getters that use it have no value to
 * spare for an error.
 */
#include "platform/mfc/CTime.h"

#include <cwchar>

#include "platform/mfc/CInvalidArgException.h"

CTime WINAPI CTime::GetCurrentTime() noexcept { return CTime(_time64(nullptr)); }

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST) {
  if (nYear < 1900 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || nHour < 0 || nHour > 23 || nMin < 0 ||
      nMin > 59 || nSec < 0 || nSec > 59) {
    // Checked before the conversion because _mktime64 would carry excess into the next field:
    // minute 75 would become 15 of the next hour.
    AfxThrowInvalidArgException();
  }
  struct tm fields = {};
  // struct tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  fields.tm_year = nYear - 1900;
  fields.tm_mon = nMonth - 1;
  fields.tm_mday = nDay;
  fields.tm_hour = nHour;
  fields.tm_min = nMin;
  fields.tm_sec = nSec;
  // The default of -1 lets the runtime decide whether daylight saving time applies to this date.
  fields.tm_isdst = nDST;
  m_time = _mktime64(&fields);
  // _mktime64 gives -1 for a time it cannot represent. A date before 1970 can pass the range check
  // above and still throw here.
  if (m_time == -1) AfxThrowInvalidArgException();
}

// The milliseconds and the day of the week in st are not used.
CTime::CTime(const SYSTEMTIME& st, int nDST)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, nDST) {}

namespace {

// A FILETIME is in UTC while the constructor it feeds expects local fields, so it is shifted to
// local time before being split. Throws if either step fails.
SYSTEMTIME LocalSystemTime(const FILETIME& ft) {
  FILETIME local;
  SYSTEMTIME st;
  if (!FileTimeToLocalFileTime(&ft, &local) || !FileTimeToSystemTime(&local, &st)) AfxThrowInvalidArgException();
  return st;
}

}  // namespace

CTime::CTime(const FILETIME& ft, int nDST) : CTime(LocalSystemTime(ft), nDST) {}

struct tm CTime::Local() const {
  struct tm fields = {};
  if (_localtime64_s(&fields, &m_time) != 0) AfxThrowInvalidArgException();
  return fields;
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const {
  // The runtime rejects a negative time, so a moment before 1970 also gives null.
  if (ptm == nullptr || _localtime64_s(ptm, &m_time) != 0) return nullptr;
  return ptm;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const {
  if (ptm == nullptr || _gmtime64_s(ptm, &m_time) != 0) return nullptr;
  return ptm;
}

bool CTime::GetAsSystemTime(SYSTEMTIME& st) const {
  struct tm fields;
  // On failure st is left as it was.
  if (GetLocalTm(&fields) == nullptr) return false;
  st.wYear = static_cast<WORD>(fields.tm_year + 1900);
  st.wMonth = static_cast<WORD>(fields.tm_mon + 1);
  st.wDayOfWeek = static_cast<WORD>(fields.tm_wday);
  st.wDay = static_cast<WORD>(fields.tm_mday);
  st.wHour = static_cast<WORD>(fields.tm_hour);
  st.wMinute = static_cast<WORD>(fields.tm_min);
  st.wSecond = static_cast<WORD>(fields.tm_sec);
  // The time is held in whole seconds.
  st.wMilliseconds = 0;
  return true;
}

CString AFXAPI AfxFormatTime(LPCTSTR pFormat, const struct tm& fields) {
  CString result;
  if (pFormat == nullptr || *pFormat == 0) return result;
  // An empty result may be a too small buffer or a format with no output.
  for (size_t size = 128; size <= 0x10000; size *= 2) {
    const size_t length = wcsftime(result.GetBuffer(static_cast<int>(size)), size, pFormat, &fields);
    if (length > 0) {
      result.ReleaseBuffer(static_cast<int>(length));
      return result;
    }
  }
  // Drops the buffer left open by the last GetBuffer, whose contents mean nothing after a failed
  // call.
  result.Empty();
  return result;
}

CString CTime::Format(LPCTSTR pFormat) const {
  struct tm fields;
  return GetLocalTm(&fields) == nullptr ? CString() : AfxFormatTime(pFormat, fields);
}

CString CTime::FormatGmt(LPCTSTR pFormat) const {
  struct tm fields;
  return GetGmtTm(&fields) == nullptr ? CString() : AfxFormatTime(pFormat, fields);
}
