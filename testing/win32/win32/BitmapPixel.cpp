/*
 * Reads bitmap colours in two ways: one pixel by selecting the bitmap into a temporary memory DC,
 * or all pixels in a single GetDIBits copy.
 */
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

std::vector<DWORD> bitmapPixels(HBITMAP bitmap, SIZE* size) {
  BITMAP description = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(description), &description) == 0) return {};
  if (size != nullptr) *size = {description.bmWidth, description.bmHeight};
  BITMAPINFO request = {};
  request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  request.bmiHeader.biWidth = description.bmWidth;
  // A negative height asks for the rows from the top down; a positive one would give the bottom
  // row first.
  request.bmiHeader.biHeight = -description.bmHeight;
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = 32;
  request.bmiHeader.biCompression = BI_RGB;
  // Rows of 32-bit pixels need no padding, so a 3 by 2 bitmap takes exactly 6 values.
  std::vector<DWORD> pixels(static_cast<size_t>(description.bmWidth) * description.bmHeight);
  HDC screen = ::GetDC(nullptr);
  const int rows = ::GetDIBits(screen, bitmap, 0, description.bmHeight, pixels.data(), &request, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  if (rows == 0) return {};
  return pixels;
}

}  // namespace wintest
