/*
 * Expands a format string with the parts of a time span, copying other characters as they are.
 * With 93784 seconds, "%D %H:%M:%S" gives "1 02:03:04".
 */
#include "platform/mfc/CTimeSpan.h"

CString CTimeSpan::Format(LPCTSTR pFormat) const {
  CString result;
  if (pFormat == nullptr) return result;
  for (; *pFormat != 0; ++pFormat) {
    // A percent sign that ends the string has no letter after it and is copied as text.
    if (*pFormat != L'%' || pFormat[1] == 0) {
      result.AppendChar(*pFormat);
      continue;
    }
    switch (*++pFormat) {
      case L'D':
        result.AppendFormat(L"%I64d", GetDays());
        break;
      case L'H':
        result.AppendFormat(L"%02ld", static_cast<long>(GetHours()));
        break;
      case L'M':
        result.AppendFormat(L"%02ld", static_cast<long>(GetMinutes()));
        break;
      case L'S':
        result.AppendFormat(L"%02ld", static_cast<long>(GetSeconds()));
        break;
      // Handles %% as a single percent sign; an unknown letter is kept and its percent sign
      // dropped.
      default:
        result.AppendChar(*pFormat);
        break;
    }
  }
  return result;
}
