/*
 * Computes colours from colours: scaling and mixing by channel, conversions to and from hue-based
 * models, and lightening, darkening and brightness tests built on those. UnitChannels does the
 * shared first step of both conversions from RGB. Hue runs from 0 to 1 in the HSL pair but in
 * degrees in the HSV pair and in HLStoRGBDegrees, so values must not be passed between them
 * unscaled. The functions keep no state, and the channel operations drop the top byte.
 */
#include <algorithm>
#include <cmath>

#include "ui/foundation/CDovoDrawManager.h"

namespace {

int Channel(COLORREF color, int index) { return (color >> (8 * index)) & 0xFF; }

// Nothing is masked here, so each channel must already be in 0 to 255 or it spills into its
// neighbour.
COLORREF FromChannels(int low, int middle, int high) {
  return static_cast<COLORREF>(low | (middle << 8) | (high << 16));
}

// Caps the top only; callers must not bring in negative values.
int CapByte(int value) { return std::min(value, 255); }

// Gives one channel for a hue in turns: it rises from m1 to m2 over the first sixth, stays at m2
// up to a half, falls back by two thirds and then rests at m1. The hue is wrapped once, enough for
// 0 to 1 shifted by a third.
double HueToChannel(double m1, double m2, double h) {
  if (h < 0) h += 1.0;
  if (h > 1) h -= 1.0;
  if (6.0 * h < 1) return m1 + (m2 - m1) * 6.0 * h;
  if (2.0 * h < 1) return m2;
  if (3.0 * h < 2) return m1 + (m2 - m1) * (2.0 / 3.0 - h) * 6.0;
  return m1;
}

// The same curve in degrees, with corners at 60, 180 and 240. The result is cut down to a whole
// byte, not rounded.
BYTE HueDegreesToChannel(float m1, float m2, float h) {
  if (h > 360) h -= 360;
  if (h < 0) h += 360;
  float v = m1;
  if (h < 60) {
    v = m1 + (m2 - m1) * h / 60;
  } else if (h < 180) {
    v = m2;
  } else if (h < 240) {
    v = m1 + (m2 - m1) * (240 - h) / 60;
  }
  return static_cast<BYTE>(v * 255);
}

// The channels scaled to 0 to 1, with the largest and the smallest.
struct UnitChannels {
  explicit UnitChannels(COLORREF color)
      : r(GetRValue(color) / 255.0),
        g(GetGValue(color) / 255.0),
        b(GetBValue(color) / 255.0),
        max(std::max({r, g, b})),
        min(std::min({r, g, b})) {}

  // The hue in sixths of the circle (-1 to 5), by which channel is the
  // largest; only for colours that are not grey.
  double HueInSixths() const {
    // Zero for a grey, which is why callers test for equal channels first.
    const double delta = max - min;
    // Ties go to the earlier test: in pure yellow red and green are both largest, and the red
    // branch gives 1, or 60 degrees.
    if (r == max) return (g - b) / delta;
    if (g == max) return 2 + (b - r) / delta;
    return 4 + (r - g) / delta;
  }

  // Members are initialised in this order, so r, g and b must stay ahead of max and min, which are
  // computed from them.
  double r, g, b, max, min;
};

}  // namespace

// The division truncates and the top is capped: at 150 percent, 100 becomes 150 and 200 becomes
// 255.
COLORREF CDovoDrawManager::ScaleColorPercent(COLORREF color, int percentage) {
  int channels[3];
  for (int i = 0; i < 3; ++i) channels[i] = CapByte(Channel(color, i) * percentage / 100);
  return FromChannels(channels[0], channels[1], channels[2]);
}

// The low factor acts on red in a COLORREF but on blue in a pixel word. Multiplying would leave a
// zero channel at zero, so a factor of 1.2 sets it to 51 instead, while 100 becomes 120.
COLORREF CDovoDrawManager::ScaleColorChannels(COLORREF color, double lowFactor, double middleFactor,
                                              double highFactor) {
  const double factors[3] = {lowFactor, middleFactor, highFactor};
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const int c = Channel(color, i);
    const double f = factors[i];
    // Lightening lifts black too.
    const int scaled = (c == 0 && f > 1) ? static_cast<int>((f - 1) * 255 + 0.5) : static_cast<int>(c * f + 0.5);
    channels[i] = CapByte(scaled);
  }
  return FromChannels(channels[0], channels[1], channels[2]);
}

