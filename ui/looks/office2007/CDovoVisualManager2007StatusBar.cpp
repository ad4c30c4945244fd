/*
 * Draws the status bar's size box and pane borders from skin images and picks the pane text
 * colour, with the base looks taking over when the images can't be used.
 */
#include "ui/bars/CDovoStatusBar.h"
#include "ui/bars/CDovoStatusBarPaneInfo.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

void CDovoVisualManager2007::OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) {
  // An empty size box image also sends the call to the 2003 look.
  if (!CanDrawImage() || m_imgStatusBarSizeBox.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
    return;
  }
  m_imgStatusBarSizeBox.DrawEx(pDC, rectSizeBox, 0, 2, 2);
}

void CDovoVisualManager2007::OnDrawStatusBarPaneBorder(CDC* pDC, CDovoStatusBar* pBar, CRect rectPane, UINT uiID,
                                                       UINT nStyle) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawStatusBarPaneBorder(pDC, pBar, rectPane, uiID, nStyle);
    return;
  }
  // With borderless stretching on, a stretched pane gets no border at all; a null bar skips the
  // test.
  if (pBar != nullptr && pBar->m_bStretchPanesBorderless && (nStyle & SBPS_STRETCH) != 0) return;
  rectPane.OffsetRect(1, 0);
  m_imgStatusBarPaneBorder.DrawEx(pDC, rectPane, 0, 2, 3);
}

COLORREF CDovoVisualManager2007::GetStatusBarPaneTextColor(CDovoStatusBar* pStatusBar, CDovoStatusBarPaneInfo* pPane) {
  if (!CanDrawImage() || pPane == nullptr) return CDovoVisualManager::GetStatusBarPaneTextColor(pStatusBar, pPane);
  // Disabled wins over the pane's own colour, and that wins over the style's; -1 means the pane
  // sets none.
  if (pPane->nStyle & SBPS_DISABLED) return m_clrStatusBarTextDisabled;
  return pPane->clrText != static_cast<COLORREF>(-1) ? pPane->clrText : m_clrStatusBarText;
}
