/*
 * Sends the button's background and border to the visual manager while its parent panel is the
 * application menu's, and uses the ordinary ribbon button's drawing otherwise.
 */
#include "ui/ribbon/CDovoRibbonMainPanelButton.h"

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"

IMPLEMENT_DYNCREATE(CDovoRibbonMainPanelButton, CDovoRibbonButton)

BOOL CDovoRibbonMainPanelButton::InMainPanel() const {
  // A null parent panel, or one of another type, counts as outside the menu.
  return dynamic_cast<CDovoRibbonMainPanel*>(GetParentPanel()) != nullptr;
}

COLORREF CDovoRibbonMainPanelButton::OnFillBackground(CDC* pDC) {
  if (!InMainPanel()) return CDovoRibbonButton::OnFillBackground(pDC);
  return CDovoVisualManager::GetInstance()->OnFillRibbonMainPanelButton(pDC, this);
}

void CDovoRibbonMainPanelButton::OnDrawBorder(CDC* pDC) {
  if (!InMainPanel()) {
    CDovoRibbonButton::OnDrawBorder(pDC);
    return;
  }
  CDovoVisualManager::GetInstance()->OnDrawRibbonMainPanelButtonBorder(pDC, this);
}
