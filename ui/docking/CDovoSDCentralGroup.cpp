/*
 * Shows the central group of docking markers as one topmost popup window. Create joins the
 * markers' hit regions with a diamond to get the window's size, then settles on one of three ways
 * to be see-through: per-pixel alpha, a colour key, or a window region. Render draws the backdrop
 * and the markers for all three; Repaint reaches it through UpdateLayered in alpha mode and by
 * redrawing the window otherwise. ShowAt moves the group and switches the centre marker on or off.
 */
#include "ui/docking/CDovoSDCentralGroup.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/DovoMarkerPicture.h"
#include "ui/docking/DovoSmartDockingTheme.h"
#include "ui/foundation/CDovoGlobalData.h"

IMPLEMENT_DYNCREATE(CDovoSDCentralGroup, CObject)

namespace {

const COLORREF kLitOutline = RGB(65, 112, 202);
// About three quarters opaque (192 of 255); it applies to the backdrop image in alpha mode only.
const BYTE kBackdropAlpha = 192;

}  // namespace

CDovoSDCentralGroup::CDovoSDCentralGroup() { m_wnd.m_pCentralGroup = this; }

CDovoSDCentralGroup::~CDovoSDCentralGroup() { Destroy(); }

CDovoSDCentralGroupMarker* CDovoSDCentralGroup::GetMarker(int type) {
  // The group's types are consecutive from left to centre, so the offset from kGroupLeft is the
  // array index; other types give null.
  if (type < CDovoSmartDockingMarker::kGroupLeft || type > CDovoSmartDockingMarker::kGroupCentre) return nullptr;
  return &m_markers[type - CDovoSmartDockingMarker::kGroupLeft];
}

BOOL CDovoSDCentralGroup::Create(CWnd* owner) {
  if (m_bCreated) return TRUE;
  m_nTheme = CDovoDockManager::GetSmartDockingThemeInForce();
  const CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
  CRgn shapes;
  // CombineRgn needs an existing destination region, so an empty one is made before the markers'
  // regions are added.
  shapes.CreateRectRgn(0, 0, 0, 0);
  for (int i = 0; i < kMarkerCount; ++i) {
    if (!m_markers[i].CreateInGroup(CDovoSmartDockingMarker::kGroupLeft + i, this)) return FALSE;
    shapes.CombineRgn(&shapes, &m_markers[i].GetHitRegion(), RGN_OR);
  }
  const DovoSmartDockingTheme* theme = DovoBuiltInSmartDockingTheme(m_nTheme);
  // An image set in the parameters wins over the theme's. With neither, or when loading fails,
  // Render draws the diamond instead.
  UINT backdrop = params.m_uiBaseBmpResID;
  if (backdrop == 0 && theme != nullptr) backdrop = theme->groupImage;
  m_imageBackground.Clear();
  m_bHasBackground = backdrop != 0 && m_imageBackground.Load(backdrop);
  if (m_bHasBackground) {
    m_imageBackground.SetSingleImage(FALSE);
    m_imageBackground.SetTransparentColor(params.m_clrTransparent);
  }
  BuildDiamond(shapes);
  CRect box;
  shapes.GetRgnBox(box);
  // The markers' offsets count from the group's corner.
  m_rectWindow = CRect(0, 0, box.right, box.bottom);
  m_bLayered = DovoLayeredWindowsAvailable();
  m_bAlphaMode = m_bLayered && DovoSmartDockingAlphaMode(m_nTheme);
  m_wnd.CreateBrushes(m_nTheme);
  const DWORD exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | (m_bLayered ? WS_EX_LAYERED : 0);
  if (!m_wnd.CreateEx(exStyle, AfxRegisterWndClass(0), L"", WS_POPUP, m_rectWindow, owner, 0)) return FALSE;
  // Alpha mode must not get layered attributes, because UpdateLayeredWindow fails on a window once
  // they have been set.
  if (m_bLayered && !m_bAlphaMode) {
    dovoGlobalData.SetLayeredAttrib(m_wnd.GetSafeHwnd(), params.m_clrTransparent, 0, LWA_COLORKEY);
  }
  if (!m_bLayered) {
    // The window owns its region from here on.
    m_wnd.SetWindowRgn(static_cast<HRGN>(shapes.Detach()), FALSE);
  }
  m_bCreated = TRUE;
  Repaint();
  return TRUE;
}

void CDovoSDCentralGroup::BuildDiamond(CRgn& shapes) {
  const int margin = CDovoDockManager::GetSmartDockingParams().m_nCentralGroupMargin;
  CRect box;
  shapes.GetRgnBox(box);
  // With a box of (0, 0, 100, 100) and a margin of 10, the box becomes (10, 10, 90, 90) and the
  // corners (10, 50), (50, 90), (90, 50) and (50, 10).
  box.DeflateRect(margin, margin);
  POINT corners[] = {{box.left, box.CenterPoint().y},
                     {box.CenterPoint().x, box.bottom},
                     {box.right, box.CenterPoint().y},
                     {box.CenterPoint().x, box.top}};
  m_rgnDiamond.DeleteObject();
  m_rgnDiamond.CreatePolygonRgn(corners, 4, ALTERNATE);
  shapes.CombineRgn(&shapes, &m_rgnDiamond, RGN_OR);
}

