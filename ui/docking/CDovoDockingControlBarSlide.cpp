#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

constexpr UINT_PTR kSlideInTimer = 1;
constexpr UINT_PTR kSlideOutTimer = 2;

BOOL IsHorizontalSide(DWORD alignment) { return (alignment & CBRS_ORIENT_HORZ) != 0; }

}  // namespace

CDovoSlider* CDovoDockingControlBar::CreateDefaultSlider(DWORD dwAlignment, CWnd* pDockSite) {
  const DWORD side = dwAlignment & CBRS_ALIGN_ANY;
  const BOOL vertical = side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT;
  const DWORD orientation = vertical ? CDovoSlider::SLIDER_STYLE_VERT : CDovoSlider::SLIDER_STYLE_HORZ;
  auto* slider = new CDovoSlider(TRUE);
  // The thickness comes from the rectangle; a slider made empty would be
  // a slider nobody can grab.
  const int t = g_nDefaultSliderThickness;
  if (!slider->Create(orientation | WS_VISIBLE, CRect(0, 0, t, t), pDockSite, static_cast<UINT>(-1))) {
    delete slider;
    return nullptr;
  }
  slider->m_bAutoDelete = TRUE;
  slider->SetBarAlignment(side);
  return slider;
}

void CDovoDockingControlBar::Slide(BOOL bSlideOut, BOOL bUseTimer) {
  if (!m_bAutoHideMode) return;
  if (m_nSlideTimer != 0) KillTimer(m_nSlideTimer);
  m_nSlideTimer = 0;
  CDovoSlider* slider = GetDefaultSlider();
  const CRect window = RectInDockSite(*this);
  const int extent = IsHorizontalSide(GetCurrentAlignment()) ? window.Height() : window.Width();
  const BOOL oneStep = !bUseTimer || m_bDisableAnimation || ::GetSystemMetrics(SM_REMOTESESSION) != 0;
  if (oneStep) m_nSlideStep = extent;
  if (!bUseTimer) {
    OnSlide(FALSE);
    ShowWithSlider(SW_HIDE);
    return;
  }
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
  if (bSlideOut) {
    if (manager != nullptr) {
      manager->HideAutoHidePanes(this);
      if (slider != nullptr) manager->AlignAutoHidePane(slider);
    }
    ShowWithSlider(SW_SHOWNOACTIVATE);
  }
  if (slider != nullptr) slider->BringWindowToTop();
  BringWindowToTop();
  if (manager != nullptr) manager->BringBarsToTop(GetCurrentAlignment());
  m_nSlideTimer = SetTimer(bSlideOut ? kSlideOutTimer : kSlideInTimer, m_nSlideDefaultTimeOut, nullptr);
  if (!oneStep) m_nSlideStep = std::max(1, extent / m_nSlideSteps);
  m_bIsSliding = TRUE;
}

BOOL CDovoDockingControlBar::OnSlideTimer(UINT_PTR id) {
  if (id != kSlideInTimer && id != kSlideOutTimer) return FALSE;
  const BOOL out = id == kSlideOutTimer;
  OnSlide(out);
  if (!CheckStopSlideCondition(out)) return TRUE;
  KillTimer(id);
  m_nSlideTimer = 0;
  m_bIsSliding = FALSE;
  if (out) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    if (CDovoSlider* slider = GetDefaultSlider()) slider->RedrawWindow();
  } else {
    ShowWithSlider(SW_HIDE);
  }
  return TRUE;
}

