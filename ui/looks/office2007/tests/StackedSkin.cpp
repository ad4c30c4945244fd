/*
 * Builds a renderer's skin in memory: a 32-bit bitmap of 12 x 12 squares, one per colour, with the
 * first square given as the frame rectangle.
 */
#include "ui/looks/office2007/tests/StackedSkin.h"

#include <cstdint>

namespace {

constexpr int kFrameSide = 12;

}  // namespace

void MakeStackedSkin(CDovoControlRenderer& skin, std::initializer_list<COLORREF> frames) {
  const int height = kFrameSide * static_cast<int>(frames.size());
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kFrameSide;
  // A negative height stores the rows top down, so the first colour fills the top frame; three
  // colours give 12 x 36.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return;
  auto* pixel = static_cast<std::uint32_t*>(bits);
  for (const COLORREF colour : frames) {
    // COLORREF has red in its low byte, the bitmap blue: RGB(1, 2, 3) becomes 0xFF010203.
    const std::uint32_t opaque = 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) |
                                 static_cast<std::uint32_t>(GetBValue(colour));
    for (int i = 0; i < kFrameSide * kFrameSide; ++i) *pixel++ = opaque;
  }
  const CRect margins(1, 1, 1, 1);
  skin.Create(
      CDovoControlRendererParams(bitmap, CLR_DEFAULT, CRect(0, 0, kFrameSide, kFrameSide), margins, margins, CRect()));
  ::DeleteObject(bitmap);
}
