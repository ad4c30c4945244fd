/*
 * Carries one entry of the key table as a toolbar button and gives it back as a plain entry, so
 * that a key lookup can work on definitions instead of windows and buttons. Painting goes to the
 * calculator, which the button finds when its parent window changes.
 */
#include "ui/pickers/CCalculatorButton.h"

#include "ui/pickers/CDovoCalculator.h"

IMPLEMENT_DYNCREATE(CCalculatorButton, CDovoToolbarButton)

CCalculatorButton::CCalculatorButton(const DovoCalculatorKeyDef& key)
    : m_nDigit(static_cast<short>(key.digit)),
      m_nKeyId(key.keyId),
      m_nFirstCode(key.firstCode),
      m_nSecondCode(key.secondCode),
      m_bVirtualKey(key.virtualKey),
      m_bNeedsCtrl(key.needsCtrl),
      m_bExtraText(key.extraText),
      m_nKeyImage(key.image) {
  // The text belongs to a base class, so it cannot stand in the initializer list.
  m_strText = key.label.c_str();
}

void CCalculatorButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  // The cast gives null for any other parent, so a key that leaves a calculator drops its old
  // pointer and OnDraw then paints nothing.
  m_pCalculator = dynamic_cast<CDovoCalculator*>(parent);
}

void CCalculatorButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                               BOOL bCustomizeMode, BOOL bHighlight, BOOL /*bDrawBorder*/,
                               BOOL /*bGrayDisabledButtons*/) {
  if (m_pCalculator != nullptr) m_pCalculator->DrawKey(*pDC, *this, rect, bCustomizeMode, bHighlight);
}

DovoCalculatorKeyDef CCalculatorButton::GetKeyDef() const {
  DovoCalculatorKeyDef key;
  key.label = m_strText.GetString();
  key.keyId = m_nKeyId;
  key.digit = m_nDigit;
  key.firstCode = m_nFirstCode;
  key.secondCode = m_nSecondCode;
  key.virtualKey = m_bVirtualKey != FALSE;
  key.needsCtrl = m_bNeedsCtrl != FALSE;
  key.extraText = m_bExtraText != FALSE;
  key.image = m_nKeyImage;
  return key;
}
