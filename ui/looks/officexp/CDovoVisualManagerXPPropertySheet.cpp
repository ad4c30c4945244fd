#include "ui/looks/officexp/CDovoVisualManagerXP.h"

CBrush& CDovoVisualManagerXP::GetPropertySheetListBrush(CDovoPropertySheet* /*pSheet*/, COLORREF* pclrLine) {
  if (pclrLine != nullptr) *pclrLine = m_clrSeparatorAlt;
  return m_brBarShadow;
}
