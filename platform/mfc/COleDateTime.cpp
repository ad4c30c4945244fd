/*
 * Turns calendar fields, system and file times, variants and DOS words into a DATE with a status,
 * and turns that back into fields, text and differences. Input given as fields meets in
 * SetDateTime, which checks the ranges; reading goes through Split, shared by the getters,
 * GetAsSystemTime and the strftime form of Format. A DATE before 1899-12-30 does not run along a
 * plain number line, so arithmetic converts with Linear first and with FromLinear afterwards. A
 * failed conversion leaves day 0 with the status invalid, so the status has to be looked at before
 * the number.
 */
#include "platform/mfc/COleDateTime.h"

#include <cmath>
#include <cwchar>

#include "platform/mfc/CTime.h"

namespace {

constexpr double kMinDate = -657434.0;     // 100-01-01
constexpr double kMaxDate = 2958465.9999;  // 9999-12-31 23:59:59
constexpr LONGLONG kSecondsPerDay = 24 * 60 * 60;
constexpr LONGLONG kDaysFrom1899To1970 = 25569;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12 because it indexes the table; SetDateTime tests it before it calls
// here.
int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
LONGLONG DaysFromCivil(LONGLONG year, unsigned month, unsigned day) {
  // Years are counted from March, which puts the leap day last, so January and February belong to
  // the year before. An era is 400 years or 146097 days, and its division is adjusted to round
  // down for negative years. For 1970-01-01 the year becomes 1969, the era 4, the year of era 369,
  // the day of year 306 and the day of era 135080; 4 * 146097 + 135080 - 719468 is 0.
  year -= month <= 2;
  const LONGLONG era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<LONGLONG>(dayOfEra) - 719468;
}

void CivilFromDays(LONGLONG days, int& year, int& month, int& day) {
  days += 719468;
  const LONGLONG era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  // The leap days are taken out before dividing by 365, so the last day of a leap year does not
  // spill into the next. Day 0 has day of era 135080, and (135080 - 92 + 3 - 0) / 365 is 369.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
  day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  year = static_cast<int>(static_cast<LONGLONG>(yearOfEra) + era * 400 + (month <= 2));
}

}  // namespace

COleDateTime WINAPI COleDateTime::GetCurrentTime() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  now.wMilliseconds = 0;
  return COleDateTime(now);
}

COleDateTime::COleDateTime(WORD wDosDate, WORD wDosTime) noexcept {
  // The date word holds years since 1980, month and day in 7, 4 and 5 bits; the time word counts
  // seconds in steps of two. 0x5A21 gives 45, 1 and 1, which is 2025-01-01. A zero date word has
  // month 0 and so ends up invalid.
  SetDateTime((wDosDate >> 9) + 1980, (wDosDate >> 5) & 0x0F, wDosDate & 0x1F, wDosTime >> 11, (wDosTime >> 5) & 0x3F,
              (wDosTime & 0x1F) * 2);
}

COleDateTime& COleDateTime::operator=(const VARIANT& varSrc) noexcept {
  if (varSrc.vt == VT_DATE) {
    // Taken as it stands, without a range check; Split refuses a value out of range once fields
    // are asked for.
    m_dt = varSrc.date;
    m_status = valid;
    return *this;
  }
  VARIANT converted;
  VariantInit(&converted);
  if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&varSrc), 0, VT_DATE))) {
    m_dt = converted.date;
    m_status = valid;
  } else {
    SetInvalid();
  }
  VariantClear(&converted);
  return *this;
}

COleDateTime& COleDateTime::operator=(__time64_t timeSrc) noexcept {
  struct tm local;
  if (_localtime64_s(&local, &timeSrc) != 0) {
    SetInvalid();
    return *this;
  }
  // struct tm counts years from 1900 and months from 0. The result is local time.
  SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& systimeSrc) noexcept {
  SetDateTime(systimeSrc.wYear, systimeSrc.wMonth, systimeSrc.wDay, systimeSrc.wHour, systimeSrc.wMinute,
              systimeSrc.wSecond);
  return *this;
}

COleDateTime& COleDateTime::operator=(const FILETIME& filetimeSrc) noexcept {
  SYSTEMTIME st;
  // No time zone is applied, so a FILETIME in UTC stays in UTC.
  if (FileTimeToSystemTime(&filetimeSrc, &st))
    *this = st;
  else
    SetInvalid();
  return *this;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept {
  if (nYear < 100 || nYear > 9999 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > DaysInMonth(nYear, nMonth) ||
      nHour < 0 || nHour > 23 || nMin < 0 || nMin > 59 || nSec < 0 || nSec > 59) {
    SetInvalid();
    return 1;
  }
  const LONGLONG days =
      DaysFromCivil(nYear, static_cast<unsigned>(nMonth), static_cast<unsigned>(nDay)) + kDaysFrom1899To1970;
  const double time = static_cast<double>((nHour * 60 + nMin) * 60 + nSec) / kSecondsPerDay;
  // The sum is a plain day count, which for dates before day 0 is not yet a DATE: 1899-12-29 06:00
  // is -1 + 0.25 = -0.75 here and is stored as -1.25.
  m_dt = FromLinear(static_cast<double>(days) + time);
  m_status = valid;
  return 0;
}

double COleDateTime::Linear(DATE date) noexcept {
  if (date >= 0) return date;
  // The integer part is the day and the rest is a time that counts forward: -1.25 splits into -1
  // and 0.25 and gives -0.75.
  const double whole = std::ceil(date);
  return whole + (whole - date);
}

DATE COleDateTime::FromLinear(double days) noexcept {
  if (days >= 0) return days;
  // Rounding down keeps the time of day positive: -0.75 lies 0.25 after day -1.
  const double whole = std::floor(days);
  return whole - (days - whole);
}

bool COleDateTime::Split(Fields& fields) const noexcept {
  // Asking for "not inside the range" also refuses a NaN, which fails every comparison.
  if (m_status != valid || !(m_dt >= kMinDate && m_dt <= kMaxDate)) return false;
  // Times are kept to the second: half a second rounds up.
  const LONGLONG seconds = std::llround(Linear(m_dt) * kSecondsPerDay);
  // Integer division truncates toward zero, so negative counts may need a day borrowed. -64800
  // seconds gives day 0 and -64800, corrected to day -1 and 21600, which is 06:00.
  LONGLONG days = seconds / kSecondsPerDay;
  LONGLONG secondOfDay = seconds % kSecondsPerDay;
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
    --days;
  }
  CivilFromDays(days - kDaysFrom1899To1970, fields.year, fields.month, fields.day);
  fields.hour = static_cast<int>(secondOfDay / 3600);
  fields.minute = static_cast<int>(secondOfDay / 60 % 60);
  fields.second = static_cast<int>(secondOfDay % 60);
  // 1899-12-30 was a Saturday.
  fields.dayOfWeek = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
  fields.dayOfYear = static_cast<int>(days - (DaysFromCivil(fields.year, 1, 1) + kDaysFrom1899To1970)) + 1;
  return true;
}

