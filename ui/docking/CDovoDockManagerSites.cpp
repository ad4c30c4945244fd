#include <typeinfo>

#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

constexpr DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};

// Whether the manager lists a site bar of exactly that class at the side.
template <typename SiteBar>
BOOL HasSiteBar(const CDovoDockManager& manager, DWORD alignment) {
  const CDovoDockManager::BarList& bars = manager.GetControlBars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    const CDovoBaseControlBar* bar = bars.GetNext(position);
    if (typeid(*bar) == typeid(SiteBar) && bar->GetCurrentAlignment() == alignment) return TRUE;
  }
  return FALSE;
}

// A zero-thick strip at each side asked for, listed after the site bars
// already there and before the panes; the next layout gives it its
// thickness. The manager lists the bars; each deletes itself with its window.
template <typename SiteBar>
BOOL CreateSiteBars(CDovoDockManager& manager, DWORD sides) {
  CFrameWnd* frame = manager.GetDockSiteFrameWnd();
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return FALSE;
  for (DWORD side : kSides) {
    if ((sides & side) == 0 || HasSiteBar<SiteBar>(manager, side)) continue;
    auto* bar = new SiteBar;
    if (!bar->Create(WS_VISIBLE | side, CRect(0, 0, 0, 0), frame, 0)) {
      delete bar;
      return FALSE;
    }
    bar->m_bAutoDelete = TRUE;
    manager.AddControlBar(bar, FALSE, FALSE, TRUE);
  }
  return TRUE;
}

}  // namespace

BOOL CDovoDockManager::EnableDocking(DWORD dwDockStyle) { return CreateSiteBars<CDovoDockBar>(*this, dwDockStyle); }

BOOL CDovoDockManager::EnableAutoHideBars(DWORD dwDockStyle) {
  return CreateSiteBars<CDovoAutoHideDockBar>(*this, dwDockStyle);
}
