/*
 * Builds the date text from fixed English name tables, or gives empty text for no date.
 */
#include "app/sources/FormatMailDate.h"

#include <afxdisp.h>

CString FormatMailDate(DATE date) {
  static const wchar_t* const kDays[] = {L"Sun", L"Mon", L"Tue", L"Wed", L"Thu", L"Fri", L"Sat"};
  static const wchar_t* const kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                           L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
  CString text;
  const COleDateTime value(date);
  // GetYear is negative for a date out of range, whose day and month could not index the tables.
  if (date == 0 || value.GetYear() < 0) return text;
  // GetDayOfWeek and GetMonth count from 1, for Sunday and January.
  text.Format(L"%s, %02d %s %04d %02d:%02d:%02d", kDays[value.GetDayOfWeek() - 1], value.GetDay(),
              kMonths[value.GetMonth() - 1], value.GetYear(), value.GetHour(), value.GetMinute(), value.GetSecond());
  return text;
}
