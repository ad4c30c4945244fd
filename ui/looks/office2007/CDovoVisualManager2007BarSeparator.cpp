/*
 * Draws the separators of control bars, choosing by the bar's class between a skin image, the
 * standard menu separator and a line in two pens. The two pens are made while the toolbar section
 * of the style is read.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/office2007/MenuSeparatorFit.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

void CDovoVisualManager2007::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  if (!CanDrawImage() || pBar == nullptr || IsClassicDialogBar(pBar)) {
    CDovoVisualManager2003::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
    return;
  }
  if (auto* statusBar = dynamic_cast<CDovoRibbonStatusBar*>(pBar)) {
    rect.InflateRect(1, 5, 1, statusBar->m_bBottomFrame ? 2 : 5);
    m_imgStatusBarPaneBorder.DrawEx(pDC, rect, 0, 2, 3);
    return;
  }
  if (dynamic_cast<CDovoRibbonBar*>(pBar) != nullptr ||
      (bIsHoriz && dynamic_cast<CDovoRibbonPanelMenuBar*>(pBar) != nullptr)) {
    const int width = m_RibbonPanelSeparator.GetImageSize().cx;
    // A rectangle narrower than the image grows to the left: 10 to 11 with an image 2 wide becomes
    // 9 to 11.
    if (rect.Width() < width) rect.left = rect.right - width;
    m_RibbonPanelSeparator.DrawEx(pDC, rect, 0, 1, 1);
    return;
  }
  auto* popupBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  if (!bIsHoriz && popupBar != nullptr) {
    FitPopupMenuSeparator(*popupBar, rect, GetMenuImageGutterMargin());
    DrawStandardSeparator(pDC, rect, TRUE);
    return;
  }
  if (bIsHoriz) {
    // A fifth is trimmed from each end, so a height of 20 leaves 12, and below 5 nothing is
    // trimmed. bIsHoriz describes the bar, whose separator runs across it, hence the negation in
    // the last call.
    rect.DeflateRect(0, rect.Height() / 5);
  } else {
    rect.DeflateRect(rect.Width() / 5, 0);
  }
  DrawSeparator(pDC, rect, m_penToolBarBottomLineLight, m_penSeparatorLight, !bIsHoriz);
}
