/*
 * Gives a window its rounded outline as a window region, or returns FALSE when it sets none.
 * MakeRegion builds the shape from the window's kind and OnSetWindowRegion hands it to the system.
 * In the fallback look the base class decides instead. Otherwise a maximized window has its region
 * removed, and no region is set while DWM composition is in use.
 */
#include "ui/controls/CDovoDlgImpl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

constexpr int kFrameCorner = 9;
constexpr int kMenuCorner = 3;

// A dialog without a caption keeps its square corners.
BOOL MakeRegion(CRgn& region, CWnd* pWnd, const CDovoDlgImpl* dialog, int cx, int cy) {
  // Region rectangles leave out their right and bottom edges, hence the extra pixel.
  if (dialog != nullptr && !dialog->m_bHadCaption) return region.CreateRectRgn(0, 0, cx + 1, cy + 1);
  const int corner = dynamic_cast<CDovoPopupMenu*>(pWnd) != nullptr ? kMenuCorner : kFrameCorner;
  if (!region.CreateRoundRectRgn(0, 0, cx + 1, cy + 1, corner, corner)) return FALSE;
  // MDI children and dialogs keep square bottom corners.
  if (dialog == nullptr && !pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) return TRUE;
  // This rectangle starts below the top corners and, joined to the rounded shape, fills in the
  // bottom ones.
  CRgn bottom;
  if (!bottom.CreateRectRgn(0, corner, cx, cy)) return FALSE;
  return region.CombineRgn(&region, &bottom, RGN_OR) != ERROR;
}

}  // namespace

BOOL CDovoVisualManager2007::OnSetWindowRegion(CWnd* pWnd, int cx, int cy) {
  if (IsFallback()) {
    return CDovoVisualManager::OnSetWindowRegion(pWnd, cx, cy);
  }
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || !m_bLoaded) return FALSE;
  if (dovoGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionEnabled()) return FALSE;
  // The ribbon lies inside its frame, whose region already rounds it.
  if (dynamic_cast<CDovoRibbonBar*>(pWnd) != nullptr) return FALSE;
  if (pWnd->IsZoomed()) {
    pWnd->SetWindowRgn(nullptr, TRUE);
    return TRUE;
  }
  CRgn region;
  if (!MakeRegion(region, pWnd, DialogImplOf(pWnd), cx, cy)) return FALSE;
  if (!pWnd->SetWindowRgn(region, TRUE)) return FALSE;
  // After a successful SetWindowRgn the system owns the region, so the wrapper must let go of the
  // handle or its destructor would delete it.
  region.Detach();
  return TRUE;
}
