#include "platform/mfc/CDateTimeCtrl.h"

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(DATETIMEPICK_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

// FALSE when the control shows no date (a cleared check box).
BOOL CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
  return SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)) == GDT_VALID;
}

BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME pTimeNew) {
  if (pTimeNew != nullptr)
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(pTimeNew)));
  // "No date" needs no time, but some controls refuse a missing one.
  SYSTEMTIME none = {};
  return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, reinterpret_cast<LPARAM>(&none)));
}

BOOL CDateTimeCtrl::SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange) {
  SYSTEMTIME range[2] = {};
  WPARAM flags = 0;
  if (pMinRange != nullptr) {
    range[0] = *pMinRange;
    flags |= GDTR_MIN;
  }
  if (pMaxRange != nullptr) {
    range[1] = *pMaxRange;
    flags |= GDTR_MAX;
  }
  return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(range)));
}
