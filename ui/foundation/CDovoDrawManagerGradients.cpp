/*
 * Paints two-colour and four-colour gradients with solid GDI brushes. The core routine cuts a
 * rectangle into up to 64 bands; the entry point above it runs that core straight on the target DC
 * or, on glass, in a 32-bit bitmap whose alpha is then forced to opaque. Right-angle and split
 * gradients come down to calls of that entry point, while slanted ones are drawn as polygons in a
 * memory DC and copied across. The border and row fills take a DC from the caller and work out a
 * colour per row instead.
 */
#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// Tied to the shift by 6 in StepColour, since 64 is 2 to the 6th; changing one without the other
// breaks the colour scale.
constexpr int kSteps = 64;
constexpr double kPi = 3.14159265358979323846;

// Weighted mean of both colours in integer arithmetic. Step 0 gives start exactly, and the last
// band, step 63, stops just short of finish: from 0 to 255 it yields 255 * 63 >> 6 = 251. Steps
// from 0 to 64 keep each channel within a byte.
COLORREF StepColour(COLORREF start, COLORREF finish, int step) {
  const int r = (GetRValue(start) * (kSteps - step) + GetRValue(finish) * step) >> 6;
  const int g = (GetGValue(start) * (kSteps - step) + GetGValue(finish) * step) >> 6;
  const int b = (GetBValue(start) * (kSteps - step) + GetBValue(finish) * step) >> 6;
  return RGB(r, g, b);
}

void FillSolid(CDC& dc, const CRect& rect, COLORREF color) {
  CBrush brush(color);
  dc.FillRect(&rect, &brush);
}

// The colour of a row of a two-segment vertical blend: color1 to color2 in
// the upper half, color3 to color4 from the middle on.
COLORREF TwoSegmentColour(int row, int top, int bottom, COLORREF color1, COLORREF color2, COLORREF color3,
                          COLORREF color4) {
  // With top 0 and bottom 10 the middle is 5: row 4 lies 4 * 2 / 10 = 0.8 of the way from color1
  // to color2, and row 5 starts afresh at color3. The span must not be zero, which holds because
  // the callers ask only for rows between top and bottom.
  const int middle = (top + bottom) / 2;
  const double span = bottom - top;
  if (row < middle) return CDovoDrawManager::InterpolateColors(color1, color2, (row - top) * 2 / span);
  return CDovoDrawManager::InterpolateColors(color3, color4, (row - middle) * 2 / span);
}

}  // namespace

void CDovoDrawManager::FillGradient(CRect rect, COLORREF start, COLORREF finish, BOOL horizontal, int startFlat,
                                    int endFlat) {
  if (!CDovoToolBarImages::IsDrawingOnGlass()) {
    FillBrushGradient(rect, start, finish, horizontal, startFlat, endFlat);
    return;
  }
  // The size is used for the bitmap and as the pixel count below, so both dimensions have to be
  // positive.
  rect.NormalizeRect();
  if (rect.Width() == 0 || rect.Height() == 0) return;
  CDC memoryDC;
  if (!memoryDC.CreateCompatibleDC(&m_dc)) return;
  DWORD* bits = nullptr;
  HBITMAP dib = CreateBitmap32(rect.Size(), reinterpret_cast<void**>(&bits));
  if (dib == nullptr) return;
  HGDIOBJ previous = memoryDC.SelectObject(static_cast<HGDIOBJ>(dib));
  // Calls the core rather than FillGradient, which would see the glass state again and recurse.
  CDovoDrawManager(memoryDC).FillBrushGradient(CRect(CPoint(0, 0), rect.Size()), start, finish, horizontal, startFlat,
                                               endFlat);
  ::GdiFlush();
  // GDI brushes leave the alpha byte at zero, which glass shows as transparent. The flush before
  // this loop makes sure the batched fills have reached the bitmap before its memory is touched
  // directly.
  for (int i = 0; i < rect.Width() * rect.Height(); ++i) bits[i] |= 0xFF000000;
  m_dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memoryDC, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
  memoryDC.SelectObject(previous);
  ::DeleteObject(dib);
}

// With horizontal set the bands are stacked and start lies at the bottom, finish at the top;
// otherwise start is at the left and finish at the right. startFlat and endFlat are percentages
// that reserve a solid strip at the top or left and at the bottom or right, each in the colour the
// blend has at that edge. The strips are cut off the rectangle before the bands are laid out.
void CDovoDrawManager::FillBrushGradient(CRect rect, COLORREF start, COLORREF finish, BOOL horizontal, int startFlat,
                                         int endFlat) {
  if (start == finish) {
    FillSolid(m_dc, rect, start);
    return;
  }
  startFlat = std::min(startFlat, 100);
  endFlat = std::min(endFlat, 100);
  if (startFlat > 0) {
    if (horizontal) {
      const int end = rect.top + rect.Height() * startFlat / 100;
      FillSolid(m_dc, CRect(rect.left, rect.top, rect.right, end), finish);
      rect.top = end;
    } else {
      const int end = rect.left + rect.Width() * startFlat / 100;
      FillSolid(m_dc, CRect(rect.left, rect.top, end, rect.bottom), start);
      rect.left = end;
    }
  }
  if (endFlat > 0) {
    if (horizontal) {
      const int begin = rect.bottom - rect.Height() * endFlat / 100;
      FillSolid(m_dc, CRect(rect.left, begin, rect.right, rect.bottom), start);
      rect.bottom = begin;
    } else {
      const int begin = rect.right - rect.Width() * endFlat / 100;
      FillSolid(m_dc, CRect(begin, rect.top, rect.right, rect.bottom), finish);
      rect.right = begin;
    }
  }
  if (startFlat + endFlat > 100) return;
  for (int i = 0; i < kSteps; ++i) {
    CRect band = rect;
    if (horizontal) {
      // Multiplying before dividing makes each band end exactly where the next begins, so rounding
      // leaves no gaps. For a height of 100, band 0 covers one row (99 to 100) and band 1 two rows
      // (97 to 99). Below 64 pixels some bands come out empty and are skipped.
      band.top = rect.bottom - ((i + 1) * rect.Height()) / kSteps;
      band.bottom = rect.bottom - (i * rect.Height()) / kSteps;
    } else {
      band.left = rect.left + (i * rect.Width()) / kSteps;
      band.right = rect.left + ((i + 1) * rect.Width()) / kSteps;
    }
    if (band.Width() != 0 && band.Height() != 0) FillSolid(m_dc, band, StepColour(start, finish, i));
  }
}

