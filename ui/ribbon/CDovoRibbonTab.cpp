/*
 * Draws a category's tab and turns mouse clicks on it into changes of the ribbon. A press makes
 * the category active at once, so by the time a double click arrives the tab is already the active
 * one; the category's activation time then tells whether the same pair of clicks did that. Without
 * a category the drawing and click handlers leave the ribbon as it is.
 */
#include "ui/ribbon/CDovoRibbonTab.h"

#include <algorithm>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

void CDovoRibbonTab::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty() || m_pCategory == nullptr) return;
  CDovoRibbonBar* bar = m_pCategory->GetParentRibbonBar();
  const BOOL backstage = bar != nullptr && bar->IsBackstageViewActive();
  // An open backstage view takes the selected look from the tab, even from one whose category is
  // active.
  const BOOL selected = (m_pCategory->IsActive() || m_bIsPopupShown) && !backstage;
  const COLORREF textColour = CDovoVisualManager::GetInstance()->OnDrawRibbonCategoryTab(pDC, this, selected);
  const CString name = m_pCategory->GetDisplayName(TRUE);
  CRect text = m_rect;
  pDC->DrawText(name, text, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
  // A name of 60 pixels in a tab of 100 gets margins of 20; one of 96 would get 2, so 4 is used
  // and the name has 92 left.
  const int margin = std::max(4, (m_rect.Width() - text.Width()) / 2);
  CRect rectText = m_rect;
  rectText.DeflateRect(margin, 0);
  m_nGlowSize = 0;
  DrawRibbonText(pDC, name, rectText, DT_SINGLELINE | DT_VCENTER, textColour);
}

void CDovoRibbonTab::Redraw() {
  CDovoRibbonBar* bar = GetBarWindow();
  if (m_rect.IsRectEmpty() || bar == nullptr) return;
  CRect rect = m_rect;
  rect.InflateRect(10, 10);
  bar->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoRibbonTab::OnLButtonDown(CPoint point) {
  CDovoBaseRibbonElement::OnLButtonDown(point);
  if (m_pCategory != nullptr && m_pCategory->GetParentRibbonBar() != nullptr) {
    m_pCategory->GetParentRibbonBar()->SetActiveCategory(m_pCategory);
  }
}

void CDovoRibbonTab::OnLButtonDblClk(CPoint /*point*/) {
  if (m_pCategory == nullptr || !m_pCategory->IsActive()) return;
  CDovoRibbonBar* bar = m_pCategory->GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr) return;
  // The second click of the pair that activated the tab is no request to minimize.
  if (::GetTickCount() - m_pCategory->GetActivationTime() < ::GetDoubleClickTime()) return;
  // A minimized ribbon passes TRUE and shows its elements, a full one passes FALSE and hides them.
  m_pCategory->ShowElements(bar->IsMinimized());
  bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
