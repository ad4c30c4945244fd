/*
 * Makes, places, lights and hit-tests one marker window. Create loads the bitmaps for the marker
 * type, cuts a region out of their visible pixels and takes the marker's size from it; Place and
 * HitTest depend on that size and region. LoadImages may run again while the window exists and
 * then hands it the new bitmap, but the region and size stay those of the last BuildHitRegion.
 */
#include "ui/docking/CDovoSmartDockingMarker.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/DovoSmartDockingTheme.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoSmartDockingMarker, CObject)

namespace {

// Equals the default of the tone colours in the parameters, where it means that none is set.
const COLORREF kNoColor = static_cast<COLORREF>(-1);
// Theme 4's built-in images keep a clear border of this many pixels.
const int kTheme4Inset = 3;

// Loads one image resource as a strip of one image; FALSE leaves it empty.
BOOL LoadSingle(CDovoToolBarImages& images, UINT id, COLORREF transparent) {
  // Cleared before the id is looked at, so a missing or failed image never leaves the previous one
  // in use.
  images.Clear();
  if (id == 0 || !images.Load(id)) return FALSE;
  images.SetSingleImage(FALSE);
  images.SetTransparentColor(transparent);
  return TRUE;
}

COLORREF LookGroupBorder() {
  COLORREF background = 0;
  COLORREF border = 0;
  CDovoVisualManager::GetInstance()->GetSmartDockingBaseMarkerColors(background, border);
  return border;
}

}  // namespace

// A virtual call in a destructor runs this class's own Destroy, not an override, so a derived
// class has to release its own things itself.
CDovoSmartDockingMarker::~CDovoSmartDockingMarker() { Destroy(); }

void CDovoSmartDockingMarker::LoadImages(const CDovoSmartDockingParams& params) {
  const int slot = DovoMarkerImageSlot(m_nType);
  // The image tables have five entries, 0 to 4; a type without a slot keeps the images it has.
  if (slot < 0 || slot > 4) return;
  m_nTheme = CDovoDockManager::GetSmartDockingThemeInForce();
  UINT normal = params.m_uiMarkerBmpResID[slot];
  UINT lit = params.m_uiMarkerLightBmpResID[slot];
  // The normal image alone decides. A custom one without a lit partner leaves the lit strip empty,
  // and ImageFor then falls back to the normal bitmap.
  m_bBuiltInImages = normal == 0;
  m_nImageInset = 0;
  if (m_bBuiltInImages) {
    // A slot the parameters leave empty takes the first theme's image
    // when the theme in force (custom images) has none of its own.
    const DovoSmartDockingTheme* theme = DovoBuiltInSmartDockingTheme(m_nTheme);
    if (theme == nullptr) theme = DovoBuiltInSmartDockingTheme(1);
    // Both ids are replaced, so a custom lit image is ignored when its normal image is missing.
    normal = theme->markerImages[slot];
    lit = theme->litImages[slot];
    if (m_nTheme == 4) m_nImageInset = kTheme4Inset;
  }
  LoadSingle(m_images, normal, params.m_clrTransparent);
  LoadSingle(m_imagesLit, lit, params.m_clrTransparent);
  const BOOL recolour = params.m_clrToneSrc != kNoColor && params.m_clrToneDest != kNoColor;
  if (!m_bBuiltInImages && recolour) {
    m_images.MapTo3dColors(TRUE, params.m_clrToneSrc, params.m_clrToneDest);
    if (m_imagesLit.GetCount() > 0) m_imagesLit.MapTo3dColors(TRUE, params.m_clrToneSrc, params.m_clrToneDest);
  }
  // During Create there is no window yet and the work ends here; the rest serves a reload under an
  // existing window.
  if (m_wndBmp.GetSafeHwnd() == nullptr) return;
  // The colour key is set only on a layered window whose theme does not draw in alpha mode.
  if (!DovoSmartDockingAlphaMode(m_nTheme) && m_bLayered) {
    dovoGlobalData.SetLayeredAttrib(m_wndBmp.GetSafeHwnd(), params.m_clrTransparent, 0, LWA_COLORKEY);
  }
  m_wndBmp.SetImage(ImageFor(m_bLit));
}

