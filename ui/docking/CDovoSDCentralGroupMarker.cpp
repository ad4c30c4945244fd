/*
 * Fixes where one marker of the central group sits, then hit-tests and paints it in the
 * coordinates of the group's window. CreateInGroup has to succeed first: it loads the images,
 * computes the offset and moves the hit region there, and HitTest, Draw and DrawOutline rely on
 * those results. Highlight and Enable only store a flag and let the group repaint, because the
 * picture belongs to the group's window.
 */
#include "ui/docking/CDovoSDCentralGroupMarker.h"

#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoSDCentralGroup.h"
#include "ui/docking/CDovoSmartDockingParams.h"
#include "ui/docking/DovoSmartDockingTheme.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kLitOutline = RGB(65, 112, 202);
const BYTE kUnlitAlpha = 192;
// Themes 3 and 4 draw their directional markers this far inward.
const int kInwardShift = 2;
// Theme 1's outline stops short of the group's centre by this much.
const int kOutlineSetBack = 7;

}  // namespace

BOOL CDovoSDCentralGroupMarker::CreateInGroup(int type, CDovoSDCentralGroup* group) {
  m_nType = type;
  m_pGroup = group;
  CDovoSmartDockingParams& params = CDovoDockManager::GetSmartDockingParams();
  LoadImages(params);
  // The theme's size must be in the parameters before `size` is read from them below. Without a
  // built-in theme, the values already there stand.
  if (const DovoSmartDockingTheme* theme = DovoBuiltInSmartDockingTheme(m_nTheme)) {
    params.m_nCentralGroupWidth = theme->groupWidth;
    params.m_nCentralGroupHeight = theme->groupHeight;
    params.m_nCentralGroupMargin = theme->groupMargin;
  }
  COLORREF background = 0;
  CDovoVisualManager::GetInstance()->GetSmartDockingBaseMarkerColors(background, m_clrBorder);
  // A pen object can hold only one handle, so the old pens go first and the marker can be created
  // again.
  m_penBorder.DeleteObject();
  m_penLit.DeleteObject();
  m_penBorder.CreatePen(PS_SOLID, 1, m_clrBorder);
  m_penLit.CreatePen(PS_SOLID, 1, kLitOutline);
  BuildHitRegion(params.m_clrTransparent);
  if (m_rgnHit.GetSafeHandle() == nullptr) return FALSE;
  const CSize size(params.m_nCentralGroupWidth, params.m_nCentralGroupHeight);
  const CSize image = m_images.GetImageSize();
  // Side markers touch their edge and are centred along it. With a 100 by 100 group and a 30 by 30
  // image, left is at (0, 35), right at (70, 35), top at (35, 0), bottom at (35, 70) and the
  // centre at (35, 35).
  switch (type) {
    case kGroupLeft:
      m_ptOffset = CPoint(0, (size.cy - image.cy) / 2);
      break;
    case kGroupRight:
      m_ptOffset = CPoint(size.cx - image.cx, (size.cy - image.cy) / 2);
      break;
    case kGroupTop:
      m_ptOffset = CPoint((size.cx - image.cx) / 2, 0);
      break;
    case kGroupBottom:
      m_ptOffset = CPoint((size.cx - image.cx) / 2, size.cy - image.cy);
      break;
    default:
      m_ptOffset = CPoint((size.cx - image.cx) / 2, (size.cy - image.cy) / 2);
      break;
  }
  // The region takes the same offset as the image, so HitTest can compare client points with it
  // directly.
  m_rgnHit.OffsetRgn(m_ptOffset);
  return TRUE;
}

void CDovoSDCentralGroupMarker::DeleteRegion() { m_rgnHit.DeleteObject(); }

void CDovoSDCentralGroupMarker::Highlight(BOOL lit) {
  m_bLit = lit;
  if (m_pGroup != nullptr) m_pGroup->Repaint();
}

BOOL CDovoSDCentralGroupMarker::HitTest(CPoint screen) {
  if (!m_bEnabled || m_pGroup == nullptr || m_rgnHit.GetSafeHandle() == nullptr) return FALSE;
  CWnd& window = m_pGroup->GetWindow();
  // The region outlives a hidden window, so without this check an unseen marker could still be
  // hit.
  if (window.GetSafeHwnd() == nullptr || !window.IsWindowVisible()) return FALSE;
  CPoint point = screen;
  window.ScreenToClient(&point);
  return m_rgnHit.PtInRegion(point);
}

void CDovoSDCentralGroupMarker::Enable(BOOL enable, BOOL redraw) {
  m_bEnabled = enable;
  if (redraw && m_pGroup != nullptr) m_pGroup->Repaint();
}

// Only the picture moves; the hit region stays at `m_ptOffset`. A right marker at x 70 is drawn at
// 68 in theme 3.
CPoint CDovoSDCentralGroupMarker::DrawingOffset() const {
  CPoint offset = m_ptOffset;
  if (m_nTheme != 3 && m_nTheme != 4) return offset;
  switch (m_nType) {
    case kGroupLeft:
      offset.x += kInwardShift;
      break;
    case kGroupTop:
      offset.y += kInwardShift;
      break;
    case kGroupRight:
      offset.x -= kInwardShift;
      break;
    case kGroupBottom:
      offset.y -= kInwardShift;
      break;
    default:
      break;
  }
  return offset;
}

void CDovoSDCentralGroupMarker::Draw(CDC& dc, BOOL alphaMode) {
  // A lit marker without lit images falls back to the normal ones.
  CDovoToolBarImages& images = m_bLit && m_imagesLit.GetCount() > 0 ? m_imagesLit : m_images;
  const CSize size = images.GetImageSize();
  CRect destination(DrawingOffset(), size);
  CRect source(CPoint(0, 0), size);
  BYTE alpha = 255;
  // Both rectangles lose the same inset, so the picture is cropped and not scaled: 30 pixels with
  // an inset of 2 become 26 on both sides.
  if (alphaMode) {
    destination.DeflateRect(m_nImageInset, m_nImageInset);
    source.DeflateRect(m_nImageInset, m_nImageInset);
    alpha = m_bLit ? 255 : kUnlitAlpha;
  }
  images.DrawEx(&dc, destination, 0, 3, 3, source, alpha);
  if (m_nTheme == 1 && m_bBuiltInImages) DrawOutline(dc);
}

void CDovoSDCentralGroupMarker::DrawOutline(CDC& dc) {
  CRect box;
  m_rgnHit.GetRgnBox(box);
  // The region's box excludes its right and bottom edges, so this makes them the last pixels
  // inside. Rectangle excludes them too, hence the + 1 below. A left marker's box from 0 to 30
  // becomes 0 to 29, then 0 to 22 after the set-back.
  box.DeflateRect(0, 0, 1, 1);
  switch (m_nType) {
    case kGroupLeft:
      box.right -= kOutlineSetBack;
      break;
    case kGroupRight:
      box.left += kOutlineSetBack;
      break;
    case kGroupTop:
      box.bottom -= kOutlineSetBack;
      break;
    case kGroupBottom:
      box.top += kOutlineSetBack;
      break;
    default:
      break;
  }
  CPen* previous = dc.SelectObject(m_bLit ? &m_penLit : &m_penBorder);
  // The null brush keeps Rectangle from filling over the image just drawn.
  CBrush* previousBrush = static_cast<CBrush*>(dc.SelectStockObject(NULL_BRUSH));
  dc.Rectangle(box.left, box.top, box.right + 1, box.bottom + 1);
  dc.SelectObject(previousBrush);
  dc.SelectObject(previous);
}
