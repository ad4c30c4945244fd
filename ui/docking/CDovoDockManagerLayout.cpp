/*
 * Lays the docked bars around the frame's client area by taking strips off a free rectangle in
 * list order, so bars nearer the head lie further out. RecalcLayout first lets bars and mini
 * frames adjust themselves, then calls AdjustDockingLayout, which runs LayOutBar for each bar that
 * SkipsInLayout lets through and ends in FinishLayout. The free rectangle is in screen coordinates
 * during the pass, while m_rectClientAreaBounds and m_rectOuterEdgeBounds are left in the parent's
 * client coordinates. Flags raised for the length of a pass turn nested calls away.
 */
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/DockLayoutGeometry.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

void AdjustBarLayout(CDovoBaseControlBar* bar) {
  if (auto* controlBar = dynamic_cast<CDovoControlBar*>(bar)) controlBar->AdjustLayout();
}

// Takes the bar's strip off the side of the free rectangle it docks at.
void TakeStrip(CRect& freeRect, const CRect& strip, DWORD alignment) {
  // Only the docked side moves: a left strip 200 wide turns a free span of 0 to 800 into 200 to
  // 800.
  switch (alignment) {
    case CBRS_ALIGN_TOP:
      freeRect.top += strip.Height();
      break;
    case CBRS_ALIGN_BOTTOM:
      freeRect.bottom -= strip.Height();
      break;
    case CBRS_ALIGN_LEFT:
      freeRect.left += strip.Width();
      break;
    default:
      freeRect.right -= strip.Width();
      break;
  }
}

}  // namespace

void CDovoDockManager::RecalcLayout(BOOL /*bNotify*/) {
  // m_bRecalcLayout turns away a nested call made while a bar or mini frame adjusts itself.
  if (m_bDisableRecalcLayout || m_bRecalcLayout || m_bSizingFrame || !m_bEnableLayout) return;
  m_bRecalcLayout = TRUE;
  // With in-place activation, hidden bars and all mini frames are left as they are.
  const BOOL inPlace = IsOleInPlaceActive();
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (!inPlace || bar->IsVisible()) AdjustBarLayout(bar);
  }
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); !inPlace && position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame->GetSafeHwnd() != nullptr) frame->RecalcLayout();
  }
  AdjustDockingLayout();
  m_bRecalcLayout = FALSE;
}

void CDovoDockManager::AdjustDockingLayout(HDWP hdwp) {
  if (m_bDisableRecalcLayout || m_bAdjustingLayout || m_pParentWnd == nullptr) return;
  // A minimized frame keeps the rectangles of its last layout.
  if (m_pParentWnd->GetSafeHwnd() == nullptr || IsTopLevelFrameMinimized()) return;
  // Set ahead of the next test, so that with layout off or no bars listed the whole area counts as
  // free.
  m_rectClientAreaBounds = ClientAreaToLayOut();
  if (!m_bEnableLayout || m_lstControlBars.IsEmpty()) return;

  m_bAdjustingLayout = TRUE;
  // In client coordinates, as FinishLayout leaves the new value, so the two can be compared after
  // the pass.
  const CRect previousOuterEdge = m_rectOuterEdgeBounds;
  // A batch handed in stays the caller's to end; only one begun here is ended here.
  const BOOL ownBatch = hdwp == nullptr && !m_bPrintPreviewMode;
  if (ownBatch) hdwp = ::BeginDeferWindowPos(static_cast<int>(m_lstControlBars.GetCount()));

  CRect freeRect = ClientAreaToLayOut();
  m_pParentWnd->ClientToScreen(freeRect);
  // Kept when no bar of this pass marks the outer edge.
  CRect outerEdge = m_rectOuterEdgeBounds;
  m_pParentWnd->ClientToScreen(outerEdge);
  const POSITION marker = LastDockBarMarker();
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (SkipsInLayout(bar)) continue;
    hdwp = LayOutBar(bar, freeRect, hdwp);
    // GetNext has already moved position on, so a match means the bar just laid out is the
    // innermost dock bar. A null marker matches after the tail bar. A skipped bar never gets this
    // far, which leaves the old outer edge in place.
    if (position == marker) outerEdge = freeRect;
  }
  m_rectOuterEdgeBounds = outerEdge;
  FinishLayout(freeRect);
  // Shown auto-hidden panes were placed against the old outer edge.
  if (m_rectOuterEdgeBounds != previousOuterEdge) HideAutoHidePanes(nullptr, TRUE);
  if (ownBatch && hdwp != nullptr) ::EndDeferWindowPos(hdwp);
  // m_bAdjustingLayout is still raised, so if the frame's layout comes back to
  // AdjustDockingLayout, that call returns at once.
  if (IsOleInPlaceActive()) m_pParentWnd->RecalcLayout(TRUE);
  m_bAdjustingLayout = FALSE;
}

