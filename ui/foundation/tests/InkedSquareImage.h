#pragma once
#include <afxwin.h>

// A square image of the given depth in a DIB section: the background colour
// with an inked square inside it. The caller deletes the bitmap.
inline HBITMAP InkedSquareImage(int bits, int size, COLORREF background, const CRect& inked, COLORREF ink) {
  BITMAPINFO info = {};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, size, 1, static_cast<WORD>(bits), BI_RGB, 0, 0, 0, 0, 0};
  void* pixels = nullptr;
  HBITMAP image = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap* old = dc.SelectObject(CBitmap::FromHandle(image));
  dc.FillSolidRect(0, 0, size, size, background);
  dc.FillSolidRect(inked, ink);
  dc.SelectObject(old);
  return image;
}
