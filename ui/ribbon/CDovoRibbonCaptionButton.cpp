/*
 * Sizes a caption button from the system's menu-bar button metrics, leaves its drawing to the
 * look, and on mouse release passes its ID as a system command to the MDI child or the frame.
 */
#include "ui/ribbon/CDovoRibbonCaptionButton.h"

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"

IMPLEMENT_DYNCREATE(CDovoRibbonCaptionButton, CDovoRibbonButton)

CSize CDovoRibbonCaptionButton::GetRegularSize(CDC* /*pDC*/) {
  return m_sizePadding + CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
}

void CDovoRibbonCaptionButton::OnDraw(CDC* pDC) {
  CDovoVisualManager::GetInstance()->OnDrawRibbonCaptionButton(pDC, this);
}

void CDovoRibbonCaptionButton::OnLButtonUp(CPoint /*point*/) {
  if (m_bIsPressed && m_bIsHighlighted) {
    CWnd* target = m_hwndMDIChild != nullptr ? CWnd::FromHandle(m_hwndMDIChild) : nullptr;
    CDovoRibbonBar* bar = GetParentRibbonBar();
    if (target == nullptr && bar != nullptr && bar->GetSafeHwnd() != nullptr) target = bar->GetParentFrame();
    // Posted rather than sent, so this handler finishes before a close can destroy the window.
    if (target != nullptr) target->PostMessage(WM_SYSCOMMAND, m_nID);
  }
  m_bIsHighlighted = FALSE;
}
