/*
 * Finds the bar, dock bar or floating frame that matches an ID, a side or a screen point, by
 * walking the manager's lists and answering the first match, so list order decides between several
 * candidates. ReorderMiniFramesByZOrder sorts the floating frames topmost first, which lets
 * FrameFromPoint, and ControlBarFromPoint through it, pick the upper of two overlapping frames.
 * GetControlBarList gathers bars instead of stopping at one. The lookups hand out pointers to
 * existing windows and pass on no ownership.
 */
#include "ui/bars/CDovoReBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingBarsMap.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/foundation/CDovoGlobalUtils.h"

namespace {

// The null and handle tests come first because GetDlgCtrlID needs a live window; callers can
// therefore pass the result of a failed cast.
BOOL HasID(const CWnd* window, UINT id) {
  return window != nullptr && window->GetSafeHwnd() != nullptr && static_cast<UINT>(window->GetDlgCtrlID()) == id;
}

// IsKindOf also accepts classes derived from barClass, unlike AddFiltered, which wants the exact
// class.
BOOL PassesFilter(const CDovoBaseControlBar* bar, CRuntimeClass* barClass) {
  return barClass == nullptr || bar->IsKindOf(barClass);
}

// The bar itself, or the one it holds, with the ID.
CDovoBaseControlBar* ListedBarByID(CDovoBaseControlBar* bar, UINT id) {
  if (HasID(bar, id)) return bar;
  if (auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar)) return tabbed->FindBarByID(id);
  if (auto* dockBar = dynamic_cast<CDovoDockBar*>(bar)) return dockBar->FindBarByID(id);
  if (auto* reBar = dynamic_cast<CDovoReBar*>(bar)) {
    // GetDlgItem may wrap a foreign child window in a temporary CWnd; the cast turns that, like a
    // missing child, into null.
    return reBar->GetSafeHwnd() != nullptr ? dynamic_cast<CDovoBaseControlBar*>(reBar->GetDlgItem(id)) : nullptr;
  }
  return nullptr;
}

// An auto-hide entry stands for the first pane of its slider.
CDovoBaseControlBar* AutoHidePane(CDovoBaseControlBar* entry) {
  if (auto* slider = dynamic_cast<CDovoSlider*>(entry)) return slider->GetFirstBar();
  return entry;
}

// The bar of a floating frame under the screen point: a frame with several
// panes answers the one whose window holds it, a frame with one its bar.
CDovoBaseControlBar* FloatingBarAt(CDovoMiniFrameWnd& frame, CPoint point) {
  if (auto* multi = dynamic_cast<CDovoMultiMiniFrameWnd*>(&frame)) {
    const CObList& panes = multi->GetControlBars();
    for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
      auto* pane = static_cast<CDovoBaseControlBar*>(panes.GetNext(position));
      CRect rect;
      pane->GetWindowRect(rect);
      // PtInRect leaves out the right and bottom edges, so a pane from x 100 to 200 answers for
      // 100 through 199. A point on the caption or between panes matches none.
      if (pane->IsWindowVisible() && rect.PtInRect(point)) return pane;
    }
    return nullptr;
  }
  return dynamic_cast<CDovoBaseControlBar*>(frame.GetFirstControlBar());
}

// Appends without looking for duplicates, and skips null so that callers need not test their
// casts.
void AddFiltered(CObList& lst, CDovoBaseControlBar* bar, CRuntimeClass* filter) {
  if (bar != nullptr && (filter == nullptr || bar->GetRuntimeClass() == filter)) lst.AddTail(bar);
}

}  // namespace

// Searches from the nearest place outwards: auto-hide panes, listed bars with what they hold, then
// floating bars. Without bSearchMiniFrames it also skips the two lookups at the end, which reach
// beyond this manager's lists.
CDovoBaseControlBar* CDovoDockManager::FindBarByID(UINT uiBarID, BOOL bSearchMiniFrames) {
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* pane = AutoHidePane(m_lstAutoHideBars.GetNext(position));
    if (HasID(pane, uiBarID)) return pane;
  }
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    if (CDovoBaseControlBar* bar = ListedBarByID(m_lstControlBars.GetNext(position), uiBarID)) return bar;
  }
  if (!bSearchMiniFrames) return nullptr;
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(frame->GetFirstControlBar());
    if (HasID(bar, uiBarID)) return bar;
  }
  // The panes of a frame for several float here, whichever the frame hosts.
  if (CDovoBaseControlBar* floating = CDovoMiniFrameWnd::FindFloatingBarByID(uiBarID)) return floating;
  // FromHandlePermanent makes no temporary object, so a handle without a bar object behind it ends
  // as null.
  return dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(CDovoDockingBarsMap::FindBar(uiBarID)));
}

