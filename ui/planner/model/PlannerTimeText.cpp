/*
 * Builds time and date texts from the user's regional settings. TimePicture assembles a format
 * picture from separate settings, and FormatLocaleTime hands it to GetTimeFormatW or, for the
 * locale's default, passes none. FormatDateRangeText joins dates and times made this way into one
 * line. Invalid dates and failed system calls give empty strings.
 */
#include "ui/planner/model/PlannerTimeText.h"

#include "ui/planner/model/PlannerLocale.h"

namespace {

// Literal text in a picture; a quote inside is doubled so it cannot end the literal early.
CString Quoted(const CString& text) {
  CString doubled = text;
  doubled.Replace(L"'", L"''");
  return L"'" + doubled + L"'";
}

BOOL IsTwelveHourClock(DWORD flags) {
  if (flags & TIME_FORCE24HOURFORMAT) return FALSE;
  return !IsLocale24Hours();
}

CString TimePicture(const COleDateTime& time, DWORD flags) {
  const BOOL twelveHours = IsTwelveHourClock(flags);
  CString picture = twelveHours ? L"h" : L"H";
  const CString leadingZero = PlannerLocaleValue(LOCALE_ITLZERO);
  // Doubles the hour letter, h to hh or H to HH, which asks for a leading zero.
  if (!leadingZero.IsEmpty() && leadingZero[0] == L'1') picture += picture;

  const CString separator = Quoted(GetLocaleTimeSeparator());
  if (!(flags & TIME_NOMINUTESORSECONDS)) {
    // The separator goes in with the part that follows it, so a part left out leaves no stray
    // separator.
    picture += separator + L"mm";
    if (!(flags & TIME_NOSECONDS)) picture += separator + L"ss";
  }
  if (!twelveHours || (flags & TIME_NOTIMEMARKER)) return picture;

  const CString marker = Quoted(GetLocaleAmPm(time.GetHour() < 12));
  const CString position = PlannerLocaleValue(LOCALE_ITIMEMARKPOSN);
  // 0 puts the marker after the time and 1 before it; with any other value it is left out. A
  // 12-hour locale with ':' and 0 gives h':'mm'AM' without seconds, shown as 9:05AM.
  if (position == L"0") return picture + marker;
  if (position == L"1") return marker + picture;
  return picture;
}

CString FormatDate(const COleDateTime& date, const CString& picture) {
  SYSTEMTIME systemTime = {};
  if (date.GetStatus() != COleDateTime::valid || !date.GetAsSystemTime(systemTime)) return CString();
  wchar_t text[100] = {};
  if (::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &systemTime, picture, text, 100) == 0) return CString();
  return text;
}

// The three trailing spaces part the date from the time that FormatDateRangeText appends.
CString DatePicture() {
  const BOOL leadingZero = IsLocaleDayLeadingZero();
  if (IsLocaleDayFirst()) return leadingZero ? L"dd MMM   " : L"d MMM   ";
  return leadingZero ? L"MMM dd   " : L"MMM d   ";
}

LONG WholeDays(const COleDateTimeSpan& span) {
  const double seconds = span.GetTotalSeconds();
  // Half a second is added away from zero before truncating, so a day that comes out as 86399.9
  // seconds in floating point still counts as 1.
  const double rounded = seconds < 0 ? seconds - 0.5 : seconds + 0.5;
  return static_cast<LONG>(static_cast<LONGLONG>(rounded) / 86400);
}

}  // namespace

CString FormatLocaleTime(const COleDateTime& time, DWORD flags, BOOL bLocaleDefault) {
  SYSTEMTIME systemTime = {};
  if (time.GetStatus() != COleDateTime::valid || !time.GetAsSystemTime(systemTime)) return CString();
  const CString picture = bLocaleDefault ? CString() : TimePicture(time, flags);
  wchar_t text[260] = {};
  const int written = ::GetTimeFormatW(LOCALE_USER_DEFAULT, flags, &systemTime,
                                       bLocaleDefault ? nullptr : picture.GetString(), text, 260);
  if (written == 0) return CString();
  return text;
}

CString FormatDateRangeText(const COleDateTime& start, const COleDateTime& end) {
  const CString picture = DatePicture();
  const CString startText = FormatDate(start, picture) + FormatLocaleTime(start, TIME_NOSECONDS, FALSE);
  CString endText = FormatLocaleTime(end, TIME_NOSECONDS, FALSE);
  // Elapsed days count here, not midnights: 11 PM to 1 AM is 0 whole days and shows no end date.
  if (WholeDays(end - start) != 0) endText = FormatDate(end, picture) + endText;
  return startText + L" - " + endText;
}
