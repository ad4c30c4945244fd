#include <afxpriv.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/FrameCaptionBorders.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

// Changes the frame's style while its own resulting WM_WINDOWPOSCHANGED
// must leave the region alone.
BOOL ModifyFrameStyle(CDovoFrameImpl& impl, DWORD remove, DWORD add) {
  impl.m_bRegionUpdateRunning = TRUE;
  const BOOL changed = impl.m_pFrame->ModifyStyle(remove, add, SWP_FRAMECHANGED);
  impl.m_bRegionUpdateRunning = FALSE;
  return changed;
}

// With thin borders the look's soft shadow stands in for the system's frame;
// otherwise the frame keeps no shadow of its own.
void ApplyShadow(CDovoFrameImpl& impl) {
  const DWORD style = impl.m_pFrame->GetStyle();
  const BOOL ownShadow = LookUsesThinBorders() && !impl.m_bIsMDIChild && (style & WS_CHILD) == 0 &&
                         !impl.m_bHasWindowsMenu && !impl.m_bIsOleInPlaceActive;
  const BOOL layeredShadows = dovoGlobalData.m_windowShadows;
  if (!ownShadow) {
    if (!layeredShadows) dovoGlobalUtils.EnableWindowShadow(impl.m_pFrame, FALSE);
    impl.m_pShadow.reset();
  } else if (layeredShadows) {
    impl.m_pShadow = std::make_unique<CDovoShadowManager>(impl.m_pFrame, (style & WS_THICKFRAME) != 0);
    impl.m_pShadow->Create();
  } else {
    dovoGlobalUtils.EnableWindowShadow(impl.m_pFrame, TRUE);
  }
}

// Hands the frame to the look: no system border, the look's region.
void TakeFrameFromSystem(CDovoFrameImpl& impl, const CRect& window) {
  CFrameWnd& frame = *impl.m_pFrame;
  BOOL styleChanged = FALSE;
  if ((frame.GetStyle() & WS_BORDER) != 0 && impl.m_bHasBorder && !impl.m_bIsMDIChild) {
    styleChanged = ModifyFrameStyle(impl, WS_BORDER, 0);
  }
  impl.m_bWindowRegionSet =
      CDovoVisualManager::GetInstance()->OnSetWindowRegion(&frame, window.Width(), window.Height());
  if (frame.IsZoomed() && styleChanged && !impl.m_bIsMDIChild) {
    // Only a new maximize computes the maximized geometry without the border.
    frame.ShowWindow(LookUsesThinBorders() ? SW_RESTORE : SW_MINIMIZE);
    frame.ShowWindow(SW_SHOWMAXIMIZED);
  }
}

// Gives the frame back to the system: its border again, no region.
void ReturnFrameToSystem(CDovoFrameImpl& impl, const CRect& window) {
  CFrameWnd& frame = *impl.m_pFrame;
  BOOL styleChanged = FALSE;
  if ((frame.GetStyle() & WS_BORDER) == 0 && impl.m_bHasBorder && !impl.m_bIsMDIChild) {
    styleChanged = ModifyFrameStyle(impl, 0, WS_BORDER);
  }
  if (impl.m_bWindowRegionSet) {
    impl.m_bWindowRegionSet = FALSE;
    frame.SetWindowRgn(nullptr, TRUE);
  }
  const UINT flags = SWP_NOACTIVATE | SWP_NOZORDER;
  if (frame.IsZoomed() && styleChanged && !impl.m_bIsMDIChild) {
    CRect rect = window;
    frame.CalcWindowRect(rect);
    if ((frame.GetStyle() & WS_CAPTION) == WS_CAPTION) rect.top += ::GetSystemMetrics(SM_CYCAPTION);
    frame.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), flags);
  } else {
    // A size change makes the system compute the non-client area again.
    frame.SetWindowPos(nullptr, 0, 0, window.Width() + 1, window.Height() + 1, flags | SWP_NOMOVE);
    frame.SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), flags | SWP_NOMOVE);
  }
}

}  // namespace

void CDovoFrameImpl::ApplyVisualManager() {
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  dovoGlobalData.EnableWindowNcRendering(m_pFrame->GetSafeHwnd(), look->IsDwmCompositionEnabled());
  ApplyShadow(*this);
  if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr) {
    m_pRibbonBar->OnChangeVisualManager();
    const BOOL shown = m_pRibbonBar->IsWindowVisible() || !m_pFrame->IsWindowVisible();
    if (shown && m_pRibbonBar->GetCategoryCount() > 0) {
      m_pRibbonBar->RecalcLayout();
      // The system draws the glass frame around the ribbon's caption.
      if (look->IsDwmCompositionEnabled()) return;
    }
  }
  CRect window;
  m_pFrame->GetWindowRect(window);
  if (HasRibbonCaption() || UsesOwnerDrawnCaption()) {
    TakeFrameFromSystem(*this, window);
  } else {
    ReturnFrameToSystem(*this, window);
  }
  LayoutCaptionButtons();
}

void CDovoFrameImpl::AppActivated(BOOL active) {
  if (m_pFrame == nullptr || m_bIsOleInPlaceActive) return;
  CDovoVisualManager::GetInstance()->OnActivateApp(m_pFrame, active);
  // Key tips and pressed elements do not outlast the application's turn.
  if (CDovoRibbonBar* ribbon = GetShownRibbon(); ribbon != nullptr && !active) ribbon->SendMessage(WM_CANCELMODE);
  if (!active && dovoGlobalData.m_showKeyboardCues && !dovoGlobalData.m_keyboardCuesAlways) {
    dovoGlobalData.m_showKeyboardCues = FALSE;
    CDovoToolBar::RedrawMnemonicButtons();
  }
  if (m_pShadow != nullptr) m_pShadow->Show(active && m_pFrame->IsWindowEnabled());
}

void CDovoFrameImpl::UpdateShadow(BOOL active) {
  if (m_pShadow == nullptr) return;
  const BOOL stayActive = (m_pFrame->m_nFlags & WF_STAYACTIVE) != 0;
  m_pShadow->Show((active || stayActive) && m_pFrame->IsWindowEnabled());
}

void CDovoFrameImpl::SysCommandShadow(UINT command) {
  if (m_pShadow != nullptr && command >= SC_MINIMIZE && command <= SC_MINIMIZE + 15) {
    m_pShadow->UpdateVisibility(FALSE);
  }
}
