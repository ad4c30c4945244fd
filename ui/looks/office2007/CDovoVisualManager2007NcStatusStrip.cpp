/*
 * Continues the status bar's background into the window frame around it, with a second skin for
 * the extended area at the right. It runs after the border is drawn and relies on OnNcPaint having
 * clipped out the client area.
 */
#include "ui/bars/CDovoStatusBar.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

void CDovoVisualManager2007::DrawNcStatusBarStrip(CDC* pDC, CWnd* pWnd, const CRect& rectWindow, CSize border) {
  CWnd* bar = pWnd->GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
  if (bar == nullptr || !bar->IsWindowVisible()) return;
  CRect extended;
  BOOL hasExtended = FALSE;
  BOOL bottomFrame = FALSE;
  if (auto* statusBar = dynamic_cast<CDovoStatusBar*>(bar)) {
    hasExtended = statusBar->GetExtendedArea(extended);
  } else if (auto* ribbonStatusBar = dynamic_cast<CDovoRibbonStatusBar*>(bar)) {
    hasExtended = ribbonStatusBar->GetExtendedArea(extended);
    bottomFrame = ribbonStatusBar->m_bBottomFrame;
  } else {
    return;
  }
  CRect client;
  bar->GetClientRect(client);
  // With a window bottom of 600, a bar 22 high and a border of 8, the strip runs from 570 to 600,
  // or from 578 if m_bBottomFrame is set.
  CRect strip(rectWindow.left, rectWindow.bottom - client.Height(), rectWindow.right, rectWindow.bottom);
  // A status bar that covers the bottom border leaves it out of the strip.
  if (!bottomFrame) strip.top -= border.cy;
  m_ctrlStatusBarBack.Draw(pDC, strip);
  if (!hasExtended) return;
  // The area is measured from the right edge and widened by the skin's left corner: right 800,
  // width 100, border 8 and corner 5 give a left edge of 687.
  CRect rectExtended(rectWindow.right - (extended.Width() + border.cx), strip.top, rectWindow.right, strip.bottom);
  rectExtended.left -= m_ctrlStatusBarBackExt.GetParams().m_rectCorners.left;
  m_ctrlStatusBarBackExt.Draw(pDC, rectExtended);
}
