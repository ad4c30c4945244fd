/*
 * Turns pixels grey in place: a pixel that is not skipped has its three colour bytes replaced by
 * one luma value, and with alpha honoured that grey is then held under the pixel's alpha.
 */
#include "ui/foundation/DovoGrayPixels.h"

#include <algorithm>

#include "ui/foundation/DovoAlphaPixels.h"

namespace {

// The top byte stays 0, so a transparent value of -1 matches no pixel.
int32_t ColourWord(const uint8_t* pixel) { return pixel[0] | (pixel[1] << 8) | (pixel[2] << 16); }

void SetGray(uint8_t* pixel, int level) { pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(level); }

}  // namespace

int DovoGrayLevel(int blue, int green, int red, double luminosity) {
  luminosity = std::clamp(luminosity, 0.0, 2.0);
  const double level = red * (0.299 * luminosity) + green * (0.587 * luminosity) + blue * (0.114 * luminosity);
  // White at luminosity 0.5 gives 127.5, truncated to 127; luminosities above 1 can pass 255,
  // which SetGray's byte cast would wrap.
  return static_cast<int>(std::clamp(level, 0.0, 255.0));
}

void DovoGrayscalePixels32(uint8_t* pixels, size_t count, int32_t transparent, bool ignoreAlpha, double luminosity) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t* pixel = pixels + 4 * i;
    if (!ignoreAlpha) {
      if (pixel[3] == 0) continue;
      SetGray(pixel, DovoGrayLevel(pixel[0], pixel[1], pixel[2], luminosity));
      // A luminosity above 1 can lift the grey past the alpha, which a premultiplied colour must
      // not exceed.
      DovoClampToAlpha(pixel);
    } else if (ColourWord(pixel) != transparent) {
      SetGray(pixel, DovoGrayLevel(pixel[0], pixel[1], pixel[2], luminosity));
    }
  }
}

void DovoGrayscalePixels24(uint8_t* pixels, size_t count, int32_t transparent, double luminosity) {
  for (size_t i = 0; i < count; ++i) {
    uint8_t* pixel = pixels + 3 * i;
    if (ColourWord(pixel) != transparent) SetGray(pixel, DovoGrayLevel(pixel[0], pixel[1], pixel[2], luminosity));
  }
}

uint8_t DovoStandardGray(int level) {
  if (level <= 63) return 0x00;
  if (level <= 127) return 0x80;
  if (level <= 254) return 0xC0;
  return 0xFF;
}
