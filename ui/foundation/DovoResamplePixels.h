#pragma once
#include <cstddef>
#include <cstdint>

#include "ui/foundation/CDovoZoomKernel.h"

// A 32-bit premultiplied pixel area: the top row on screen and the signed
// byte step to the next row down (negative for bottom-up storage).
struct DovoPixelView {
  uint8_t* top;
  ptrdiff_t rowStep;

  uint8_t* At(int x, int y) const { return top + y * rowStep + 4 * x; }
};

// Resamples one image at the source origin into the destination origin
// with the weights of the two axes; each result pixel stays premultiplied.
void DovoResampleImage(const DovoPixelView& source, int sourceX, int sourceY, const DovoPixelView& destination,
                       int destinationX, int destinationY, const CDovoZoomKernel& horizontal,
                       const CDovoZoomKernel& vertical);
