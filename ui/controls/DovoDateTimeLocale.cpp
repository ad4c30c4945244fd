/*
 * Gathers a locale's date and time settings as plain texts, so that the part list can be built
 * without calling the platform itself.
 */
#include "ui/controls/DovoDateTimeLocale.h"

namespace {

std::wstring LocaleText(LCID locale, LCTYPE type) {
  wchar_t text[100] = {};
  // A setting too long for the buffer also fails the call and gives an empty text, not a cut one.
  if (::GetLocaleInfoW(locale, type, text, 100) == 0) return std::wstring();
  return text;
}

}  // namespace

DovoDateTimePartList::Locale DovoReadDateTimeLocale(LCID locale) {
  DovoDateTimePartList::Locale answers;
  answers.dateOrder = LocaleText(locale, LOCALE_IDATE);
  answers.timeFormat = LocaleText(locale, LOCALE_ITIME);
  answers.dateSeparator = LocaleText(locale, LOCALE_SDATE);
  answers.timeSeparator = LocaleText(locale, LOCALE_STIME);
  answers.amDesignator = LocaleText(locale, LOCALE_S1159);
  answers.pmDesignator = LocaleText(locale, LOCALE_S2359);
  return answers;
}
