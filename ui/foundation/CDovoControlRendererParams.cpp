/*
 * Fills, resets and turns the description of how a skin element is cut from its bitmap. The
 * constructors taking a name or a bitmap handle go through the one taking a resource ID, which
 * starts from the defaults, and then add their own fields. SetResourceID keeps either a name or an
 * ID and clears the other, and GetResourceID prefers the name.
 */
#include "ui/foundation/CDovoControlRendererParams.h"

namespace {

// Each value moves to the side it faces after the turn: clockwise, the margins 1, 2, 3, 4 (left,
// top, right, bottom) become 4, 1, 2, 3.
CRect Turned(const CRect& rect, BOOL clockwise) {
  return clockwise ? CRect(rect.bottom, rect.left, rect.top, rect.right)
                   : CRect(rect.top, rect.right, rect.bottom, rect.left);
}

}  // namespace

CDovoControlRendererParams::CDovoControlRendererParams(UINT resourceId, const CRect& image, const CRect& corners,
                                                       const CRect& sides, const CRect& interior) {
  Reset();
  m_resourceId = resourceId;
  m_rectImage = image;
  m_rectCorners = corners;
  m_rectSides = sides;
  m_rectInter = interior;
}

CDovoControlRendererParams::CDovoControlRendererParams(LPCTSTR imageName, const CRect& image, const CRect& corners,
                                                       const CRect& sides, const CRect& interior)
    : CDovoControlRendererParams(0u, image, corners, sides, interior) {
  m_imageName = imageName;
}

CDovoControlRendererParams::CDovoControlRendererParams(HBITMAP bitmap, COLORREF transparent, const CRect& image,
                                                       const CRect& corners, const CRect& sides, const CRect& interior,
                                                       BOOL checkPremultiplied)
    : CDovoControlRendererParams(0u, image, corners, sides, interior) {
  m_bitmap = bitmap;
  m_clrTransparent = transparent;
  m_checkPremultiplied = checkPremultiplied;
}

void CDovoControlRendererParams::Reset() {
  m_resourceId = 0;
  m_imageName.Empty();
  m_bitmap = nullptr;
  m_rectImage.SetRectEmpty();
  m_rectCorners.SetRectEmpty();
  m_rectSides.SetRectEmpty();
  m_rectInter.SetRectEmpty();
  m_clrTransparent = CLR_DEFAULT;
  m_checkPremultiplied = TRUE;
  m_mapTo3DColors = FALSE;
  m_clrBase = static_cast<COLORREF>(-1);
  m_clrTarget = static_cast<COLORREF>(-1);
}

// With a name set, the pointer leads into m_imageName and holds only until that string changes.
LPCTSTR CDovoControlRendererParams::GetResourceID() const {
  return m_imageName.IsEmpty() ? MAKEINTRESOURCE(m_resourceId) : static_cast<LPCTSTR>(m_imageName);
}

void CDovoControlRendererParams::SetResourceID(LPCTSTR id) {
  // Null counts as an integer resource too, so it sets ID 0 and clears the name.
  if (IS_INTRESOURCE(id)) {
    m_resourceId = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(id));
    m_imageName.Empty();
  } else {
    m_resourceId = 0;
    m_imageName = id;
  }
}

void CDovoControlRendererParams::Rotate(BOOL clockwise) {
  m_rectImage = Turned(m_rectImage, clockwise);
  // A real rectangle leaves the turn with crossed edges: (0, 0, 10, 20) turns clockwise into (20,
  // 0, 0, 10), which becomes (0, 0, 20, 10). Margins are widths and must not be reordered like
  // this.
  m_rectImage.NormalizeRect();
  m_rectCorners = Turned(m_rectCorners, clockwise);
  m_rectSides = Turned(m_rectSides, clockwise);
  m_rectInter = Turned(m_rectInter, clockwise);
  m_rectInter.NormalizeRect();
}
