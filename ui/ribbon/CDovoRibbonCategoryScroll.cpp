/*
 * Makes the category's scroll arrows work: a click or an auto-repeat tick asks the parent category
 * for one scroll step. An empty rectangle turns an arrow off, so it neither scrolls, draws nor
 * highlights.
 */
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

BOOL CDovoRibbonCategoryScroll::OnAutoRepeat() {
  if (m_rect.IsRectEmpty() || m_pParentCategory == nullptr) return FALSE;
  return m_pParentCategory->Scroll(m_bIsLeft);
}

void CDovoRibbonCategoryScroll::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoRibbonButton::CopyFrom(src);
  // A source of another class leaves the direction as it was constructed.
  if (const auto* arrow = dynamic_cast<const CDovoRibbonCategoryScroll*>(&src)) m_bIsLeft = arrow->m_bIsLeft;
}

void CDovoRibbonCategoryScroll::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CDovoVisualManager::GetInstance()->OnDrawRibbonCategoryScroll(pDC, this);
}

void CDovoRibbonCategoryScroll::OnMouseMove(CPoint point) {
  if (m_rect.IsRectEmpty()) {
    m_bIsHighlighted = FALSE;
    return;
  }
  const BOOL highlighted = m_rect.PtInRect(point);
  // Mouse moves that do not cross the arrow's edge end here, which avoids needless repaints and
  // tooltip calls.
  if (highlighted == m_bIsHighlighted) return;
  m_bIsHighlighted = highlighted;
  // The tooltip of what was under the pointer before would stay over the arrow.
  if (m_pParentCategory != nullptr && m_pParentCategory->GetParentMenuBar() == nullptr) {
    if (CDovoRibbonBar* bar = m_pParentCategory->GetParentRibbonBar();
        bar != nullptr && bar->GetSafeHwnd() != nullptr) {
      bar->PopTooltip();
    }
  }
  Redraw();
}
