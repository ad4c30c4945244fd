#include "ui/ribbon/CDovoRibbonMainButton.h"

#include <memory>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/RibbonFont.h"

// The application button class keeps no run-time information of its own.
IMPLEMENT_DYNCREATE(CDovoRibbonMainButton, CDovoRibbonButton)

namespace {

// The backstage view's category in backstage mode, else the application
// menu's; either one when the bar has only that one.
CDovoRibbonCategory* MenuCategory(const CDovoRibbonBar& bar) {
  CDovoRibbonCategory* main = bar.GetMainCategory();
  CDovoRibbonCategory* backstage = bar.GetBackstageCategory();
  if (main != nullptr && backstage != nullptr) return bar.IsBackstageMode() ? backstage : main;
  return main != nullptr ? main : backstage;
}

}  // namespace

BOOL CDovoRibbonMainButton::ShowMainMenu() {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || bar->IsBackstageViewActive()) return FALSE;
  CDovoRibbonCategory* category = MenuCategory(*bar);
  if (category == nullptr || category->GetPanelCount() == 0) return FALSE;
  // The backstage view would cover the preview the ribbon is showing.
  if (category == bar->GetBackstageCategory() && bar->IsPrintPreviewMode()) return FALSE;
  CDovoBaseRibbonElement::OnShowPopupMenu();
  CDovoRibbonPanel* panel = category->GetPanel(0);
  if (auto* mainPanel = dynamic_cast<CDovoRibbonMainPanel*>(panel)) PrepareMainPanel(*bar, *mainPanel);
  if (auto* backstagePanel = dynamic_cast<CDovoRibbonBackstageViewPanel*>(panel)) {
    return ShowBackstageView(*bar, *backstagePanel);
  }
  return ShowApplicationMenu(*bar, *panel);
}

// The application menu's commands start below the button drawn over it:
// below its middle, or in the scenic look below the tab row's top.
void CDovoRibbonMainButton::PrepareMainPanel(CDovoRibbonBar& bar, CDovoRibbonMainPanel& panel) {
  panel.m_pApplicationButton = this;
  panel.m_nLayoutMode = CDovoVisualManager::GetInstance()->GetRibbonMainPanelLayout(panel.GetParentCategory());
  if (panel.IsBackstageView()) {
    // The view lays its commands out itself, each time it opens.
    panel.m_nTopOffset = 6;
    return;
  }
  panel.m_nTopOffset = bar.IsScenicLook() ? bar.GetTabsHeight() - 1 : m_rect.Height() / 2 - 2;
  CClientDC dc(&bar);
  RibbonFont font(dc, &bar);
  panel.RecalcWidths(&dc, 32767);
}

BOOL CDovoRibbonMainButton::ShowBackstageView(CDovoRibbonBar& bar, CDovoRibbonBackstageViewPanel& panel) {
  if (!bar.OnBeforeShowBackstageView()) return FALSE;
  auto* view = new CDovoRibbonBackstageView(&bar, &panel);
  if (!view->Create()) {
    delete view;
    return FALSE;
  }
  m_bIsDroppedDown = TRUE;
  return TRUE;
}

// The menu hangs from the button's left edge (its right one right to left),
// from its middle, or in the scenic look from the top of the tab row.
BOOL CDovoRibbonMainButton::ShowApplicationMenu(CDovoRibbonBar& bar, CDovoRibbonPanel& panel) {
  CRect rect = m_rect;
  bar.ClientToScreen(&rect);
  const BOOL rightToLeft = (bar.GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  const int y = bar.IsScenicLook() ? rect.bottom - bar.GetTabsHeight() - 1 : rect.CenterPoint().y;
  auto menu = std::make_unique<CDovoRibbonPanelMenu>(&panel);
  menu->SetParentRibbonElement(this);
  if (!menu->Create(&bar, rightToLeft ? rect.right : rect.left, y, nullptr)) return FALSE;
  // From here the menu goes with its window.
  menu->m_bAutoDelete = TRUE;
  SetDroppedDown(menu.release());
  return TRUE;
}

void CDovoRibbonMainButton::OnLButtonDown(CPoint point) {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar != nullptr && (bar->GetMainCategory() != nullptr || bar->GetBackstageCategory() != nullptr)) {
    CDovoBaseRibbonElement::OnLButtonDown(point);
    if (ShowMainMenu()) return;
  }
  CDovoRibbonApplicationButton::OnLButtonDown(point);
}

BOOL CDovoRibbonMainButton::OnKey(BOOL bIsMenuKey) {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar == nullptr) return CDovoRibbonApplicationButton::OnKey(bIsMenuKey);
  if (bar->GetKeyboardNavLevel() == 0) bar->DeactivateKeyboardFocus(FALSE);
  if (bar->GetMainCategory() == nullptr && bar->GetBackstageCategory() == nullptr) {
    return CDovoRibbonApplicationButton::OnKey(bIsMenuKey);
  }
  if (ShowMainMenu() && m_pPopupMenu != nullptr) m_pPopupMenu->SendMessage(WM_KEYDOWN, VK_HOME);
  return FALSE;
}

void CDovoRibbonMainButton::OnLButtonDblClk(CPoint /*point*/) {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || bar->IsScenicLook()) return;
  if (CFrameWnd* frame = bar->GetParentFrame()) frame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}