void CDovoDockingControlBar::OnSlide(BOOL bSlideOut) {
  CDovoSlider* slider = GetDefaultSlider();
  if (!m_bAutoHideMode && slider == nullptr) return;
  const BOOL rtl = IsDockSiteRTL();
  CRect pane = RectInDockSite(*this);
  CRect sliderRect = slider != nullptr ? RectInDockSite(*slider) : CRect();
  OffsetForSlide(pane, bSlideOut, rtl);
  OffsetForSlide(sliderRect, bSlideOut, rtl);
  if (bSlideOut) {
    const CSize overshoot = GetSlideOvershoot(pane, rtl);
    pane.OffsetRect(overshoot);
    sliderRect.OffsetRect(overshoot);
  }
  SetWindowPos(nullptr, pane.left, pane.top, pane.Width(), pane.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  if (slider != nullptr) {
    slider->SetWindowPos(nullptr, sliderRect.left, sliderRect.top, sliderRect.Width(), sliderRect.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// Out of the strip toward the frame's middle, or back behind it.
void CDovoDockingControlBar::OffsetForSlide(CRect& rect, BOOL bSlideOut, BOOL bRTL) const {
  const int step = bSlideOut ? m_nSlideStep : -m_nSlideStep;
  switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
      rect.OffsetRect(bRTL ? -step : step, 0);
      break;
    case CBRS_ALIGN_RIGHT:
      rect.OffsetRect(bRTL ? step : -step, 0);
      break;
    case CBRS_ALIGN_TOP:
      rect.OffsetRect(0, step);
      break;
    case CBRS_ALIGN_BOTTOM:
      rect.OffsetRect(0, -step);
      break;
    default:
      break;
  }
}

// How far a pane that slid out too far goes back so that its edge meets
// the strip's.
CSize CDovoDockingControlBar::GetSlideOvershoot(const CRect& rect, BOOL bRTL) const {
  const CRect strip = AutoHideStripRect();
  if (strip.IsRectEmpty()) return CSize(0, 0);
  DWORD side = GetCurrentAlignment();
  if (bRTL && (side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT)) {
    side = side == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
  }
  switch (side) {
    case CBRS_ALIGN_LEFT:
      return CSize(strip.right < rect.left ? strip.right - rect.left : 0, 0);
    case CBRS_ALIGN_RIGHT:
      return CSize(rect.right < strip.left ? strip.left - rect.right : 0, 0);
    case CBRS_ALIGN_TOP:
      return CSize(0, strip.bottom < rect.top ? strip.bottom - rect.top : 0);
    case CBRS_ALIGN_BOTTOM:
      return CSize(0, rect.bottom < strip.top ? strip.top - rect.bottom : 0);
    default:
      return CSize(0, 0);
  }
}

// Out: the pane's edge has reached the strip's inner edge; in: the pane
// lies behind the strip.
BOOL CDovoDockingControlBar::CheckStopSlideCondition(BOOL bSlideOut) const {
  if (!m_bAutoHideMode) return TRUE;
  const CRect pane = RectInDockSite(*this);
  const CRect strip = AutoHideStripRect();
  DWORD side = GetCurrentAlignment();
  if (IsDockSiteRTL() && (side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT)) {
    side = side == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
  }
  switch (side) {
    case CBRS_ALIGN_LEFT:
      return bSlideOut ? pane.left >= strip.right : strip.right >= pane.right;
    case CBRS_ALIGN_RIGHT:
      return bSlideOut ? strip.left >= pane.right : pane.left >= strip.left;
    case CBRS_ALIGN_TOP:
      return bSlideOut ? pane.top >= strip.bottom : strip.bottom >= pane.bottom;
    case CBRS_ALIGN_BOTTOM:
      return bSlideOut ? strip.top >= pane.bottom : pane.top >= strip.top;
    default:
      return FALSE;
  }
}

CRect CDovoDockingControlBar::AutoHideStripRect() const {
  CDovoDockBar* strip = m_pAutoHideBar != nullptr ? m_pAutoHideBar->GetParentDockBar() : nullptr;
  if (strip == nullptr || strip->GetSafeHwnd() == nullptr) return CRect();
  return RectInDockSite(*strip);
}

CRect CDovoDockingControlBar::RectInDockSite(const CWnd& window) const {
  CRect rect;
  window.GetWindowRect(rect);
  if (CWnd* site = GetDockSite()) site->ScreenToClient(rect);
  return rect;
}

BOOL CDovoDockingControlBar::IsDockSiteRTL() const {
  CWnd* site = GetDockSite();
  return site != nullptr && (site->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
}

void CDovoDockingControlBar::ShowWithSlider(int command) {
  ShowWindow(command);
  if (CDovoSlider* slider = GetDefaultSlider()) slider->ShowWindow(command);
}
