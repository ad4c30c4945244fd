/*
 * Gives toolbar buttons that hold a control their label drawing and control colours, both taken
 * from the current visual manager.
 */
#include "ui/bars/DovoEmbeddedButtonLook.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

void DovoDrawLabelUnderControl(CDC* pDC, CDovoToolbarButton* button, UINT style, const CString& label, int labelHeight,
                               const CRect& rect, BOOL highlighted, int controlBottom) {
  CDovoVisualManager::CDovoButtonState state = CDovoVisualManager::ButtonsIsRegular;
  // Highlighting wins over pressed or checked when both apply.
  if (highlighted) {
    state = CDovoVisualManager::ButtonsIsHighlighted;
  } else if ((style & (TBBS_PRESSED | TBBS_CHECKED)) != 0) {
    state = CDovoVisualManager::ButtonsIsPressed;
  }
  pDC->SetTextColor(CDovoVisualManager::GetInstance()->GetToolbarButtonTextColor(button, state));
  CRect area = rect;
  // Centres the label between the control and the button's bottom: with 24, 50 and a height of 16
  // the top is 29, leaving 5 pixels on either side.
  area.top = (controlBottom + rect.bottom - labelHeight) / 2;
  pDC->DrawText(label, area, DT_CENTER | DT_WORDBREAK);
}

HBRUSH DovoEmbeddedControlColors(CDC* pDC, CDovoToolbarButton* button) {
  // Starting values for the look; whatever they hold after its call goes to the device context.
  COLORREF text = dovoGlobalData.m_colorWindowText;
  COLORREF background = dovoGlobalData.m_colorWindow;
  const HBRUSH brush = CDovoVisualManager::GetInstance()->GetToolbarEditColors(button, text, background);
  pDC->SetTextColor(text);
  pDC->SetBkColor(background);
  return brush;
}
