/*
 * Paints a 32-bit bitmap from a colour function and makes it the strip's one image; when no bitmap
 * can be made, the strip stays as it was.
 */
#include "ui/looks/office2010/tests/StripMaker.h"

#include <cstdint>

void MakeStrip(CDovoToolBarImages& strip, SIZE size, const std::function<COLORREF(int x, int y)>& colour) {
  BITMAPINFO info = {};
  // The negative height puts row 0 at the top.
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      const COLORREF c = colour(x, y);
      // Blue is the lowest byte: RGB(40, 90, 200) becomes 0xFF285AC8.
      pixels[y * size.cx + x] = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  }
  strip.Clear();
  strip.SetImageSize(size);
  strip.AddImage(bitmap, TRUE);
  ::DeleteObject(bitmap);
}
