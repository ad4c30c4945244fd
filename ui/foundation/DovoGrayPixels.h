#pragma once
#include <cstddef>
#include <cstdint>

// Greyscale of 24- and 32-bit pixels (blue, green, red[, alpha]) with the
// usual luma weights, scaled by a luminosity clamped to 0 .. 2.

// Luma of one pixel, clamped to 0 .. 255 and truncated.
int DovoGrayLevel(int blue, int green, int red, double luminosity);

// Pixels equal to the transparent colour (0xBBGGRR word order, or -1 for
// none) are skipped. Honouring alpha, pixels of alpha 0 stay as they are
// and the grey is clamped under each pixel's alpha.
void DovoGrayscalePixels32(uint8_t* pixels, size_t count, int32_t transparent, bool ignoreAlpha, double luminosity);
void DovoGrayscalePixels24(uint8_t* pixels, size_t count, int32_t transparent, double luminosity);

// One of the four standard greys for a level from the lightness of an
// 8-bit image, which cannot show other greys reliably.
uint8_t DovoStandardGray(int level);
