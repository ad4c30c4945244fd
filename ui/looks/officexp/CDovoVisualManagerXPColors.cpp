/*
 * Works out the look's palette from the system and bar colours in dovoGlobalData. The two derive
 * methods are alternatives: one mixes and scales colours into soft tints, the other takes plain
 * system colours with special choices for high contrast. Both set the same members and the same
 * two reference arguments, so a colour added to one must be added to the other or it keeps a stale
 * value.
 */
#include <algorithm>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

namespace {

// (a * weightA + b * weightB) / divisor on each channel, truncated.
COLORREF Mix(COLORREF a, int weightA, COLORREF b, int weightB, int divisor) {
  // The weights must add up to the divisor for a channel to stay within 0 to 255. With 255 and 236
  // weighted 219 and 36 over 255, the result is 64341 / 255, truncated to 252.
  return RGB((GetRValue(a) * weightA + GetRValue(b) * weightB) / divisor,
             (GetGValue(a) * weightA + GetGValue(b) * weightB) / divisor,
             (GetBValue(a) * weightA + GetBValue(b) * weightB) / divisor);
}

COLORREF Scale(COLORREF color, int percent) { return CDovoDrawManager::ScaleColorPercent(color, percent); }

COLORREF Channels(COLORREF color, double factor) {
  return CDovoDrawManager::ScaleColorChannels(color, factor, factor, factor);
}

}  // namespace

COLORREF CDovoVisualManagerXP::LightenedBarFace(COLORREF face) {
  double hue = 0, saturation = 0, lightness = 0;
  CDovoDrawManager::RGBtoHSL(face, &hue, &saturation, &lightness);
  double newLightness = 0, newSaturation = 0;
  // Both branches move lightness halfway to white, 0.8 becoming 0.9; they differ in saturation. A
  // near grey gains only 0.1, and a pure grey stays at 0 so that it takes on no tint.
  if (saturation < 0.1) {
    newLightness = lightness + (1.0 - lightness) * 0.5;
    newSaturation = saturation == 0 ? 0 : saturation + 0.1;
  } else {
    newLightness = lightness * 0.5 + 0.5;
    newSaturation = saturation * 2;
  }
  // Doubling can pass the top of the range, 0.6 becoming 1.2, so both values are capped at 1.0.
  return CDovoDrawManager::HLStoRGB(hue, std::min(newLightness, 1.0), std::min(newSaturation, 1.0));
}

// The order of assignment matters: m_clrMenuLight feeds the highlight mixes, m_clrBarBkgnd feeds
// the rarely used shade, and m_clrHighlight feeds the pressed one.
void CDovoVisualManagerXP::DeriveBlendedColors(COLORREF& tabBack, COLORREF& floatingBorder) {
  const COLORREF window = GetWindowColor();
  const COLORREF face = dovoGlobalData.m_colorBarFace;
  const COLORREF hilite = dovoGlobalData.m_colorSelection;
  m_clrMenuLight = Mix(window, 219, face, 36, 255);
  tabBack = LightenedBarFace(face);
  m_clrBarBkgnd = Mix(window, 40, face, 215, 255);
  m_clrMenuRarelyUsed = Scale(m_clrBarBkgnd, 94);
  m_clrInactiveTabText = Scale(face, 55);

  const COLORREF blend = Mix(hilite, 77, m_clrMenuLight, 178, 255);
  double hue = 0, saturation = 0, lightness = 0;
  CDovoDrawManager::RGBtoHSL(hilite, &hue, &saturation, &lightness);
  if (lightness > 0.8) {
    // A very light highlight needs a darker frame to stand out.
    m_clrHighlight = Scale(blend, 91);
    // Here the pressed shade comes from the blend at 98 percent against 91 for the highlight, so
    // it is the lighter of the two; in the other branch it is darker, at 87 percent of the
    // highlight.
    m_clrHighlightDn = Scale(blend, 98);
    m_clrHighlightBorder = Scale(hilite, 84);
  } else {
    m_clrHighlight = Scale(blend, 102);
    m_clrHighlightDn = Scale(m_clrHighlight, 87);
    m_clrHighlightBorder = hilite;
  }
  // One part selection colour to five parts menu colour, paler than the 77 to 178 blend used for
  // the highlight.
  m_clrHighlightChecked = Scale(Mix(hilite, 1, m_clrMenuLight, 5, 6), 100);
  m_clrSeparator = Channels(face, 0.86);
  m_clrPaneBorder = dovoGlobalData.m_colorBarShadow;
  m_clrMenuBorder = Scale(face, 55);
  floatingBorder = Channels(dovoGlobalData.m_colorBarShadow, 0.85);
  m_clrGripper = Scale(dovoGlobalData.m_colorBarShadow, 110);
  m_clrScrollButtonFace = Scale(face, 91);
}

void CDovoVisualManagerXP::DerivePlainColors(COLORREF& tabBack, COLORREF& floatingBorder) {
  const CDovoGlobalData& data = dovoGlobalData;
  m_clrMenuLight = data.m_colorWindow;
  m_clrBarBkgnd = data.m_colorFace;
  // Outside the black high contrast scheme, highlighted and pressed share the face colour, so the
  // fill alone does not tell them apart.
  m_clrHighlight = m_clrHighlightDn = data.m_highContrastBlack ? data.m_colorSelection : data.m_colorFace;
  m_clrHighlightChecked = data.m_highContrastBlack ? data.m_colorSelection : data.m_colorWindow;
  m_clrMenuRarelyUsed = data.m_highContrastBlack ? data.m_colorFace : data.m_colorBarLight;
  tabBack = data.m_colorFace;
  m_clrInactiveTabText = m_clrMenuBorder = data.m_colorDarkShadow;
  m_clrSeparator = m_clrGripper = m_clrPaneBorder = floatingBorder = data.m_colorShadow;
  // Either high contrast scheme frames in the dark shadow colour, as the selection colour may
  // already be the fill.
  m_clrHighlightBorder =
      data.m_highContrastBlack || data.m_highContrastWhite ? data.m_colorDarkShadow : data.m_colorSelection;
  m_clrScrollButtonFace = data.m_colorBarFace;
}
