/*
 * Moves unpinned panes behind buttons on auto-hide toolbars and keeps them in place at the frame's
 * edges. AutoHideBar makes or reuses a toolbar and lists the pane's slider in m_lstAutoHideBars.
 * AdjustAutoHideBars and HideAutoHidePanes walk that list later and reach each pane as the first
 * bar of its slider. Sliders are placed against m_rectOuterEdgeBounds, both when a pane is
 * unpinned and when the edges change.
 */
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DockLayoutGeometry.h"

namespace {

// The toolbar the manager makes for a pane's button; it deletes itself
// with its window. Null when the window cannot be made.
CDovoAutoHideToolBar* CreateAutoHideToolBar(CFrameWnd* frame) {
  auto* toolBar = new CDovoAutoHideToolBar;
  if (!toolBar->Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), frame, 1, 0)) {
    delete toolBar;
    return nullptr;
  }
  // Set only after Create has succeeded, because the failure path above deletes the object itself
  // and it must not be freed twice.
  toolBar->m_bAutoDelete = TRUE;
  return toolBar;
}

// Spans `rect` across the side over the bounds: top to bottom for a
// vertical side, left to right for a horizontal one.
void SpanAcross(CRect& rect, const CRect& bounds, BOOL horizontal) {
  if (horizontal) {
    rect.left = bounds.left;
    rect.right = bounds.right;
  } else {
    rect.top = bounds.top;
    rect.bottom = bounds.bottom;
  }
}

// How far the slider moves to touch the bounds' edge of its side.
CSize ShiftToEdge(const CRect& slider, const CRect& bounds, DWORD alignment, BOOL rtl) {
  // The result is added to the slider's position: with the bounds' right edge at 800 and the
  // slider's at 790, a right-hand slider moves by 10. An alignment that is not exactly one side
  // gives no shift.
  switch (alignment) {
    case CBRS_ALIGN_RIGHT:
      // In a mirrored frame client x grows leftward, so the right side of the screen is the left
      // edge of the bounds; the left side is swapped in the same way.
      return CSize(rtl ? bounds.left - slider.left : bounds.right - slider.right, 0);
    case CBRS_ALIGN_LEFT:
      return CSize(rtl ? bounds.right - slider.right : bounds.left - slider.left, 0);
    case CBRS_ALIGN_TOP:
      return CSize(0, bounds.top - slider.top);
    case CBRS_ALIGN_BOTTOM:
      return CSize(0, bounds.bottom - slider.bottom);
    default:
      return CSize(0, 0);
  }
}

// A window without a parent keeps its screen rectangle.
CRect RectInParent(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  if (CWnd* parent = window.GetParent()) parent->ScreenToClient(rect);
  return rect;
}

}  // namespace

CDovoAutoHideToolBar* CDovoDockManager::AutoHideBar(CDovoDockingControlBar* pBar,
                                                    CDovoAutoHideToolBar* pCurrAutoHideToolBar) {
  const DWORD alignment = pBar->GetCurrentAlignment();
  auto* dockBar = dynamic_cast<CDovoAutoHideDockBar*>(FindDockBar(alignment, FALSE));
  if (dockBar == nullptr) return nullptr;
  // A toolbar passed in gathers several panes on one strip. It stays the caller's on failure,
  // while one made here is destroyed again.
  CDovoAutoHideToolBar* toolBar =
      pCurrAutoHideToolBar != nullptr ? pCurrAutoHideToolBar : CreateAutoHideToolBar(m_pParentWnd);
  if (toolBar == nullptr) return nullptr;
  toolBar->EnableDocking(CBRS_ALIGN_ANY);
  CDovoSlider* slider = pBar->GetDefaultSlider();
  if (toolBar->AddAutoHideWindow(pBar, alignment) == nullptr) {
    // A pane without a button could never be brought back: it is not pinned.
    if (pCurrAutoHideToolBar == nullptr) toolBar->DestroyWindow();
    return nullptr;
  }
  if (pCurrAutoHideToolBar == nullptr) {
    // A toolbar passed in is neither shown nor docked here, so it has to be in place already.
    if ((toolBar->GetStyle() & WS_VISIBLE) == 0) toolBar->ShowWindow(SW_SHOW);
    toolBar->DockToBar(dockBar, CRect(0, 0, 0, 0), DM_RECT);
  }
  // Laid out before the slider is aligned, so that the outer edge bounds allow for the strip the
  // toolbar now takes.
  AdjustDockingLayout();
  if (slider != nullptr) {
    // The last argument picks the auto-hide list instead of the ordinary one, which is how the
    // later passes find this pane.
    AddControlBar(slider, TRUE, TRUE);
    AlignAutoHidePane(slider, TRUE);
  }
  // The order matters: the slider is raised last and so ends up above the pane.
  pBar->BringWindowToTop();
  if (slider != nullptr) slider->BringWindowToTop();
  return toolBar;
}

