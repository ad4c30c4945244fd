/*
 * Paints the browse and clear buttons of edit controls, filling active ones with a highlight brush
 * and a frame, and leaving edits without the visual manager style to the base class.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

BOOL CDovoVisualManagerXP::OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText) {
  if (pEdit == nullptr || !pEdit->IsVisualManagerStyle()) {
    return CDovoVisualManager::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
  }
  // States other than 1 and 2 are idle: a plain face is drawn and clrText stays as the caller set
  // it.
  if (nState != 1 && nState != 2) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
    DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight);
    return TRUE;
  }
  pDC->FillRect(rect, nState == 1 ? &m_brHighlightDn : &m_brHighlight);
  // The frame reaches over the edit's own border above, right and below.
  CRect frame = rect;
  // A button at (10, 10, 30, 30) gets a frame at (10, 9, 31, 31); the left edge does not move.
  frame.top--;
  frame.right++;
  frame.bottom++;
  DrawOnePixelFrame(pDC, frame, m_clrHighlightBorder);
  // The edit draws the button's text in clrText; the DC keeps its own colour.
  if (nState == 1) clrText = dovoGlobalData.m_colorWindow;
  return TRUE;
}

void CDovoVisualManagerXP::OnDrawClearButton(CDC* pDC, CDovoButton* pButton, CRect rect) {
  // A null button counts as not highlighted and gets the gradient without a frame.
  if (pButton == nullptr || !pButton->IsHighlighted()) {
    CDovoDrawManager(*pDC).FillGradient(rect, dovoGlobalData.m_colorBarFace, dovoGlobalData.m_colorBarHighlight, TRUE);
    return;
  }
  OnFillHighlightedArea(pDC, rect, pButton->IsPushed() ? &m_brHighlightDn : &m_brHighlight, nullptr);
  DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}
