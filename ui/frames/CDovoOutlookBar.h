#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"
#include "ui/frames/CDovoOutlookWnd.h"

// The Outlook-style bar: a window whose Outlook window fills it and holds
// its pages.
class CDovoOutlookBar : public CDovoWnd {
 public:
  // The caption names the bar; the bar-alignment bits of `style` are the
  // bar's own and do not reach the window.
  BOOL Create(LPCTSTR caption, CWnd* parent, const RECT& rect, UINT id, DWORD style);
  CDovoOutlookWnd* GetUnderlyingWindow() { return &m_wndOutlook; }
  // The window becomes a page of the bar, with its window text as label.
  BOOL AddTab(CWnd* pTabWnd, BOOL visible = TRUE, BOOL activate = TRUE, BOOL detachable = TRUE);

  static constexpr UINT kOutlookWndId = 1;

 protected:
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

  CDovoOutlookWnd m_wndOutlook;
};
