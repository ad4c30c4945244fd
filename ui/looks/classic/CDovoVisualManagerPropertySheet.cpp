#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

CBrush& CDovoVisualManager::GetPropertySheetListBrush(CDovoPropertySheet* /*pSheet*/, COLORREF* pclrLine) {
  if (pclrLine != nullptr) *pclrLine = dovoGlobalData.m_colorBarDarkShadow;
  return m_brBarShadow;
}
