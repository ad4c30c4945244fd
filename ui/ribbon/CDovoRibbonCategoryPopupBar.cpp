/*
 * Builds the bar that shows a category inside a popup. The bar works on its own copy of the
 * category, whose panels and elements are all pointed at the bar. Layout and drawing are handed on
 * to that copy, and ReleaseCategoryTab finally returns the tab in the ribbon to its normal look.
 */
#include <memory>
#include <vector>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

CDovoRibbonPanelMenuBar::CDovoRibbonPanelMenuBar(CDovoRibbonCategory* pCategory, CSize size)
    : m_pPanel(std::make_unique<CDovoRibbonPanel>()), m_sizeCategory(size) {
  // Creating the copy through the runtime class keeps a derived category's type. If that yields no
  // category, a plain CDovoRibbonCategory takes its place, so m_pCategory is set either way.
  auto* copy = dynamic_cast<CDovoRibbonCategory*>(pCategory->GetRuntimeClass()->CreateObject());
  m_pCategory.reset(copy != nullptr ? copy : new CDovoRibbonCategory());
  m_pCategory->CopyFrom(*pCategory);
  // Laid out, redrawn and focused in the popup, as if the ribbon were not minimized.
  m_pCategory->m_pParentMenuBar = this;
  for (int index = 0; index < m_pCategory->GetPanelCount(); ++index) {
    CDovoRibbonPanel* panel = m_pCategory->GetPanel(index);
    panel->m_pParentMenuBar = this;
    // The launch and default buttons are linked separately from the elements that GetElements
    // collects.
    panel->GetLaunchButton().SetParentMenu(this);
    panel->GetDefaultButton().SetParentMenu(this);
    std::vector<CDovoBaseRibbonElement*> elements;
    panel->GetElements(elements);
    for (CDovoBaseRibbonElement* element : elements) element->SetParentMenu(this);
  }
  m_bCategoryPopup = TRUE;
  m_pTopLevelRibbonBar = pCategory->GetParentRibbonBar();
  CommonConstruct();
}

CDovoRibbonPanelMenu::CDovoRibbonPanelMenu(CDovoRibbonCategory* pCategory, CSize size)
    : m_wndRibbonBar(pCategory, size) {
  // The bar's constructor is not given the popup, so the category copy is linked to it here.
  m_wndRibbonBar.GetCategory()->m_pParentMenu = this;
}

void CDovoRibbonPanelMenuBar::LayOutCategory(CDC* pDC, const CRect& client) {
  m_pCategory->m_rect = client;
  m_pCategory->RecalcLayout(pDC);
}

void CDovoRibbonPanelMenuBar::DrawCategory(CDC* pDC, const CRect& client) {
  // The background reaches under the popup's border.
  CRect area = client;
  area.InflateRect(3, 3);
  CDovoVisualManager::GetInstance()->OnDrawRibbonCategoryTabsBackground(pDC, m_pCategory.get(), area);
  m_pCategory->OnDraw(pDC);
}

void CDovoRibbonPanelMenuBar::ReleaseCategoryTab() {
  auto* tab = dynamic_cast<CDovoRibbonTab*>(m_pCategory->GetParentMenuElement());
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  // A popup opened since for the same tab keeps it pressed.
  if (tab == nullptr || (tab->m_pPopupMenu != nullptr && tab->m_pPopupMenu != GetParentMenu())) return;
  tab->m_bIsPopupShown = FALSE;
  tab->m_bIsHighlighted = FALSE;
  tab->SetDroppedDown(nullptr);
  // The tab's flags are already reset here; without a ribbon window only the repaint is skipped.
  if (ribbon == nullptr || ribbon->GetSafeHwnd() == nullptr) return;
  CRect rect = tab->GetRect();
  rect.InflateRect(1, 1);
  ribbon->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}
