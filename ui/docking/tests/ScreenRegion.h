#pragma once
#include <afxwin.h>

#include <algorithm>
#include <cstring>
#include <ostream>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"

namespace docktest {

// What the screen shows in a rectangle, read back through the screen's DC:
// outlines drawn inverted on the desktop are seen there and nowhere else.
inline wintest::MemoryCanvas CaptureScreen(const CRect& rect) {
  return wintest::renderDrawing(rect.Size(), [&rect](HDC dc) {
    HDC screen = ::GetDC(nullptr);
    ::BitBlt(dc, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(nullptr, screen);
  });
}

// Two captures of one rectangle, pixel for pixel.
inline bool SamePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  const SIZE size = a.size();
  if (size.cx != b.size().cx || size.cy != b.size().cy) return false;
  return std::memcmp(a.bits(), b.bits(), sizeof(*a.bits()) * size.cx * size.cy) == 0;
}

// The columns, from the first to past the last, in which the rows [top,
// bottom) of two captures differ; an empty span (0, 0) when they do not.
struct ColumnSpan {
  int begin = 0;
  int end = 0;
  bool operator==(const ColumnSpan& other) const { return begin == other.begin && end == other.end; }
};

inline std::ostream& operator<<(std::ostream& out, const ColumnSpan& span) {
  return out << "[" << span.begin << ", " << span.end << ")";
}

inline ColumnSpan ChangedColumns(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b, int top, int bottom) {
  ColumnSpan span;
  bool found = false;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < a.size().cx; ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      span.begin = found ? std::min(span.begin, x) : x;
      span.end = found ? std::max(span.end, x + 1) : x + 1;
      found = true;
    }
  }
  return span;
}

// Pixels that differ between two captures inside the rectangle.
inline int ChangedPixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b, const CRect& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
  }
  return count;
}

}  // namespace docktest
