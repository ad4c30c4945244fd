/*
 * Checks which glyph a caption button shows by drawing it through the look, drawing the expected
 * glyph alone on an equal canvas, and comparing the pixels. A last test compares icon ids of
 * docking and frame buttons without drawing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/DovoCaptionButtonCodes.h"
#include "ui/frames/tests/FrameCaptionTestSupport.h"

namespace captiontest {
namespace {

// Leaves a margin of 2 pixels on each side of the 28 by 24 canvas.
const CRect kButton(2, 2, 26, 22);
constexpr SIZE kCanvas = {28, 24};
// The black glyphs show on it.
constexpr COLORREF kPaper = RGB(255, 255, 255);

BOOL SamePixels(const wintest::MemoryCanvas& a, const wintest::MemoryCanvas& b) {
  // Skips 2 pixels along each edge of the button, so x runs from 4 to 23 and y from 4 to 19. What
  // the look paints at the very edge therefore does not count.
  for (int y = kButton.top + 2; y < kButton.bottom - 2; ++y) {
    for (int x = kButton.left + 2; x < kButton.right - 2; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return FALSE;
    }
  }
  return TRUE;
}

wintest::MemoryCanvas DrawnButton(CDovoVisualManager& look, UINT hit, BOOL maximized) {
  return wintest::renderDrawing(kCanvas, [&](HDC dc) {
    CDC::FromHandle(dc)->FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    CDovoFrameCaptionButton button(hit);
    button.m_rect = kButton;
    look.OnDrawCaptionButton(CDC::FromHandle(dc), &button, FALSE, TRUE, maximized, FALSE);
  });
}

wintest::MemoryCanvas DrawnGlyph(int glyph) {
  return wintest::renderDrawing(kCanvas, [&](HDC dc) {
    // Paper and rectangle match those in DrawnButton, so a difference in pixels comes from the
    // button's drawing itself.
    CDC::FromHandle(dc)->FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    CDovoGlyphImages::DrawCentered(CDC::FromHandle(dc), glyph, kButton, CDovoGlyphImages::kBase);
  });
}

// Frames, docking panes and looks read one table: a minimize button shows
// the minimize glyph whatever state its window is in.
TEST_F(FrameCaptionTest, EachWindowButtonDrawsItsOwnGlyph) {
  struct Case {
    const char* name;
    UINT hit;
    BOOL maximized;
    int glyph;
  };
  const Case cases[] = {
      {"close", CDovoFrameCaptionButton::kHitClose, FALSE, kCaptionGlyphClose},
      {"minimize", CDovoFrameCaptionButton::kHitMinimize, FALSE, kCaptionGlyphMinimize},
      {"minimize of a maximized frame", CDovoFrameCaptionButton::kHitMinimize, TRUE, kCaptionGlyphMinimize},
      {"maximize", CDovoFrameCaptionButton::kHitMaximize, FALSE, kCaptionGlyphMaximize},
      {"maximize of a maximized frame", CDovoFrameCaptionButton::kHitMaximize, TRUE, kCaptionGlyphRestore},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const wintest::MemoryCanvas drawn = DrawnButton(*m_look, c.hit, c.maximized);
    EXPECT_TRUE(SamePixels(drawn, DrawnGlyph(c.glyph)));
    // Shows that the comparison can tell glyphs apart; without it, blank drawings would match as
    // well. The row that expects the restore glyph has to be left out.
    if (c.glyph != kCaptionGlyphRestore) {
      EXPECT_FALSE(SamePixels(drawn, DrawnGlyph(kCaptionGlyphRestore)));
    }
  }
}

TEST_F(FrameCaptionTest, DockingButtonsReadTheSameTable) {
  for (const UINT hit : {kCaptionHitClose, kCaptionHitMinimize, kCaptionHitMaximize}) {
    SCOPED_TRACE(hit);
    const CDovoCaptionButton docking(hit);
    const CDovoFrameCaptionButton frame(hit);
    // Both states are compared because the maximize button changes its glyph with the state.
    for (const BOOL maximized : {FALSE, TRUE}) {
      EXPECT_EQ(docking.GetIconID(TRUE, maximized), frame.GetIconID(TRUE, maximized));
    }
  }
}

}  // namespace
}  // namespace captiontest
