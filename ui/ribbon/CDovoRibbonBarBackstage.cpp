#include <algorithm>
#include <memory>

#include "ui/foundation/CDovoLocalResource.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"

namespace {

// Sent to the frame before the backstage view opens; an answer other than 0
// keeps it closed.
const UINT kBeforeShowBackstageView = ::RegisterWindowMessage(L"ZURE_ON_BEFORE_RIBBON_BACKSTAGE_VIEW");

constexpr UINT kBackstageCloseImage = 17280;

}  // namespace

CDovoRibbonBackstageViewPanel* CDovoRibbonBar::AddBackstageCategory(LPCTSTR lpszName) {
  m_pBackstageCategory = std::make_unique<CDovoRibbonCategory>(this);
  m_pBackstageCategory->SetName(lpszName);
  auto panel = std::make_unique<CDovoRibbonBackstageViewPanel>(lpszName, m_pBackstageCategory.get());
  CDovoRibbonBackstageViewPanel* backstagePanel = panel.get();
  m_pBackstageCategory->AddPanel(std::move(panel));
  return backstagePanel;
}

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

void CDovoRibbonBar::SetScrollOffset(int nOffset) {
  if (nOffset == m_nBackstageHorzOffset) return;
  m_nBackstageHorzOffset = nOffset;
  if (GetSafeHwnd() != nullptr) RedrawWindow();
}

void CDovoRibbonBar::LoadBackstageCloseImage() {
  CDovoLocalResource libraryResources;
  m_BackstageCloseImage.Load(kBackstageCloseImage);
  m_BackstageCloseImage.SetSingleImage();
  m_BackstageCloseBtn.SetImage(&m_BackstageCloseImage);
}

void CDovoRibbonBar::LayOutBackstageCommands() {
  const auto* panel = m_pBackstageCategory != nullptr && m_pBackstageCategory->GetPanelCount() > 0
                          ? dynamic_cast<const CDovoRibbonBackstageViewPanel*>(m_pBackstageCategory->GetPanel(0))
                          : nullptr;
  if (panel == nullptr) return;
  m_rectBackstageCommands.SetRect(m_rectCaption.left, m_rectCaption.top,
                                  m_rectCaption.left + panel->GetCommandsRect().Width(),
                                  m_rectCaption.bottom + m_nTabsHeight + 2);
  const CSize image = m_BackstageCloseImage.GetImageSize();
  if (image.cy >= m_rectBackstageCommands.Height()) return;
  // The close image sits centred in the column's height, four times as far from its left edge.
  const int offset = std::max(0, (m_rectBackstageCommands.Height() - static_cast<int>(image.cy)) / 2);
  const int left = m_rectBackstageCommands.left + 4 * offset;
  CRect close(left, m_rectBackstageCommands.top, left + image.cx, m_rectBackstageCommands.bottom);
  close.DeflateRect(0, offset);
  m_BackstageCloseBtn.SetRect(close);
}

void CDovoRibbonBar::DrawBackstageCommands(CDC* pDC) {
  CRect commands = m_rectBackstageCommands;
  if (!commands.IsRectEmpty()) {
    commands.OffsetRect(-m_nBackstageHorzOffset, 0);
    CDovoVisualManager::GetInstance()->OnFillRibbonBackstageCommands(pDC, commands);
  }
  // While the column slides away, the close button left behind it is drawn grey.
  m_BackstageCloseBtn.SetClipRect(m_nBackstageHorzOffset != 0 ? commands : CRect(0, 0, 0, 0));
  m_BackstageCloseBtn.OnDraw(pDC);
}
