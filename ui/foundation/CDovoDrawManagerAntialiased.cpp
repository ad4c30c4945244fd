/*
 * Draws an antialiased line by sharing each step along the longer axis between two neighbouring
 * pixels. Steep lines are computed with x and y swapped, and WuPlotter swaps them back when it
 * sets a pixel. The pixels gather in a canvas sized by Bounds, which is blended onto the DC at the
 * end.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoShapeCanvas.h"
#include "ui/foundation/DovoDashPattern.h"

namespace {

double Round(double value) { return std::floor(value + 0.5); }
// Stays in 0 to 1 for negative values as well: -0.25 gives 0.75, matching the floor used for the
// pixel.
double Fraction(double value) { return value - std::floor(value); }

// Pixels along the major axis x and minor axis y, swapped back for steep
// lines.
struct WuPlotter {
  CDovoShapeCanvas& canvas;
  COLORREF color;
  bool steep;

  void Plot(int x, int y, double intensity) {
    if (steep) std::swap(x, y);
    canvas.Set(x, y, CDovoShapeCanvas::AtIntensity(color, std::clamp(intensity, 0.0, 1.0)));
  }
};

// The end pixels' rectangle, widened to hold the pixel after each end
// along the minor axis.
CRect Bounds(double xe1, double ye1, double xe2, double ye2, bool steep) {
  CRect bounds(static_cast<int>(xe1), static_cast<int>(std::floor(ye1)), static_cast<int>(xe2),
               static_cast<int>(std::floor(ye2)));
  if (steep) bounds = CRect(bounds.top, bounds.left, bounds.bottom, bounds.right);
  bounds.NormalizeRect();
  // One is added because right and bottom are exclusive, and one more on the minor axis for the
  // second pixel. A shallow line from (2, 3) to (8, 5) gets (2, 3, 9, 7).
  bounds.right += steep ? 2 : 1;
  bounds.bottom += steep ? 1 : 2;
  return bounds;
}

}  // namespace

void CDovoDrawManager::DrawLineAntialiased(double x1, double y1, double x2, double y2, COLORREF color, int dashStyle) {
  if (color == static_cast<COLORREF>(-1) || (x1 == x2 && y1 == y2)) return;
  // The tie counts as steep, so a vertical line is swapped and the division by x2 - x1 below never
  // meets zero.
  const bool steep = std::fabs(y2 - y1) >= std::fabs(x2 - x1);
  if (steep) {
    std::swap(x1, y1);
    std::swap(x2, y2);
  }
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const double gradient = (y2 - y1) / (x2 - x1);
  const double xe1 = Round(x1);
  const double ye1 = y1 + gradient * (xe1 - x1);
  const double xe2 = Round(x2);
  const double ye2 = y2 + gradient * (xe2 - x2);
  CDovoShapeCanvas canvas(m_dc, Bounds(xe1, ye1, xe2, ye2, steep));
  if (!canvas.IsValid()) return;
  WuPlotter plotter{canvas, color, steep};
  if (dashStyle == 0) {
    // The share of the end pixel that the line covers: starting at 2.25 it covers 0.25 of pixel 2,
    // ending at 7.25 it covers 0.75 of pixel 7.
    const double gap1 = 1 - Fraction(x1 + 0.5);
    const double gap2 = Fraction(x2 + 0.5);
    const int y1Pixel = static_cast<int>(std::floor(ye1));
    const int y2Pixel = static_cast<int>(std::floor(ye2));
    plotter.Plot(static_cast<int>(xe1), y1Pixel, gap1 * (1 - Fraction(ye1)));
    plotter.Plot(static_cast<int>(xe1), y1Pixel + 1, gap1 * Fraction(ye1));
    plotter.Plot(static_cast<int>(xe2), y2Pixel, gap2 * (1 - Fraction(ye2)));
    plotter.Plot(static_cast<int>(xe2), y2Pixel + 1, gap2 * Fraction(ye2));
  }
  double intercept = ye1 + gradient;
  int dash = 0;
  // The end pixels are left out. The dash count and intercept advance in the loop header, so a
  // skipped gap pixel still moves both on.
  for (int x = static_cast<int>(xe1) + 1; x < static_cast<int>(xe2); ++x, ++dash, intercept += gradient) {
    if (DovoIsDashGap(dashStyle, dash)) continue;
    const int y = static_cast<int>(std::floor(intercept));
    const double f = Fraction(intercept);
    // An intercept of 4.25 gives pixel 4 an intensity of 0.75 and pixel 5 the other 0.25.
    plotter.Plot(x, y, 1 - f);
    plotter.Plot(x, y + 1, f);
  }
  canvas.Blend(m_dc);
}
