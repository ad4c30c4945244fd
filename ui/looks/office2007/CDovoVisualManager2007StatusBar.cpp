#include "ui/looks/office2007/CDovoVisualManager2007.h"

void CDovoVisualManager2007::OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* pStatusBar, CRect rectSizeBox) {
  if (!CanDrawImage() || m_imgStatusBarSizeBox.GetCount() == 0) {
    CDovoVisualManager2003::OnDrawStatusBarSizeBox(pDC, pStatusBar, rectSizeBox);
    return;
  }
  m_imgStatusBarSizeBox.DrawEx(pDC, rectSizeBox, 0, 2, 2);
}
