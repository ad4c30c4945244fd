/*
 * Draws the frame and label of an edit box button, and a sample box for the customize list. The
 * edit window paints its own text, so OnDraw adds just what lies around it and leaves a button
 * without a visible edit to the base class.
 */
#include <algorithm>

#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/DovoEmbeddedButtonLook.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoToolbarEditBoxButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz,
                                       BOOL bCustomizeMode, BOOL bHighlight, BOOL bDrawBorder,
                                       BOOL bGrayDisabledButtons) {
  if (!IsEditVisible()) {
    CDovoToolbarButton::OnDraw(pDC, rect, pImages, bHorz, bCustomizeMode, bHighlight, bDrawBorder,
                               bGrayDisabledButtons);
    return;
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // A framed edit box is highlighted at all times, a flat one while it is hot.
  const BOOL highlighted = !m_bFlat || m_bIsHotEdit;
  CRect border;
  // The frame follows the window's actual place, and the label is then set under its bottom edge.
  GetEditBorderRect(border);
  look->OnDrawEditBoxBorder(pDC, border, IsShownDisabled(), highlighted, this);
  if (!m_bTextBelow || !bHorz || m_strText.IsEmpty()) return;
  DovoDrawLabelUnderControl(pDC, this, m_nStyle, m_strText, m_sizeText.cy, rect, highlighted, border.bottom);
}

int CDovoToolbarEditBoxButton::OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) {
  const int used = CDovoToolbarButton::OnDrawOnCustomizeList(pDC, rect, bSelected);
  CRect sample = rect;
  // The sample is at least 8 wide: a row of 200 with 80 used leaves it 110, less 2 pixels on each
  // side.
  sample.left = sample.right - std::max(8, rect.Width() - (used + 10));
  sample.DeflateRect(2, 2);
  pDC->FillRect(sample, &dovoGlobalData.m_brushWindow);
  pDC->Draw3dRect(sample, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorShadow);
  return rect.Width();
}