// Each getter runs Split afresh; for several fields at once GetAsSystemTime does it a single time.
int COleDateTime::GetYear() const noexcept {
  Fields f;
  return Split(f) ? f.year : error;
}
int COleDateTime::GetMonth() const noexcept {
  Fields f;
  return Split(f) ? f.month : error;
}
int COleDateTime::GetDay() const noexcept {
  Fields f;
  return Split(f) ? f.day : error;
}
int COleDateTime::GetHour() const noexcept {
  Fields f;
  return Split(f) ? f.hour : error;
}
int COleDateTime::GetMinute() const noexcept {
  Fields f;
  return Split(f) ? f.minute : error;
}
int COleDateTime::GetSecond() const noexcept {
  Fields f;
  return Split(f) ? f.second : error;
}
int COleDateTime::GetDayOfWeek() const noexcept {
  Fields f;
  return Split(f) ? f.dayOfWeek : error;
}
int COleDateTime::GetDayOfYear() const noexcept {
  Fields f;
  return Split(f) ? f.dayOfYear : error;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& sysTime) const noexcept {
  Fields f;
  // On failure the caller's structure is left untouched.
  if (!Split(f)) return false;
  sysTime.wYear = static_cast<WORD>(f.year);
  sysTime.wMonth = static_cast<WORD>(f.month);
  sysTime.wDayOfWeek = static_cast<WORD>(f.dayOfWeek - 1);
  sysTime.wDay = static_cast<WORD>(f.day);
  sysTime.wHour = static_cast<WORD>(f.hour);
  sysTime.wMinute = static_cast<WORD>(f.minute);
  sysTime.wSecond = static_cast<WORD>(f.second);
  sysTime.wMilliseconds = 0;
  return true;
}

CString COleDateTime::Format(DWORD dwFlags, LCID lcid) const {
  if (m_status == null) return CString();
  if (m_status != valid) return CString(L"Invalid DateTime");
  BSTR text = nullptr;
  if (FAILED(VarBstrFromDate(m_dt, lcid, dwFlags, &text))) return CString(L"Invalid DateTime");
  CString result(text, static_cast<int>(SysStringLen(text)));
  SysFreeString(text);
  return result;
}

CString COleDateTime::Format(LPCTSTR lpszFormat) const {
  if (m_status == null) return CString();
  Fields f;
  if (!Split(f)) return CString(L"Invalid DateTime");
  struct tm fields = {};
  fields.tm_year = f.year - 1900;
  fields.tm_mon = f.month - 1;
  fields.tm_mday = f.day;
  fields.tm_hour = f.hour;
  fields.tm_min = f.minute;
  fields.tm_sec = f.second;
  fields.tm_wday = f.dayOfWeek - 1;
  fields.tm_yday = f.dayOfYear - 1;
  // Leaves it open whether daylight saving time applies.
  fields.tm_isdst = -1;
  return AfxFormatTime(lpszFormat, fields);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& dateSpan) const noexcept {
  COleDateTime result;
  if (m_status != valid || dateSpan.GetStatus() != COleDateTimeSpan::valid) {
    // Null outranks invalid when the operands differ.
    result.m_status = m_status == null || dateSpan.GetStatus() == COleDateTimeSpan::null ? null : invalid;
    return result;
  }
  // Added on the linear scale, because DATE values around day 0 do not add up. 0.25 less half a
  // day is -0.25, stored as -1.75: 18:00 on the day before.
  result.m_dt = FromLinear(Linear(m_dt) + dateSpan.m_span);
  if (!(result.m_dt >= kMinDate && result.m_dt <= kMaxDate)) result.SetInvalid();
  return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& dateSpan) const noexcept { return *this + -dateSpan; }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& date) const noexcept {
  COleDateTimeSpan span(Linear(m_dt) - Linear(date.m_dt));
  if (m_status != valid || date.m_status != valid) {
    // Overrides whatever status the range check in the constructor chose.
    span.SetStatus(m_status == null || date.m_status == null ? COleDateTimeSpan::null : COleDateTimeSpan::invalid);
  }
  return span;
}
