#pragma once

#include <windows.h>

#include "testing/win32/win32/MemoryCanvas.h"

namespace wintest {

// Probes of what a window paints, read back pixel by pixel from a 32-bit
// top-down canvas.

// The client area as the window draws it on WM_PRINTCLIENT, with the DC
// clipped to `clip` (client coordinates): the window sees that clip box, as
// it would see the update rectangle of a partial paint. An empty `clip`
// leaves the DC with an empty clip region, so nothing reaches the canvas
// but the window still paints.
MemoryCanvas printClientClipped(HWND window, const RECT& clip);

// The smallest rectangle holding every pixel of `area` that has exactly
// `colour`; empty when there is none.
RECT boundsOf(const MemoryCanvas& canvas, COLORREF colour, const RECT& area);

// The first x from `fromX` on in row y (the first y from `fromY` on in
// column x) with exactly `colour`; -1 when there is none.
int firstInRow(const MemoryCanvas& canvas, int y, COLORREF colour, int fromX = 0);
int firstInColumn(const MemoryCanvas& canvas, int x, COLORREF colour, int fromY = 0);

// Whether every pixel from left to right (excluded) of row y has `colour`.
bool rowRunIs(const MemoryCanvas& canvas, int y, int left, int right, COLORREF colour);

// A font of a fixed face and pixel height, so that the sizes a control
// derives from its text metrics are known to the test. Owns the handle.
class PinnedFont {
 public:
  explicit PinnedFont(int pixelHeight, const wchar_t* face = L"Tahoma", int weight = FW_NORMAL);
  ~PinnedFont();
  PinnedFont(const PinnedFont&) = delete;
  PinnedFont& operator=(const PinnedFont&) = delete;

  HFONT handle() const { return font_; }
  // tmHeight of the font in a screen-compatible DC.
  int textHeight() const { return metrics_.tmHeight; }
  const TEXTMETRICW& metrics() const { return metrics_; }
  // The extent of `text` drawn in this font.
  SIZE measure(const wchar_t* text) const;

 private:
  HFONT font_ = nullptr;
  TEXTMETRICW metrics_ = {};
};

}  // namespace wintest
