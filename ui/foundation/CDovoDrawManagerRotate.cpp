/*
 * Rotates a bitmap by a quarter turn into a new one and leaves the source as it is. Bitmaps of 24
 * or 32 bits with accessible memory are copied pixel by pixel through accessors; others go through
 * GetPixel and SetPixelV on two memory DCs. Both paths walk the target and look up the matching
 * source point. The caller owns the returned handle, which is null on failure.
 */
#include <cstring>

#include "ui/foundation/CDovoDibAccessor.h"
#include "ui/foundation/CDovoDrawManager.h"

namespace {

// The source point that lands on (x, y) of the turned picture, the source
// being width x height.
POINT SourceOf(int x, int y, int width, int height, BOOL clockwise) {
  // For a 3 x 2 source turned clockwise, target (0, 0) comes from (0, 1), the bottom left corner;
  // counterclockwise it comes from (2, 0), the top right one.
  return clockwise ? POINT{y, height - 1 - x} : POINT{width - 1 - y, x};
}

HBITMAP RotateInMemory(HBITMAP bitmap, const BITMAP& info, BOOL clockwise) {
  CDovoDibAccessor source;
  if (!source.Attach(bitmap, POINT{0, 0})) return nullptr;
  const CSize turned(info.bmHeight, info.bmWidth);
  HBITMAP result = info.bmBitsPixel == 32 ? CDovoDrawManager::CreateBitmap32(turned, nullptr)
                                          : CDovoDrawManager::CreateBitmap24(turned, nullptr);
  CDovoDibAccessor target;
  if (result == nullptr || !target.Attach(result, POINT{0, 0})) {
    if (result != nullptr) ::DeleteObject(result);
    return nullptr;
  }
  // One pixel size serves both bitmaps because the target was created with the source's depth. At
  // 32 bits the copy carries the alpha byte along.
  const int bytes = source.GetBytesPerPixel();
  for (int y = 0; y < turned.cy; ++y) {
    for (int x = 0; x < turned.cx; ++x) {
      const POINT from = SourceOf(x, y, info.bmWidth, info.bmHeight, clockwise);
      std::memcpy(target.Row(y) + x * bytes, source.Row(from.y) + from.x * bytes, bytes);
    }
  }
  return result;
}

HBITMAP RotateThroughDC(HBITMAP bitmap, const BITMAP& info, BOOL clockwise) {
  HDC sourceDC = ::CreateCompatibleDC(nullptr);
  HDC targetDC = ::CreateCompatibleDC(nullptr);
  HGDIOBJ oldSource = ::SelectObject(sourceDC, bitmap);
  // The source DC must already hold the bitmap: a fresh memory DC contains a monochrome one, and
  // the result would be monochrome too.
  HBITMAP result = ::CreateCompatibleBitmap(sourceDC, info.bmHeight, info.bmWidth);
  if (result != nullptr) {
    HGDIOBJ oldTarget = ::SelectObject(targetDC, result);
    for (int y = 0; y < info.bmWidth; ++y) {
      for (int x = 0; x < info.bmHeight; ++x) {
        const POINT from = SourceOf(x, y, info.bmWidth, info.bmHeight, clockwise);
        ::SetPixelV(targetDC, x, y, ::GetPixel(sourceDC, from.x, from.y));
      }
    }
    ::SelectObject(targetDC, oldTarget);
  }
  ::SelectObject(sourceDC, oldSource);
  ::DeleteDC(sourceDC);
  ::DeleteDC(targetDC);
  return result;
}

}  // namespace

HBITMAP CDovoDrawManager::RotateBitmap(HBITMAP bitmap, BOOL clockwise) {
  BITMAP info = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0) return nullptr;
  // GetObject reports a bits pointer only for DIB sections, so device-dependent bitmaps take the
  // DC route whatever their depth.
  if ((info.bmBitsPixel == 24 || info.bmBitsPixel == 32) && info.bmBits != nullptr) {
    return RotateInMemory(bitmap, info, clockwise);
  }
  return RotateThroughDC(bitmap, info, clockwise);
}
