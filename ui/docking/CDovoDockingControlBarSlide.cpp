/*
 * Slides an auto-hide pane and its slider out of the strip at the frame's edge and back, and
 * creates such sliders. Slide sets the direction and step and starts a timer; each tick moves both
 * windows through OnSlide and asks CheckStopSlideCondition whether the end is reached. Once the
 * pane is out, a second timer polls until focus, cursor, menu and tooltip have let go of it, then
 * slides it in. Slide mode 2 resizes the pane up to m_fullRect, while other modes move it whole.
 * Positions are in the dock site's client coordinates.
 */
#include <algorithm>
#include <cwchar>
#include <iterator>

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// These share the pane window's timer ids with the drag code's kScrollRepeatTimer. Each must stay
// distinct, because setting a timer under an id in use replaces the running one.
constexpr UINT_PTR kSlideInTimer = 1;
constexpr UINT_PTR kSlideOutTimer = 2;
constexpr UINT_PTR kAutoHideCheckTimer = 3;

// How far the pane reaches out of a strip at the side.
int ExtentAcrossSide(const CRect& rect, DWORD alignment) {
  // A pane 300 wide and 120 high reaches out 120 from a strip at the top, but 300 from one at the
  // left.
  return (alignment & CBRS_ORIENT_HORZ) != 0 ? rect.Height() : rect.Width();
}

// A right-to-left dock site mirrors the left and right strips.
DWORD SideSeenFromStrip(DWORD alignment, BOOL rtl) {
  if (!rtl) return alignment;
  if (alignment == CBRS_ALIGN_LEFT) return CBRS_ALIGN_RIGHT;
  if (alignment == CBRS_ALIGN_RIGHT) return CBRS_ALIGN_LEFT;
  return alignment;
}

// In-place tips of the pane's controls float over it as windows of their own.
BOOL IsInplaceToolTip(HWND window) {
  constexpr wchar_t kPrefix[] = L"DOVOInplaceToolTip:";
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  // The terminator is left out of the count, so class names that go on after the prefix match too.
  return wcsncmp(name, kPrefix, std::size(kPrefix) - 1) == 0;
}

}  // namespace

CDovoSlider* CDovoDockingControlBar::CreateDefaultSlider(DWORD dwAlignment, CWnd* pDockSite) {
  const DWORD side = dwAlignment & CBRS_ALIGN_ANY;
  const BOOL vertical = side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT;
  const DWORD orientation = vertical ? CDovoSlider::SLIDER_STYLE_VERT : CDovoSlider::SLIDER_STYLE_HORZ;
  CObject* made = g_pSliderClass->CreateObject();
  auto* slider = dynamic_cast<CDovoSlider*>(made);
  if (slider == nullptr) {
    // Covers a failed creation as well as an object of another class, since deleting a null
    // pointer does nothing.
    delete made;
    return nullptr;
  }
  slider->Init(TRUE);
  // The thickness comes from the rectangle; a slider made empty would be
  // a slider nobody can grab.
  const int t = g_nDefaultSliderThickness;
  if (!slider->Create(orientation | WS_VISIBLE, CRect(0, 0, t, t), pDockSite, static_cast<UINT>(-1))) {
    delete slider;
    return nullptr;
  }
  // Set only once Create has succeeded; until then this function owns the slider and deletes it
  // itself.
  slider->m_bAutoDelete = TRUE;
  slider->SetBarAlignment(side);
  return slider;
}

void CDovoDockingControlBar::Slide(BOOL bSlideOut, BOOL bUseTimer) {
  if (!m_bAutoHideMode) return;
  // At most one of the timers may run, also when a slide turns round halfway. A WM_TIMER already
  // queued outlives KillTimer, and OnSlideTimer recognises it by the ids cleared here.
  if (m_nSlideTimer != 0) KillTimer(m_nSlideTimer);
  if (m_nAutoHideConditionTimer != 0) KillTimer(m_nAutoHideConditionTimer);
  m_nSlideTimer = m_nAutoHideConditionTimer = 0;
  CDovoSlider* slider = GetDefaultSlider();
  const CRect window = RectInDockSite(*this);
  const BOOL oneStep = !bUseTimer || m_bDisableAnimation || dovoGlobalData.m_remoteSession;
  if (!bUseTimer) {
    // A pane caught halfway through growing keeps the size it grows to.
    if (GetSlideMode() != 2 || !m_bIsSliding) m_fullRect = window;
    m_nSlideStep = ExtentAcrossSide(m_fullRect, GetCurrentAlignment());
    OnSlide(FALSE);
    ShowWithSlider(SW_HIDE);
    m_bIsSliding = FALSE;
    return;
  }
  CDovoDockManager* manager = dovoGlobalUtils.GetDockManager(GetDockSite());
  if (bSlideOut) {
    if (manager != nullptr) {
      manager->HideAutoHidePanes(this);
      // A hidden pane starts behind its strip.
      if (slider != nullptr) manager->AlignAutoHidePane(slider, IsWindowVisible());
    }
    ShowWithSlider(SW_SHOWNOACTIVATE);
  }
  // The pane is raised after its slider. When it moves whole, the bars on its side are raised
  // last, so that it comes out from behind them.
  if (slider != nullptr) slider->BringWindowToTop();
  BringWindowToTop();
  const BOOL resizes = GetSlideMode() == 2;
  if (manager != nullptr && !resizes) manager->BringBarsToTop(GetCurrentAlignment());
  m_nSlideTimer = SetTimer(bSlideOut ? kSlideOutTimer : kSlideInTimer, m_nSlideDefaultTimeOut, nullptr);
  // Reads m_bIsSliding before it is set below: a pane turned back while still growing must not
  // record its partial size as the full one.
  if (resizes && !bSlideOut && !m_bIsSliding) m_fullRect = window;
  const int extent = ExtentAcrossSide(resizes ? m_fullRect : window, GetCurrentAlignment());
  // An extent of 200 in 10 steps moves 20 a tick. An extent of 5 would divide to 0 and never move,
  // hence the minimum of 1; without animation a single tick covers it all.
  m_nSlideStep = oneStep ? extent : std::max(1, extent / m_nSlideSteps);
  m_bIsSlidingIn = !bSlideOut;
  m_bIsSliding = TRUE;
}

