/*
 * Opens the backstage view on a requested page and draws its command column and close button. The
 * page travels through m_nBackstagePageToOpen, and m_nBackstageHorzOffset shifts the column when
 * the view is scrolled sideways.
 */
#include <algorithm>
#include <memory>

#include "ui/foundation/CDovoLocalResource.h"
#include "ui/frames/CDovoFullScreenImpl.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstagePagePrint.h"
#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/RibbonFrameFullScreen.h"

namespace {

// Sent to the frame before the backstage view opens; an answer other than 0
// keeps it closed.
const UINT kBeforeShowBackstageView = ::RegisterWindowMessage(L"ZURE_ON_BEFORE_RIBBON_BACKSTAGE_VIEW");

constexpr UINT kBackstageCloseImage = 17280;

}  // namespace

// The page is looked up first, so an unknown class returns FALSE with full screen mode untouched.
// TRUE means that the page exists and the main menu was asked to open.
BOOL CDovoRibbonBar::ShowBackstageView(CRuntimeClass* pPageClass) {
  if (m_pMainButton == nullptr || m_pBackstageCategory == nullptr || !m_bBackstageMode) return FALSE;
  const auto* panel = dynamic_cast<const CDovoRibbonBackstageViewPanel*>(m_pBackstageCategory->GetPanel(0));
  const int page = panel != nullptr ? panel->FindViewByClass(pPageClass, TRUE) : -1;
  if (page < 0) return FALSE;
  // The view opens over the frame as the user last saw it, not over a full screen.
  CDovoFullScreenImpl* fullScreen = RibbonFrameFullScreen(GetParentFrame());
  if (fullScreen != nullptr && fullScreen->IsFullScreen()) fullScreen->ToggleFullScreen();
  // Holds the page only for the duration of ShowMainMenu; the reset to -1 keeps a later opening
  // from inheriting it.
  m_nBackstagePageToOpen = page;
  m_pMainButton->ShowMainMenu();
  m_nBackstagePageToOpen = -1;
  return TRUE;
}

BOOL CDovoRibbonBar::ShowBackstagePrintView() {
  return ShowBackstageView(RUNTIME_CLASS(CDovoRibbonBackstagePagePrint));
}

// A frame that does not handle the message answers 0, which allows the view to open, as does a bar
// without a window or frame.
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

void CDovoRibbonBar::DrawBackstageCommands(CDC* pDC) {
  CRect commands = m_rectBackstageCommands;
  if (!commands.IsRectEmpty()) {
    // An offset of 40 moves a column spanning 0 to 200 to -40 to 160. Only the local copy moves,
    // so m_rectBackstageCommands keeps its unscrolled place.
    commands.OffsetRect(-m_nBackstageHorzOffset, 0);
    CDovoVisualManager::GetInstance()->OnFillRibbonBackstageCommands(pDC, commands);
  }
  // While the column slides away, the close button left behind it is drawn grey.
  m_BackstageCloseBtn.SetClipRect(m_nBackstageHorzOffset != 0 ? commands : CRect(0, 0, 0, 0));
  m_BackstageCloseBtn.OnDraw(pDC);
}
