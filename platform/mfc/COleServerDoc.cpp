/*
 * Negotiates room for a server's bars in a container window: it measures the bars, requests the
 * widths, and places the bars once the request is granted.
 */
#include "platform/mfc/COleServerDoc.h"

#include "afxres.h"
#include "platform/mfc/COleCntrFrameWnd.h"
#include "platform/mfc/COleIPFrameWnd.h"

IMPLEMENT_DYNAMIC(COleServerDoc, COleDocument)

void COleServerDoc::OnResizeBorder(LPCRECT lpRectBorder, LPOLEINPLACEUIWINDOW lpUIWindow, BOOL bFrame) {
  if (lpUIWindow == nullptr || m_pInPlaceFrame == nullptr) return;
  COleCntrFrameWnd* pBarsFrame = bFrame ? m_pInPlaceFrame->m_pMainFrame : m_pInPlaceFrame->m_pDocFrame;
  if (pBarsFrame == nullptr || pBarsFrame->m_hWnd == nullptr) return;
  CRect border;
  if (lpRectBorder != nullptr)
    border = *lpRectBorder;
  else if (FAILED(lpUIWindow->GetBorder(&border)))
    return;

  // The bars laid out in the border leave the rest; they take the difference.
  CRect rest;
  // The query measures without moving a bar. With a border of (0, 0, 800, 600) and a rest of (0,
  // 28, 800, 580), the widths below are 0, 28, 0 and 20.
  pBarsFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rest, &border);
  const BORDERWIDTHS widths = {rest.left - border.left, rest.top - border.top, border.right - rest.right,
                               border.bottom - rest.bottom};
  if (lpUIWindow->RequestBorderSpace(&widths) != S_OK) {
    // Refused: the space is given up and the bars are not moved.
    lpUIWindow->SetBorderSpace(nullptr);
    return;
  }
  lpUIWindow->SetBorderSpace(&widths);
  // The rest of the window is the container's own.
  pBarsFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposNoPosLeftOver, nullptr, &border);
}
