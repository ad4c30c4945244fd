/*
 * Draws and measures a button in two ways, chosen by whether it has a parent panel: without one,
 * size, drawing and key tip fall back to the ordinary ribbon button.
 */
#include "ui/ribbon/CDovoRibbonLaunchButton.h"

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

CSize CDovoRibbonLaunchButton::GetRegularSize(CDC* pDC) {
  return GetParentPanel() != nullptr ? CSize(0, 0) : CDovoRibbonButton::GetRegularSize(pDC);
}

void CDovoRibbonLaunchButton::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoRibbonPanel* panel = GetParentPanel();
  if (panel == nullptr) {
    CDovoRibbonButton::OnDraw(pDC);
    return;
  }
  CDovoVisualManager::GetInstance()->OnDrawRibbonLaunchButton(pDC, this, panel);
}

CRect CDovoRibbonLaunchButton::GetKeyTipRect(CDC* pDC, BOOL bIsMenu) {
  CDovoRibbonPanel* panel = GetParentPanel();
  if (panel == nullptr) return CDovoRibbonButton::GetKeyTipRect(pDC, bIsMenu);
  const CSize size = GetKeyTipSize(pDC);
  if (size == CSize(0, 0) || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
  const int right = panel->GetRect().right;
  // The tip ends at the panel's right edge and starts at the button's bottom: with a panel edge at
  // 300 and a tip 20 wide it spans 280 to 300.
  return CRect(right - size.cx, m_rect.bottom, right, m_rect.bottom + size.cy);
}

CDovoBaseRibbonElement* CDovoRibbonLaunchButton::CreateCustomCopy() {
  auto* copy = new CDovoRibbonButton;
  copy->CopyFrom(*this);
  if (copy->m_strText.IsEmpty()) copy->SetText(m_strToolTip);
  return copy;
}

BOOL CDovoRibbonLaunchButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) {
  if (!CDovoRibbonButton::FillAccessibilityData(pWnd, data)) return FALSE;
  // Added to the state the button filled in, which is kept.
  data.m_elementState |= STATE_SYSTEM_HASPOPUP;
  return TRUE;
}
