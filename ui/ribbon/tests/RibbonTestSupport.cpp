#include "ui/ribbon/tests/RibbonTestSupport.h"

namespace ribbontest {

HICON MakeIcon(int side, COLORREF colour) {
  HDC screen = ::GetDC(nullptr);
  HBITMAP colourBitmap = ::CreateCompatibleBitmap(screen, side, side);
  HBITMAP mask = ::CreateBitmap(side, side, 1, 1, nullptr);
  HDC dc = ::CreateCompatibleDC(screen);
  HGDIOBJ old = ::SelectObject(dc, colourBitmap);
  HBRUSH brush = ::CreateSolidBrush(colour);
  const RECT all = {0, 0, side, side};
  ::FillRect(dc, &all, brush);
  ::SelectObject(dc, mask);
  ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::SelectObject(dc, old);
  ::DeleteObject(brush);
  ::DeleteDC(dc);
  ::ReleaseDC(nullptr, screen);
  ICONINFO info = {TRUE, 0, 0, mask, colourBitmap};
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  ::DeleteObject(colourBitmap);
  return icon;
}

}  // namespace ribbontest
