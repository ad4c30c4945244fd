/*
 * Looks up month and day names in one of two ways, chosen at construction: through the Windows
 * locale functions, with a locale name fetched once, or by formatting a date in the C runtime's
 * locale. Numbers out of range and failed locale queries give an empty string.
 */
#include "ui/pickers/UserLocaleNames.h"

#include <afxdisp.h>

namespace {

// The locale functions number the days from Monday.
const LCTYPE kAbbreviatedDayNames[7] = {LOCALE_SABBREVDAYNAME7, LOCALE_SABBREVDAYNAME1, LOCALE_SABBREVDAYNAME2,
                                        LOCALE_SABBREVDAYNAME3, LOCALE_SABBREVDAYNAME4, LOCALE_SABBREVDAYNAME5,
                                        LOCALE_SABBREVDAYNAME6};

}  // namespace

UserLocaleNames::UserLocaleNames(BOOL keepCLocale) : m_keepCLocale(keepCLocale) {
  if (!m_keepCLocale) m_localeName = UserLocaleName();
}

CString UserLocaleNames::UserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SNAME, name, LOCALE_NAME_MAX_LENGTH) == 0) return CString();
  return name;
}

CString UserLocaleNames::LocaleText(LCTYPE type) const {
  wchar_t text[100] = {};
  if (::GetLocaleInfoEx(m_localeName, type, text, 100) == 0) return CString();
  return text;
}

CString UserLocaleNames::MonthName(int month, BOOL fullName) const {
  if (month < 1 || month > 12) return CString();
  if (m_keepCLocale) return COleDateTime(2000, month, 1, 0, 0, 0).Format(fullName ? L"%B" : L"%b");
  const LCTYPE first = fullName ? LOCALE_SMONTHNAME1 : LOCALE_SABBREVMONTHNAME1;
  // The twelve month constants are consecutive: month 3 is the first plus 2.
  return LocaleText(first + static_cast<LCTYPE>(month - 1));
}

CString UserLocaleNames::DayName(int dayOfWeek) const {
  if (dayOfWeek < 1 || dayOfWeek > 7) return CString();
  // 2 January 2000 was a Sunday.
  if (m_keepCLocale) return COleDateTime(2000, 1, 1 + dayOfWeek, 0, 0, 0).Format(L"%a");
  // Sunday, 1, reads entry 0, the locale functions' day 7; Monday, 2, reads entry 1, their day 1.
  return LocaleText(kAbbreviatedDayNames[dayOfWeek - 1]);
}
