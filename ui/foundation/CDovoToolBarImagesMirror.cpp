/*
 * Flips the pictures of an image strip in place, left to right or top to bottom, without changing
 * the order of the images. Mirror and MirrorVert start with the main well and go on to the faded
 * and shadow bitmaps only once that has worked. Each bitmap is edited through its pixel memory
 * when that can be attached, and otherwise pixel by pixel through a memory DC.
 */
#include <algorithm>

#include "ui/foundation/CDovoDibAccessor.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/DovoBitmapCopy.h"

namespace {

// Swaps pixels a and b through a memory DC holding the bitmap.
void SwapPixels(HDC dc, int ax, int ay, int bx, int by) {
  const COLORREF a = ::GetPixel(dc, ax, ay);
  ::SetPixelV(dc, ax, ay, ::GetPixel(dc, bx, by));
  ::SetPixelV(dc, bx, by, a);
}

// Calls swap(x, y) for each pair to exchange; the DC holds the bitmap.
template <typename Swap>
void WithBitmapDC(HBITMAP bitmap, Swap swap) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  HGDIOBJ old = ::SelectObject(dc, bitmap);
  swap(dc);
  ::SelectObject(dc, old);
  ::DeleteDC(dc);
}

}  // namespace

BOOL CDovoToolBarImages::MirrorBitmap(HBITMAP& bitmap, int imageWidth) {
  const SIZE size = DovoBitmapSize(bitmap);
  if (size.cx == 0 || imageWidth <= 0) return FALSE;
  // Whole images only: a 50-pixel strip of 16-pixel images gives 3, and the last 2 columns stay
  // untouched.
  const int images = size.cx / imageWidth;
  CDovoDibAccessor dib;
  BITMAP info = {};
  ::GetObject(bitmap, sizeof(info), &info);
  // Swapping whole DWORDs carries the alpha byte along with the colour, which a COLORREF from
  // GetPixel cannot do.
  if (info.bmBitsPixel == 32 && dib.Attach(bitmap, POINT{0, 0})) {
    for (int y = 0; y < dib.GetHeight(); ++y) {
      DWORD* row = reinterpret_cast<DWORD*>(dib.Row(y));
      for (int image = 0; image < images; ++image)
        std::reverse(row + image * imageWidth, row + (image + 1) * imageWidth);
    }
    return TRUE;
  }
  WithBitmapDC(bitmap, [&](HDC dc) {
    for (int image = 0; image < images; ++image) {
      const int left = image * imageWidth;
      for (int y = 0; y < size.cy; ++y) {
        // Half the width is enough, since each step moves two pixels. With width 5, columns 0-4
        // and 1-3 trade places and column 2 stays.
        for (int x = 0; x < imageWidth / 2; ++x) SwapPixels(dc, left + x, y, left + imageWidth - 1 - x, y);
      }
    }
  });
  return TRUE;
}

BOOL CDovoToolBarImages::MirrorBitmapVert(HBITMAP& bitmap, int imageHeight) {
  const SIZE size = DovoBitmapSize(bitmap);
  if (size.cx == 0 || imageHeight <= 0) return FALSE;
  const int bands = size.cy / imageHeight;
  BITMAP info = {};
  ::GetObject(bitmap, sizeof(info), &info);
  CDovoDibAccessor dib;
  if (info.bmBitsPixel >= 16 && dib.Attach(bitmap, POINT{0, 0})) {
    // Whole rows trade places, so only their length in bytes matters and depths below 32 bits can
    // take this path too.
    const size_t length = static_cast<size_t>(dib.GetWidth()) * dib.GetBytesPerPixel();
    for (int band = 0; band < bands; ++band) {
      const int top = band * imageHeight;
      for (int y = 0; y < imageHeight / 2; ++y) {
        std::swap_ranges(dib.Row(top + y), dib.Row(top + y) + length, dib.Row(top + imageHeight - 1 - y));
      }
    }
    return TRUE;
  }
  WithBitmapDC(bitmap, [&](HDC dc) {
    for (int band = 0; band < bands; ++band) {
      const int top = band * imageHeight;
      for (int y = 0; y < imageHeight / 2; ++y) {
        for (int x = 0; x < size.cx; ++x) SwapPixels(dc, x, top + y, x, top + imageHeight - 1 - y);
      }
    }
  });
  return TRUE;
}

BOOL CDovoToolBarImages::Mirror() {
  if (!IsOwner() || !MirrorBitmap(m_imageWell, m_imageSize.cx)) return FALSE;
  // The derived bitmaps are flipped with the same image width so that they keep matching the well.
  if (m_fadedImage != nullptr) MirrorBitmap(m_fadedImage, m_imageSize.cx);
  if (m_shadowImage != nullptr) MirrorBitmap(m_shadowImage, m_imageSize.cx);
  return TRUE;
}

BOOL CDovoToolBarImages::MirrorVert() {
  if (!IsOwner() || !MirrorBitmapVert(m_imageWell, m_imageSize.cy)) return FALSE;
  if (m_fadedImage != nullptr) MirrorBitmapVert(m_fadedImage, m_imageSize.cy);
  if (m_shadowImage != nullptr) MirrorBitmapVert(m_shadowImage, m_imageSize.cy);
  return TRUE;
}
