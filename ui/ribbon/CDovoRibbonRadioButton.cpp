/*
 * Reuses the check box and changes only how its mark is drawn and which role it reports.
 */
#include "ui/ribbon/CDovoRibbonRadioButton.h"

#include <oleacc.h>

#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoRibbonRadioButton, CDovoRibbonCheckBox)

void CDovoRibbonRadioButton::OnDrawCheckMark(CDC* pDC, CRect rect) {
  // A mark held down is drawn as set even while m_bIsChecked is still FALSE.
  const BOOL on = m_bIsChecked || IsMarkPressed();
  CDovoVisualManager::GetInstance()->OnDrawRadioButton(pDC, rect, on, IsMarkHighlighted(), IsMarkPressed(),
                                                       !m_bIsDisabled);
}

BOOL CDovoRibbonRadioButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonCheckBox::FillAccessibilityData(pWnd, data)) return FALSE;
  // Replaces the role that the base class filled in.
  data.m_elementRole = ROLE_SYSTEM_RADIOBUTTON;
  return TRUE;
}
