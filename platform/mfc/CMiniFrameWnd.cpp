#include "platform/mfc/CMiniFrameWnd.h"

#include "afxpriv.h"

IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
ON_MESSAGE(WM_FLOATSTATUS, OnFloatStatus)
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
  cs.dwExStyle |= WS_EX_TOOLWINDOW;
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
  // The caption follows the owner's: straight to the default procedure,
  // which paints what it is given.
  if ((wParam & (FS_ACTIVATE | FS_DEACTIVATE)) != 0 && bSyncActive)
    DefWindowProc(WM_NCACTIVATE, (wParam & FS_ACTIVATE) != 0, 0);
  return bSyncActive && (wParam & FS_SYNCACTIVE) != 0 ? 1 : 0;
}
