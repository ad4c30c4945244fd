/*
 * Draws and sizes a window button in the menu bar from the system command it carries. The visual
 * manager picks the drawing by m_uiSystemCommand, so CopyFrom has to carry that value along.
 */
#include "ui/menus/CDovoToolbarMenuButtonsButton.h"

#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoToolbarMenuButtonsButton, CDovoToolbarButton)

void CDovoToolbarMenuButtonsButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  // A source of another class has no system command to give, so this button then keeps its own.
  if (const auto* button = dynamic_cast<const CDovoToolbarMenuButtonsButton*>(&source)) {
    m_uiSystemCommand = button->m_uiSystemCommand;
  }
}

void CDovoToolbarMenuButtonsButton::OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                           BOOL /*bCustomizeMode*/, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                           BOOL /*bGrayDisabledButtons*/) {
  CDovoVisualManager::GetInstance()->OnDrawMenuSystemButton(pDC, rect, m_uiSystemCommand, m_nStyle, bHighlight);
}

CSize CDovoToolbarMenuButtonsButton::OnCalculateSize(CDC* /*pDC*/, const CSize& /*sizeDefault*/, BOOL /*bHorz*/) {
  return CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
}
