/*
 * Lets the popup show a whole ribbon category instead of a single panel. The constructor copies
 * the category and ties the copy, its panels and their elements to this bar, which then forwards
 * layout, painting and command updates to it. The methods that answer what is shown try the
 * category first and the panel second, so their callers need not tell the two apart. When the
 * popup goes, the focus returns to the main window, and ReleaseCategoryTab resets the tab that
 * opened it.
 */
#include <memory>
#include <vector>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

CDovoRibbonPanelMenuBar::CDovoRibbonPanelMenuBar(CDovoRibbonCategory* pCategory, CSize size)
    : m_pPanel(std::make_unique<CDovoRibbonPanel>()), m_sizeCategory(size) {
  auto* copy = dynamic_cast<CDovoRibbonCategory*>(pCategory->GetRuntimeClass()->CreateObject());
  m_pCategory.reset(copy != nullptr ? copy : new CDovoRibbonCategory());
  // The panels come with the copy, so they can be linked to this bar only after this call.
  m_pCategory->CopyFrom(*pCategory);
  // Laid out, redrawn and focused in the popup, as if the ribbon were not minimized.
  m_pCategory->m_pParentMenuBar = this;
  for (int index = 0; index < m_pCategory->GetPanelCount(); ++index) {
    CDovoRibbonPanel* panel = m_pCategory->GetPanel(index);
    panel->m_pParentMenuBar = this;
    panel->GetLaunchButton().SetParentMenu(this);
    panel->GetDefaultButton().SetParentMenu(this);
    std::vector<CDovoBaseRibbonElement*> elements;
    panel->GetElements(elements);
    for (CDovoBaseRibbonElement* element : elements) element->SetParentMenu(this);
  }
  m_bCategoryPopup = TRUE;
  // The ribbon is taken from the source category, not from the copy.
  m_pTopLevelRibbonBar = pCategory->GetParentRibbonBar();
  CommonConstruct();
}

CDovoRibbonPanelMenu::CDovoRibbonPanelMenu(CDovoRibbonCategory* pCategory, CSize size)
    : m_wndRibbonBar(pCategory, size) {
  // The bar's constructor has already made the category, so it is not null here. The link is set
  // here because the bar does not know its popup while it is being built.
  m_wndRibbonBar.GetCategory()->m_pParentMenu = this;
}

void CDovoRibbonPanelMenu::OnDestroy() {
  // Keys typed after the popup closes go to the program, not to a window that is gone.
  if (m_wndRibbonBar.GetCategory() != nullptr && GetOwner() != nullptr) {
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->GetSafeHwnd() != nullptr) main->SetFocus();
  }
  CDovoPopupMenu::OnDestroy();
}

void CDovoRibbonPanelMenuBar::LayOutCategory(CDC* pDC, const CRect& client) {
  // RecalcLayout is given no rectangle, so the category must hold the client area before it runs.
  m_pCategory->m_rect = client;
  m_pCategory->RecalcLayout(pDC);
}

void CDovoRibbonPanelMenuBar::DrawCategory(CDC* pDC, const CRect& client) {
  // The background reaches under the popup's border.
  CRect area = client;
  // A client area of 300 by 90 is filled from (-3, -3) to (303, 93).
  area.InflateRect(3, 3);
  CDovoVisualManager::GetInstance()->OnDrawRibbonCategoryTabsBackground(pDC, m_pCategory.get(), area);
  m_pCategory->DrawPanelsAndArrows(pDC);
}

void CDovoRibbonPanelMenuBar::ReleaseCategoryTab() {
  auto* tab = dynamic_cast<CDovoRibbonTab*>(m_pCategory->GetParentMenuElement());
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  // This comes before the early return, so the key tips let go of this category even when another
  // popup keeps the tab pressed.
  if (ribbon != nullptr) ribbon->ForgetKeyTipLevel(m_pCategory.get());
  // A popup opened since for the same tab keeps it pressed.
  if (tab == nullptr || (tab->m_pPopupMenu != nullptr && tab->m_pPopupMenu != GetParentMenu())) return;
  tab->m_bIsPopupShown = FALSE;
  tab->m_bIsHighlighted = FALSE;
  tab->SetDroppedDown(nullptr);
  if (ribbon == nullptr || ribbon->GetSafeHwnd() == nullptr) return;
  CRect rect = tab->GetRect();
  // One pixel more on each side is repainted along with the tab, at once and not with the next
  // paint message.
  rect.InflateRect(1, 1);
  ribbon->RedrawWindow(rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoRibbonPanelMenuBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  if (m_pCategory != nullptr) {
    CDovoRibbonCmdUI state;
    // Handlers find the window being updated in m_pOther.
    state.m_pOther = this;
    m_pCategory->OnUpdateCmdUI(&state, pTarget, bDisableIfNoHndler);
  }
  CDovoPopupMenuBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
  if (!bDisableIfNoHndler || !m_bKeyTipsPending) return;
  // Cleared before the tips are shown, so they appear at most once per request. If the panel
  // already has a sub-menu open, none appear and the request is still used up.
  m_bKeyTipsPending = FALSE;
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  if (ribbon == nullptr) return;
  if (m_pCategory != nullptr) {
    ribbon->ShowKeyTipsForLevel(m_pCategory.get(), FALSE);
  } else if (m_pPanel != nullptr && m_pPanel->GetDroppedDown() == nullptr) {
    ribbon->ShowKeyTipsForLevel(m_pPanel.get(), FALSE);
  }
}

// The point is in client coordinates; null means that nothing shown lies there.
CDovoBaseRibbonElement* CDovoRibbonPanelMenuBar::ShownElementAt(CPoint point) const {
  if (m_pCategory != nullptr) return m_pCategory->HitTest(point);
  return m_pPanel != nullptr ? m_pPanel->HitTest(point) : nullptr;
}

// The order of this list gives the accessible child numbers, so a change to it renumbers the
// children.
std::vector<CDovoBaseRibbonElement*> CDovoRibbonPanelMenuBar::ShownVisibleElements() const {
  std::vector<CDovoBaseRibbonElement*> visible;
  if (m_pCategory != nullptr) {
    m_pCategory->GetVisibleElements(visible);
  } else if (m_pPanel != nullptr) {
    m_pPanel->GetVisibleElements(visible);
  }
  return visible;
}

CDovoBaseRibbonElement* CDovoRibbonPanelMenuBar::ShownFocused() const {
  if (m_pCategory != nullptr) return m_pCategory->GetFocused();
  if (m_pPanel == nullptr) return nullptr;
  // The panel's elements are asked in order and the first answer wins. What is returned is that
  // answer, not the element that was asked.
  for (int index = 0; index < m_pPanel->GetCount(); ++index) {
    if (CDovoBaseRibbonElement* focused = m_pPanel->GetElement(index)->GetFocused()) return focused;
  }
  return nullptr;
}
