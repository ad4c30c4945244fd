/*
 * Creates the month calendar window and unpacks the two values that the first-day-of-week messages
 * return in one DWORD.
 */
#include "platform/mfc/CMonthCalCtrl.h"

IMPLEMENT_DYNAMIC(CMonthCalCtrl, CWnd)

BOOL CMonthCalCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(MONTHCAL_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

int CMonthCalCtrl::GetFirstDayOfWeek(BOOL* pbLocal) const {
  const auto dw = static_cast<DWORD>(SendMessage(MCM_GETFIRSTDAYOFWEEK));
  // A zero high word means the first day follows the locale setting.
  if (pbLocal != nullptr) *pbLocal = HIWORD(dw) == 0;
  return LOWORD(dw);
}

BOOL CMonthCalCtrl::SetFirstDayOfWeek(int iDay, int* lpnOld) {
  const auto dw = static_cast<DWORD>(SendMessage(MCM_SETFIRSTDAYOFWEEK, 0, iDay));
  if (lpnOld != nullptr) *lpnOld = LOWORD(dw);
  return HIWORD(dw) != 0;
}
