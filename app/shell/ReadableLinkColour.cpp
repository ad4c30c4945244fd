/*
 * Compares colours by relative luminance, keeps the link colour when its contrast reaches the
 * limit, and otherwise returns whichever of two fixed blues contrasts more with the background.
 */
#include "app/shell/ReadableLinkColour.h"

#include <cmath>

namespace {

constexpr double kLeastContrast = 4.5;
constexpr COLORREF kDarkLink = RGB(0, 0, 160);
constexpr COLORREF kLightLink = RGB(160, 200, 255);

double Linear(BYTE channel) {
  const double value = channel / 255.0;
  return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(COLORREF colour) {
  return 0.2126 * Linear(GetRValue(colour)) + 0.7152 * Linear(GetGValue(colour)) + 0.0722 * Linear(GetBValue(colour));
}

// The lighter colour is always the numerator, so the argument order does not matter and the result
// runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
double Contrast(COLORREF first, COLORREF second) {
  const double a = Luminance(first) + 0.05;
  const double b = Luminance(second) + 0.05;
  return a > b ? a / b : b / a;
}

}  // namespace

COLORREF ReadableLinkColour(COLORREF link, COLORREF background) {
  if (Contrast(link, background) >= kLeastContrast) return link;
  return Contrast(kDarkLink, background) >= Contrast(kLightLink, background) ? kDarkLink : kLightLink;
}
