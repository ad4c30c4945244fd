#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

// Sent to the frame before the backstage view opens; an answer other than 0
// keeps it closed.
const UINT kBeforeShowBackstageView = ::RegisterWindowMessage(L"ZURE_ON_BEFORE_RIBBON_BACKSTAGE_VIEW");

}  // namespace

BOOL CDovoRibbonBar::ShowBackstageView(CRuntimeClass* pPageClass) {
  if (m_pMainButton == nullptr || m_pBackstageCategory == nullptr || !m_bBackstageMode) return FALSE;
  const auto* panel = dynamic_cast<const CDovoRibbonBackstageViewPanel*>(m_pBackstageCategory->GetPanel(0));
  const int page = panel != nullptr ? panel->FindViewByClass(pPageClass, TRUE) : -1;
  if (page < 0) return FALSE;
  m_nBackstagePageToOpen = page;
  m_pMainButton->ShowMainMenu();
  m_nBackstagePageToOpen = -1;
  return TRUE;
}

BOOL CDovoRibbonBar::ShowBackstagePrintView() {
  return ShowBackstageView(RUNTIME_CLASS(CDovoRibbonBackstagePagePrint));
}

BOOL CDovoRibbonBar::OnBeforeShowBackstageView() {
  CFrameWnd* frame = GetSafeHwnd() != nullptr ? GetParentFrame() : nullptr;
  return frame == nullptr || frame->SendMessage(kBeforeShowBackstageView) == 0;
}
