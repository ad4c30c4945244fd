/*
 * Draws lines, ellipses, rectangles and focus frames by computing their pixels in a
 * CDovoShapeCanvas that covers the shape's bounds, then putting the canvas onto the DC. Shapes
 * that leave canvas pixels unset are blended, so the background shows through there; a filled
 * rectangle is copied outright. A colour of -1 means that the fill or line is left out. A separate
 * helper blends one DC into another and falls back to a plain copy where alpha blending is
 * unavailable.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoShapeCanvas.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoDashPattern.h"

namespace {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);

// fill * (1 - f) + line * f, opaque.
DWORD Mixed(COLORREF fill, COLORREF line, double f) {
  const DWORD a = CDovoDrawManager::PixelWord(fill);
  const DWORD b = CDovoDrawManager::PixelWord(line);
  DWORD result = 0xFF000000;
  for (int i = 0; i < 3; ++i) {
    const double channel = ((a >> (8 * i)) & 0xFF) * (1 - f) + ((b >> (8 * i)) & 0xFF) * f;
    result |= static_cast<DWORD>(channel) << (8 * i);
  }
  return result;
}

// One arc point of an ellipse outline: the outer pixel and its inner
// neighbour, given along the minor axis.
struct ArcPixels {
  CDovoShapeCanvas& canvas;
  COLORREF fill;
  COLORREF line;
  bool swapped;

  // With swapped set, the major axis runs vertically, so one arc routine serves both directions.
  // The bounds test drops neighbours that rounding pushes off the canvas.
  void Set(int major, int minor, DWORD value) {
    const int x = swapped ? minor : major;
    const int row = swapped ? major : minor;
    if (canvas.Contains(x, row)) canvas.FromBottom(x, row) = value;
  }
  // f is the distance from the outer pixel to the exact curve, and the line's strength is shared
  // between both pixels accordingly. For a curve at 7.25, pixel 8 gets a quarter of the line and
  // pixel 7 three quarters, mixed with the fill if there is one.
  void Put(int major, int outer, int inner, double f) {
    Set(major, outer, CDovoShapeCanvas::AtIntensity(line, 1 - f));
    Set(major, inner, fill != kNone ? Mixed(fill, line, f) : CDovoShapeCanvas::AtIntensity(line, f));
  }
};

// Draws the flat (or, swapped, the steep) arcs; returns the dash counter.
int DrawArcs(ArcPixels pixels, double radiusMajor, double radiusMinor, double radius, int dashStyle, int dash) {
  // The arc ends where the outline reaches a slope of 45 degrees, at radiusMajor squared / radius
  // from the centre; beyond that the swapped call takes over, so neither leaves holes. With both
  // radii 50 the offset is about 35.4 and the loop runs from 14 to 86.
  const int first = static_cast<int>(std::floor(radiusMajor - radiusMajor * radiusMajor / radius));
  const int last = static_cast<int>(std::ceil(radiusMajor + radiusMajor * radiusMajor / radius));
  for (int a = first; a <= last; ++a, ++dash) {
    const double t = (a - radiusMajor) / radiusMajor;
    // Rounding can put a position just outside the ellipse, where the root would be of a negative
    // number. The dash counter still advances on skipped positions.
    if (1 - t * t < 0 || DovoIsDashGap(dashStyle, dash)) continue;
    const double d = std::sqrt(1 - t * t) * radiusMinor;
    const int high = static_cast<int>(std::ceil(radiusMinor + d));
    const int low = static_cast<int>(std::floor(radiusMinor - d));
    pixels.Put(a, high, high - 1, high - radiusMinor - d);
    pixels.Put(a, low, low + 1, radiusMinor - d - low);
  }
  return dash;
}

void FillEllipse(CDovoShapeCanvas& canvas, COLORREF fill, double rx, double ry) {
  for (int row = 0; row < canvas.Height(); ++row) {
    const double t = (row - ry) / ry;
    if (1 - t * t < 0) continue;
    const double half = std::sqrt(1 - t * t) * rx;
    // Rounding inward on both sides keeps the fill within the curve, and the limits keep it on the
    // canvas.
    const int last = std::min(static_cast<int>(std::floor(rx + half)), canvas.Width() - 1);
    for (int x = std::max(static_cast<int>(std::ceil(rx - half)), 0); x <= last; ++x) {
      canvas.FromBottom(x, row) = CDovoShapeCanvas::Opaque(fill);
    }
  }
}

}  // namespace

void CDovoDrawManager::AlphaBlendRect(CDC& destination, const CRect& destinationRect, CDC& source,
                                      const CRect& sourceRect, BYTE opacity) {
  const auto alphaBlend = CDovoToolBarImages::GetAlphaBlend();
  if (alphaBlend != nullptr && !dovoGlobalData.m_isWin9x) {
    // Combines the source's own alpha with the overall opacity. AlphaBlend expects a 32-bit source
    // with premultiplied colours for this. The two fallbacks ignore both and copy opaquely.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, opacity, AC_SRC_ALPHA};
    alphaBlend(destination, destinationRect.left, destinationRect.top, destinationRect.Width(),
               destinationRect.Height(), source, sourceRect.left, sourceRect.top, sourceRect.Width(),
               sourceRect.Height(), blend);
  } else if (destinationRect.Size() == sourceRect.Size()) {
    destination.BitBlt(destinationRect.left, destinationRect.top, destinationRect.Width(), destinationRect.Height(),
                       &source, sourceRect.left, sourceRect.top, SRCCOPY);
  } else {
    destination.StretchBlt(destinationRect.left, destinationRect.top, destinationRect.Width(), destinationRect.Height(),
                           &source, sourceRect.left, sourceRect.top, sourceRect.Width(), sourceRect.Height(), SRCCOPY);
  }
}

void CDovoDrawManager::DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int dashStyle) {
  if (color == kNone || (x1 == x2 && y1 == y2)) return;
  CRect bounds(x1, y1, x2, y2);
  bounds.NormalizeRect();
  // Both end points are drawn, while a rectangle excludes its right and bottom edge, hence the
  // extra pixel.
  bounds.right++;
  bounds.bottom++;
  CDovoShapeCanvas canvas(m_dc, bounds);
  if (!canvas.IsValid()) return;
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const bool xMajor = dx >= dy;
  const int major = xMajor ? dx : dy;
  const int minor = xMajor ? dy : dx;
  const int stepX = x2 >= x1 ? 1 : -1;
  const int stepY = y2 >= y1 ? 1 : -1;
  // Bresenham's integer error term: a step along the longer axis each time, and one across
  // whenever the term is positive. From (0, 0) to (5, 2) it starts at -1 and visits (1, 0), (2,
  // 1), (3, 1) and (4, 2) in between. The dash pattern counts steps along the longer axis.
  int error = 2 * minor - major;
  int x = x1;
  int y = y1;
  for (int n = 0; n <= major; ++n) {
    if (!DovoIsDashGap(dashStyle, n)) canvas.Set(x, y, CDovoShapeCanvas::Opaque(color));
    if (error > 0) {
      (xMajor ? y : x) += xMajor ? stepY : stepX;
      error -= 2 * major;
    }
    error += 2 * minor;
    (xMajor ? x : y) += xMajor ? stepX : stepY;
  }
  canvas.Blend(m_dc);
}

void CDovoDrawManager::DrawEllipse(const CRect& rect, COLORREF fill, COLORREF line, int dashStyle) {
  CRect bounds = rect;
  bounds.NormalizeRect();
  // At least 3 pixels each way keeps both radii at 1 or more, so the divisions by them hold.
  if ((fill == kNone && line == kNone) || bounds.Width() <= 2 || bounds.Height() <= 2) return;
  if (line == kNone) line = fill;
  CDovoShapeCanvas canvas(m_dc, bounds);
  if (!canvas.IsValid()) return;
  // Radii run between pixel centres: a width of 11 gives 5, with the outline touching columns 0
  // and 10.
  const double rx = (bounds.Width() - 1) / 2.0;
  const double ry = (bounds.Height() - 1) / 2.0;
  const double radius = std::sqrt(rx * rx + ry * ry);
  // The fill goes first, because the arcs then overwrite its rim with smoothed pixels.
  if (fill != kNone) FillEllipse(canvas, fill, rx, ry);
  // The returned counter lets the steep arcs continue the dash pattern where the flat ones
  // stopped.
  const int dash = DrawArcs({canvas, fill, line, false}, rx, ry, radius, dashStyle, 0);
  DrawArcs({canvas, fill, line, true}, ry, rx, radius, dashStyle, dash);
  canvas.Blend(m_dc);
}

void CDovoDrawManager::DrawRect(const CRect& rect, COLORREF fill, COLORREF line) {
  CRect bounds = rect;
  bounds.NormalizeRect();
  if ((fill == kNone && line == kNone) || bounds.Width() == 0 || bounds.Height() == 0) return;
  CDovoShapeCanvas canvas(m_dc, bounds);
  if (!canvas.IsValid()) return;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const bool edge = x == 0 || y == 0 || x == canvas.Width() - 1 || y == canvas.Height() - 1;
      // Without a line colour the edge falls through to the fill, so the whole area is painted.
      if (edge && line != kNone) {
        canvas.FromTop(x, y) = CDovoShapeCanvas::Opaque(line);
      } else if (fill != kNone) {
        canvas.FromTop(x, y) = CDovoShapeCanvas::Opaque(fill);
      }
    }
  }
  // With a fill each pixel has been set and can replace the background; with only a frame, the
  // interior must let it through.
  if (fill != kNone) {
    canvas.Copy(m_dc);
  } else {
    canvas.Blend(m_dc);
  }
}

void CDovoDrawManager::DrawFocusRect(const CRect& rect, COLORREF color) {
  CRect bounds = rect;
  bounds.NormalizeRect();
  if (bounds.Width() == 0 || bounds.Height() == 0) return;
  CDovoShapeCanvas canvas(m_dc, bounds);
  if (!canvas.IsValid()) return;
  const int width = canvas.Width();
  const int height = canvas.Height();
  // Sets every second pixel starting at 1, so a width of 6 marks columns 1, 3 and 5 and the gaps
  // keep the background.
  for (int x = 1; x < width; x += 2) {
    canvas.FromBottom(x, 0) = CDovoShapeCanvas::Opaque(color);
    canvas.FromBottom(x, height - 1) = CDovoShapeCanvas::Opaque(color);
  }
  for (int row = 1; row < height; row += 2) {
    canvas.FromBottom(0, row) = CDovoShapeCanvas::Opaque(color);
    canvas.FromBottom(width - 1, row) = CDovoShapeCanvas::Opaque(color);
  }
  canvas.Blend(m_dc);
}
