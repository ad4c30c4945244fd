#include "ui/docking/CDovoDockManager.h"

#include "ui/docking/CDovoDockBar.h"

namespace {

using BarList = CList<CDovoBaseControlBar*, CDovoBaseControlBar*>;

// The first dock bar among the frame's bars, from the head or the tail,
// that the test accepts.
template <typename Accepts>
CDovoDockBar* FirstDockBar(const BarList& bars, BOOL fromHead, Accepts accepts) {
  POSITION position = fromHead ? bars.GetHeadPosition() : bars.GetTailPosition();
  while (position != nullptr) {
    CDovoBaseControlBar* bar = fromHead ? bars.GetNext(position) : bars.GetPrev(position);
    auto* dockBar = dynamic_cast<CDovoDockBar*>(bar);
    if (dockBar != nullptr && accepts(*dockBar)) return dockBar;
  }
  return nullptr;
}

}  // namespace

BOOL CDovoDockManager::DockControlBar(CDovoBaseControlBar* bar, UINT dockBarId, LPCRECT rect) {
  if (dockBarId != 0) {
    CDovoDockBar* dockBar = FirstDockBar(m_controlBars, TRUE, [dockBarId](const CDovoDockBar& candidate) {
      return candidate.GetSafeHwnd() != nullptr && static_cast<UINT>(candidate.GetDlgCtrlID()) == dockBarId;
    });
    auto* controlBar = dynamic_cast<CDovoControlBar*>(bar);
    return dockBar != nullptr && controlBar != nullptr && controlBar->DockToBar(dockBar, rect, DM_RECT);
  }
  for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
    if ((bar->GetEnabledAlignment() & side) == 0) continue;
    bar->SetBarAlignment(side);
    AddControlBar(bar);
    AdjustDockingLayout();
    return TRUE;
  }
  return FALSE;
}

CDovoDockBar* CDovoDockManager::FindDockBar(DWORD alignment, BOOL outer) const {
  // Layout takes room in list order, so a side's outermost dock bar comes first.
  return FirstDockBar(m_controlBars, outer, [alignment](const CDovoDockBar& candidate) {
    return candidate.GetCurrentAlignment() == (alignment & CBRS_ALIGN_ANY);
  });
}
