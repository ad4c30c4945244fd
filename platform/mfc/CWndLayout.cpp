/*
 * Climbs the parent chain to find a window's frame and shares out a client area between its bars.
 * RepositionBars sends WM_SIZEPARENT to the children in the ID range, in Z order, all with the
 * same layout structure, so what one bar takes is gone for the next. The rest is reported to the
 * caller or given to the left-over child.
 */
#include "afxpriv.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CWnd.h"

// The window's place among frames and bars: finding its frame and laying
// out bars around a client window.

CFrameWnd* CWnd::GetParentFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  // The search starts above this window, so a frame does not find itself.
  for (CWnd* pParentWnd = GetParent(); pParentWnd != nullptr; pParentWnd = pParentWnd->GetParent()) {
    if (pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(pParentWnd);
  }
  return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const {
  if (m_hWnd == nullptr) return nullptr;
  CFrameWnd* pFrameWnd =
      IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
  if (pFrameWnd != nullptr) {
    // Goes on from frame to frame, so a child frame inside a main frame yields the main frame.
    for (CFrameWnd* pParentFrame = pFrameWnd->GetParentFrame(); pParentFrame != nullptr;
         pParentFrame = pParentFrame->GetParentFrame())
      pFrameWnd = pParentFrame;
  }
  return pFrameWnd;
}

void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch) {
  AFX_SIZEPARENTPARAMS layout = {};
  layout.bStretch = bStretch;
  layout.sizeTotal = {0, 0};
  if (lpRectClient != nullptr)
    layout.rect = *lpRectClient;
  else
    ::GetClientRect(m_hWnd, &layout.rect);
  // A query moves nothing: the bars only take their share of the rectangle.
  if ((nFlag & ~reposNoPosLeftOver) != reposQuery) layout.hDWP = ::BeginDeferWindowPos(8);

  HWND hWndLeftOver = nullptr;
  for (HWND hWndChild = ::GetTopWindow(m_hWnd); hWndChild != nullptr; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT)) {
    const auto nIDChild = static_cast<UINT>(::GetDlgCtrlID(hWndChild));
    if (nIDChild == nIDLeftOver)
      hWndLeftOver = hWndChild;
    else if (nIDChild >= nIDFirst && nIDChild <= nIDLast)
      ::SendMessage(hWndChild, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
  }

  if ((nFlag & ~reposNoPosLeftOver) == reposQuery) {
    // With a stretched layout the answer is the space left over: a top bar taking 30 from a 400 by
    // 300 area leaves (0, 30, 400, 300). Otherwise it is the bars' total size, set at the origin.
    if (bStretch)
      ::CopyRect(lpRectParam, &layout.rect);
    else
      ::SetRect(lpRectParam, 0, 0, layout.sizeTotal.cx, layout.sizeTotal.cy);
    return;
  }
  // Here lpRectParam holds four border widths: (2, 2, 2, 2) turns (0, 30, 400, 300) into (2, 32,
  // 398, 298).
  if ((nFlag & ~reposNoPosLeftOver) == reposExtra && lpRectParam != nullptr) {
    layout.rect.left += lpRectParam->left;
    layout.rect.top += lpRectParam->top;
    layout.rect.right -= lpRectParam->right;
    layout.rect.bottom -= lpRectParam->bottom;
  }
  if ((nFlag & reposNoPosLeftOver) == 0 && hWndLeftOver != nullptr) {
    CRect rect = layout.rect;
    if (CWnd* pLeftOver = FromHandlePermanent(hWndLeftOver)) pLeftOver->CalcWindowRect(&rect);
    // A deferred move that failed has dropped the whole batch.
    if (layout.hDWP != nullptr)
      layout.hDWP = ::DeferWindowPos(layout.hDWP, hWndLeftOver, nullptr, rect.left, rect.top, rect.Width(),
                                     rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
  }
  if (layout.hDWP != nullptr) ::EndDeferWindowPos(layout.hDWP);
}
