/*
 * Paints the non-client area of a window: caption, borders and the strip beside the status bar.
 * OnNcPaint works in window coordinates, clips out the client area, lets either the ribbon or the
 * ordinary caption method paint the top, and then draws the border below it. Both caption methods
 * change rectCaption in place, and its final bottom decides where the border starts. Maximized
 * windows stop before the border.
 */
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/CDovoRibbonBar.h"

void CDovoVisualManager2007::DrawNcRibbonCaption(CDC* pDC, CRect& rectCaption, CDovoRibbonBar* pRibbonBar,
                                                 BOOL bActive) {
  // The rectangle arrives as high as the top border. With a border of 8 and a ribbon caption of 30
  // it becomes 38 high, and the caller sees that value.
  rectCaption.bottom += pRibbonBar->GetCaptionHeight();
  const UINT frame = bActive ? 0 : 1;
  if (m_nType >= 20) {
    m_ctrlMainBorderCaption.Draw(pDC, rectCaption, frame);
  } else {
    DrawNcCaptionGradient(pDC, m_ctrlMainBorderCaption, rectCaption, frame);
  }
}

void CDovoVisualManager2007::DrawNcCaptionOf(CDC* pDC, CWnd* pWnd, CRect& rectCaption, const CRect& rectClient,
                                             BOOL bActive, const CObList& lstSysButtons) {
  const DWORD style = pWnd->GetStyle();
  const DWORD styleEx = pWnd->GetExStyle();
  const CSize border = CDovoGlobalUtils::GetSystemBordersByStyle(style);
  const BOOL iconic = pWnd->IsIconic();
  if (iconic) {
    rectCaption.bottom -= 1;
  } else {
    // The caption height is added to the top border. An iconic window instead keeps its full
    // rectangle less one pixel.
    rectCaption.bottom += ::GetSystemMetrics((styleEx & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
  }
  BOOL destroyIcon = FALSE;
  HICON icon = dovoGlobalUtils.GetWndIcon(pWnd, &destroyIcon);
  CString text;
  pWnd->GetWindowText(text);
  CString title = text;
  CString document;
  BOOL prefix = FALSE;
  if (auto* frame = dynamic_cast<CFrameWnd*>(pWnd))
    SplitCaption(text, frame->GetTitle(), style, title, document, prefix);
  // Without a caption bar only the top border is drawn.
  if (!iconic && rectClient.top <= border.cy) rectCaption.bottom = rectCaption.top + border.cy;
  if ((style & WS_MAXIMIZE) != 0) rectCaption.InflateRect(border.cx, border.cy, border.cx, 0);
  // The window is known to the caption drawing through this member just for the duration of the
  // call; it must be null again afterwards.
  m_pDrawingNcWnd = pWnd;
  DrawNcCaption(pDC, rectCaption, style, styleEx, title, document, icon, prefix, bActive, m_bNcTextCenter,
                lstSysButtons);
  m_pDrawingNcWnd = nullptr;
  // The icon is destroyed only if GetWndIcon says the caller owns it.
  if (destroyIcon) ::DestroyIcon(icon);
}

void CDovoVisualManager2007::DrawNcBorder(CDC* pDC, CWnd* pWnd, const CRect& rectBorder, BOOL bDialog, BOOL bActive) {
  const UINT frame = bActive ? 0 : 1;
  const BOOL dialogWithoutSkin = bDialog && m_ctrlDialogBorder.GetImages().GetCount() == 0;
  if (pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)) || dialogWithoutSkin) {
    // The dialog background is filled up to a one-pixel rim on the left, right and bottom, then
    // clipped out, so the MDI child skin can mark just that rim.
    if (bDialog) {
      CRect inside = rectBorder;
      inside.DeflateRect(1, 0, 1, 1);
      pDC->FillRect(inside, &GetDlgBackBrush(pWnd));
      pDC->ExcludeClipRect(inside);
    }
    m_ctrlMDIChildBorder.DrawFrame(pDC, rectBorder, frame);
  } else if (bDialog) {
    m_ctrlDialogBorder.DrawFrame(pDC, rectBorder, frame);
  } else {
    m_ctrlMainBorder.DrawFrame(pDC, rectBorder, frame);
  }
}

BOOL CDovoVisualManager2007::OnNcPaint(CWnd* pWnd, const CObList& lstSysButtons, CRect rectRedraw) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnNcPaint(pWnd, lstSysButtons, rectRedraw);
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return FALSE;
  CWindowDC dc(pWnd);
  if (dc.GetSafeHdc() == nullptr) return CDovoVisualManager2003::OnNcPaint(pWnd, lstSysButtons, rectRedraw);
  if (!rectRedraw.IsRectEmpty()) {
    CRgn clip;
    clip.CreateRectRgnIndirect(rectRedraw);
    // SelectClipRgn copies the region, so the local CRgn may go out of scope at once.
    dc.SelectClipRgn(&clip);
  }
  CDovoRibbonBar* ribbonBar = GetCaptionRibbonBar(pWnd);
  CRect rectWindow;
  pWnd->GetWindowRect(rectWindow);
  // In client coordinates the window's corner is negative, for example (-8, -38). Moving the
  // client rectangle by the opposite puts it at (8, 38) in the window DC. This must happen before
  // rectWindow itself is moved to zero.
  pWnd->ScreenToClient(rectWindow);
  CRect rectClient;
  pWnd->GetClientRect(rectClient);
  rectClient.OffsetRect(-rectWindow.TopLeft());
  dc.ExcludeClipRect(rectClient);
  rectWindow.OffsetRect(-rectWindow.TopLeft());

  const BOOL bActive = IsWindowActive(pWnd);
  const CSize border = CDovoGlobalUtils::GetSystemBordersByStyle(pWnd->GetStyle());
  const BOOL bDialog = DialogImplOf(pWnd) != nullptr;
  CRect rectCaption = rectWindow;
  if (!pWnd->IsIconic()) rectCaption.bottom = rectCaption.top + border.cy;
  // A maximized frame leaves its whole caption to the ribbon.
  if (ribbonBar != nullptr && pWnd->IsZoomed()) return TRUE;
  if (ribbonBar != nullptr) {
    DrawNcRibbonCaption(&dc, rectCaption, ribbonBar, bActive);
  } else {
    DrawNcCaptionOf(&dc, pWnd, rectCaption, rectClient, bActive, lstSysButtons);
    if (pWnd->IsZoomed()) return TRUE;
  }

  rectWindow.top = rectCaption.bottom;
  // The finished caption is clipped out so that the border frame can't paint over it.
  dc.ExcludeClipRect(rectCaption);
  DrawNcBorder(&dc, pWnd, rectWindow, bDialog, bActive);
  if (!bDialog) DrawNcStatusBarStrip(&dc, pWnd, rectWindow, border);
  dc.SelectClipRgn(nullptr);
  return TRUE;
}
