/*
 * Creates DIB sections and edits their pixels directly: 32-bit copies with alpha, alpha and colour
 * changes within a rectangle, shadow spots and a turned copy of a DC. The bitmap makers share
 * CreateDib, and the rectangle edits go through ForEachPixel, which hides the row order. Each
 * bitmap returned belongs to the caller, who must delete it. Colours are compared as pixel words,
 * with blue in the low byte, not as COLORREFs.
 */
#include <algorithm>
#include <cstring>

#include "ui/foundation/CDovoDibAccessor.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/DovoShadowSpot.h"

namespace {

HBITMAP CreateDib(const CSize& size, int bitCount, void** bits) {
  if (size.cx <= 0 || size.cy == 0) return nullptr;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = static_cast<WORD>(bitCount);
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  // The caller's pointer is written only on success, so it keeps its old value when creation
  // fails.
  if (bitmap != nullptr && bits != nullptr) *bits = pixels;
  return bitmap;
}

// Calls edit on every pixel of the rectangle, clipped to the bitmap.
template <typename Edit>
void ForEachPixel(const CRect& rect, HBITMAP bitmap, Edit edit) {
  CDovoDibAccessor dib;
  // The rectangle's top-left corner must lie inside the bitmap, or no pixel is edited; only its
  // right and bottom are cut to fit.
  if (bitmap == nullptr || rect.IsRectEmpty() || !dib.Attach(bitmap, rect.TopLeft())) return;
  const int height = std::min(dib.GetHeight(), rect.Height());
  const int width = std::min(dib.GetWidth(), rect.Width());
  for (int y = 0; y < height; ++y) {
    BYTE* pixel = dib.Row(y);
    for (int x = 0; x < width; ++x, pixel += dib.GetBytesPerPixel()) edit(pixel);
  }
}

// Expects the transparent colour as a pixel word, or -1 for none. A match is cleared completely,
// colour included, so that it adds nothing in a premultiplied blend.
void SetAlphaOfColour(DWORD* pixels, int count, DWORD transparent) {
  for (int i = 0; i < count; ++i) {
    const bool clear = transparent != static_cast<DWORD>(-1) && (pixels[i] & 0xFFFFFF) == transparent;
    pixels[i] = clear ? 0 : (pixels[i] | 0xFF000000);
  }
}

}  // namespace

HBITMAP CDovoDrawManager::CreateBitmap32(const CSize& size, void** bits) { return CreateDib(size, 32, bits); }

HBITMAP CDovoDrawManager::CreateBitmap24(const CSize& size, void** bits) { return CreateDib(size, 24, bits); }

HBITMAP CDovoDrawManager::CreateBitmap32FromBitmap(HBITMAP bitmap, COLORREF transparent) {
  DIBSECTION section = {};
  // A device-dependent bitmap fills only the BITMAP part, so the size check turns it away.
  if (bitmap == nullptr || ::GetObject(bitmap, sizeof(section), &section) != sizeof(section) ||
      section.dsBm.bmBits == nullptr) {
    return nullptr;
  }
  const BITMAP& source = section.dsBm;
  void* bits = nullptr;
  const bool bottomUp = CDovoDibAccessor::IsBottomUp(bitmap);
  // The copy takes the source's row order, so a plain memory copy does not turn the picture upside
  // down.
  HBITMAP copy = CreateBitmap32(CSize(source.bmWidth, bottomUp ? source.bmHeight : -source.bmHeight), &bits);
  if (copy == nullptr) return nullptr;
  const int count = source.bmWidth * source.bmHeight;
  if (source.bmBitsPixel == 32) {
    // 32-bit rows have no padding, so one block holds them all. The source's alpha is kept and the
    // transparent colour is not applied.
    std::memcpy(bits, source.bmBits, count * 4);
    return copy;
  }
  HDC sourceDC = ::CreateCompatibleDC(nullptr);
  HDC copyDC = ::CreateCompatibleDC(nullptr);
  HGDIOBJ oldSource = ::SelectObject(sourceDC, bitmap);
  HGDIOBJ oldCopy = ::SelectObject(copyDC, copy);
  ::BitBlt(copyDC, 0, 0, source.bmWidth, source.bmHeight, sourceDC, 0, 0, SRCCOPY);
  ::SelectObject(sourceDC, oldSource);
  ::SelectObject(copyDC, oldCopy);
  ::DeleteDC(sourceDC);
  ::DeleteDC(copyDC);
  ::GdiFlush();
  const DWORD transparentWord =
      transparent == static_cast<COLORREF>(-1) ? static_cast<DWORD>(-1) : PixelWord(transparent);
  // The pixels must be flushed out of GDI's batch before this reads them. The comparison runs on
  // colours already converted to 32 bits.
  SetAlphaOfColour(static_cast<DWORD*>(bits), count, transparentWord);
  return copy;
}

void CDovoDrawManager::SetAlphaChannel(const CRect& rect, HBITMAP bitmap, BYTE alpha) {
  // Needs a 32-bit bitmap, where byte 3 of a pixel is its alpha.
  ForEachPixel(rect, bitmap, [alpha](BYTE* pixel) { pixel[3] = alpha; });
}

void CDovoDrawManager::MakeColorTransparent(const CRect& rect, HBITMAP bitmap, COLORREF color) {
  // RGB(10, 20, 30) becomes 0x0A141E, the value read from the bytes 30, 20, 10.
  const DWORD word = PixelWord(color);
  ForEachPixel(rect, bitmap, [word](BYTE* pixel) {
    const DWORD colour = pixel[0] | (pixel[1] << 8) | (pixel[2] << 16);
    if (colour == word) pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
  });
}

HBITMAP CDovoDrawManager::CreateShadowBitmap(int depth, COLORREF color, int firstPercent, int secondPercent,
                                             double smoothness, double darkness) {
  // A depth of 0 means no shadow and gives null, as does a failed bitmap.
  if (depth == 0) return nullptr;
  if (color == static_cast<COLORREF>(-1)) color = RGB(192, 192, 192);
  const int size = DovoShadowSpotSize(depth);
  void* bits = nullptr;
  HBITMAP spot = CreateBitmap32(CSize(size, size), &bits);
  if (spot == nullptr) return nullptr;
  DovoFillShadowSpot(static_cast<uint8_t*>(bits), depth, GetRValue(color), GetGValue(color), GetBValue(color),
                     firstPercent, secondPercent, smoothness, darkness);
  return spot;
}

// Rows of the target are read from columns of the source, so the source must be as wide as the
// target is high. With flip the result is a clockwise quarter turn; without it the picture is
// mirrored about its main diagonal. For a width of 4, flip makes target column 0 read source row
// 3. Pixels travel as COLORREFs, which carry no alpha.
void CDovoDrawManager::DrawRotated(int left, int top, int right, int bottom, CDC& source, BOOL flip) {
  const int width = right - left;
  const int height = bottom - top;
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      m_dc.SetPixel(left + j, top + i, source.GetPixel(i, flip ? width - j - 1 : j));
    }
  }
}
