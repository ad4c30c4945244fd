#pragma once
#include <afxwin.h>

// Drawing helpers of the UI library. The colour operations are static: the
// looks derive whole colour sets from one base colour with them, and image
// recolouring and effects compute their pixels with them. Channel operations
// treat the three low bytes alike, so they serve for 32-bit pixel words too.
class CDovoDrawManager {
 public:
  static COLORREF ScaleColorPercent(COLORREF color, int percentage);
  static COLORREF ScaleColorChannels(COLORREF color, double lowFactor, double middleFactor, double highFactor);
  static COLORREF MixColorsPercent(COLORREF color1, COLORREF color2, int percentage1);
  static COLORREF InterpolateColors(COLORREF color1, COLORREF color2, double fraction);
  static COLORREF SmartMixColors(COLORREF color1, COLORREF color2, double lightnessRatio, int weight1, int weight2);

  // Hue 0 to 1.
  static void RGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness);
  static COLORREF HLStoRGB(double hue, double lightness, double saturation);
  static COLORREF HLStoRGBDegrees(double hue, double lightness, double saturation);
  // Hue in degrees; -1 for black.
  static void RGBtoHSV(COLORREF color, double* hue, double* saturation, double* value);
  static COLORREF HSVtoRGB(double hue, double saturation, double value);

  static COLORREF ColorMakeLighter(COLORREF color, double ratio);
  static COLORREF ColorMakeDarker(COLORREF color, double ratio);
  static BOOL IsDarkColor(COLORREF color);
  static BOOL IsLightColor(COLORREF color);

  // x minus its integer part, kept in 0 to 1.
  static double FractionalPart(double x);
};
