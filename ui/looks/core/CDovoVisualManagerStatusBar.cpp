/*
 * Draws the status bar's size grip as a letter of the symbol font, then restores the DC.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawStatusBarSizeBox(CDC* pDC, CDovoStatusBar* /*pStatusBar*/, CRect rectSizeBox) {
  // The symbol font's grip letter; "x" is the same grip facing left.
  const CString grip = dovoGlobalData.m_layoutRTL != 0 ? L"x" : L"o";
  CFont* pOldFont = pDC->SelectObject(&dovoGlobalData.m_fontSymbols);
  // Makes the point passed to ExtTextOut the text's bottom right corner, so the grip sits in the
  // box's corner whatever its size.
  const UINT uiOldAlign = pDC->SetTextAlign(TA_RIGHT | TA_BOTTOM);
  const COLORREF clrOldText = pDC->SetTextColor(dovoGlobalData.m_colorBarShadow);
  pDC->ExtTextOut(rectSizeBox.right, rectSizeBox.bottom, ETO_CLIPPED, rectSizeBox, grip, nullptr);
  pDC->SetTextColor(clrOldText);
  pDC->SetTextAlign(uiOldAlign);
  // The font is shared and must not stay selected in the caller's DC.
  pDC->SelectObject(pOldFont);
}
