/*
 * Paints one colour block: a plain or gradient fill, then a border unless the caller suppresses
 * it. A background of -1 paints nothing, and FALSE tells the caller so.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGridColors.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

BOOL CDovoGridColors::ColorData::Draw(CDC* pDC, CRect rect, BOOL noBorder) const {
  if (m_clrBackground == kNoColor) return FALSE;
  if (m_clrGradient == kNoColor) {
    CBrush brush(m_clrBackground);
    pDC->FillRect(rect, &brush);
  } else {
    CDovoDrawManager(*pDC).FillGradientAngle(rect, m_clrBackground, m_clrGradient, m_nGradientAngle);
  }
  if (m_clrBorder != kNoColor && !noBorder) pDC->Draw3dRect(rect, m_clrBorder, m_clrBorder);
  return TRUE;
}
