/*
 * Owns a memory DC and a DIB section whose pixels are read straight from memory. bits_ is set
 * last, once both exist, and so marks a usable canvas. Moves go through swap, which keeps one
 * owner for each handle, and pixel reads go through bits(), which flushes GDI's batched drawing
 * first.
 */
#include "testing/win32/win32/MemoryCanvas.h"

#include <algorithm>
#include <utility>

namespace wintest {
namespace {

// A DIB pixel has blue in its lowest byte, a COLORREF red: 0x001E8CC8 becomes RGB(30, 140, 200),
// which is 0x00C88C1E.
COLORREF colourOf(std::uint32_t pixel) { return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF); }

}  // namespace

MemoryCanvas::MemoryCanvas(SIZE size) : size_(size) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;  // negative: top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dc_ || !bitmap_) {
    release();
    return;
  }
  originalBitmap_ = SelectObject(dc_, bitmap_);
  bits_ = static_cast<std::uint32_t*>(bits);
}

MemoryCanvas::~MemoryCanvas() { release(); }

// The new canvas starts from the null defaults, and the swap leaves those in `other`.
MemoryCanvas::MemoryCanvas(MemoryCanvas&& other) noexcept { swap(other); }

MemoryCanvas& MemoryCanvas::operator=(MemoryCanvas&& other) noexcept {
  // What this canvas held ends up in `taken`, whose destructor frees it.
  MemoryCanvas taken(std::move(other));
  swap(taken);
  return *this;
}

void MemoryCanvas::swap(MemoryCanvas& other) noexcept {
  std::swap(dc_, other.dc_);
  std::swap(bitmap_, other.bitmap_);
  std::swap(originalBitmap_, other.originalBitmap_);
  std::swap(bits_, other.bits_);
  std::swap(size_, other.size_);
}

void MemoryCanvas::release() {
  // The original bitmap goes back first, as one still selected into a DC must not be deleted.
  if (originalBitmap_) SelectObject(dc_, originalBitmap_);
  if (bitmap_) DeleteObject(bitmap_);
  if (dc_) DeleteDC(dc_);
  dc_ = nullptr;
  bitmap_ = nullptr;
  originalBitmap_ = nullptr;
  bits_ = nullptr;
}

const std::uint32_t* MemoryCanvas::bits() const {
  GdiFlush();
  return bits_;
}

COLORREF MemoryCanvas::pixel(int x, int y) const {
  if (!bits_ || x < 0 || y < 0 || x >= size_.cx || y >= size_.cy) return CLR_INVALID;
  // Rows of four-byte pixels have no padding: on a canvas 10 wide, (3, 2) is at 2 * 10 + 3 = 23.
  return colourOf(bits()[y * size_.cx + x]);
}

int MemoryCanvas::countPixels(COLORREF colour, RECT area) const {
  if (!bits_) return 0;
  // An area outside the canvas leaves left >= right or top >= bottom, and the count stays 0.
  const int left = std::max<int>(area.left, 0), right = std::min<int>(area.right, size_.cx);
  const int top = std::max<int>(area.top, 0), bottom = std::min<int>(area.bottom, size_.cy);
  const std::uint32_t* const rows = bits();
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += colourOf(rows[y * size_.cx + x]) == colour;
  return count;
}

}  // namespace wintest
