/*
 * Reads regional settings through one replaceable function, with the system's settings as the
 * fallback while none is set. The helpers go through PlannerLocaleValue, so a replaced reader
 * affects them all at once.
 */
#include "ui/planner/model/PlannerLocale.h"

namespace {

CString SystemLocaleValue(LCTYPE type) {
  wchar_t text[10] = {};
  // The ten characters include the terminating null; a failed call gives an empty string.
  if (::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, 10) == 0) return CString();
  return text;
}

PlannerLocaleReader s_reader = nullptr;

// An empty value counts as no, so an unreadable setting means a 12-hour clock, month first and no
// leading zero.
BOOL StartsWithOne(LCTYPE type) {
  const CString value = PlannerLocaleValue(type);
  return !value.IsEmpty() && value[0] == L'1';
}

}  // namespace

CString PlannerLocaleValue(LCTYPE type) { return s_reader ? s_reader(type) : SystemLocaleValue(type); }

PlannerLocaleReader PlannerSetLocaleReader(PlannerLocaleReader reader) {
  const PlannerLocaleReader previous = s_reader;
  s_reader = reader;
  return previous;
}

BOOL IsLocale24Hours() { return StartsWithOne(LOCALE_ITIME); }

CString GetLocaleAmPm(BOOL bAM) { return PlannerLocaleValue(bAM ? LOCALE_S1159 : LOCALE_S2359); }

CString GetLocaleTimeSeparator() { return PlannerLocaleValue(LOCALE_STIME); }

BOOL IsLocaleDayFirst() { return StartsWithOne(LOCALE_IDATE); }

CString GetLocaleDateSeparator() { return PlannerLocaleValue(LOCALE_SDATE); }

BOOL IsLocaleDayLeadingZero() { return StartsWithOne(LOCALE_IDAYLZERO); }
