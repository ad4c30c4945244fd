#include <afxres.h>

#include <typeinfo>

#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

struct Side {
  DWORD alignment;
  UINT dockBarId;
};

constexpr Side kSides[] = {
    {CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
    {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
    {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
    {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT},
};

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
// thickness. The bars delete themselves with their windows.
template <typename SiteBar>
BOOL CreateSiteBars(CDovoDockManager& manager, DWORD sides) {
  CFrameWnd* frame = manager.GetDockSiteFrameWnd();
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr) return FALSE;
  for (const Side& side : kSides) {
    if ((sides & side.alignment) == 0 || HasSiteBar<SiteBar>(manager, side.alignment)) continue;
    auto* bar = new SiteBar;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | side.alignment;
    if (!bar->Create(nullptr, style, CRect(0, 0, 0, 0), frame, side.dockBarId, 0)) {
      delete bar;
      return FALSE;
    }
    bar->SetBarAlignment(side.alignment);
    manager.AddControlBar(bar, FALSE, FALSE, TRUE);
  }
  return TRUE;
}

}  // namespace

BOOL CDovoDockManager::EnableDocking(DWORD dwDockStyle) { return CreateSiteBars<CDovoDockBar>(*this, dwDockStyle); }

BOOL CDovoDockManager::EnableAutoHideBars(DWORD dwDockStyle) {
  return CreateSiteBars<CDovoAutoHideDockBar>(*this, dwDockStyle);
}
