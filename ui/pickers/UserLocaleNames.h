#pragma once
#include <afxwin.h>

// The month and day names that the pickers show. They come from the locale
// functions by the user locale's own name: nothing process-wide is switched,
// so another thread formatting numbers meanwhile keeps its own decimal point.
// With `keepCLocale` they come from the C runtime's locale as it stands.
class UserLocaleNames {
 public:
  explicit UserLocaleNames(BOOL keepCLocale);

  // month 1 to 12; the abbreviated name unless `fullName`.
  CString MonthName(int month, BOOL fullName) const;
  // The abbreviated name; dayOfWeek as COleDateTime counts, 1 Sunday to 7 Saturday.
  CString DayName(int dayOfWeek) const;

  // The user locale's name (LOCALE_SNAME), such as "fr-FR".
  static CString UserLocaleName();

 private:
  CString LocaleText(LCTYPE type) const;

  BOOL m_keepCLocale;
  CString m_localeName;
};
