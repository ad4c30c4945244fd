/*
 * Computes each destination pixel directly from the source as a weighted sum over its contributing
 * rows and columns, with no intermediate image. The kernels' sizes set the loop bounds, so the
 * destination must have room for that many pixels from its origin, and source and destination must
 * not overlap, since results are written while the source is still being read.
 */
#include "ui/foundation/DovoResamplePixels.h"

#include <algorithm>

#include "ui/foundation/DovoAlphaPixels.h"

namespace {

double HorizontalSum(const DovoPixelView& source, int originX, int row, int channel,
                     const std::vector<CDovoZoomKernel::Contribution>& columns) {
  double sum = 0.0;
  for (const CDovoZoomKernel::Contribution& column : columns) {
    // Kernel indices count from the image's origin, so one image of a wider strip can be read.
    sum += column.weight * source.At(originX + column.index, row)[channel];
  }
  return sum;
}

}  // namespace

void DovoResampleImage(const DovoPixelView& source, int sourceX, int sourceY, const DovoPixelView& destination,
                       int destinationX, int destinationY, const CDovoZoomKernel& horizontal,
                       const CDovoZoomKernel& vertical) {
  for (int y = 0; y < vertical.GetSize(); ++y) {
    const std::vector<CDovoZoomKernel::Contribution>& rows = vertical.GetContributions(y);
    for (int x = 0; x < horizontal.GetSize(); ++x) {
      const std::vector<CDovoZoomKernel::Contribution>& columns = horizontal.GetContributions(x);
      uint8_t* pixel = destination.At(destinationX + x, destinationY + y);
      for (int channel = 0; channel < 4; ++channel) {
        double value = 0.0;
        for (const CDovoZoomKernel::Contribution& row : rows) {
          value += row.weight * HorizontalSum(source, sourceX, sourceY + row.index, channel, columns);
        }
        // Filters with negative weights, such as Lanczos3, can overshoot at sharp edges, and a
        // double outside the byte range has no defined conversion.
        pixel[channel] = static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
      }
      // The channels were summed and clamped separately, so a colour may have ended above its
      // alpha.
      DovoClampToAlpha(pixel);
    }
  }
}
