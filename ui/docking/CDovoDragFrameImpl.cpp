#include "ui/docking/CDovoDragFrameImpl.h"

#include <cstdlib>

#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/DovoInvertedOutline.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// How far right of the cursor a docked bar's first outline starts, and how
// far below the outline's top edge the cursor holds a floating one.
constexpr int kGripInset = 5;

// Read once: the system's distance a press must travel to become a drag.
const CSize& DragDistance() {
  static const CSize distance(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
  return distance;
}

BOOL IsWithinDragDistance(CSize offset) {
  return std::abs(offset.cx) < DragDistance().cx && std::abs(offset.cy) < DragDistance().cy;
}

// An inverted outline is on the screen: only outline steps take the update
// lock, and a tab preview stands in for the outline while it shows.
BOOL OutlineOnScreen(const CDovoDragFrameImpl& drag) {
  return drag.m_bDragging && drag.m_bUpdateLocked && drag.m_nTabPreviewIndex == -1;
}

}  // namespace

void DovoInvertOutline(const CRect* rectOld, const CRect& rectNew, int nNewWidth, int nOldWidth) {
  CWnd* desktop = CWnd::GetDesktopWindow();
  // The dock site is locked while the outline moves over it.
  CDC* dc = desktop->GetDCEx(nullptr, DCX_WINDOW | DCX_CACHE | DCX_LOCKWINDOWUPDATE);
  if (dc == nullptr) return;
  dc->DrawDragRect(rectNew, CSize(nNewWidth, nNewWidth), rectOld, CSize(nOldWidth, nOldWidth));
  desktop->ReleaseDC(dc);
}

CDovoDragFrameImpl::CDovoDragFrameImpl() : m_nLastOutlineWidth(dovoGlobalData.m_dragFrameWidth) {}

CDovoDockManager* CDovoDragFrameImpl::InitFrame(CWnd* pDraggedWnd) {
  m_pDraggedWnd = pDraggedWnd;
  // A mini frame leads to the manager of its dock site.
  CWnd* site = pDraggedWnd;
  if (auto* bar = dynamic_cast<CDovoBaseControlBar*>(pDraggedWnd)) {
    CDovoMiniFrameWnd* frame = bar->GetParentMiniFrame();
    site = frame != nullptr ? static_cast<CWnd*>(frame) : bar->GetDockSite();
  }
  m_pDockManager = dovoGlobalUtils.GetDockManager(site);
  return m_pDockManager;
}

void CDovoDragFrameImpl::ResetState() {
  m_ptLast = CPoint(-1, -1);
  m_rectDrag.SetRectEmpty();
  m_rectExpectedDocked.SetRectEmpty();
  m_pFinalTarget = nullptr;
  m_pTabPreviewTarget = nullptr;
  m_bDroppedOnTab = FALSE;
  m_bDragging = FALSE;
  m_nTabPreviewIndex = -1;
  m_bTabOutlineDrawn = FALSE;
}

void CDovoDragFrameImpl::MoveDragFrame(BOOL bForceMove) {
  m_pFinalTarget = nullptr;
  if (m_pDraggedWnd == nullptr || m_pDockManager == nullptr) return;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  const CSize offset = cursor - m_ptLast;
  if (m_rectDrag.IsRectEmpty() && !bForceMove && IsWithinDragDistance(offset)) return;

  const BOOL smart = IsSmartDockingActive();
  if (smart && OutlineOnScreen(*this)) {
    // Markers that start over an outline take its place: it is erased once,
    // and the lock only outlines hold goes with it.
    DovoInvertOutline(nullptr, ShownOutline(), m_nLastOutlineWidth, m_nLastOutlineWidth);
    m_pDockManager->LockUpdate(FALSE);
    m_bUpdateLocked = FALSE;
  }
  // With nothing inverted on the screen there is no old outline to erase.
  BOOL firstTime = !OutlineOnScreen(*this);
  m_bDragging = TRUE;
  if (!smart && !m_bUpdateLocked) {
    m_pDockManager->LockUpdate(TRUE);
    m_bUpdateLocked = TRUE;
  }
  const CRect rectOld = ShownOutline();
  if (m_rectDrag.IsRectEmpty()) {
    StartOutline();
    firstTime = TRUE;
  }

  CRect expected;
  if (TrackExpectedDocking(cursor, expected, firstTime)) return;

  m_rectDrag.OffsetRect(offset);
  m_ptLast = cursor;
  m_rectExpectedDocked = expected;
  const BOOL floats = expected.IsRectEmpty();
  const int width = floats ? dovoGlobalData.m_dragFrameWidth : dovoGlobalData.m_dragFrameWidthAlt;
  if (floats && !m_rectDrag.PtInRect(cursor)) {
    // The outline catches up with a cursor that ran out of it.
    m_rectDrag.OffsetRect(cursor - CPoint(m_rectDrag.CenterPoint().x, m_rectDrag.top + kGripInset));
  }
  if (smart && floats) return;
  DrawFrameRect(rectOld, ShownOutline(), firstTime, width, m_nLastOutlineWidth);
  m_nLastOutlineWidth = width;
}

