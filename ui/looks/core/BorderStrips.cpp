/*
 * Paints a border as two rings of four PatBlt strips each, the outer ring first and the inner one
 * in a smaller rectangle.
 */
#include "ui/looks/core/BorderStrips.h"

namespace {

void PatStrips(CDC* pDC, const CRect& rect, const CRect& widths, int inset) {
  const int width = rect.Width();
  const int height = rect.Height();
  // The inset comes off both ends: a side 20 long with an inset of 1 gives a strip of 18 that
  // starts one pixel in.
  pDC->PatBlt(rect.left, rect.top + inset, widths.left, height - 2 * inset, PATCOPY);
  pDC->PatBlt(rect.left + inset, rect.top, width - 2 * inset, widths.top, PATCOPY);
  pDC->PatBlt(rect.right - widths.right, rect.top + inset, widths.right, height - 2 * inset, PATCOPY);
  pDC->PatBlt(rect.left + inset, rect.bottom - widths.bottom, width - 2 * inset, widths.bottom, PATCOPY);
}

}  // namespace

void DrawBorderStrips(CDC* pDC, CRect rectBorder, CRect rectBorderSize, CBrush* outer, CBrush* inner) {
  CBrush* oldBrush = pDC->SelectObject(outer);
  PatStrips(pDC, rectBorder, rectBorderSize, 0);
  rectBorderSize.DeflateRect(2, 2);
  rectBorder.DeflateRect(2, 2);
  pDC->SelectObject(inner);
  PatStrips(pDC, rectBorder, rectBorderSize, 1);
  pDC->SelectObject(oldBrush);
}