// With two dock bars A and B listed in that order at the top, bOuter answers A, and FALSE walks
// from the tail and answers B.
CDovoDockBar* CDovoDockManager::FindDockBar(DWORD dwAlignment, BOOL bOuter) {
  // Layout takes room in list order, so a side's outermost dock bar comes first.
  POSITION position = bOuter ? m_lstControlBars.GetHeadPosition() : m_lstControlBars.GetTailPosition();
  while (position != nullptr) {
    CDovoBaseControlBar* bar = bOuter ? m_lstControlBars.GetNext(position) : m_lstControlBars.GetPrev(position);
    auto* dockBar = dynamic_cast<CDovoDockBar*>(bar);
    // The mask drops border and other style bits, so a whole bar style can be passed. The rest
    // must equal one dock bar's side: two sides combined do not mean either of them.
    if (dockBar != nullptr && dockBar->GetCurrentAlignment() == (dwAlignment & CBRS_ALIGN_ANY)) return dockBar;
  }
  return nullptr;
}

// Looks up by ID but compares the pointer, so a different bar with the same ID does not count as a
// match.
CDovoDockBar* CDovoDockManager::FindDockBarByControlBar(CDovoBaseControlBar* pBar) {
  if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr) return nullptr;
  const UINT id = static_cast<UINT>(pBar->GetDlgCtrlID());
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* dockBar = dynamic_cast<CDovoDockBar*>(m_lstControlBars.GetNext(position));
    if (dockBar != nullptr && dockBar->FindBarByID(id) == pBar) return dockBar;
  }
  return nullptr;
}

CDovoBaseControlBar* CDovoDockManager::ControlBarFromPoint(CPoint pt, int nSensitivity, bool bExactBar,
                                                           CRuntimeClass* pRTCBarType, BOOL bVisibleOnly,
                                                           const CDovoBaseControlBar* pBarToIgnore) {
  if (m_pSDManager != nullptr && m_pSDManager->IsFrameEdgeMarkerLit()) return nullptr;
  // The ignored bar's own frame is left out too; during a drag it would otherwise cover whatever
  // lies beneath the cursor.
  CDovoMiniFrameWnd* ignoredFrame = pBarToIgnore != nullptr ? pBarToIgnore->GetParentMiniFrame() : nullptr;
  if (CDovoMiniFrameWnd* frame = FrameFromPoint(pt, ignoredFrame, FALSE)) {
    CDovoBaseControlBar* bar = FloatingBarAt(*frame, pt);
    // Floating bars are tried before the listed ones. If this one is ignored or of another type,
    // the search goes on below. Neither nSensitivity nor bVisibleOnly affects this step.
    if (bar != nullptr && bar != pBarToIgnore && PassesFilter(bar, pRTCBarType)) return bar;
  }
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (!PassesFilter(bar, pRTCBarType) || bar == pBarToIgnore || bar->GetSafeHwnd() == nullptr) continue;
    if (bVisibleOnly && !bar->IsVisible()) continue;
    CRect rect;
    bar->GetWindowRect(rect);
    // With a sensitivity of 10, a bar from x 100 to 200 answers for 90 through 209. Where widened
    // bars overlap, the one listed first wins.
    if (!bExactBar) rect.InflateRect(nSensitivity, nSensitivity);
    if (rect.PtInRect(pt)) return bar;
  }
  return nullptr;
}

