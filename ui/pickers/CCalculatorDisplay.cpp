/*
 * Stands on the calculator as a toolbar button that holds the text and memory mark but leaves the
 * painting to the calculator.
 */
#include "ui/pickers/CCalculatorDisplay.h"

#include "ui/pickers/CDovoCalculator.h"

IMPLEMENT_DYNCREATE(CCalculatorDisplay, CDovoToolbarButton)

CCalculatorDisplay::CCalculatorDisplay(LPCTSTR lpszText) {
  if (lpszText != nullptr) m_strText = lpszText;
}

void CCalculatorDisplay::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  // Looked up again at each change of parent; under any other window it is null and OnDraw paints
  // nothing.
  m_pCalculator = dynamic_cast<CDovoCalculator*>(parent);
}

void CCalculatorDisplay::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                BOOL /*bCustomizeMode*/, BOOL /*bHighlight*/, BOOL /*bDrawBorder*/,
                                BOOL /*bGrayDisabledButtons*/) {
  if (m_pCalculator != nullptr) m_pCalculator->DrawDisplay(*pDC, *this, rect);
}
