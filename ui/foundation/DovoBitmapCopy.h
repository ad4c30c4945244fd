#pragma once
#include <windows.h>

// A copy of bitmap, made compatible with a memory DC holding model, so in
// model's pixel format; null when it cannot be made. Neither bitmap may be
// selected into a DC.
HBITMAP DovoCopyBitmapAs(HBITMAP bitmap, HBITMAP model);

// Width and height of a bitmap; zero when it cannot be described.
SIZE DovoBitmapSize(HBITMAP bitmap);
