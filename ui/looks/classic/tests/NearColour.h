#pragma once
#include <afxwin.h>

// An antialiased outline pixel: within a few steps of its colour on each channel.
inline bool NearColour(COLORREF actual, COLORREF expected) {
  const auto close = [](int a, int b) { return a - b <= 4 && b - a <= 4; };
  return close(GetRValue(actual), GetRValue(expected)) && close(GetGValue(actual), GetGValue(expected)) &&
         close(GetBValue(actual), GetBValue(expected));
}
