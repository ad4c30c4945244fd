/*
 * Creates a floating frame and then the dock bar inside it; Create succeeds only if both windows
 * do.
 */
#include "platform/mfc/CMiniDockFrameWnd.h"

#include "afxres.h"

IMPLEMENT_DYNCREATE(CMiniDockFrameWnd, CMiniFrameWnd)

BOOL CMiniDockFrameWnd::Create(CWnd* pParent, DWORD dwBarStyle) {
  DWORD dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | MFS_SYNCACTIVE | MFS_BLOCKSYSMENU | FWS_SNAPTOBARS;
  dwStyle |= (dwBarStyle & CBRS_SIZE_DYNAMIC) != 0 ? MFS_THICKFRAME : MFS_MOVEFRAME | MFS_4THICKFRAME;
  if (!CMiniFrameWnd::CreateEx(0, nullptr, _T(""), dwStyle, CRect(0, 0, 0, 0), pParent)) return FALSE;
  // Set before the bar's window is created, and reduced to the alignment, dynamic-sizing and
  // floating bits of the caller's style.
  m_wndDockBar.SetBarStyle(dwBarStyle & (CBRS_ALIGN_ANY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING));
  return m_wndDockBar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_DOCKBAR_FLOAT);
}
