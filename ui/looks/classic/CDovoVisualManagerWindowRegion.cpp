/*
 * Rounds the top corners of a frame whose ribbon bar stands in for the caption, and finds that
 * ribbon bar. OnSetWindowRegion decides whether the frame needs a region at all, and
 * RoundTopCorners builds it. Both ribbon lookups go through FrameImplOf, since normal and MDI
 * frames have no shared type here that holds m_Impl.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

// The square cut from each top corner, and the ellipse that rounds it.
constexpr int kCornerCut = 5;
constexpr int kCornerEllipse = 11;

BOOL RoundTopCorners(CRgn& region, int cx, int cy) {
  CRgn leftCut, leftEllipse, rightCut, rightEllipse;
  if (!region.CreateRectRgn(0, 0, cx, cy) || !leftCut.CreateRectRgn(0, 0, kCornerCut, kCornerCut) ||
      !leftEllipse.CreateEllipticRgn(0, 0, kCornerEllipse, kCornerEllipse) ||
      !rightCut.CreateRectRgn(cx - kCornerCut, 0, cx, kCornerCut) ||
      !rightEllipse.CreateEllipticRgn(cx - kCornerEllipse + 1, 0, cx + 1, kCornerEllipse)) {
    return FALSE;
  }
  // While the frame is at least as large as the cuts, XOR with a square inside the region removes
  // it, and OR with the ellipse gives back the rounded part. For cx 200 the right square spans 195
  // to 200 and its ellipse box 190 to 201.
  return region.CombineRgn(&region, &leftCut, RGN_XOR) != ERROR &&
         region.CombineRgn(&region, &leftEllipse, RGN_OR) != ERROR &&
         region.CombineRgn(&region, &rightCut, RGN_XOR) != ERROR &&
         region.CombineRgn(&region, &rightEllipse, RGN_OR) != ERROR;
}

// The result points into the frame object and is valid only as long as the frame. A null window or
// another window type gives null.
CDovoFrameImpl* FrameImplOf(CWnd* pWnd) {
  if (auto* frame = dynamic_cast<CDovoFrameWnd*>(pWnd)) return &frame->m_Impl;
  if (auto* frame = dynamic_cast<CDovoMDIFrameWnd*>(pWnd)) return &frame->m_Impl;
  return nullptr;
}

}  // namespace

CDovoRibbonBar* CDovoVisualManager::GetFrameRibbonBar(CWnd* pWnd) const {
  // A null window stands for the application's main window. Unlike GetCaptionRibbonBar, this
  // lookup accepts a bar that is hidden or does not replace the caption.
  if (pWnd == nullptr) pWnd = AfxGetMainWnd();
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return nullptr;
  const CDovoFrameImpl* impl = FrameImplOf(pWnd);
  return impl != nullptr ? impl->m_pRibbonBar : nullptr;
}

CDovoRibbonBar* CDovoVisualManager::GetCaptionRibbonBar(CWnd* pWnd) {
  const CDovoFrameImpl* impl = FrameImplOf(pWnd);
  CDovoRibbonBar* bar = impl != nullptr ? impl->m_pRibbonBar : nullptr;
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || !bar->IsWindowVisible() || !bar->IsReplaceFrameCaption()) {
    return nullptr;
  }
  return bar;
}

BOOL CDovoVisualManager::OnSetWindowRegion(CWnd* pWnd, int cx, int cy) {
  // With desktop composition on in both checks, the region is left as it is.
  if (dovoGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionEnabled()) return FALSE;
  const CDovoFrameImpl* impl = FrameImplOf(pWnd);
  if (impl != nullptr && impl->m_bNoWindowRegion) {
    pWnd->SetWindowRgn(nullptr, FALSE);
    return FALSE;
  }
  if (GetCaptionRibbonBar(pWnd) == nullptr) return FALSE;
  // A maximised frame has its region removed so the corners are square again; TRUE still reports
  // the case as handled.
  if (pWnd->IsZoomed()) {
    pWnd->SetWindowRgn(nullptr, FALSE);
    return TRUE;
  }
  // Once set, the region is the window's: the system deletes it with the window or the next region.
  CRgn region;
  if (!RoundTopCorners(region, cx, cy) || !pWnd->SetWindowRgn(region, TRUE)) return FALSE;
  // Detach keeps the CRgn destructor from deleting a region the system now owns. On the failure
  // path above the region is still ours, and the destructor frees it.
  region.Detach();
  return TRUE;
}
