#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"

namespace {

// Raises a process-wide flag for the life of the scope and then puts back
// what it was, so that an outer operation that raised it keeps it raised.
class RaisedFlag {
 public:
  explicit RaisedFlag(BOOL& flag) : m_flag(flag), m_previous(flag) { m_flag = TRUE; }
  ~RaisedFlag() { m_flag = m_previous; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  BOOL& m_flag;
  BOOL m_previous;
};

// A bar of the hide-in-place style that shows now, or would show but for
// being auto-hidden.
BOOL HidesInPlace(const CDovoBaseControlBar& bar) {
  if ((bar.GetBarStyle() & CBRS_HIDE_INPLACE) == 0 || bar.GetSafeHwnd() == nullptr) return FALSE;
  const auto* controlBar = dynamic_cast<const CDovoControlBar*>(&bar);
  return bar.IsVisible() || (controlBar != nullptr && controlBar->IsAutoHideMode());
}

void HideInPlaceBars(CDovoDockManager& manager) {
  manager.m_lstBarsHiddenInPlace.RemoveAll();
  CObList bars;
  manager.GetControlBarList(bars, TRUE, nullptr, TRUE);
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(bars.GetNext(position));
    if (bar == nullptr || !HidesInPlace(*bar)) continue;
    bar->ShowControlBar(FALSE, TRUE, FALSE);
    manager.m_lstBarsHiddenInPlace.AddTail(bar->GetSafeHwnd());
  }
}

// A remembered bar whose window went meanwhile is passed over.
void ShowBarsHiddenInPlace(CDovoDockManager& manager) {
  CDovoDockManager::WindowList& hidden = manager.m_lstBarsHiddenInPlace;
  for (POSITION position = hidden.GetHeadPosition(); position != nullptr;) {
    const HWND window = hidden.GetNext(position);
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(CWnd::FromHandlePermanent(window));
    if (::IsWindow(window) && bar != nullptr) bar->ShowControlBar(TRUE, TRUE, FALSE);
  }
  hidden.RemoveAll();
}

}  // namespace

void CDovoDockManager::ShowInPlaceControlBars(BOOL bShow) {
  if (bShow ? !m_bHiddenForInPlace : m_bHiddenForInPlace) return;
  {
    // No layout runs between the bars; auto-hidden panes go through their
    // auto-hide bars.
    RaisedFlag layoutSuspended(m_bDisableRecalcLayout);
    RaisedFlag showThroughAutoHideBar(CDovoDockingControlBar::m_showThroughAutoHideBar);
    if (bShow) {
      ShowBarsHiddenInPlace(*this);
    } else {
      HideInPlaceBars(*this);
    }
  }
  m_bHiddenForInPlace = !bShow;
  AdjustDockingLayout();
}
