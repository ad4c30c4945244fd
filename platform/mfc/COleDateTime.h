#pragma once
#include <ctime>

#include "platform/mfc/COleDateTimeSpan.h"

// An automation date (DATE: days since 1899-12-30, the fraction being the
// time of day, also for dates before it) with a validity status. Valid dates
// run from the year 100 to 9999.
class COleDateTime {
 public:
  enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

  static COleDateTime WINAPI GetCurrentTime();

  COleDateTime() noexcept = default;
  COleDateTime(DATE dtSrc) noexcept : m_dt(dtSrc) {}
  COleDateTime(const VARIANT& varSrc) noexcept { *this = varSrc; }
  COleDateTime(__time64_t timeSrc) noexcept { *this = timeSrc; }
  COleDateTime(const SYSTEMTIME& systimeSrc) noexcept { *this = systimeSrc; }
  COleDateTime(const FILETIME& filetimeSrc) noexcept { *this = filetimeSrc; }
  COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept {
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
  }
  COleDateTime(WORD wDosDate, WORD wDosTime) noexcept;

  COleDateTime& operator=(DATE dtSrc) noexcept {
    m_dt = dtSrc;
    m_status = valid;
    return *this;
  }
  COleDateTime& operator=(const VARIANT& varSrc) noexcept;
  COleDateTime& operator=(__time64_t timeSrc) noexcept;
  COleDateTime& operator=(const SYSTEMTIME& systimeSrc) noexcept;
  COleDateTime& operator=(const FILETIME& filetimeSrc) noexcept;

  DateTimeStatus GetStatus() const noexcept { return m_status; }
  void SetStatus(DateTimeStatus status) noexcept { m_status = status; }
  operator DATE() const noexcept { return m_dt; }

  // Each answers 0 and sets the status valid, or answers 1 and sets it
  // invalid when a field is out of range.
  int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;
  int SetDate(int nYear, int nMonth, int nDay) noexcept { return SetDateTime(nYear, nMonth, nDay, 0, 0, 0); }
  int SetTime(int nHour, int nMin, int nSec) noexcept { return SetDateTime(1899, 12, 30, nHour, nMin, nSec); }

  // -1 unless the date is valid.
  int GetYear() const noexcept;
  int GetMonth() const noexcept;
  int GetDay() const noexcept;
  int GetHour() const noexcept;
  int GetMinute() const noexcept;
  int GetSecond() const noexcept;
  int GetDayOfWeek() const noexcept;  // 1 is Sunday
  int GetDayOfYear() const noexcept;
  bool GetAsSystemTime(SYSTEMTIME& sysTime) const noexcept;

  // Reads a date and/or time: numbers, month names (the locale's or English),
  // day names (ignored), h:mm[:ss] with an optional AM/PM, separated by
  // spaces, commas, '/', '-' or '.'. Numeric dates follow the locale's order;
  // with a month name the other numbers are the day and the year in the order
  // given. VAR_DATEVALUEONLY drops the time, VAR_TIMEVALUEONLY the date.
  // Answers false and sets the status invalid when the text is not a date.
  bool ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT);

  // The locale's form (VAR_DATEVALUEONLY / VAR_TIMEVALUEONLY select a part),
  // or a strftime format.
  CString Format(DWORD dwFlags = 0, LCID lcid = LANG_USER_DEFAULT) const;
  CString Format(LPCTSTR lpszFormat) const;

  COleDateTime operator+(const COleDateTimeSpan& dateSpan) const noexcept;
  COleDateTime operator-(const COleDateTimeSpan& dateSpan) const noexcept;
  COleDateTime& operator+=(const COleDateTimeSpan& dateSpan) noexcept { return *this = *this + dateSpan; }
  COleDateTime& operator-=(const COleDateTimeSpan& dateSpan) noexcept { return *this = *this - dateSpan; }
  COleDateTimeSpan operator-(const COleDateTime& date) const noexcept;

  // Only valid dates order; an invalid one is neither equal to, before
  // nor after anything, itself included. Two null dates are equal.
  bool operator==(const COleDateTime& date) const noexcept {
    if (BothValid(date)) return m_dt == date.m_dt;
    return m_status == null && date.m_status == null;
  }
  bool operator!=(const COleDateTime& date) const noexcept { return !(*this == date); }
  bool operator<(const COleDateTime& date) const noexcept {
    return BothValid(date) && Linear(m_dt) < Linear(date.m_dt);
  }
  bool operator>(const COleDateTime& date) const noexcept {
    return BothValid(date) && Linear(m_dt) > Linear(date.m_dt);
  }
  bool operator<=(const COleDateTime& date) const noexcept {
    return BothValid(date) && Linear(m_dt) <= Linear(date.m_dt);
  }
  bool operator>=(const COleDateTime& date) const noexcept {
    return BothValid(date) && Linear(m_dt) >= Linear(date.m_dt);
  }

  DATE m_dt = 0;
  DateTimeStatus m_status = valid;

 private:
  struct Fields {
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
  };
  // DATE stores days before 1899-12-30 as -(days + time); Linear is the
  // plain number of days, in which times and dates order correctly.
  static double Linear(DATE date) noexcept;
  static DATE FromLinear(double days) noexcept;
  bool Split(Fields& fields) const noexcept;
  void SetInvalid() noexcept {
    m_dt = 0;
    m_status = invalid;
  }
  bool BothValid(const COleDateTime& date) const noexcept { return m_status == valid && date.m_status == valid; }
};

// Archive form: the status as a 32-bit number, then the DATE.
class CArchive;
CArchive& AFXAPI operator<<(CArchive& ar, const COleDateTime& dateSrc);
CArchive& AFXAPI operator>>(CArchive& ar, COleDateTime& dateSrc);
