/*
 * Verifies that the drag feedback frame can be drawn, moved and erased without leaving a trace.
 * The frame is drawn by inverting pixels, so drawing it again with the same rectangle, thickness
 * and brush restores what was there. Each case paints a varied background, takes a snapshot, runs
 * the three calls in that order and compares the end with the start.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"

namespace {

constexpr SIZE kCanvas = {120, 90};

// Every pixel different from its neighbours, so that no inversion hides.
void PaintBackground(CDC& dc) {
  for (int y = 0; y < kCanvas.cy; ++y) {
    for (int x = 0; x < kCanvas.cx; ++x)
      dc.SetPixelV(x, y, RGB((x * 7) & 0xFF, (y * 11) & 0xFF, ((x ^ y) * 13) & 0xFF));
  }
}

std::vector<std::uint32_t> Snapshot(const wintest::MemoryCanvas& canvas) {
  const std::uint32_t* bits = canvas.bits();
  // Copies 120 * 90 = 10800 pixels, so later drawing on the canvas does not alter the snapshot.
  return std::vector<std::uint32_t>(bits, bits + kCanvas.cx * kCanvas.cy);
}

TEST(DrawDragRect, MovingAndErasingTheFeedbackRestoresEveryPixel) {
  CBrush solid(RGB(0x40, 0x80, 0xC0));
  const struct {
    const char* brushes;
    CBrush* brush;
    CBrush* brushLast;
  } cases[] = {
      {"halftone", nullptr, nullptr},
      {"one solid brush", &solid, &solid},
      {"solid, then halftone", &solid, CDC::GetHalftoneBrush()},
  };
  const CRect first(10, 10, 70, 50);
  const CRect second(30, 25, 100, 80);
  const CSize thick(4, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.brushes);
    wintest::MemoryCanvas canvas(kCanvas);
    ASSERT_TRUE(canvas.valid());
    CDC dc;
    dc.Attach(canvas.dc());
    PaintBackground(dc);
    const std::vector<std::uint32_t> original = Snapshot(canvas);

    // No previous rectangle, so this only draws. It uses brushLast because the next call names
    // that brush when it erases this frame.
    dc.DrawDragRect(&first, thick, nullptr, CSize(0, 0), c.brushLast);
    const std::vector<std::uint32_t> drawn = Snapshot(canvas);
    CRect inner(first);
    inner.DeflateRect(thick);
    // The band is 60 * 40 less the inner 52 * 32, or 736 pixels. A halftone brush changes only
    // some of them, so the test asks for more than none, not for an exact number.
    int changedInBand = 0;
    int changedElsewhere = 0;
    for (int y = 0; y < kCanvas.cy; ++y) {
      for (int x = 0; x < kCanvas.cx; ++x) {
        if (drawn[y * kCanvas.cx + x] == original[y * kCanvas.cx + x]) continue;
        const CPoint point(x, y);
        ++(first.PtInRect(point) && !inner.PtInRect(point) ? changedInBand : changedElsewhere);
      }
    }
    EXPECT_GT(changedInBand, 0) << "the frame is drawn";
    EXPECT_EQ(changedElsewhere, 0) << "only the frame is drawn";

    dc.DrawDragRect(&second, thick, &first, thick, c.brush, c.brushLast);
    // An empty new rectangle draws nothing, so only the second frame is erased, with the brush
    // that drew it.
    dc.DrawDragRect(CRect(0, 0, 0, 0), CSize(0, 0), &second, thick, c.brush, c.brush);
    EXPECT_EQ(Snapshot(canvas), original);
    // The canvas owns the device context; without this the CDC's destructor would delete it.
    dc.Detach();
  }
}

}  // namespace