// A percentage in 0 to 100 keeps the channels in range: 25 percent of 200 with 75 percent of 100
// gives 125.
COLORREF CDovoDrawManager::MixColorsPercent(COLORREF color1, COLORREF color2, int percentage1) {
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    channels[i] = (percentage1 * Channel(color1, i) + (100 - percentage1) * Channel(color2, i)) / 100;
  }
  return FromChannels(channels[0], channels[1], channels[2]);
}

// A fraction of 0 gives the first colour and 1 the second; 100 and 200 at 0.25 give 125. Only the
// upper end is capped, so the fraction must not push a channel below 0.
COLORREF CDovoDrawManager::InterpolateColors(COLORREF color1, COLORREF color2, double fraction) {
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    const double c1 = Channel(color1, i);
    const double value = c1 + fraction * (Channel(color2, i) - c1);
    channels[i] = static_cast<int>(std::min(value, 255.0));
  }
  return FromChannels(channels[0], channels[1], channels[2]);
}

// Takes the hue from the weighted mix, the saturation from the weighted mean of the mix's and the
// second colour's, and the value from the second colour alone. Weights that add up to zero give
// black, which avoids dividing by zero.
COLORREF CDovoDrawManager::SmartMixColors(COLORREF color1, COLORREF color2, double lightnessRatio, int weight1,
                                          int weight2) {
  const int sum = weight1 + weight2;
  if (sum == 0) return RGB(0, 0, 0);
  int channels[3];
  for (int i = 0; i < 3; ++i) {
    channels[i] = CapByte((Channel(color1, i) * weight1 + Channel(color2, i) * weight2) / sum);
  }
  const COLORREF mix = FromChannels(channels[0], channels[1], channels[2]);
  double mixHue, mixSaturation, mixValue, hue2, saturation2, value2;
  RGBtoHSV(mix, &mixHue, &mixSaturation, &mixValue);
  RGBtoHSV(color2, &hue2, &saturation2, &value2);
  const COLORREF result = HSVtoRGB(mixHue, (weight1 * mixSaturation + weight2 * saturation2) / sum, value2);
  // A ratio of exactly 1 skips the trip through HSL and its truncation.
  if (lightnessRatio == 1.0) return result;
  double hue, saturation, lightness;
  RGBtoHSL(result, &hue, &saturation, &lightness);
  // Lightness comes before saturation here, the reverse of the order in which RGBtoHSL returns
  // them.
  return HLStoRGB(hue, std::min(lightness * lightnessRatio, 1.0), saturation);
}

void CDovoDrawManager::RGBtoHSL(COLORREF color, double* hue, double* saturation, double* lightness) {
  const UnitChannels c(color);
  *lightness = (c.max + c.min) / 2;
  // Greys leave early, because the hue divides by the channel spread and white would also make the
  // saturation's divisor zero.
  if (c.max == c.min) {
    *hue = 0;
    *saturation = 0;
    return;
  }
  const double delta = c.max - c.min;
  *saturation = *lightness < 0.5 ? delta / (c.max + c.min) : delta / (2 - c.max - c.min);
  const double h = c.HueInSixths() / 6;
  *hue = h < 0 ? h + 1 : h;
}

COLORREF CDovoDrawManager::HLStoRGB(double hue, double lightness, double saturation) {
  if (saturation == 0) {
    const BYTE grey = static_cast<BYTE>(lightness * 255);
    return RGB(grey, grey, grey);
  }
  // m2 is the largest channel and m1 the smallest, with the lightness halfway between: lightness
  // 0.25 at full saturation gives 0.5 and 0. Both inputs must stay within 0 to 1, or the byte
  // conversions below overflow.
  const double m2 = lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
  const double m1 = 2 * lightness - m2;
  const BYTE r = static_cast<BYTE>(HueToChannel(m1, m2, hue + 1.0 / 3.0) * 255);
  const BYTE g = static_cast<BYTE>(HueToChannel(m1, m2, hue) * 255);
  const BYTE b = static_cast<BYTE>(HueToChannel(m1, m2, hue - 1.0 / 3.0) * 255);
  return RGB(r, g, b);
}

COLORREF CDovoDrawManager::HLStoRGBDegrees(double hue, double lightness, double saturation) {
  if (saturation == 0) {
    const BYTE grey = static_cast<BYTE>(lightness * 255);
    return RGB(grey, grey, grey);
  }
  const float l = static_cast<float>(lightness);
  const float s = static_cast<float>(saturation);
  const float m2 = l <= 0.5f ? l * (1 + s) : l + s - l * s;
  const float m1 = 2 * l - m2;
  const float h = static_cast<float>(hue);
  return RGB(HueDegreesToChannel(m1, m2, h + 120), HueDegreesToChannel(m1, m2, h),
             HueDegreesToChannel(m1, m2, h - 120));
}

