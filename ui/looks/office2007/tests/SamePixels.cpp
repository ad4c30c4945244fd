/*
 * Sizes are compared first, because the loop takes its bounds from the first canvas and reads both
 * at each position.
 */
#include "ui/looks/office2007/tests/SamePixels.h"

bool SamePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  const SIZE size = a.size();
  if (size.cx != b.size().cx || size.cy != b.size().cy) return false;
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}
