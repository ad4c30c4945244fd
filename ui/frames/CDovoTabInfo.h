#pragma once
#include <afxwin.h>

// One tab of a tab window: its label, image, window and the rectangles the
// strip gives it. The record owns its icons, not its window.
class CDovoTabInfo : public CObject {
 public:
  CDovoTabInfo(const CString& label, UINT image, CWnd* window, int tabId, BOOL detachable)
      : m_strText(label), m_uiIcon(image), m_pWnd(window), m_iTabID(tabId), m_bIsDetachable(detachable) {
    if (window != nullptr && window->GetSafeHwnd() != nullptr) {
      TCHAR className[256] = {};
      ::GetClassName(window->GetSafeHwnd(), className, 255);
      m_bIsListView = lstrcmpi(className, _T("SysListView32")) == 0;
    }
  }
  ~CDovoTabInfo() override { DestroyIcons(); }
  CDovoTabInfo(const CDovoTabInfo&) = delete;
  CDovoTabInfo& operator=(const CDovoTabInfo&) = delete;

  void DestroyIcons() {
    if (m_hIcon != nullptr) ::DestroyIcon(m_hIcon);
    if (m_hIconGray != nullptr) ::DestroyIcon(m_hIconGray);
    m_hIcon = nullptr;
    m_hIconGray = nullptr;
  }

  CString m_strText;
  // Index in the tab window's image list, (UINT)-1 for none.
  UINT m_uiIcon = static_cast<UINT>(-1);
  HICON m_hIcon = nullptr;
  HICON m_hIconGray = nullptr;
  // Client coordinates of the tab window; empty while the tab is not shown.
  CRect m_rect;
  BOOL m_bVisible = TRUE;
  CWnd* m_pWnd = nullptr;
  BOOL m_bIsListView = FALSE;
  int m_nFullWidth = 0;
  // Also the tooltip tool ID.
  int m_iTabID = 0;
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrBack = static_cast<COLORREF>(-1);
  BOOL m_bIconOnly = FALSE;
  BOOL m_bAlwaysShowToolTip = FALSE;
  BOOL m_bIsDetachable = FALSE;
  // The trailing pseudo-tab that asks for a new tab.
  BOOL m_bIsNewTab = FALSE;
  CRect m_rectClose;
  BOOL m_bCloseHighlighted = FALSE;
  BOOL m_bClosePressed = FALSE;
};