void CDovoDragFrameImpl::EndDrawDragFrame(BOOL bClearRects) {
  const BOOL smart = IsSmartDockingActive();
  if (smart) m_pDockManager->m_pSDManager->HidePlace();
  if (IsTabPreviewShown()) {
    m_bDroppedOnTab = TRUE;
  } else if (OutlineOnScreen(*this)) {
    // Drawn before the markers started, if they did: erased all the same.
    DovoInvertOutline(nullptr, ShownOutline(), m_nLastOutlineWidth, m_nLastOutlineWidth);
  }
  if (bClearRects) {
    RemoveTabPreview();
    m_rectDrag.SetRectEmpty();
    m_rectExpectedDocked.SetRectEmpty();
    m_pFinalTarget = m_pTargetBar;
    m_pTargetBar = nullptr;
  }
  // The markers may have started since the outline took the lock: it goes
  // with the drag all the same.
  if (m_bUpdateLocked) m_pDockManager->LockUpdate(FALSE);
  m_bUpdateLocked = FALSE;
  m_bDragging = FALSE;
}

void CDovoDragFrameImpl::DrawFrameRect(const CRect& rectOld, const CRect& rectNew, BOOL bFirstTime, int nNewWidth,
                                       int nOldWidth) {
  // The markers' place preview stands for the outline in a smart drag.
  if (IsSmartDockingActive()) {
    m_pDockManager->m_pSDManager->ShowPlaceAt(rectNew);
    return;
  }
  DovoInvertOutline(bFirstTime ? nullptr : &rectOld, rectNew, nNewWidth, nOldWidth);
}

BOOL CDovoDragFrameImpl::IsSmartDockingActive() const {
  const CDovoSmartDockingManager* markers = m_pDockManager != nullptr ? m_pDockManager->m_pSDManager : nullptr;
  return markers != nullptr && markers->m_bStarted;
}

BOOL CDovoDragFrameImpl::MayDropAsTab() const {
  if (dynamic_cast<CDovoMiniFrameWnd*>(m_pDraggedWnd) != nullptr) return TRUE;
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(m_pDraggedWnd);
  return bar != nullptr && bar->CanBeAttached();
}

const CRect& CDovoDragFrameImpl::ShownOutline() const {
  return m_rectExpectedDocked.IsRectEmpty() ? m_rectDrag : m_rectExpectedDocked;
}

void CDovoDragFrameImpl::StartOutline() {
  m_pDraggedWnd->GetWindowRect(m_rectDrag);
  auto* bar = dynamic_cast<CDovoControlBar*>(m_pDraggedWnd);
  if (bar == nullptr || bar->GetParentMiniFrame() != nullptr) return;
  // A docked bar is dragged at the size it floats in, its left end just
  // left of the press when the press falls outside that size.
  const CSize floating = bar->m_recentDockInfo.m_rectRecentFloatingRect.Size();
  if (floating.cx <= 0 || floating.cy <= 0) return;
  m_rectDrag = CRect(m_rectDrag.TopLeft(), floating);
  if (!m_rectDrag.PtInRect(m_ptLast)) m_rectDrag.OffsetRect(m_ptLast.x - kGripInset - m_rectDrag.left, 0);
}

BOOL CDovoDragFrameImpl::TrackExpectedDocking(CPoint cursor, CRect& expected, BOOL& bFirstTime) {
  CDovoBaseControlBar* previousTarget = m_pTargetBar;
  BOOL asTab = FALSE;
  CDovoDockingControlBar* target = nullptr;
  m_pDockManager->CalcExpectedDockedRect(m_pDraggedWnd, cursor, expected, asTab, &target);
  m_pTargetBar = target;
  if (IsTabPreviewShown() && (m_pTargetBar != previousTarget || !asTab)) {
    RemoveTabPreview(previousTarget);
    bFirstTime = TRUE;
  }
  if (m_pTargetBar == nullptr || !asTab || !MayDropAsTab()) return FALSE;
  if (!IsTabPreviewShown()) {
    if (!bFirstTime) EndDrawDragFrame(FALSE);
    PlaceTabPreviewAt(m_pTargetBar);
  }
  return TRUE;
}