// Returns TRUE for the pane's own timer ids, even when the tick is stale and does nothing, and
// FALSE for an id the caller has to handle.
BOOL CDovoDockingControlBar::OnSlideTimer(UINT_PTR id) {
  if (id == kAutoHideCheckTimer) {
    if (m_nAutoHideConditionTimer == id) OnAutoHideCheckTimer();
    return TRUE;
  }
  if (id != kSlideInTimer && id != kSlideOutTimer) return FALSE;
  // A tick of a slide that has ended, or turned, moves nothing.
  if (m_nSlideTimer != id) return TRUE;
  const BOOL out = id == kSlideOutTimer;
  m_bIsSlidingIn = !out;
  OnSlide(out);
  if (!CheckStopSlideCondition(out)) return TRUE;
  KillTimer(id);
  m_nSlideTimer = 0;
  m_bIsSliding = FALSE;
  if (out) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
    if (CDovoSlider* slider = GetDefaultSlider()) slider->RedrawWindow();
    // Polling starts only now that the pane is fully out, so it cannot be sent back in during its
    // own slide.
    m_nAutoHideConditionTimer = SetTimer(kAutoHideCheckTimer, m_nAutoHideConditionCheckTimeOut, nullptr);
  } else {
    ShowWithSlider(SW_HIDE);
  }
  return TRUE;
}

void CDovoDockingControlBar::OnAutoHideCheckTimer() {
  if (!CheckAutoHideCondition()) return;
  if (m_nAutoHideConditionTimer != 0) KillTimer(m_nAutoHideConditionTimer);
  m_nAutoHideConditionTimer = 0;
}

