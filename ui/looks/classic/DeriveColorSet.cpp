/*
 * Splits the base colour into hue, saturation and lightness, rebuilds four entries at stepped
 * lightnesses and blends the other four from entry 1, which therefore has to be set before them.
 */
#include "ui/looks/classic/DeriveColorSet.h"

#include "ui/foundation/CDovoDrawManager.h"

void DeriveColorSet(COLORREF clrBase, COLORREF (&colors)[12]) {
  double hue = 0;
  double saturation = 0;
  double lightness = 0;
  CDovoDrawManager::RGBtoHSL(clrBase, &hue, &saturation, &lightness);
  // A dark base still gives light tints of its hue.
  const double light = lightness > 0.85 ? lightness : 0.85;
  // For a base of lightness 0.5 the floor applies, so entries 1, 2, 3 and 5 get 0.85, 0.8, 0.35
  // and 0.65.
  colors[1] = CDovoDrawManager::HLStoRGB(hue, light, saturation);
  colors[2] = CDovoDrawManager::HLStoRGB(hue, light - 0.05, saturation);
  colors[3] = CDovoDrawManager::HLStoRGB(hue, light - 0.5, saturation);
  colors[5] = CDovoDrawManager::HLStoRGB(hue, light - 0.2, saturation);
  // Two of the factors are single-precision values.
  colors[8] = CDovoDrawManager::InterpolateColors(colors[1], RGB(0, 0, 0), static_cast<double>(0.85f));
  colors[6] = CDovoDrawManager::InterpolateColors(colors[1], RGB(192, 192, 192), 0.75);
  colors[7] = CDovoDrawManager::InterpolateColors(colors[1], RGB(64, 64, 64), 0.75);
  colors[9] = CDovoDrawManager::InterpolateColors(colors[1], RGB(32, 32, 32), static_cast<double>(0.8f));
}
