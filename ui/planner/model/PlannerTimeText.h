#pragma once
#include <afxdisp.h>

// A time of day in the user's compact form (9:05AM, 09.05); flags are
// GetTimeFormatW's. With bLocaleDefault the locale's own format is used.
// Empty for an invalid time.
CString FormatLocaleTime(const COleDateTime& time, DWORD flags, BOOL bLocaleDefault);
// "5 Mar   9:05AM - 10:00AM", the end's date shown only when the range
// crosses whole days.
CString FormatDateRangeText(const COleDateTime& start, const COleDateTime& end);
