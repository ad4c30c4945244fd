#pragma once

#include <windows.h>

namespace wintest {

// The colour of one pixel of a bitmap that no DC holds; CLR_INVALID outside it.
COLORREF bitmapPixel(HBITMAP bitmap, int x, int y);

}  // namespace wintest
