/*
 * Draws a soft disc into a square pixel buffer, with opacity falling from the centre by squared
 * distance and the colours scaled by that opacity. The caller's buffer must hold 4 bytes for each
 * pixel of the square that DovoShadowSpotSize gives for the same depth.
 */
#include "ui/foundation/DovoShadowSpot.h"

#include <algorithm>
#include <cmath>

namespace {

uint8_t ClampByte(double value) { return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0)); }

}  // namespace

// The size is odd so that one pixel is the exact centre: depths up to 3 give 7, depth 5 gives 11.
int DovoShadowSpotSize(int depth) { return 2 * std::max(depth, 3) + 1; }

void DovoFillShadowSpot(uint8_t* pixels, int depth, uint8_t red, uint8_t green, uint8_t blue, int firstPercent,
                        int secondPercent, double smoothness, double darkness) {
  if (smoothness <= 0) smoothness = 1.0;
  const int size = DovoShadowSpotSize(depth);
  const int centre = size / 2;
  const double a = firstPercent / 100.0;
  const double b = secondPercent / 100.0;
  const double quarter = size * size / 4.0;
  // For size 7, quarter is 12.25 and radius2 is 12: offset (3, 1) with d2 10 is drawn, (3, 2) with
  // 13 is left clear.
  const double radius2 = std::round(quarter);
  const double k = -2.0 * smoothness / quarter;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      uint8_t* pixel = pixels + 4 * (y * size + x);
      const double d2 = static_cast<double>((x - centre) * (x - centre) + (y - centre) * (y - centre));
      if (d2 > radius2) {
        pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
        continue;
      }
      // At the centre the exponential is 1 and v is b; for d2 10 in size 7 with smoothness 1 it is
      // about 0.2, so v lies a fifth of the way from a to b.
      double v = a + (b - a) * std::exp(k * d2);
      v = std::min(std::max(v, a), b);
      pixel[0] = ClampByte(blue * darkness * v);
      pixel[1] = ClampByte(green * darkness * v);
      pixel[2] = ClampByte(red * darkness * v);
      pixel[3] = ClampByte(255 * v);
    }
  }
}
