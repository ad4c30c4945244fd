/*
 * Supplies the brush and line colour for a property sheet's list area and paints that area and the
 * header. The list area gets its brush and line colour from one call, then draws a single line
 * along its top edge.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

CBrush& CDovoVisualManager::GetPropertySheetListBrush(CDovoPropertySheet* /*pSheet*/, COLORREF* pclrLine) {
  // The line colour is optional: callers that need only the brush pass null.
  if (pclrLine != nullptr) *pclrLine = dovoGlobalData.m_colorBarDarkShadow;
  return m_brBarShadow;
}

void CDovoVisualManager::OnFillPropSheetHeaderArea(CDC* pDC, CDovoPropertySheet* /*pPropSheet*/, CRect rect,
                                                   BOOL& /*bDrawLine*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

void CDovoVisualManager::OnDrawPropertySheetListArea(CDC* pDC, CDovoPropertySheet* pSheet, CRect rect) {
  COLORREF clrLine = dovoGlobalData.m_colorBarDarkShadow;
  pDC->FillRect(rect, &GetPropertySheetListBrush(pSheet, &clrLine));
  // A look without a line colour draws no line, rather than one of an undefined colour.
  if (clrLine == static_cast<COLORREF>(-1)) return;
  CPen pen(PS_SOLID, 1, clrLine);
  CPen* oldPen = pDC->SelectObject(&pen);
  const CPoint oldPosition = pDC->MoveTo(rect.left, rect.top);
  pDC->LineTo(rect.right, rect.top);
  pDC->MoveTo(oldPosition);
  // The old pen goes back before the local pen is destroyed, as GDI cannot delete a selected pen.
  pDC->SelectObject(oldPen);
}
