#include "ui/frames/CDovoOutlookBar.h"

BEGIN_MESSAGE_MAP(CDovoOutlookBar, CDovoWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDovoOutlookBar::Create(LPCTSTR caption, CWnd* parent, const RECT& rect, UINT id, DWORD style) {
  const LPCTSTR windowClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
  const DWORD windowStyle = (style & 0xFFFF0000) | WS_CLIPCHILDREN;
  if (!CWnd::Create(windowClass, caption, windowStyle, rect, parent, id)) return FALSE;
  CRect client;
  GetClientRect(client);
  return m_wndOutlook.Create(client, this, kOutlookWndId);
}

BOOL CDovoOutlookBar::AddTab(CWnd* pTabWnd, BOOL visible, BOOL activate, BOOL detachable) {
  if (pTabWnd == nullptr || pTabWnd->GetSafeHwnd() == nullptr || m_wndOutlook.GetSafeHwnd() == nullptr) return FALSE;
  CString label;
  pTabWnd->GetWindowText(label);
  const int index = m_wndOutlook.AddTab(pTabWnd, label);
  m_wndOutlook.SetTabDetachable(index, detachable);
  if (activate) m_wndOutlook.SetActiveTab(index);
  if (!visible) {
    m_wndOutlook.ShowTab(index, FALSE);
    m_wndOutlook.RecalcLayout();
  }
  return TRUE;
}

void CDovoOutlookBar::OnSize(UINT nType, int cx, int cy) {
  CDovoWnd::OnSize(nType, cx, cy);
  if (m_wndOutlook.GetSafeHwnd() != nullptr) {
    m_wndOutlook.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}
