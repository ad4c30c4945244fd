/*
 * Checks, creates and repairs premultiplied colours in place, in integer arithmetic.
 */
#include "ui/foundation/DovoAlphaPixels.h"

#include <algorithm>

// An empty run passes, and so does any fully opaque pixel, so true does not prove that the colours
// were ever multiplied.
bool DovoIsPremultiplied(const uint8_t* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* pixel = pixels + 4 * i;
    if (pixel[0] > pixel[3] || pixel[1] > pixel[3] || pixel[2] > pixel[3]) return false;
  }
  return true;
}

void DovoPremultiplyPixels(uint8_t* pixels, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t* pixel = pixels + 4 * i;
    const int alpha = pixel[3];
    for (int channel = 0; channel < 3; ++channel) {
      // Adding half the divisor rounds to nearest: colour 200 with alpha 128 gives 51455 / 510 =
      // 100.
      const int rounded = (2 * pixel[channel] * alpha + 255) / 510;
      pixel[channel] = static_cast<uint8_t>(std::min(rounded, alpha));
    }
  }
}

void DovoClampToAlpha(uint8_t* pixel) {
  const int alpha = pixel[3];
  const int largest = std::max({pixel[0], pixel[1], pixel[2]});
  // Past this test largest is above 0, so the division holds. Alpha 100 with colours 200, 100, 50
  // gives 100, 50, 25.
  if (alpha == 255 || largest <= alpha) return;
  for (int channel = 0; channel < 3; ++channel) {
    pixel[channel] = static_cast<uint8_t>(std::min(pixel[channel] * alpha / largest, alpha));
  }
}
