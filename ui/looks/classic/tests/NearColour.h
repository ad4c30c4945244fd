#pragma once
#include <afxwin.h>

// Colours a few steps apart on each channel, as antialiased outlines and
// gradient bands leave them.
inline bool NearColour(COLORREF actual, COLORREF expected, int tolerance = 4) {
  const auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
  return close(GetRValue(actual), GetRValue(expected)) && close(GetGValue(actual), GetGValue(expected)) &&
         close(GetBValue(actual), GetBValue(expected));
}