CDovoBaseControlBar* CDovoDockManager::ControlBarFromPoint(CPoint pt, int nSensitivity, DWORD& dwAlignment,
                                                           CRuntimeClass* pRTCBarType,
                                                           const CDovoBaseControlBar* pBarToIgnore) {
  dwAlignment = 0;
  // The type is left out of this search and tested afterwards, so a bar of another type at the
  // point ends the lookup rather than letting a bar behind it answer. The hit is exact;
  // nSensitivity serves only CheckAlignment.
  CDovoBaseControlBar* bar = ControlBarFromPoint(pt, nSensitivity, true, nullptr, FALSE, pBarToIgnore);
  if (bar == nullptr || !PassesFilter(bar, pRTCBarType)) return nullptr;
  if (!dovoGlobalUtils.CheckAlignment(pt, bar, nSensitivity, FALSE, dwAlignment)) return nullptr;
  return bar;
}

CDovoMiniFrameWnd* CDovoDockManager::FrameFromPoint(CPoint pt, CDovoMiniFrameWnd* pFrameToExclude,
                                                    BOOL bFloatMultiOnly) {
  for (POSITION position = m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = m_lstMiniFrames.GetNext(position);
    if (frame == pFrameToExclude || frame->GetSafeHwnd() == nullptr || !frame->IsWindowVisible()) continue;
    // Skipped frames are looked through: a multi frame lying under a single one is still found.
    if (bFloatMultiOnly && dynamic_cast<CDovoMultiMiniFrameWnd*>(frame) == nullptr) continue;
    CRect rect;
    frame->GetWindowRect(rect);
    if (rect.PtInRect(pt)) return frame;
  }
  return nullptr;
}

// Adds to lst without emptying it. What a dock bar or tabbed bar holds comes before the holder
// itself, and the filter is applied to each of them separately.
void CDovoDockManager::GetControlBarList(CObList& lst, BOOL bIncludeAutohide, CRuntimeClass* pRTCFilter,
                                         BOOL bIncludeTabs) {
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (auto* dockBar = dynamic_cast<CDovoDockBar*>(bar)) {
      const CDovoDockManager::BarList& docked = dockBar->m_lstControlBars;
      for (POSITION inner = docked.GetHeadPosition(); inner != nullptr;) {
        AddFiltered(lst, docked.GetNext(inner), pRTCFilter);
      }
    }
    auto* tabbed = dynamic_cast<CDovoTabbedControlBar*>(bar);
    if (tabbed != nullptr && bIncludeTabs) tabbed->GetControlBarList(lst, pRTCFilter);
    AddFiltered(lst, bar, pRTCFilter);
  }
  // The flag sits in the loop condition, so FALSE skips the auto-hide panes altogether.
  for (POSITION position = m_lstAutoHideBars.GetHeadPosition(); bIncludeAutohide && position != nullptr;) {
    AddFiltered(lst, AutoHidePane(m_lstAutoHideBars.GetNext(position)), pRTCFilter);
  }
  // This is the list CDovoMiniFrameWnd keeps, not the m_lstMiniFrames that the point lookups walk.
  const MiniFrameList& frames = CDovoMiniFrameWnd::GetMiniFrames();
  for (POSITION position = frames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* frame = frames.GetNext(position);
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(frame->GetFirstControlBar());
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(bar);
    if (tabbed != nullptr && bIncludeTabs) tabbed->GetControlBarList(lst, pRTCFilter);
    AddFiltered(lst, bar, pRTCFilter);
  }
}

void CDovoDockManager::ReorderMiniFramesByZOrder() {
  if (m_lstMiniFrames.IsEmpty()) return;
  CWnd* parent = m_lstMiniFrames.GetHead()->GetParent();
  MiniFrameList ordered;
  // GW_HWNDFIRST starts at the topmost window of the parent's level and GW_HWNDNEXT goes down, so
  // frames listed as A, B with B on top become B, A.
  for (HWND window = parent != nullptr ? ::GetWindow(parent->GetSafeHwnd(), GW_HWNDFIRST) : nullptr; window != nullptr;
       window = ::GetWindow(window, GW_HWNDNEXT)) {
    auto* frame = dynamic_cast<CDovoMiniFrameWnd*>(CWnd::FromHandlePermanent(window));
    // Find keeps out mini frames that this manager does not list.
    if (frame != nullptr && m_lstMiniFrames.Find(frame) != nullptr) ordered.AddTail(frame);
  }
  m_lstMiniFrames.RemoveAll();
  m_lstMiniFrames.AddTail(&ordered);
}
