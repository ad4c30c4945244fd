#pragma once
#include <afxwin.h>

// Where the planner reads the user's regional settings: one value of
// LOCALE_USER_DEFAULT, cut to the 10 characters the planner keeps.
using PlannerLocaleReader = CString (*)(LCTYPE type);

CString PlannerLocaleValue(LCTYPE type);
// Sets the reader (null for the system's) and returns the one it replaces.
PlannerLocaleReader PlannerSetLocaleReader(PlannerLocaleReader reader);

BOOL IsLocale24Hours();
CString GetLocaleAmPm(BOOL bAM);
CString GetLocaleTimeSeparator();
// Day before month in dates.
BOOL IsLocaleDayFirst();
CString GetLocaleDateSeparator();
BOOL IsLocaleDayLeadingZero();
