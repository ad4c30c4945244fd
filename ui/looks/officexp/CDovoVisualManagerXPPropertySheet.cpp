#include "ui/looks/officexp/CDovoVisualManagerXP.h"

CBrush& CDovoVisualManagerXP::GetPropertySheetListBrush(CDovoPropertySheet* /*pSheet*/, COLORREF* pclrLine) {
  // The alternative is unset after every colour update; the line is still drawn.
  if (pclrLine != nullptr)
    *pclrLine = m_clrSeparatorAlt != static_cast<COLORREF>(-1) ? m_clrSeparatorAlt : m_clrSeparator;
  return m_brBarShadow;
}