void CDovoDockingControlBar::OnSlide(BOOL bSlideOut) {
  CDovoSlider* slider = GetDefaultSlider();
  if (!m_bAutoHideMode && slider == nullptr) return;
  const BOOL rtl = IsDockSiteRTL();
  CRect pane = RectInDockSite(*this);
  CRect sliderRect = slider != nullptr ? RectInDockSite(*slider) : CRect();
  if (GetSlideMode() == 2) {
    ResizeForSlide(pane, sliderRect, bSlideOut);
  } else {
    OffsetForSlide(pane, bSlideOut, rtl);
    OffsetForSlide(sliderRect, bSlideOut, rtl);
    if (bSlideOut) {
      // Measured on the pane after its move and applied to both windows, so that the slider stays
      // beside it.
      const CSize overshoot = GetSlideOvershoot(pane, rtl);
      pane.OffsetRect(overshoot);
      sliderRect.OffsetRect(overshoot);
    }
  }
  SetWindowPos(nullptr, pane.left, pane.top, pane.Width(), pane.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  if (slider != nullptr) {
    slider->SetWindowPos(nullptr, sliderRect.left, sliderRect.top, sliderRect.Width(), sliderRect.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The edge away from the strip moves: out up to the full size, in down to
// nothing; the slider follows it.
void CDovoDockingControlBar::ResizeForSlide(CRect& rectPane, CRect& rectSlider, BOOL bSlideOut) const {
  const int step = bSlideOut ? m_nSlideStep : -m_nSlideStep;
  switch (SideSeenFromStrip(GetCurrentAlignment(), IsDockSiteRTL())) {
    case CBRS_ALIGN_LEFT:
      // With a full width of 205 and a step of 20, ten ticks out reach 200 and the eleventh is
      // held at 205 rather than 220, which is the extent CheckStopSlideCondition waits for. On the
      // way in the width stops at 0.
      rectPane.right = std::clamp(rectPane.right + step, rectPane.left, rectPane.left + m_fullRect.Width());
      rectSlider.OffsetRect(rectPane.right - rectSlider.left, 0);
      break;
    case CBRS_ALIGN_RIGHT:
      rectPane.left = std::clamp(rectPane.left - step, rectPane.right - m_fullRect.Width(), rectPane.right);
      rectSlider.OffsetRect(rectPane.left - rectSlider.right, 0);
      break;
    case CBRS_ALIGN_TOP:
      rectPane.bottom = std::clamp(rectPane.bottom + step, rectPane.top, rectPane.top + m_fullRect.Height());
      rectSlider.OffsetRect(0, rectPane.bottom - rectSlider.top);
      break;
    case CBRS_ALIGN_BOTTOM:
      rectPane.top = std::clamp(rectPane.top - step, rectPane.bottom - m_fullRect.Height(), rectPane.bottom);
      rectSlider.OffsetRect(0, rectPane.top - rectSlider.bottom);
      break;
    default:
      break;
  }
}

// Out of the strip toward the frame's middle, or back behind it.
void CDovoDockingControlBar::OffsetForSlide(CRect& rect, BOOL bSlideOut, BOOL bRTL) const {
  const int step = bSlideOut ? m_nSlideStep : -m_nSlideStep;
  switch (GetCurrentAlignment()) {
    case CBRS_ALIGN_LEFT:
      // In a right-to-left dock site the left strip is mirrored, so the sign of the step turns;
      // SideSeenFromStrip does the same for the methods that compare edges.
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
  switch (SideSeenFromStrip(GetCurrentAlignment(), bRTL)) {
    case CBRS_ALIGN_LEFT:
      // With the strip ending at 25 and the pane at 40, this gives -15 and puts the pane's left
      // edge back on 25. A pane that has not passed the strip's edge yet gives 0.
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

// Out: the pane's edge has reached the strip's inner edge, or the pane its
// full size; in: the pane lies behind the strip, or has no size left.
BOOL CDovoDockingControlBar::CheckStopSlideCondition(BOOL bSlideOut) const {
  // Lets a running timer end if the pane left auto-hide mode during the slide.
  if (!m_bAutoHideMode) return TRUE;
  const CRect pane = RectInDockSite(*this);
  const DWORD side = SideSeenFromStrip(GetCurrentAlignment(), IsDockSiteRTL());
  if ((side & CBRS_ALIGN_ANY) == 0) return FALSE;
  if (GetSlideMode() == 2) {
    const int extent = ExtentAcrossSide(pane, side);
    return bSlideOut ? extent >= ExtentAcrossSide(m_fullRect, side) : extent < 1;
  }
  const CRect strip = AutoHideStripRect();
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
  // Pane, slider and strip all go through this conversion, so their edges can be compared
  // directly. Without a dock site the result stays in screen coordinates.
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

// More than a test: when nothing holds the pane out it also starts the slide in, and TRUE tells
// the caller that polling is over.
BOOL CDovoDockingControlBar::CheckAutoHideCondition() {
  if (!m_bAutoHideMode || m_bKeepShown || CDovoPopupMenu::GetActiveMenu() != nullptr) return FALSE;
  // GetFocus gives null when another thread's window has the focus, and then the focus does not
  // hold the pane out.
  const HWND focus = ::GetFocus();
  if (focus != nullptr && (focus == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), focus))) return FALSE;
  if (m_toolTip != nullptr && m_toolTip->GetSafeHwnd() != nullptr && m_toolTip->IsWindowVisible()) return FALSE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  if (IsCursorKeepingPaneOut(cursor)) return FALSE;
  Slide(FALSE, TRUE);
  return TRUE;
}

// Over the pane, its slider, anything of theirs or an in-place tip, or
// over the pane's button on its strip.
BOOL CDovoDockingControlBar::IsCursorKeepingPaneOut(CPoint cursor) const {
  const CDovoSlider* slider = GetDefaultSlider();
  const HWND sliderWindow = slider != nullptr ? slider->GetSafeHwnd() : nullptr;
  // For a popup GetParent returns the owner, so windows the pane or its children own count as part
  // of it.
  for (HWND window = ::WindowFromPoint(cursor); window != nullptr; window = ::GetParent(window)) {
    if (window == GetSafeHwnd() || window == sliderWindow || IsInplaceToolTip(window)) return TRUE;
  }
  CRect area;
  GetWindowRect(area);
  if (slider != nullptr) {
    CRect sliderRect;
    slider->GetWindowRect(sliderRect);
    // The rectangles are tested as well as the windows, so a cursor within these bounds keeps the
    // pane out even where another window covers it.
    area.UnionRect(area, sliderRect);
  }
  if (area.PtInRect(cursor)) return TRUE;
  if (m_pAutoHideBar == nullptr || m_pAutoHideButton == nullptr || m_pAutoHideBar->GetSafeHwnd() == nullptr) {
    return FALSE;
  }
  // The button's rectangle is relative to its bar, while the cursor is in screen coordinates.
  CRect button = m_pAutoHideButton->GetRect();
  m_pAutoHideBar->ClientToScreen(button);
  return button.PtInRect(cursor);
}
