/*
 * Draws on a fresh canvas under ExpectDcKept and returns a copy of the pixels, because the canvas
 * does not outlive the call.
 */
#include "ui/looks/office2007/tests/DcStateCheck.h"

#include "testing/win32/win32/MemoryCanvas.h"

std::vector<std::uint32_t> DrawnPixels(SIZE size, COLORREF blank, const std::function<void(CDC&)>& draw) {
  wintest::MemoryCanvas canvas(size);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(0, 0, size.cx, size.cy, blank);
  ExpectDcKept(dc, [&] { draw(dc); });
  const std::uint32_t* bits = canvas.bits();
  return {bits, bits + size.cx * size.cy};
}