void CDovoSmartDockingMarker::BuildHitRegion(COLORREF transparent) {
  // The old region must go before Attach can take a new one. Size -1 and an empty region remain if
  // no region can be made, and Create takes that as failure.
  m_rgnHit.DeleteObject();
  m_cx = -1;
  m_cy = -1;
  HRGN region = CDovoToolBarImages::CreateRegionFromImage(m_images.GetImageWell(), transparent);
  if (region == nullptr) return;
  m_rgnHit.Attach(region);
  CRect box;
  m_rgnHit.GetRgnBox(box);
  // The size is that of the visible part, not of the bitmap: if the opaque pixels span columns 2
  // to 28, the box runs from 2 to 29 and the width is 27.
  m_cx = box.Width();
  m_cy = box.Height();
}

HBITMAP CDovoSmartDockingMarker::ImageFor(BOOL lit) const {
  if (lit && m_imagesLit.GetImageWell() != nullptr) return m_imagesLit.GetImageWell();
  return m_images.GetImageWell();
}

BOOL CDovoSmartDockingMarker::Create(int type, CWnd* owner) {
  Destroy();
  m_nType = type;
  const CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
  LoadImages(params);
  BuildHitRegion(params.m_clrTransparent);
  if (m_rgnHit.GetSafeHandle() == nullptr) return FALSE;
  CRect box;
  m_rgnHit.GetRgnBox(box);
  m_bLayered = DovoLayeredWindowsAvailable();
  m_wndBmp.m_hbmpImage = ImageFor(FALSE);
  m_wndBmp.m_bFrame = m_bBuiltInImages;
  m_wndBmp.m_clrFrame = LookGroupBorder();
  m_wndBmp.m_bVertical = type == kTop || type == kBottom;
  // The region shapes the window only when layered windows are not available.
  if (!m_wndBmp.CreateMarker(box, owner, m_bLayered ? nullptr : &m_rgnHit, m_bLayered,
                             DovoSmartDockingAlphaMode(m_nTheme), m_nTheme)) {
    return FALSE;
  }
  m_wndBmp.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  m_wndBmp.Repaint();
  return TRUE;
}

void CDovoSmartDockingMarker::Destroy() {
  // Only the window goes; images and region stay until the next Create replaces them.
  if (m_wndBmp.GetSafeHwnd() != nullptr) m_wndBmp.DestroyWindow();
}

void CDovoSmartDockingMarker::Show(BOOL show) {
  // Shown without activation, so the window being dragged stays active.
  if (m_wndBmp.GetSafeHwnd() != nullptr) m_wndBmp.ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CDovoSmartDockingMarker::Place(const CRect& outer) {
  if (m_wndBmp.GetSafeHwnd() == nullptr) return;
  CPoint place;
  switch (m_nType) {
    case kLeft:
      place = CPoint(outer.left + kEdgeDistance, (outer.top + outer.bottom) / 2 - m_cy / 2);
      break;
    case kRight:
      // The marker's own width comes off as well, since the place is its left edge. For an area of
      // 1000 by 600 and a marker of 31 by 31, x is 1000 - 31 - 16 = 953 and y is 300 - 15 = 285.
      place = CPoint(outer.right - m_cx - kEdgeDistance, (outer.top + outer.bottom) / 2 - m_cy / 2);
      break;
    case kTop:
      place = CPoint((outer.left + outer.right) / 2 - m_cx / 2, outer.top + kEdgeDistance);
      break;
    case kBottom:
      place = CPoint((outer.left + outer.right) / 2 - m_cx / 2, outer.bottom - m_cy - kEdgeDistance);
      break;
    default:
      // Group markers have no place of their own against the outer area.
      return;
  }
  m_wndBmp.SetWindowPos(&CWnd::wndTopMost, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void CDovoSmartDockingMarker::Highlight(BOOL lit) {
  if (m_bLit == lit) {
    // An unchanged state only repaints, leaving bitmap and lit flag alone.
    m_wndBmp.Repaint();
    return;
  }
  m_bLit = lit;
  // Theme 1's built-in markers light only their frame.
  if (!m_bBuiltInImages || m_nTheme == 2) m_wndBmp.m_hbmpImage = ImageFor(lit);
  // For built-in images of a theme other than 2 the bitmap has not changed, so this call alone
  // shows the new state.
  m_wndBmp.SetLit(lit);
}

BOOL CDovoSmartDockingMarker::HitTest(CPoint screen) {
  // A hidden marker must not catch the cursor, though its region still exists.
  if (m_wndBmp.GetSafeHwnd() == nullptr || !m_wndBmp.IsWindowVisible()) return FALSE;
  CPoint point = screen;
  // The region is in the window's own coordinates, so the screen point is converted first.
  m_wndBmp.ScreenToClient(&point);
  // A marker without layered windows is shaped by a copy of this region.
  return m_rgnHit.PtInRegion(point);
}
