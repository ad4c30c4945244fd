/*
 * Computes, paints and hit-tests one hexagonal colour cell. The constructor fixes the colours and
 * corner points that Draw and HitTest use later, while DrawSelection computes its own hexagons,
 * slightly larger and smaller than the cell. Drawing needs no state beyond what the constructor
 * stored.
 */
#include "ui/pickers/CDovoCellObj.h"

#include <cstdlib>

#include "ui/foundation/CDovoGlobalData.h"

namespace {

// tan(30°) as the single-precision value the geometry was laid out with.
constexpr double kTan30 = 0.5773502588272095;

void FrameHexagon(CDC& dc, CPoint centre, int size, int frame, HGDIOBJ brush) {
  POINT vertices[6];
  CDovoCellObj::ComputeVertices(centre, size, vertices);
  CRgn region;
  region.CreatePolygonRgn(vertices, 6, ALTERNATE);
  // FromHandle gives a temporary wrapper that doesn't own the brush, so the stock object is not
  // deleted.
  dc.FrameRgn(&region, CBrush::FromHandle(static_cast<HBRUSH>(brush)), frame, frame);
}

}  // namespace

CDovoCellObj::CDovoCellObj(CPoint centre, int size, COLORREF requested, int tolerance, CPalette* palette)
    : m_color(RGB(SnapChannel(GetRValue(requested), tolerance), SnapChannel(GetGValue(requested), tolerance),
                  SnapChannel(GetBValue(requested), tolerance))),
      m_displayColor(m_color),
      m_x(centre.x),
      m_y(centre.y),
      m_size(size) {
  if (dovoGlobalData.m_bitsPerPixel == 8 && palette != nullptr && palette->GetSafeHandle() != nullptr) {
    m_displayColor = PALETTEINDEX(palette->GetNearestPaletteIndex(requested));
  }
  ComputeVertices(centre, size, m_vertices);
}

void CDovoCellObj::ComputeVertices(CPoint centre, int size, POINT vertices[6]) {
  const int d = size / 2;
  // The product is cut to an integer before halving: size 20 gives 11, then h = 5, with d = 10.
  // Around (50, 50) the top vertex is (50, 40) and the left side runs from y 45 to 55.
  const int h = static_cast<int>(size * kTan30) / 2;
  const int x = centre.x;
  const int y = centre.y;
  vertices[0] = {x - d, y - h};
  vertices[1] = {x, y - d};
  vertices[2] = {x + d, y - h};
  vertices[3] = {x + d, y + h};
  vertices[4] = {x, y + d};
  vertices[5] = {x - d, y + h};
}

int CDovoCellObj::SnapChannel(int value, int tolerance) {
  if (tolerance == 0) return value;
  if (value < tolerance) return 0;
  if (value > 255 - tolerance) return 255;
  // The comparisons are strict: with tolerance 10, 119 becomes 128 but 118 stays. The order
  // matters for large tolerances: with 40, the value 160 is near both 128 and 192 and becomes 128.
  if (std::abs(value - 128) < tolerance) return 128;
  if (std::abs(value - 192) < tolerance) return 192;
  return value;
}

void CDovoCellObj::Draw(CDC& dc) const {
  CBrush brush(m_displayColor);
  // The outline takes the fill colour; otherwise the pen already in the DC would draw a border.
  CPen pen(PS_SOLID, 1, m_displayColor);
  CBrush* oldBrush = dc.SelectObject(&brush);
  CPen* oldPen = dc.SelectObject(&pen);
  dc.Polygon(m_vertices, 6);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

BOOL CDovoCellObj::HitTest(CPoint point) const {
  CRgn region;
  if (!region.CreatePolygonRgn(const_cast<POINT*>(m_vertices), 6, ALTERNATE)) return FALSE;
  return region.PtInRegion(point);
}

void CDovoCellObj::DrawSelection(CDC& dc, BOOL focused) const {
  // The light frame, shifted up one pixel, goes first, so the black frames cover it where they
  // overlap. For size 20 the black ones have sizes 22 and 19.
  FrameHexagon(dc, CPoint(m_x, m_y - 1), m_size + 2, 2, ::GetStockObject(focused ? WHITE_BRUSH : GRAY_BRUSH));
  FrameHexagon(dc, CPoint(m_x, m_y), m_size + 2, 1, ::GetStockObject(BLACK_BRUSH));
  FrameHexagon(dc, CPoint(m_x, m_y), m_size - 1, 1, ::GetStockObject(BLACK_BRUSH));
}
