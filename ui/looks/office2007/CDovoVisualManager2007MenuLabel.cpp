/*
 * Paints a menu group label with a separator along its bottom two pixels and returns its text
 * colour, using bar and menu defaults where the style gave none.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"

COLORREF CDovoVisualManager2007::OnDrawMenuLabel(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnDrawMenuLabel(pDC, rect);
  pDC->FillRect(rect, m_brMenuGroupBackground.GetSafeHandle() != nullptr ? &m_brMenuGroupBackground : &m_brBarBkgnd);
  CRect line = rect;
  line.top = line.bottom - 2;
  DrawStandardSeparator(pDC, line, TRUE);
  return m_clrMenuGroupText != static_cast<COLORREF>(-1) ? m_clrMenuGroupText : m_clrMenuText;
}
