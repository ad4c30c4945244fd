/*
 * Translates single colours between the four standard greys and the user's current system colours
 * by exact match, searching one table in both directions. A colour outside the table comes back
 * unchanged. With rgbQuad set, the value holds blue in its low byte, so it is swapped on entry and
 * swapped back on exit.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"

namespace {

// The four greys of classic low-colour bitmaps and the system colours they
// stand for.
struct StandardColour {
  COLORREF standard;
  int systemIndex;
};

constexpr StandardColour kStandardColours[] = {
    {RGB(0x00, 0x00, 0x00), COLOR_BTNTEXT},
    {RGB(0x80, 0x80, 0x80), COLOR_BTNSHADOW},
    {RGB(0xC0, 0xC0, 0xC0), COLOR_BTNFACE},
    {RGB(0xFF, 0xFF, 0xFF), COLOR_BTNHIGHLIGHT},
};

COLORREF SwapRedBlue(COLORREF color) { return (color & 0xFF00FF00) | ((color & 0xFF) << 16) | ((color >> 16) & 0xFF); }

}  // namespace

COLORREF CDovoToolBarImages::MapToSysColor(COLORREF color, BOOL rgbQuad) {
  if (rgbQuad) color = SwapRedBlue(color);
  for (const StandardColour& entry : kStandardColours) {
    if (entry.standard == color) {
      const COLORREF system = dovoGlobalData.GetColor(entry.systemIndex);
      return rgbQuad ? SwapRedBlue(system) : system;
    }
  }
  return rgbQuad ? SwapRedBlue(color) : color;
}

COLORREF CDovoToolBarImages::MapFromSysColor(COLORREF color, BOOL rgbQuad) {
  if (rgbQuad) color = SwapRedBlue(color);
  for (const StandardColour& entry : kStandardColours) {
    // When the colour scheme gives two of these system colours the same value, the earlier table
    // entry wins.
    if (dovoGlobalData.GetColor(entry.systemIndex) == color) {
      return rgbQuad ? SwapRedBlue(entry.standard) : entry.standard;
    }
  }
  return rgbQuad ? SwapRedBlue(color) : color;
}
