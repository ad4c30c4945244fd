#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

CBrush& CDovoVisualManager::GetPropertySheetListBrush(CDovoPropertySheet* /*pSheet*/, COLORREF* pclrLine) {
  if (pclrLine != nullptr) *pclrLine = dovoGlobalData.m_colorBarDarkShadow;
  return m_brBarShadow;
}

void CDovoVisualManager::OnFillPropSheetHeaderArea(CDC* pDC, CDovoPropertySheet* /*pPropSheet*/, CRect rect,
                                                   BOOL& /*bDrawLine*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}
