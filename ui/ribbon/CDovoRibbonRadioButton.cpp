#include "ui/ribbon/CDovoRibbonRadioButton.h"

#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoRibbonRadioButton, CDovoRibbonCheckBox)

void CDovoRibbonRadioButton::OnDrawCheckMark(CDC* pDC, CRect rect) {
  const BOOL on = m_bIsChecked || IsMarkPressed();
  CDovoVisualManager::GetInstance()->OnDrawRadioButton(pDC, rect, on, IsMarkHighlighted(), IsMarkPressed(),
                                                       !m_bIsDisabled);
}
