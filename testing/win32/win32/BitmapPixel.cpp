#include "testing/win32/win32/BitmapPixel.h"

namespace wintest {

COLORREF bitmapPixel(HBITMAP bitmap, int x, int y) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  const COLORREF colour = ::GetPixel(dc, x, y);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return colour;
}

}  // namespace wintest
