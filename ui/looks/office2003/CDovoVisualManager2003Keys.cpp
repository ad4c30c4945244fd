/*
 * Draws the browse button of an edit box and the keys and display of the calculator. For both
 * kinds of button, state 1 means pressed, state 2 means hot and other values count as idle. Each
 * drawing method hands over to the XP look when IsFallback() holds; the toolbar gradient and the
 * highlight brushes are shared by the rest.
 */
#include <vssym32.h>

#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/pickers/CDovoCalculator.h"

namespace {

// The enabled test comes first, so a disabled edit shows neither hot nor pressed, whatever nState
// says.
int PushButtonState(const CDovoEdit& edit, int nState) {
  if (!edit.IsWindowEnabled()) return PBS_DISABLED;
  if (nState == 2) return PBS_HOT;
  return nState == 1 ? PBS_PRESSED : PBS_NORMAL;
}

// A calculator in a dialog that keeps the system's style.
BOOL IsClassicCalculator(const CDovoCalculator* pCalculator) {
  return pCalculator != nullptr && pCalculator->IsDialogControl() && !pCalculator->IsVisualManagerStyle();
}

}  // namespace

// The face of an idle key or browse button: the toolbar gradient, dark at the bottom.
void CDovoVisualManager2003::FillToolBarGradient(CDC* pDC, const CRect& rect) {
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrToolBarGradientDark, m_clrToolBarGradientLight, TRUE);
}

BOOL CDovoVisualManager2003::OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& clrText) {
  if (IsFallback()) return CDovoVisualManagerXP::OnDrawBrowseButton(pDC, rect, pEdit, nState, clrText);
  if (pEdit != nullptr && !pEdit->IsVisualManagerStyle() && m_hThemeButton != nullptr) {
    // A themed push button can leave its corners transparent, so the window colour goes down
    // first.
    pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, PushButtonState(*pEdit, nState), rect);
    return TRUE;
  }
  if (pEdit != nullptr && pEdit->IsOnGlass()) {
    // The area grows by a pixel at the top, right and bottom but not at the left: (10, 5, 30, 20)
    // becomes (10, 4, 31, 21).
    const CRect area(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1);
    COLORREF fill = m_clrToolBarGradientDark;
    COLORREF line = dovoGlobalData.m_colorBarHighlight;
    if (nState == 1 || nState == 2) {
      fill = nState == 1 ? m_clrHighlightDnGradientDark : m_clrHighlightGradientDark;
      // A hot or pressed button takes the idle fill colour as its outline.
      line = m_clrToolBarGradientDark;
    }
    CDovoDrawManager(*pDC).DrawRect(area, fill, line);
    return TRUE;
  }
  if (nState == 1 || nState == 2) {
    OnFillHighlightedArea(pDC, rect, nState == 1 ? &m_brHighlightDn : &m_brHighlight, nullptr);
    DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
  } else {
    FillToolBarGradient(pDC, rect);
  }
  return TRUE;
}

BOOL CDovoVisualManager2003::OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* pButton, int nState, int nCommand,
                                                    CDovoCalculator* pCalculator) {
  if (IsFallback()) {
    return CDovoVisualManagerXP::OnDrawCalculatorButton(pDC, rect, pButton, nState, nCommand, pCalculator);
  }
  // A window that is no toolbar button gives null here, which OnFillHighlightedArea reads as
  // horizontal and outside a menu.
  auto* pToolbarButton = dynamic_cast<CDovoToolbarButton*>(pButton);
  if (nState == 1 || nState == 2) {
    OnFillHighlightedArea(pDC, rect, nState == 1 ? &m_brHighlightDn : &m_brHighlight, pToolbarButton);
  } else if (IsClassicCalculator(pCalculator)) {
    // Only idle keys get here; hot and pressed ones are highlighted in a classic calculator too.
    // The early return keeps the toolbar-coloured frame below off this face.
    const CDovoGlobalData& data = dovoGlobalData;
    CDovoDrawManager(*pDC).FillGradient(rect, data.m_colorFace, data.m_colorBtnHighlight, TRUE);
    DrawOnePixelFrame(pDC, rect, data.m_colorShadow);
    return TRUE;
  } else {
    FillToolBarGradient(pDC, rect);
  }
  DrawOnePixelFrame(pDC, rect, m_clrToolBarGradientDark);
  return TRUE;
}

BOOL CDovoVisualManager2003::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMem,
                                                     CDovoCalculator* pCalculator) {
  if (IsFallback()) return CDovoVisualManagerXP::OnDrawCalculatorDisplay(pDC, rect, strText, bMem, pCalculator);
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  DrawOnePixelFrame(pDC, rect, m_clrToolBarGradientDark);
  return TRUE;
}
