#include "ui/grid/CDovoGridColors.h"

#include "ui/foundation/CDovoDrawManager.h"

BOOL CDovoGridColors::ColorData::Draw(CDC* dc, CRect rect, BOOL noBorder) const {
  if (m_clrBackground == static_cast<COLORREF>(-1)) return FALSE;
  if (m_clrGradient == static_cast<COLORREF>(-1)) {
    CBrush brush(m_clrBackground);
    dc->FillRect(rect, &brush);
  } else {
    CDovoDrawManager(*dc).FillGradientAngle(rect, m_clrBackground, m_clrGradient, m_nGradientAngle);
  }
  if (m_clrBorder != static_cast<COLORREF>(-1) && !noBorder) dc->Draw3dRect(rect, m_clrBorder, m_clrBorder);
  return TRUE;
}
