/*
 * Draws a window into a memory canvas and answers questions about its pixels, and supplies fonts
 * whose metrics a test can rely on. The searches compare colours exactly and treat right and
 * bottom edges as excluded. MeasuringDc lends a font a DC for the length of a scope, which both
 * the PinnedFont constructor and measure use.
 */
#include "testing/win32/win32/PaintProbe.h"

#include <cwchar>

#include "testing/win32/win32/Rendering.h"

namespace wintest {
namespace {

// A DC of the screen's format with the font selected, for measuring.
class MeasuringDc {
 public:
  explicit MeasuringDc(HFONT font) : dc_(CreateCompatibleDC(nullptr)), old_(SelectObject(dc_, font)) {}
  ~MeasuringDc() {
    // The font must not stay selected in a DC when its owner deletes it, so the old one goes back
    // first.
    SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace

MemoryCanvas printClientClipped(HWND window, const RECT& clip) {
  RECT client = {};
  if (!GetClientRect(window, &client)) return MemoryCanvas({0, 0});
  return renderDrawing({client.right, client.bottom}, [window, clip](HDC dc) {
    HRGN region = CreateRectRgnIndirect(&clip);
    SelectClipRgn(dc, region);
    // SelectClipRgn works on a copy, so the region can go at once.
    DeleteObject(region);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    SelectClipRgn(dc, nullptr);
  });
}

RECT boundsOf(const MemoryCanvas& canvas, COLORREF colour, const RECT& area) {
  RECT bounds = {0, 0, 0, 0};
  bool found = false;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (canvas.pixel(x, y) != colour) continue;
      // Rows come top to bottom, so the first hit fixes top for good. Hits at (3, 2) and then (1,
      // 4) give {3, 2, 4, 3} and then {1, 2, 4, 5}.
      if (!found) bounds = {x, y, x + 1, y + 1};
      if (x < bounds.left) bounds.left = x;
      if (x + 1 > bounds.right) bounds.right = x + 1;
      bounds.bottom = y + 1;
      found = true;
    }
  }
  return bounds;
}

int firstInRow(const MemoryCanvas& canvas, int y, COLORREF colour, int fromX) {
  for (int x = fromX; x < canvas.size().cx; ++x)
    if (canvas.pixel(x, y) == colour) return x;
  return -1;
}

int firstInColumn(const MemoryCanvas& canvas, int x, COLORREF colour, int fromY) {
  for (int y = fromY; y < canvas.size().cy; ++y)
    if (canvas.pixel(x, y) == colour) return y;
  return -1;
}

bool rowRunIs(const MemoryCanvas& canvas, int y, int left, int right, COLORREF colour) {
  if (left >= right) return false;
  for (int x = left; x < right; ++x)
    if (canvas.pixel(x, y) != colour) return false;
  return true;
}

PinnedFont::PinnedFont(int pixelHeight, const wchar_t* face, int weight) {
  LOGFONTW description = {};
  // A negative height asks for the character height, without internal leading; textHeight reports
  // the cell height and can be larger.
  description.lfHeight = -pixelHeight;
  description.lfWeight = weight;
  description.lfCharSet = DEFAULT_CHARSET;
  // Without antialiasing, glyph pixels have the exact text colour, which the searches need.
  description.lfQuality = NONANTIALIASED_QUALITY;
  wcsncpy(description.lfFaceName, face, LF_FACESIZE - 1);
  font_ = CreateFontIndirectW(&description);
  MeasuringDc measuring(font_);
  GetTextMetricsW(measuring.dc(), &metrics_);
}

PinnedFont::~PinnedFont() { DeleteObject(font_); }

SIZE PinnedFont::measure(const wchar_t* text) const {
  MeasuringDc measuring(font_);
  SIZE extent = {0, 0};
  GetTextExtentPoint32W(measuring.dc(), text, static_cast<int>(wcslen(text)), &extent);
  return extent;
}

}  // namespace wintest
