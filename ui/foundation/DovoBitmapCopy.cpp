/*
 * Measures bitmaps and copies them into another bitmap's pixel format.
 */
#include "ui/foundation/DovoBitmapCopy.h"

SIZE DovoBitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

HBITMAP DovoCopyBitmapAs(HBITMAP bitmap, HBITMAP model) {
  const SIZE size = DovoBitmapSize(bitmap);
  if (size.cx == 0 || model == nullptr) return nullptr;
  HDC modelDC = ::CreateCompatibleDC(nullptr);
  HDC sourceDC = ::CreateCompatibleDC(nullptr);
  HGDIOBJ oldModel = ::SelectObject(modelDC, model);
  // A new memory DC holds a monochrome bitmap, and a compatible bitmap takes the format of the one
  // selected. The model must therefore still be in the DC here, or the copy would be monochrome.
  HBITMAP copy = ::CreateCompatibleBitmap(modelDC, size.cx, size.cy);
  ::SelectObject(modelDC, oldModel);
  if (copy != nullptr) {
    HGDIOBJ oldSource = ::SelectObject(sourceDC, bitmap);
    oldModel = ::SelectObject(modelDC, copy);
    ::BitBlt(modelDC, 0, 0, size.cx, size.cy, sourceDC, 0, 0, SRCCOPY);
    ::SelectObject(modelDC, oldModel);
    ::SelectObject(sourceDC, oldSource);
  }
  ::DeleteDC(modelDC);
  ::DeleteDC(sourceDC);
  // The caller owns the copy and deletes it with DeleteObject.
  return copy;
}