void CDovoDrawManager::RGBtoHSV(COLORREF color, double* hue, double* saturation, double* value) {
  const UnitChannels c(color);
  *value = c.max;
  // Black would divide by zero in the saturation, so it leaves with the hue marker -1.
  if (c.max == 0) {
    *saturation = 0;
    *hue = -1;
    return;
  }
  *saturation = (c.max - c.min) / c.max;
  // A grey has the hue of one sixth.
  const double h = (c.max == c.min ? 1 : c.HueInSixths()) * 60;
  *hue = h < 0 ? h + 360 : h;
}

// Splits the hue into a sixth of the circle and the position f within it; p is the lowest channel,
// q a falling and t a rising one. Hue 90 at full saturation and value is sextant 1 with f = 0.5,
// giving RGB(128, 255, 0). Channels are rounded here, unlike in HLStoRGB.
COLORREF CDovoDrawManager::HSVtoRGB(double hue, double saturation, double value) {
  double r = value, g = value, b = value;
  if (saturation != 0) {
    const double h = hue / 60;
    const int sextant = static_cast<int>(std::floor(h));
    const double f = h - sextant;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    switch (sextant) {
      case 0:
        r = value, g = t, b = p;
        break;
      case 1:
        r = q, g = value, b = p;
        break;
      case 2:
        r = p, g = value, b = t;
        break;
      case 3:
        r = p, g = q, b = value;
        break;
      case 4:
        r = t, g = p, b = value;
        break;
      // Takes sextant 5, and also the -1 that RGBtoHSV gives for black, which comes out as a red
      // if the saturation is not zero.
      default:
        r = value, g = p, b = q;
        break;
    }
  }
  const auto byte = [](double x) { return static_cast<BYTE>(static_cast<int>(x * 255 + 0.5)); };
  return RGB(byte(r), byte(g), byte(b));
}

COLORREF CDovoDrawManager::ColorMakeLighter(COLORREF color, double ratio) {
  // Holds only for a ratio equal to the literal 0.1; other ratios take black through the branch
  // below.
  if (color == RGB(0, 0, 0) && ratio == 0.1) return RGB(50, 50, 50);
  double hue, saturation, lightness;
  RGBtoHSL(color, &hue, &saturation, &lightness);
  // Scaling a lightness near zero would hardly change it, so near-black becomes a grey set by the
  // ratio alone: 0.2 gives 51.
  if (hue < 0.01 && saturation < 0.01 && lightness < 0.01) {
    const BYTE grey = static_cast<BYTE>(std::floor(ratio * 255 + 0.5));
    return RGB(grey, grey, grey);
  }
  return HLStoRGB(hue, std::min(lightness * (1 + ratio), 1.0), std::min(saturation * (1 + ratio), 1.0));
}

COLORREF CDovoDrawManager::ColorMakeDarker(COLORREF color, double ratio) {
  // A ratio of 1 or more gives black. A negative one lightens, which is when the caps at 1 below
  // matter.
  const double k = std::max(1 - ratio, 0.0);
  double hue, saturation, lightness;
  RGBtoHSL(color, &hue, &saturation, &lightness);
  return HLStoRGB(hue, std::min(lightness * k, 1.0), std::min(saturation * k, 1.0));
}

BOOL CDovoDrawManager::IsDarkColor(COLORREF color) {
  if ((color & 0xFFFFFF) == 0) return TRUE;
  double hue, saturation, lightness;
  RGBtoHSL(color, &hue, &saturation, &lightness);
  // RGB(128, 0, 0) has a lightness of about 0.25 and is dark. Pure red, at 0.5, is neither dark
  // nor light.
  return lightness < 0.3;
}

BOOL CDovoDrawManager::IsLightColor(COLORREF color) {
  if ((color & 0xFFFFFF) == 0) return FALSE;
  double hue, saturation, lightness;
  RGBtoHSL(color, &hue, &saturation, &lightness);
  return lightness >= 0.7;
}

// The cast truncates towards zero, so negatives need the correction: -1.25 leaves -0.25 and
// returns 0.75. The integer part of x must fit in an int.
double CDovoDrawManager::FractionalPart(double x) {
  double result = x - static_cast<int>(x);
  if (result < 0) result += 1;
  return result;
}
