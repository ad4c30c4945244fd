/*
 * Wraps the system's date and time picker: Create makes the window, and the other calls become
 * DTM_ messages to it, so the date, format and range live in the control, not in this object.
 */
#pragma once
#include "platform/mfc/CWnd.h"

#include <commctrl.h>

// A date and time picker.
class CDateTimeCtrl : public CWnd {
  DECLARE_DYNAMIC(CDateTimeCtrl)

 public:
  CDateTimeCtrl() = default;
  virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  BOOL GetTime(LPSYSTEMTIME pTimeDest) const;
  BOOL SetTime(LPSYSTEMTIME pTimeNew = nullptr);
  // A null format brings back the control's default display.
  BOOL SetFormat(LPCTSTR pstrFormat) {
    return static_cast<BOOL>(SendMessage(DTM_SETFORMAT, 0, reinterpret_cast<LPARAM>(pstrFormat)));
  }
  BOOL SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange);
  COLORREF SetMonthCalColor(int iColor, COLORREF ref) {
    return static_cast<COLORREF>(SendMessage(DTM_SETMCCOLOR, static_cast<WPARAM>(iColor), static_cast<LPARAM>(ref)));
  }
};
