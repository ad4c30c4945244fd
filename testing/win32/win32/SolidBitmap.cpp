/*
 * Makes bitmaps and icons of a single colour with GDI. The icon is built from such a bitmap as its
 * picture and a monochrome mask, both of which are only needed until the icon exists.
 */
#include "testing/win32/win32/SolidBitmap.h"

namespace wintest {

HBITMAP createSolidBitmap(SIZE size, COLORREF colour) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  // The bitmap is filled through a temporary DC and selected out again before that DC goes, so the
  // caller gets a bitmap that no DC holds.
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  const RECT all = {0, 0, size.cx, size.cy};
  HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(dc, &all, brush);
  ::DeleteObject(brush);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return bitmap;
}

HICON createSolidIcon(SIZE size, COLORREF colour) {
  HBITMAP picture = createSolidBitmap(size, colour);
  // A mask of zero bits leaves every pixel of the picture showing.
  HBITMAP mask = ::CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
  HICON icon = nullptr;
  if (picture != nullptr && mask != nullptr) {
    // CreateBitmap without initial bits leaves the contents undefined, so the zeros are written
    // here.
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, mask);
    ::PatBlt(dc, 0, 0, size.cx, size.cy, BLACKNESS);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ICONINFO info = {TRUE, 0, 0, mask, picture};
    icon = ::CreateIconIndirect(&info);
  }
  // CreateIconIndirect copies both bitmaps, so they are deleted whether or not the icon was made.
  if (picture != nullptr) ::DeleteObject(picture);
  if (mask != nullptr) ::DeleteObject(mask);
  return icon;
}

}  // namespace wintest
