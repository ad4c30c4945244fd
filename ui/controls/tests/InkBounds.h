#pragma once
#include <windows.h>

#include "testing/win32/win32/MemoryCanvas.h"

namespace controltest {

// The smallest rectangle holding every pixel of `colour` in `area` of the
// canvas (the whole canvas by default); empty when there is none.
inline RECT inkBounds(const wintest::MemoryCanvas& canvas, COLORREF colour, RECT area = {0, 0, 0x7FFF, 0x7FFF}) {
  RECT bounds = {0, 0, 0, 0};
  bool found = false;
  const int right = area.right < canvas.size().cx ? area.right : canvas.size().cx;
  const int bottom = area.bottom < canvas.size().cy ? area.bottom : canvas.size().cy;
  for (int y = area.top; y < bottom; ++y) {
    for (int x = area.left; x < right; ++x) {
      if (canvas.pixel(x, y) != colour) continue;
      if (!found) {
        bounds = {x, y, x + 1, y + 1};
        found = true;
      }
      bounds.left = x < bounds.left ? x : bounds.left;
      bounds.right = x + 1 > bounds.right ? x + 1 : bounds.right;
      bounds.bottom = y + 1;
    }
  }
  return bounds;
}

}  // namespace controltest
