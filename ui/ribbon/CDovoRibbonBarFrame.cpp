/*
 * Keeps the ribbon bar in step with its frame and with the current look. A change of look updates
 * the window styles, tells the categories and toolbars, and then measures and lays out everything
 * again through ForceRecalcLayout. The minimized state and the backstage view are switched here
 * too.
 */
#include <afxpriv.h>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonFloaty.h"
#include "ui/ribbon/CDovoRibbonMainButton.h"
#include "ui/ribbon/CDovoRibbonTextMeasure.h"

namespace {

// The frame's top border under a glass caption.
constexpr int kGlassFrameBorder = 4;
// The styles that give the bar the caption's system menu and buttons.
constexpr DWORD kCaptionStyles = WS_MAXIMIZE | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// The application menu's and the backstage view's categories with the tabs'.
template <typename Action>
void ForEachCategory(const CDovoRibbonBar& bar, Action action) {
  if (CDovoRibbonCategory* menu = bar.GetMainCategory()) action(*menu);
  if (CDovoRibbonCategory* backstage = bar.GetBackstageCategory()) action(*backstage);
  for (int index = 0; index < bar.GetCategoryCount(); ++index) action(*bar.GetCategory(index));
}

}  // namespace

// Without a parent frame the bar counts as not maximized, so composition alone then decides for
// the glass border.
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
    // With glass the system draws the caption, so the frame needs WS_CAPTION and must lose any
    // window region that would cut its shape.
    ModifyStyle(0, kCaptionStyles, SWP_FRAMECHANGED);
    frame->ModifyStyle(0, WS_CAPTION);
    frame->SetWindowRgn(nullptr, TRUE);
  } else {
    // Without glass the bar's own client row is the caption.
    ModifyStyle(kCaptionStyles, 0, SWP_FRAMECHANGED);
    frame->ModifyStyle(WS_CAPTION, 0);
  }
  // SWP_FRAMECHANGED makes Windows compute the frame's client area again; without it the changed
  // caption style would not show.
  frame->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RecalcLayout();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The new look reaches the elements before the layout, which measures them with it.
void CDovoRibbonBar::OnChangeVisualManager() {
  if (GetSafeHwnd() != nullptr && IsWindowVisible()) UpdateFrameCaptionStyles();
  ForEachCategory(*this, [](CDovoRibbonCategory& category) { category.OnChangeVisualManager(); });
  m_QAToolbar.OnChangeVisualManager();
  m_TabElements.OnChangeVisualManager();
  ForceRecalcLayout();
}

void CDovoRibbonBar::OnFrameMove(BOOL rightToLeft) {
  CDovoControlBar::OnFrameMove(rightToLeft);
  ForEachCategory(*this, [rightToLeft](CDovoRibbonCategory& category) { category.OnRTLChanged(rightToLeft); });
  m_QAToolbar.OnRTLChanged(rightToLeft);
  m_TabElements.OnRTLChanged(rightToLeft);
}

void CDovoRibbonBar::ForceRecalcLayout() {
  // Padding, a look or a font may have changed what every element measures,
  // in the categories not shown as well.
  ForEachCategory(*this, [](CDovoRibbonCategory& category) { category.CleanUpSizes(); });
  // CalcFixedLayout now measures the categories again, and Repaint redraws the whole bar instead
  // of the changed strips.
  m_bCategoryHeightOutdated = TRUE;
  m_bFullRedrawPending = TRUE;
  ReplaceHiddenActiveCategory();
  // Without a window the two flags stay set for the first layout that has one.
  if (GetSafeHwnd() == nullptr) return;
  // The fonts are refreshed first because the layout measures text with them.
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
  // The argument is TRUE when minimized is the only hide flag set, so a minimized ribbon opens and
  // a full one closes.
  m_pActiveCategory->ShowElements(m_dwHideFlags == kMinimized);
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CDovoRibbonBar::SetBackstageViewActive(BOOL bActive) {
  // The floaty's buttons would act on a document the backstage view covers.
  CDovoRibbonFloaty* floaty = CDovoRibbonFloaty::GetCurrent();
  // SendMessage returns after the close was handled, so this happens before the backstage layout
  // starts.
  if (floaty != nullptr && floaty->GetSafeHwnd() != nullptr) floaty->SendMessage(WM_CLOSE);
  m_bBackstageViewActive = bActive;
  if (!bActive) m_nBackstageHorzOffset = 0;
  RecalcLayout();
}
