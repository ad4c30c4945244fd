#pragma once
#include <windows.h>

#include "testing/win32/win32/MemoryCanvas.h"

namespace controltest {

// The smallest rectangle holding every pixel of `colour` in the canvas; empty
// when there is none.
inline RECT inkBounds(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  RECT bounds = {0, 0, 0, 0};
  bool found = false;
  for (int y = 0; y < canvas.size().cy; ++y) {
    for (int x = 0; x < canvas.size().cx; ++x) {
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
