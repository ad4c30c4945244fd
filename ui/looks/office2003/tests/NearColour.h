#pragma once
#include <windows.h>

#include <cstdlib>

// Colours a few steps apart, as gradient bands leave them.
inline bool NearColour(COLORREF a, COLORREF b, int tolerance = 4) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}
