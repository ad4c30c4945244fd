#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoCalendarBar.h"

// The popup of a calendar menu button: a calendar bar on the button's
// month, nothing selected. Torn off, it leaves a stand-alone calendar bar.
class CCalendarPopup : public CDovoPopupMenu {
 public:
  CCalendarPopup(const COleDateTime& date, UINT commandId) : m_wndCalendarBar(date, commandId) {}

  // Always locked: the calendar is no list of customizable items.
  BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE) override;
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndCalendarBar; }
  CDovoCalendarBar& GetCalendarBar() { return m_wndCalendarBar; }
  CDovoControlBar* CreateTearOffBar(CFrameWnd* pWndMain, UINT uiID, LPCTSTR lpszName) override;

  // Clear: the popup does not open while toolbars are being customized.
  BOOL m_bEnabledInCustomizeMode = FALSE;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  DECLARE_MESSAGE_MAP()

 private:
  CDovoCalendarBar m_wndCalendarBar;
};