// Multiples of 90 from 0 to 360 become straight gradients, with the colours swapped for 180 and
// 270. Any other angle is built from 64 slanted bands.
void CDovoDrawManager::FillGradientAngle(CRect rect, COLORREF start, COLORREF finish, int angle) {
  if (rect.Width() < 1 || rect.Height() < 1) return;
  if (start == finish) {
    FillSolid(m_dc, rect, start);
    return;
  }
  switch (angle) {
    case 0:
    case 360:
      return FillGradient(rect, start, finish, FALSE);
    case 90:
      return FillGradient(rect, start, finish, TRUE);
    case 180:
      return FillGradient(rect, finish, start, FALSE);
    case 270:
      return FillGradient(rect, finish, start, TRUE);
  }
  CDC memoryDC;
  CBitmap bitmap;
  if (!memoryDC.CreateCompatibleDC(&m_dc) || !bitmap.CreateCompatibleBitmap(&m_dc, rect.Width(), rect.Height())) {
    return;
  }
  CBitmap* previousBitmap = memoryDC.SelectObject(&bitmap);
  // Without the null pen Polygon would outline each band in the DC's default pen.
  CGdiObject* previousPen = memoryDC.SelectStockObject(NULL_PEN);
  const int height = rect.Height();
  // The horizontal shift between the top and bottom edge of a band. At 45 degrees and height 100
  // it is -70, so for a width of 200 the bands must span 270 pixels along the top for their lower
  // ends to reach the right edge. A positive shift moves the origin left by the same amount, so
  // the lower left corner is covered.
  const int offset = static_cast<int>(std::cos((angle + 180) * kPi / 180) * height);
  const int total = std::abs(offset) + rect.Width();
  const int origin = offset > 0 ? -offset : 0;
  for (int i = 0; i < kSteps; ++i) {
    const int x0 = (i * total) / kSteps + origin;
    const int x1 = ((i + 1) * total) / kSteps + origin;
    if (x0 == x1) continue;
    CBrush brush(StepColour(start, finish, i));
    CBrush* previousBrush = memoryDC.SelectObject(&brush);
    const POINT points[] = {{x0, 0}, {x1, 0}, {x1 + offset, height}, {x0 + offset, height}};
    memoryDC.Polygon(points, 4);
    // The brush is deleted at the end of this pass, so it has to be out of the DC by then.
    memoryDC.SelectObject(previousBrush);
  }
  m_dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memoryDC, 0, 0, SRCCOPY);
  memoryDC.SelectObject(previousPen);
  memoryDC.SelectObject(previousBitmap);
}

void CDovoDrawManager::Fill4ColorsGradient(CRect rect, COLORREF start1, COLORREF finish1, COLORREF start2,
                                           COLORREF finish2, BOOL horizontal, int split) {
  split = std::clamp(split, 0, 100);
  CRect first = rect;
  CRect second = rect;
  if (horizontal) {
    // The shared edge keeps the two parts from overlapping or leaving a gap. A split of 0 or 100
    // makes one of them empty.
    first.bottom = second.top = rect.top + rect.Height() * split / 100;
  } else {
    first.right = second.left = rect.left + rect.Width() * split / 100;
  }
  FillGradient(first, start1, finish1, horizontal);
  FillGradient(second, start2, finish2, horizontal);
}

// Draws a one-pixel frame whose right and bottom are exclusive. The top row is plain color1 and
// the bottom row plain color4, with the two-segment blend on the sides only. With a height of one,
// both fills hit the same row and color4 remains.
void CDovoDrawManager::DrawGradientBorder(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                          COLORREF color2, COLORREF color3, COLORREF color4) {
  if (bottom <= top) return;
  FillSolid(dc, CRect(left, top, right, top + 1), color1);
  FillSolid(dc, CRect(left, bottom - 1, right, bottom), color4);
  for (int row = top + 1; row < bottom - 1; ++row) {
    const COLORREF color = TwoSegmentColour(row, top, bottom, color1, color2, color3, color4);
    dc.SetPixelV(left, row, color);
    dc.SetPixelV(right - 1, row, color);
  }
}

void CDovoDrawManager::FillGradient4Rows(CDC& dc, int left, int top, int right, int bottom, COLORREF color1,
                                         COLORREF color2, COLORREF color3, COLORREF color4) {
  for (int row = top; row < bottom; ++row) {
    FillSolid(dc, CRect(left, row, right, row + 1), TwoSegmentColour(row, top, bottom, color1, color2, color3, color4));
  }
}