// Takes one of two ways. A shown slider is fitted to the outer edge in screen coordinates and
// places its pane through RepositionInRect; for a hidden one, slider and pane are moved here one
// by one in parent coordinates.
void CDovoDockManager::AlignAutoHidePane(CDovoSlider* pDefaultSlider, BOOL bIsVisible) {
  const DWORD alignment = pDefaultSlider->GetCurrentAlignment();
  if (bIsVisible) {
    CRect rect = RectOfFixedThickness(pDefaultSlider);
    CRect outerEdge = m_rectOuterEdgeBounds;
    m_pParentWnd->ClientToScreen(outerEdge);
    AlignByRect(outerEdge, rect, alignment, pDefaultSlider->IsHorizontal(), TRUE);
    HDWP atOnce = nullptr;
    pDefaultSlider->RepositionInRect(rect, atOnce);
    return;
  }
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(pDefaultSlider->GetFirstBar());
  // A slider that holds no docking pane has nothing to move along with it, so it stays where it
  // is.
  if (pane == nullptr) return;
  CRect slider = RectInParent(*pDefaultSlider);
  CRect paneRect = RectInParent(*pane);
  const CRect& bounds = m_rectOuterEdgeBounds;
  // Spanning changes only the length along the edge and the shift only the position across it, so
  // neither upsets the other.
  SpanAcross(slider, bounds, pDefaultSlider->IsHorizontal());
  SpanAcross(paneRect, bounds, pDefaultSlider->IsHorizontal());
  const BOOL rtl = (m_pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  // One shift serves both windows, which keeps the gap between them. If the left bound is now 20,
  // with the slider at 0 and the pane at 4, both move by 20, to 20 and 24.
  const CSize shift = ShiftToEdge(slider, bounds, alignment, rtl);
  slider.OffsetRect(shift);
  paneRect.OffsetRect(shift);
  pDefaultSlider->SetWindowPos(nullptr, slider.left, slider.top, slider.Width(), slider.Height(),
                               SWP_NOZORDER | SWP_NOACTIVATE);
  pane->SetWindowPos(nullptr, paneRect.left, paneRect.top, paneRect.Width(), paneRect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
  // The span may have changed the pane's length, so its contents are laid out anew.
  pane->RecalcLayout();
}

void CDovoDockManager::AdjustAutoHideBars() {
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); position != nullptr;) {
    auto* slider = dynamic_cast<CDovoSlider*>(m_lstAutoHideBars.GetNext(position));
    auto* pane = slider != nullptr ? dynamic_cast<CDovoDockingControlBar*>(slider->GetFirstBar()) : nullptr;
    // The window's own visibility picks the way: a slid-out pane is fitted to the edge, one behind
    // its strip is just carried along.
    if (pane != nullptr) AlignAutoHidePane(slider, pane->IsWindowVisible());
  }
  AdjustDockingLayout();
}

// The panes stay in the list, so they can slide out again. Entries that are not sliders, or whose
// first bar is not a docking pane, are passed over.
void CDovoDockManager::HideAutoHidePanes(CDovoDockingControlBar* pBarToExclude, BOOL bImmediately) {
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); position != nullptr;) {
    auto* slider = dynamic_cast<CDovoSlider*>(m_lstAutoHideBars.GetNext(position));
    auto* pane = slider != nullptr ? dynamic_cast<CDovoDockingControlBar*>(slider->GetFirstBar()) : nullptr;
    // A slid-out pane's window shows; its logical visibility is that of its auto-hide bar.
    if (pane != nullptr && pane != pBarToExclude && pane->IsWindowVisible()) pane->Slide(FALSE, !bImmediately);
  }
}
