#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

constexpr int kFrameCorner = 9;

}  // namespace

BOOL CDovoVisualManager2007::OnSetWindowRegion(CWnd* pWnd, int cx, int cy) {
  if (dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite) {
    return CDovoVisualManager::OnSetWindowRegion(pWnd, cx, cy);
  }
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr || !m_bLoaded) return FALSE;
  if (dovoGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionEnabled()) return FALSE;
  if (pWnd->IsZoomed()) {
    pWnd->SetWindowRgn(nullptr, TRUE);
    return TRUE;
  }
  CRgn region;
  if (!region.CreateRoundRectRgn(0, 0, cx + 1, cy + 1, kFrameCorner, kFrameCorner)) return FALSE;
  // An MDI child keeps square bottom corners against the client edge.
  if (pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd))) {
    CRgn bottom;
    if (!bottom.CreateRectRgn(0, kFrameCorner, cx, cy)) return FALSE;
    region.CombineRgn(&region, &bottom, RGN_OR);
  }
  if (!pWnd->SetWindowRgn(region, TRUE)) return FALSE;
  region.Detach();
  return TRUE;
}
