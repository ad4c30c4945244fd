#pragma once

#include <windows.h>

#include <cstdint>

namespace wintest {

// A memory DC with a 32-bit top-down DIB section selected into it, to draw
// into and read pixels back from. It starts black.
class MemoryCanvas {
 public:
  explicit MemoryCanvas(SIZE size);
  ~MemoryCanvas();
  MemoryCanvas(MemoryCanvas&& other) noexcept;
  MemoryCanvas& operator=(MemoryCanvas&& other) noexcept;
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  // False when the DC or the bitmap could not be made.
  bool valid() const { return bits_ != nullptr; }
  HDC dc() const { return dc_; }
  SIZE size() const { return size_; }

  // The colour at (x, y); CLR_INVALID outside the canvas.
  COLORREF pixel(int x, int y) const;
  // How many pixels of `area` (clipped to the canvas) have exactly `colour`.
  int countPixels(COLORREF colour, RECT area) const;
  // The rows, top first, of 0x00RRGGBB values, after pending drawing is done.
  const std::uint32_t* bits() const;

 private:
  void swap(MemoryCanvas& other) noexcept;
  void release();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;  // owned, selected into dc_ for the canvas's life
  HGDIOBJ originalBitmap_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  SIZE size_ = {0, 0};
};

}  // namespace wintest
