#include "ui/ribbon/CDovoRibbonMainButton.h"

#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

// The application button class keeps no run-time information of its own.
IMPLEMENT_DYNCREATE(CDovoRibbonMainButton, CDovoRibbonButton)

BOOL CDovoRibbonMainButton::ShowMainMenu() {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || bar->IsBackstageViewActive()) return FALSE;
  CDovoRibbonCategory* category = bar->GetBackstageCategory();
  // The backstage view would cover the preview the ribbon is showing.
  if (category == nullptr || bar->IsPrintPreviewMode()) return FALSE;
  auto* panel = dynamic_cast<CDovoRibbonBackstageViewPanel*>(category->GetPanel(0));
  if (panel == nullptr || !bar->OnBeforeShowBackstageView()) return FALSE;
  auto* view = new CDovoRibbonBackstageView(bar, panel);
  if (!view->Create()) {
    delete view;
    return FALSE;
  }
  m_bIsDroppedDown = TRUE;
  return TRUE;
}

void CDovoRibbonMainButton::OnLButtonDown(CPoint point) {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar != nullptr && bar->GetBackstageCategory() != nullptr) {
    CDovoBaseRibbonElement::OnLButtonDown(point);
    if (ShowMainMenu()) return;
  }
  CDovoRibbonApplicationButton::OnLButtonDown(point);
}

void CDovoRibbonMainButton::OnLButtonDblClk(CPoint /*point*/) {
  CDovoRibbonBar* bar = GetParentRibbonBar();
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || bar->IsScenicLook()) return;
  if (CFrameWnd* frame = bar->GetParentFrame()) frame->PostMessage(WM_SYSCOMMAND, SC_CLOSE);
}
