#include <afxpriv.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// The frame's top border under a glass caption.
constexpr int kGlassFrameBorder = 4;
// The styles that give the bar the caption's system menu and buttons.
constexpr DWORD kCaptionStyles = WS_MAXIMIZE | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// The menu item states the element takes while it draws a menu item's image.
constexpr UINT kItemDisabled = 0x40000;
constexpr UINT kItemChecked = 0x10000;

// The edit commands of the edit context menu stand for the standard ones.
UINT StandardCommandOf(UINT command) {
  switch (command) {
    case static_cast<UINT>(-10002):
      return ID_EDIT_CUT;
    case static_cast<UINT>(-10003):
      return ID_EDIT_COPY;
    case static_cast<UINT>(-10004):
      return ID_EDIT_PASTE;
    case static_cast<UINT>(-10005):
      return ID_EDIT_SELECT_ALL;
    default:
      return command;
  }
}

}  // namespace

int CDovoRibbonBar::GetFrameBorderHeight() const {
  CWnd* frame = GetParentFrame();
  const BOOL maximized = frame != nullptr && frame->IsZoomed();
  if (CDovoRibbonTextMeasure::IsCompositionEnabled() && !maximized) return kGlassFrameBorder;
  return ::GetSystemMetrics(SM_CYFRAME);
}

void CDovoRibbonBar::UpdateFrameCaptionStyles() {
  CFrameWnd* frame = GetParentFrame();
  if (!m_bReplaceFrameCaption || frame == nullptr || GetSafeHwnd() == nullptr) return;
  if (CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled()) {
    ModifyStyle(0, kCaptionStyles, SWP_FRAMECHANGED);
    frame->ModifyStyle(0, WS_CAPTION);
    frame->SetWindowRgn(nullptr, TRUE);
  } else {
    // Without glass the bar's own client row is the caption.
    ModifyStyle(kCaptionStyles, 0, SWP_FRAMECHANGED);
    frame->ModifyStyle(WS_CAPTION, 0);
  }
  frame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RecalcLayout();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoRibbonBar::OnChangeVisualManager() {
  if (GetSafeHwnd() != nullptr && IsWindowVisible()) UpdateFrameCaptionStyles();
  ForceRecalcLayout();
}

void CDovoRibbonBar::ForceRecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  dovoGlobalData.UpdateFonts();
  RecalcLayout();
  if (CFrameWnd* frame = GetParentFrame()) {
    frame->RecalcLayout(TRUE);
    frame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
  }
}

void CDovoRibbonBar::OnFrameActivate(BOOL bActive) {
  m_bIsFrameActive = bActive;
  if (GetSafeHwnd() != nullptr) {
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void CDovoRibbonBar::ToggleMinimize() {
  if ((m_dwHideFlags & kTooSmall) != 0 || IsBackstageViewActive() || m_pActiveCategory == nullptr) return;
  m_pActiveCategory->ShowElements(m_dwHideFlags == kMinimized);
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoRibbonBar::SetBackstageViewActive(BOOL bActive) {
  m_bBackstageViewActive = bActive;
  RecalcLayout();
}

BOOL CDovoRibbonBar::DrawMenuItemImage(CDC* pDC, const CDovoToolbarMenuButton* pMenuItem, const CRect& rectImage) {
  if (pDC == nullptr || pMenuItem == nullptr || pMenuItem->m_nID == 0) return FALSE;
  CDovoBaseRibbonElement* element = FindByID(StandardCommandOf(pMenuItem->m_nID), FALSE, TRUE);
  if (element == nullptr) return FALSE;
  const CSize size = element->GetImageSize(CDovoBaseRibbonElement::RibbonImageSmall);
  if (size.cx == 0 || size.cy == 0 || rectImage.Width() < size.cx || rectImage.Height() < size.cy) return FALSE;
  const CPoint corner(rectImage.left + (rectImage.Width() - size.cx) / 2,
                      rectImage.top + (rectImage.Height() - size.cy) / 2);
  // The element draws in the menu item's state, then takes its own back.
  const BOOL disabled = element->m_bIsDisabled;
  const BOOL checked = element->m_bIsChecked;
  element->m_bIsDisabled = (pMenuItem->m_nStyle & kItemDisabled) != 0;
  element->m_bIsChecked = (pMenuItem->m_nStyle & kItemChecked) != 0;
  const BOOL drawn = element->DrawImage(pDC, CDovoBaseRibbonElement::RibbonImageSmall, CRect(corner, size));
  element->m_bIsDisabled = disabled;
  element->m_bIsChecked = checked;
  return drawn;
}
