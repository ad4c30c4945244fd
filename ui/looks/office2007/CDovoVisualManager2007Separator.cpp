/*
 * Draws a separator as two touching one-pixel lines in different pens, which gives the etched
 * look. DrawSeparator does the work, and the other two methods only choose the pens.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

COLORREF PenColour(CPen& pen) {
  // Zeroed first, so if the pen cannot be read the colour is black and not garbage.
  LOGPEN logPen = {};
  pen.GetLogPen(&logPen);
  return logPen.lopnColor;
}

}  // namespace

void CDovoVisualManager2007::DrawSeparator(CDC* pDC, const CRect& rect, CPen& pen1, CPen& pen2, BOOL bHorz) {
  CRect first = rect;
  CPoint step(0, 1);
  if (bHorz) {
    // The pair straddles the middle: a rect 10 high starting at 0 gets lines at 4 and 5, and one 2
    // high gets 0 and 1.
    first.top += rect.Height() / 2 - 1;
    first.bottom = first.top;
  } else {
    first.left += rect.Width() / 2 - 1;
    first.right = first.left;
    step = CPoint(1, 0);
  }
  const CRect second = first + step;

  // GDI lines leave the alpha channel empty, which glass shows through.
  if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager dm(*pDC);
    dm.DrawLine(first.left, first.top, first.right, first.bottom, PenColour(pen1));
    dm.DrawLine(second.left, second.top, second.right, second.bottom, PenColour(pen2));
    return;
  }
  CPen* oldPen = pDC->SelectObject(&pen1);
  pDC->MoveTo(first.TopLeft());
  pDC->LineTo(first.BottomRight());
  pDC->SelectObject(&pen2);
  pDC->MoveTo(second.TopLeft());
  pDC->LineTo(second.BottomRight());
  // Both pens must be out of the device context before returning, because OnDrawEtchedSeparator
  // passes local pens that are destroyed right afterwards.
  pDC->SelectObject(oldPen);
}

void CDovoVisualManager2007::DrawStandardSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) {
  DrawSeparator(pDC, rect, m_penSeparator, m_penSeparator2, bHorz);
}

void CDovoVisualManager2007::OnDrawEtchedSeparator(CDC* pDC, CDovoStatic* pStatic, CRect rect, BOOL bHorz) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawEtchedSeparator(pDC, pStatic, rect, bHorz);
    return;
  }
  // Made anew for each call, so a changed global colour shows at the next paint. Width 0 means one
  // pixel at any mapping.
  CPen shadow(PS_SOLID, 0, dovoGlobalData.m_colorBarShadow);
  CPen light(PS_SOLID, 0, dovoGlobalData.m_colorBarLight);
  DrawSeparator(pDC, rect, shadow, light, bHorz);
}
