#pragma once

#include <windows.h>

namespace wintest {

// A 24-bit bitmap of `size` in one colour, for image strips that draw their
// images opaque (a 32-bit one would take its unset alpha for transparency).
// The caller deletes it; null when it cannot be made.
HBITMAP createSolidBitmap(SIZE size, COLORREF colour);
// An opaque icon of `size` in one colour. The caller destroys it; null when
// it cannot be made.
HICON createSolidIcon(SIZE size, COLORREF colour);

}  // namespace wintest
