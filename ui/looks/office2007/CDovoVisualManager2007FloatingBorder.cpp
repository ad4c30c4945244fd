#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

// Four strips along the sides of rect, as wide as the sides of widths. An
// inset moves the side strips down and the top and bottom ones in, so that an
// inner ring leaves the corners of the outer one.
void PatSides(CDC* pDC, const CRect& rect, const CRect& widths, int inset) {
  const int width = rect.Width();
  const int height = rect.Height();
  pDC->PatBlt(rect.left, rect.top + inset, widths.left, height - inset, PATCOPY);
  pDC->PatBlt(rect.left + inset, rect.top, width - 2 * inset, widths.top, PATCOPY);
  pDC->PatBlt(rect.right - widths.right, rect.top + inset, widths.right, height - inset, PATCOPY);
  pDC->PatBlt(rect.left + inset, rect.bottom - widths.bottom, width - 2 * inset, widths.bottom, PATCOPY);
}

}  // namespace

void CDovoVisualManager2007::OnDrawFloatingToolbarBorder(CDC* pDC, CDovoBaseToolBar* pToolBar, CRect rectBorder,
                                                         CRect rectBorderSize) {
  if (!CanDrawImage()) {
    CDovoVisualManagerXP::OnDrawFloatingToolbarBorder(pDC, pToolBar, rectBorder, rectBorderSize);
    return;
  }
  CBrush* oldBrush = pDC->SelectObject(&m_brFloatingToolbarBorder);
  PatSides(pDC, rectBorder, rectBorderSize, 0);
  rectBorder.DeflateRect(2, 2);
  rectBorderSize.DeflateRect(2, 2);
  pDC->SelectObject(&dovoGlobalData.m_brushBarFace);
  PatSides(pDC, rectBorder, rectBorderSize, 1);
  pDC->SelectObject(oldBrush);
}

void CDovoVisualManager2007::OnDrawMiniFrameBorder(CDC* pDC, CDovoMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                                   CRect rectBorderSize) {
  if (CanDrawImage() && dynamic_cast<CDovoTaskPaneMiniFrameWnd*>(pFrameWnd) != nullptr) {
    OnDrawFloatingToolbarBorder(pDC, nullptr, rectBorder, rectBorderSize);
    return;
  }
  CDovoVisualManagerXP::OnDrawMiniFrameBorder(pDC, pFrameWnd, rectBorder, rectBorderSize);
}