BOOL CDovoDockManager::IsOleInPlaceActive() const {
  return m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr && m_pParentWnd->m_pNotifyHook != nullptr;
}

// Dereferences m_pParentWnd untested; AdjustDockingLayout rules out a null parent before calling.
BOOL CDovoDockManager::IsTopLevelFrameMinimized() const {
  const CWnd* topLevel = dovoGlobalUtils.GetTopLevelFrame(*m_pParentWnd);
  return topLevel != nullptr && topLevel->GetSafeHwnd() != nullptr && topLevel->IsIconic();
}

// The result is in client coordinates, and a non-empty override takes the place of the real client
// area.
CRect CDovoDockManager::ClientAreaToLayOut() const {
  if (!m_rectClientAreaOverride.IsRectEmpty()) return m_rectClientAreaOverride;
  CRect client;
  m_pParentWnd->GetClientRect(client);
  return client;
}

// The node after the innermost dock bar: the bars from there on lie inside
// the outer edge. Null when the last dock bar is the tail or there is none;
// the head is never examined.
POSITION CDovoDockManager::LastDockBarMarker() const {
  const POSITION head = m_lstControlBars.GetHeadPosition();
  for (POSITION position = m_lstControlBars.GetTailPosition(); position != nullptr && position != head;) {
    // GetPrev steps position back, so the node is kept to step forward from. For dock bars A and B
    // followed by pane C, the result is C's node, which is where the layout loop stands once B is
    // done.
    const POSITION current = position;
    if (dynamic_cast<CDovoDockBar*>(m_lstControlBars.GetPrev(position)) != nullptr) {
      POSITION next = current;
      m_lstControlBars.GetNext(next);
      return next;
    }
  }
  return nullptr;
}

BOOL CDovoDockManager::SkipsInLayout(CDovoBaseControlBar* bar) const {
  if (bar->GetSafeHwnd() == nullptr) return TRUE;
  if (!bar->IsVisible()) {
    if (dynamic_cast<CDovoDockBar*>(bar) != nullptr) {
      // Outside these three modes a hidden dock bar still goes through the layout.
      return m_bPrintPreviewMode || IsOleInPlaceActive() || m_bHiddenForInPlace;
    }
    if (dynamic_cast<CDovoControlBar*>(bar) != nullptr || dynamic_cast<CDovoSlider*>(bar) != nullptr) return TRUE;
  }
  // The pane's slider lays it out with the rest of its tree.
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar);
  return pane != nullptr && pane->GetDefaultSlider() != nullptr;
}

HDWP CDovoDockManager::LayOutBar(CDovoBaseControlBar* bar, CRect& freeRect, HDWP hdwp) {
  const DWORD alignment = bar->GetCurrentAlignment();
  CRect rect = RectOfFixedThickness(bar);
  AlignByRect(freeRect, rect, alignment, bar->IsHorizontal(), bar->IsResizable());
  // Copied before rect is converted to the parent's client coordinates, since the free rectangle
  // stays in screen coordinates.
  const CRect strip = rect;
  if (auto* dockBar = dynamic_cast<CDovoDockBar*>(bar)) {
    // The rows adapt to the new strip before the dock bar moves.
    CRect rows = rect;
    dockBar->ScreenToClient(rows);
    // A dock bar left with no length along its run keeps its rows as they were.
    if (dockBar->IsHorizontal() ? rows.Width() > 0 : rows.Height() > 0) dockBar->RepositionBars(rows);
  }
  if (auto* slider = dynamic_cast<CDovoSlider*>(bar)) {
    slider->RepositionInRect(rect, hdwp);
  } else {
    CWnd* parent = bar->GetParent();
    if (parent != nullptr) parent->ScreenToClient(rect);
    // The handle is taken back and returned because deferring a move can yield a different one;
    // going on with the old handle would break the batch.
    hdwp = bar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE,
                             hdwp);
  }
  TakeStrip(freeRect, strip, alignment);
  return hdwp;
}

