#include "platform/mfc/CMiniFrameWnd.h"

#include "afxpriv.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
ON_MESSAGE(WM_FLOATSTATUS, OnFloatStatus)
ON_WM_NCACTIVATE()
ON_WM_CREATE()
ON_WM_NCHITTEST()
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                           UINT nID) {
  return CreateEx(0, lpClassName, lpWindowName, dwStyle, rect, pParentWnd, nID);
}

BOOL CMiniFrameWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle,
                             const RECT& rect, CWnd* pParentWnd, UINT nID) {
  m_strTitle = lpWindowName;
  return CWnd::CreateEx(dwExStyle, lpClassName, lpWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)));
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  // The small caption of a tool window; a thick frame only when asked for.
  // The MFS_* styles stay: the window and the bars that float in it read
  // them later.
  // A tool window without a caption would only lose its taskbar button;
  // the client edge is the bars' to draw.
  if ((cs.style & WS_CAPTION) == WS_CAPTION) cs.dwExStyle |= WS_EX_TOOLWINDOW;
  cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
  if ((cs.style & (MFS_THICKFRAME | MFS_4THICKFRAME)) != 0) cs.style |= WS_THICKFRAME;
  if ((cs.style & WS_CHILD) == 0) cs.hMenu = nullptr;
  return TRUE;
}

LRESULT CMiniFrameWnd::OnFloatStatus(WPARAM wParam, LPARAM) {
  const bool bSyncActive = (GetStyle() & MFS_SYNCACTIVE) != 0;
  if ((wParam & (FS_SHOW | FS_HIDE)) != 0)
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 ((wParam & FS_SHOW) != 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW) | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE |
                     SWP_NOACTIVATE);
  if ((wParam & (FS_ENABLE | FS_DISABLE)) != 0) EnableWindow((wParam & FS_ENABLE) != 0);
  if ((wParam & (FS_ACTIVATE | FS_DEACTIVATE)) != 0 && bSyncActive) ShowCaptionActive((wParam & FS_ACTIVATE) != 0);
  return bSyncActive && (wParam & FS_SYNCACTIVE) != 0 ? 1 : 0;
}

void CMiniFrameWnd::ShowCaptionActive(BOOL bActive) {
  const DWORD dwSync = GetStyle() & MFS_SYNCACTIVE;
  ModifyStyle(dwSync, 0);
  SendMessage(WM_NCACTIVATE, bActive);
  ModifyStyle(0, dwSync);
}

BOOL CMiniFrameWnd::OnNcActivate(BOOL bActive) {
  if (!bActive && (m_nFlags & WF_KEEPMINIACTIVE) != 0) return FALSE;
  if ((GetStyle() & MFS_SYNCACTIVE) != 0) return TRUE;
  return CFrameWnd::OnNcActivate(bActive);
}

int CMiniFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if ((GetStyle() & MFS_SYNCACTIVE) == 0) return 0;
  // Born with its owner's caption state: active while the owner is, or
  // while the owner keeps its caption active for a floating window.
  CWnd* pOwner = CWnd::FromHandlePermanent(::GetWindow(m_hWnd, GW_OWNER));
  const BOOL bOwnerActive =
      pOwner != nullptr && ((pOwner->m_nFlags & WF_STAYACTIVE) != 0 || ::GetActiveWindow() == pOwner->m_hWnd);
  ShowCaptionActive(bOwnerActive);
  return 0;
}

LRESULT CMiniFrameWnd::OnNcHitTest(CPoint point) {
  const LRESULT hit = CFrameWnd::OnNcHitTest(point);
  return hit == HTSYSMENU && (GetStyle() & MFS_BLOCKSYSMENU) != 0 ? HTCAPTION : hit;
}

void CMiniFrameWnd::OnSysCommand(UINT nID, LPARAM lParam) {
  const UINT command = nID & 0xFFF0;
  if ((GetStyle() & MFS_BLOCKSYSMENU) != 0 && (command == SC_KEYMENU || command == SC_MOUSEMENU)) return;
  CFrameWnd::OnSysCommand(nID, lParam);
}
