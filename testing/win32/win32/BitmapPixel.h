#pragma once

#include <windows.h>

#include <vector>

namespace wintest {

// The colour of one pixel of a bitmap that no DC holds; CLR_INVALID outside it.
COLORREF bitmapPixel(HBITMAP bitmap, int x, int y);
// Every pixel of such a bitmap as 32-bit 0xAARRGGBB values, top row first,
// with its size; empty when the bitmap cannot be read.
std::vector<DWORD> bitmapPixels(HBITMAP bitmap, SIZE* size = nullptr);

}  // namespace wintest