void CDovoDockManager::FinishLayout(const CRect& freeRect) {
  m_rectClientAreaBounds = freeRect;
  // On entry the outer edge is in screen coordinates like freeRect, so the copy must come before
  // both are converted below.
  if (m_rectOuterEdgeBounds.IsRectEmpty() || IsOleInPlaceActive()) m_rectOuterEdgeBounds = freeRect;
  m_pParentWnd->ScreenToClient(m_rectClientAreaBounds);
  m_pParentWnd->ScreenToClient(m_rectOuterEdgeBounds);
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (auto* autoHideBar = dynamic_cast<CDovoAutoHideDockBar*>(m_lstControlBars.GetNext(position))) {
      autoHideBar->SetOffsetStart(0);
      autoHideBar->SetOffsetEnd(0);
      CalcAutoHideDockBarOffsets(autoHideBar);
    }
  }
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* dockBar = dynamic_cast<CDovoDockBar*>(m_lstControlBars.GetNext(position));
    if (dockBar != nullptr && dockBar->GetCurrentAlignment() == CBRS_ALIGN_RIGHT) {
      dockBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
  }
}

// Stretches the bar along its side of the area and keeps its thickness. An alignment that is not
// exactly one of the four sides leaves the rectangle untouched.
void CDovoDockManager::AlignByRect(const CRect& rectToAlignBy, CRect& rectToAlign, DWORD dwAlignment, BOOL bHorizontal,
                                   BOOL bResizable) {
  const CRect& area = rectToAlignBy;
  CRect& rect = rectToAlign;
  const int width = rect.Width();
  const int height = rect.Height();
  switch (dwAlignment) {
    case CBRS_ALIGN_LEFT:
      rect.SetRect(area.left, area.top, area.left + width, area.bottom);
      break;
    case CBRS_ALIGN_RIGHT:
      rect.SetRect(area.right - width, area.top, area.right, area.bottom);
      break;
    case CBRS_ALIGN_TOP:
      rect.SetRect(area.left, area.top, area.right, area.top + height);
      break;
    case CBRS_ALIGN_BOTTOM:
      rect.SetRect(area.left, area.bottom - height, area.right, area.bottom);
      break;
    default:
      return;
  }
  // Only a resizable bar is thinned to fit: one 400 wide docked left in an area 300 wide first
  // gets right = left + 400, then right = left + 300. A fixed one keeps its thickness and
  // overhangs the area.
  const BOOL tooThick = bHorizontal ? rect.Height() > area.Height() : rect.Width() > area.Width();
  if (!bResizable || !tooThick) return;
  // What the area lacks across its side comes off the bar's inner edge.
  switch (dwAlignment) {
    case CBRS_ALIGN_TOP:
      rect.bottom = rect.top + area.Height();
      break;
    case CBRS_ALIGN_BOTTOM:
      rect.top = rect.bottom - area.Height();
      break;
    case CBRS_ALIGN_LEFT:
      rect.right = rect.left + area.Width();
      break;
    default:
      rect.left = rect.right - area.Width();
      break;
  }
}

// Caps the rectangle's thickness at a percentage of the free client area, and returns TRUE when
// the limit is reached or passed. With a share of 40 and an area 600 high, the limit is 240, so a
// top rectangle 300 high loses 60 at its bottom. Thinner rectangles and other alignments return
// FALSE unchanged.
BOOL CDovoDockManager::AdjustRectToClientArea(CRect& rect, DWORD dwAlignment) {
  const CRect& dockArea = m_rectClientAreaBounds;
  const int share = dovoGlobalData.m_maxDockedPercent;
  const DWORD side = dwAlignment & CBRS_ALIGN_ANY;
  if (side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM) {
    const int limit = dockArea.Height() * share / 100;
    if (rect.Height() < limit) return FALSE;
    if (side == CBRS_ALIGN_TOP) {
      rect.bottom = rect.top + limit;
    } else {
      rect.top = rect.bottom - limit;
    }
    return TRUE;
  }
  if (side == CBRS_ALIGN_LEFT || side == CBRS_ALIGN_RIGHT) {
    const int limit = dockArea.Width() * share / 100;
    if (rect.Width() < limit) return FALSE;
    // In a right-to-left frame a left pane keeps its right edge.
    const BOOL mirrored = m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr &&
                          (m_pParentWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    // Mirroring swaps which edge gives way: the right edge moves for a left pane in a normal frame
    // or a right pane in a mirrored one.
    if ((side == CBRS_ALIGN_LEFT) != (mirrored != FALSE)) {
      rect.right = rect.left + limit;
    } else {
      rect.left = rect.right - limit;
    }
    return TRUE;
  }
  return FALSE;
}