void CDovoSDCentralGroup::Destroy() {
  for (auto& marker : m_markers) marker.DeleteRegion();
  if (m_wnd.GetSafeHwnd() != nullptr) m_wnd.DestroyWindow();
  m_rgnDiamond.DeleteObject();
  m_bCreated = FALSE;
}

void CDovoSDCentralGroup::Show(BOOL show) {
  if (m_wnd.GetSafeHwnd() != nullptr) m_wnd.ShowWindow(show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

BOOL CDovoSDCentralGroup::ShowAt(CRect rect, int centreState) {
  if (m_wnd.GetSafeHwnd() == nullptr) return FALSE;
  // A state of -1 leaves the centre marker alone, 0 hides it and other values show it; only a real
  // change repaints.
  if (centreState != -1 && (centreState != 0) != (m_bCentreMarkerShown != FALSE)) {
    m_bCentreMarkerShown = centreState != 0;
    Repaint();
  }
  CRect window;
  m_wnd.GetWindowRect(window);
  // Centres the group on the rectangle: for (100, 100, 500, 400) and a window of 90 by 90, the
  // centre (300, 250) gives the corner (255, 205).
  const CPoint place(rect.CenterPoint().x - window.Width() / 2, rect.CenterPoint().y - window.Height() / 2);
  // FALSE tells only that the window did not move; the centre marker may still have changed.
  if (place == window.TopLeft()) return FALSE;
  m_wnd.SetWindowPos(&CWnd::wndTopMost, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  return TRUE;
}

void CDovoSDCentralGroup::Repaint() {
  if (m_wnd.GetSafeHwnd() == nullptr) return;
  if (m_bAlphaMode) {
    UpdateLayered();
    return;
  }
  m_wnd.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CDovoSDCentralGroup::PaintTo(CDC& dc) {
  CDC memory;
  CBitmap bitmap;
  if (!memory.CreateCompatibleDC(&dc) ||
      !bitmap.CreateCompatibleBitmap(&dc, m_rectWindow.Width(), m_rectWindow.Height())) {
    return;
  }
  // Drawing goes to a memory bitmap first to avoid flicker. The old bitmap is selected back at the
  // end, because GDI cannot delete one that is still selected.
  CBitmap* previous = memory.SelectObject(&bitmap);
  Render(memory, nullptr);
  dc.BitBlt(0, 0, m_rectWindow.Width(), m_rectWindow.Height(), &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous);
}

// The caller owns the returned bitmap and must delete it, as UpdateLayered does.
HBITMAP CDovoSDCentralGroup::RenderAlphaPicture() {
  DovoMarkerPicture picture(m_rectWindow.Size());
  if (!picture.IsValid()) return nullptr;
  Render(picture.DC(), &picture);
  return picture.Detach();
}

void CDovoSDCentralGroup::Render(CDC& dc, DovoMarkerPicture* picture) {
  const BOOL alphaMode = picture != nullptr;
  // Pixels left in this colour are the ones the colour key makes see-through.
  if (!alphaMode) dc.FillSolidRect(m_rectWindow, CDovoDockManager::GetSmartDockingParams().m_clrTransparent);
  if (m_bHasBackground) {
    m_imageBackground.DrawEx(&dc, m_rectWindow, 0, 1, 1, CRect(0, 0, 0, 0), alphaMode ? kBackdropAlpha : 255);
  } else {
    // The centre marker is the last in the array. Its lit state also colours the diamond's
    // outline, but only while it is shown, enabled and uses built-in images.
    CDovoSDCentralGroupMarker& centre = m_markers[kMarkerCount - 1];
    const BOOL litCentre = m_bCentreMarkerShown && centre.IsEnabled() && centre.IsLit() && centre.HasBuiltInImages();
    CBrush litBrush(kLitOutline);
    dc.FillRgn(&m_rgnDiamond, &m_wnd.m_brushBackground);
    dc.FrameRgn(&m_rgnDiamond, litCentre ? &litBrush : &m_wnd.m_brushBorder, 1, 1);
    // GDI region drawing does not set usable alpha values, so the picture is told before the
    // markers are drawn on top.
    if (alphaMode) picture->SealGdiDrawing();
  }
  for (int i = 0; i < kMarkerCount; ++i) {
    const BOOL centre = i == kMarkerCount - 1;
    if ((centre && !m_bCentreMarkerShown) || !m_markers[i].IsEnabled()) continue;
    m_markers[i].Draw(dc, alphaMode);
  }
}

void CDovoSDCentralGroup::UpdateLayered() {
  HBITMAP picture = RenderAlphaPicture();
  // Without a new picture the window keeps showing its last one.
  if (picture == nullptr) return;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  HGDIOBJ previous = ::SelectObject(dc.GetSafeHdc(), picture);
  POINT source = {0, 0};
  SIZE size = m_rectWindow.Size();
  // A constant alpha of 255 leaves the blending to the picture's own alpha. The null position
  // passed below keeps the window where ShowAt put it.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  dovoGlobalData.UpdateLayeredWindow(m_wnd.GetSafeHwnd(), nullptr, nullptr, &size, dc.GetSafeHdc(), &source, 0, &blend,
                                     ULW_ALPHA);
  ::SelectObject(dc.GetSafeHdc(), previous);
  ::DeleteObject(picture);
}
