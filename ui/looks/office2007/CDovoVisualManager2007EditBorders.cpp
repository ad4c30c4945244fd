/*
 * Draws the borders of toolbar combo and edit boxes and the face of spin buttons in colours held
 * by the look. Each method first asks CanDrawImage and, if that fails, hands the whole job to
 * CDovoVisualManager2003, so one call does not mix the two looks. Otherwise the state picks the
 * colours and a single frame or gradient call paints them.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"

void CDovoVisualManager2007::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, CDovoToolbarComboBoxButton* pButton) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
    return;
  }
  COLORREF colour = m_clrComboBorder;
  // Disabled wins over dropped, and dropped over highlighted, so a combo that is both dropped and
  // highlighted gets the pressed colour.
  if (bDisabled)
    colour = m_clrComboBorderDisabled;
  else if (bIsDropped)
    colour = m_clrComboBorderPressed;
  else if (bIsHighlighted)
    colour = m_clrComboBorderHighlighted;
  rect.DeflateRect(1, 1);
  DrawOnePixelFrame(pDC, rect, colour);
}

void CDovoVisualManager2007::OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                                 CDovoToolbarEditBoxButton* pButton) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawEditBoxBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
    return;
  }
  COLORREF colour = m_clrEditBorder;
  if (bDisabled)
    colour = m_clrEditBorderDisabled;
  else if (bIsHighlighted)
    colour = m_clrEditBorderHighlighted;
  rect.DeflateRect(1, 1);
  DrawOnePixelFrame(pDC, rect, colour);
}

void CDovoVisualManager2007::OnFillSpinButton(CDC* pDC, CDovoSpinButtonCtrl* pSpinCtrl, CRect rect, BOOL bDisabled) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillSpinButton(pDC, pSpinCtrl, rect, bDisabled);
    return;
  }
  // Spin buttons borrow the combo button's colour members, so changing those for one control
  // changes the other too.
  const COLORREF start = bDisabled ? m_clrComboBtnStartDisabled : m_clrComboBtnStart;
  const COLORREF finish = bDisabled ? m_clrComboBtnFinishDisabled : m_clrComboBtnFinish;
  const COLORREF border = bDisabled ? m_clrComboBtnBorderDisabled : m_clrComboBtnBorder;
  FillFramedGradient(pDC, rect, start, finish, border);
}
