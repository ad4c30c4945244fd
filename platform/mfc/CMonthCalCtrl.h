/*
 * Wraps a month calendar as typed calls over the control's MCM_ messages, so the dates and colours
 * stay in the control and the object adds no fields. A window must be created or attached before
 * the other calls, which send to it.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

// A month calendar.
class CMonthCalCtrl : public CWnd {
  DECLARE_DYNAMIC(CMonthCalCtrl)

 public:
  CMonthCalCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // Fails on a calendar with the MCS_MULTISELECT style, which has a range instead of one date.
  BOOL GetCurSel(LPSYSTEMTIME pDateTime) const {
    return static_cast<BOOL>(SendMessage(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime)));
  }
  BOOL SetCurSel(const SYSTEMTIME* pDateTime) {
    return static_cast<BOOL>(SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(pDateTime)));
  }
  BOOL GetToday(LPSYSTEMTIME pDateTime) const {
    return static_cast<BOOL>(SendMessage(MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(pDateTime)));
  }
  void SetToday(const SYSTEMTIME* pDateTime) { SendMessage(MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(pDateTime)); }
  BOOL GetMinReqRect(LPRECT pRect) const {
    return static_cast<BOOL>(SendMessage(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(pRect)));
  }
  int GetFirstDayOfWeek(BOOL* pbLocal = nullptr) const;
  BOOL SetFirstDayOfWeek(int iDay, int* lpnOld = nullptr);
  COLORREF SetColor(int nRegion, COLORREF ref) {
    return static_cast<COLORREF>(SendMessage(MCM_SETCOLOR, static_cast<WPARAM>(nRegion), static_cast<LPARAM>(ref)));
  }
};
