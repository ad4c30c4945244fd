#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoSmartDockingManager.h"

namespace {

// Where the panes' part of the list starts: the first bar that can float,
// or the first pane or slider tree even when its panes cannot.
BOOL StartsPanes(const CDovoBaseControlBar* bar) {
  return bar->CanFloat() || dynamic_cast<const CDovoDockingControlBar*>(bar) != nullptr ||
         dynamic_cast<const CDovoSlider*>(bar) != nullptr;
}

}  // namespace

CDovoDockManager::~CDovoDockManager() { delete m_pSDManager; }

BOOL CDovoDockManager::Create(CFrameWnd* pFrame) {
  m_pParentWnd = pFrame;
  return TRUE;
}

BOOL CDovoDockManager::AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail, BOOL bAutoHide, BOOL bInsertForOuterEdge) {
  BarList& bars = bAutoHide ? m_lstAutoHideBars : m_lstControlBars;
  if (bars.Find(pBar) != nullptr) return FALSE;
  if (bTail) {
    bars.AddTail(pBar);
  } else if (bInsertForOuterEdge) {
    // After the dock bars, before every pane: a pane that cannot float
    // still lies inside the edge strips.
    POSITION position = bars.GetHeadPosition();
    while (position != nullptr && !StartsPanes(bars.GetAt(position))) bars.GetNext(position);
    if (position != nullptr) {
      bars.InsertBefore(position, pBar);
    } else {
      bars.AddTail(pBar);
    }
  } else {
    bars.AddHead(pBar);
  }
  pBar->m_dockSite = m_pParentWnd;
  return TRUE;
}

BOOL CDovoDockManager::InsertControlBar(CDovoBaseControlBar* pBar, const CDovoBaseControlBar* pTarget, BOOL bAfter) {
  POSITION position = m_lstControlBars.Find(const_cast<CDovoBaseControlBar*>(pTarget));
  if (position == nullptr || m_lstControlBars.Find(pBar) != nullptr) return FALSE;
  if (bAfter) {
    m_lstControlBars.InsertAfter(position, pBar);
  } else {
    m_lstControlBars.InsertBefore(position, pBar);
  }
  return TRUE;
}

void CDovoDockManager::RemoveControlBarFromDockManager(CDovoBaseControlBar* pBar, BOOL bDestroy, BOOL bAdjustLayout,
                                                       BOOL bAutoHide, CDovoBaseControlBar* pBarReplacement) {
  BarList& bars = bAutoHide ? m_lstAutoHideBars : m_lstControlBars;
  POSITION position = bars.Find(pBar);
  // A replacement listed already moves to the removed bar's place: a bar
  // listed twice would be laid out twice.
  POSITION listed = pBarReplacement != nullptr && pBarReplacement != pBar ? bars.Find(pBarReplacement) : nullptr;
  if (listed != nullptr) bars.RemoveAt(listed);
  if (pBarReplacement != nullptr) {
    if (position != nullptr) {
      bars.InsertAfter(position, pBarReplacement);
    } else {
      bars.AddTail(pBarReplacement);
    }
  }
  if (position != nullptr) bars.RemoveAt(position);
  if (bDestroy) pBar->DestroyWindow();
  if (bAdjustLayout) AdjustDockingLayout();
}

BOOL CDovoDockManager::AddMiniFrame(CDovoMiniFrameWnd* pWnd) {
  if (m_lstMiniFrames.Find(pWnd) != nullptr) return FALSE;
  m_lstMiniFrames.AddTail(pWnd);
  return TRUE;
}

BOOL CDovoDockManager::RemoveMiniFrame(CDovoMiniFrameWnd* pWnd) {
  POSITION position = m_lstMiniFrames.Find(pWnd);
  if (position == nullptr) return FALSE;
  m_lstMiniFrames.RemoveAt(position);
  return TRUE;
}

void CDovoDockManager::AddHiddenBar(CWnd* pWnd) {
  m_lstHiddenBars.AddTail(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr);
}

void CDovoDockManager::RemoveHiddenBar(CWnd* pWnd) {
  POSITION position = m_lstHiddenBars.Find(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr);
  if (position != nullptr) m_lstHiddenBars.RemoveAt(position);
}
