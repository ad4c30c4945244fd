/*
 * Draws lines, ellipses, rectangles and focus rectangles with CDovoDrawManager on small white
 * canvases in memory and reads the pixels back. Each drawing case starts from fresh paper or
 * builds on a state the same test has just checked, so any pixel that is not white comes from the
 * call under test. Results are compared as rows of characters, as single pixels, or as a count of
 * the pixels still white.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoDrawManager.h"

namespace {

using wintest::MemoryCanvas;
using wintest::pixelIs;

// All bits set, which no RGB value can equal because its top byte is zero; the drawing calls take
// it as "leave this part out".
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(200, 0, 0);

MemoryCanvas Paper(SIZE size) {
  MemoryCanvas canvas(size);
  CDC::FromHandle(canvas.dc())->FillSolidRect(0, 0, size.cx, size.cy, kPaper);
  return canvas;
}

// One row of the canvas: '#' ink, '.' paper, '?' anything else.
std::string Row(const MemoryCanvas& canvas, int y, int from, int to) {
  std::string row;
  for (int x = from; x < to; ++x) {
    const COLORREF c = canvas.pixel(x, y);
    row += c == kInk ? '#' : c == kPaper ? '.' : '?';
  }
  return row;
}

// Equals the canvas area when nothing was drawn, for example 144 for 12 x 12.
int Untouched(const MemoryCanvas& canvas) {
  return canvas.countPixels(kPaper, RECT{0, 0, canvas.size().cx, canvas.size().cy});
}

// Both end points are drawn, so 0 to 10 covers eleven pixels. Style 2 repeats two on, three off
// from the starting point: from 10 back to 0 it inks 10, 9, 5, 4 and 0, which mirrors the forward
// row.
TEST(AlphaShapesLineTest, DashStylesAndDirections) {
  const struct {
    int x1, y1, x2, y2, style;
    int row;
    const char* expected;  // columns 0 to 11 of the row
  } cases[] = {
      {0, 1, 10, 1, 2, 1, "##...##...#."},
      {0, 1, 10, 1, 0, 1, "###########."},
      {10, 1, 0, 1, 2, 1, "#...##...##."},
      {0, 0, 10, 10, 0, 5, ".....#......"},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas = Paper({12, 12});
    CDovoDrawManager(*CDC::FromHandle(canvas.dc())).DrawLine(c.x1, c.y1, c.x2, c.y2, kInk, c.style);
    EXPECT_EQ(Row(canvas, c.row, 0, 12), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

// Equal end points draw no pixel at all, not a single dot.
TEST(AlphaShapesLineTest, NothingForNoColourOrNoLength) {
  MemoryCanvas canvas = Paper({12, 12});
  CDovoDrawManager dm(*CDC::FromHandle(canvas.dc()));
  dm.DrawLine(0, 0, 0, 0, kInk);
  dm.DrawLine(0, 0, 10, 0, kNone);
  EXPECT_EQ(Untouched(canvas), 144);
}

// Whole coordinates lie on pixel centres: a line at y 2 fills row 2 alone, while at y 2.5 rows 2
// and 3 get half each, 255 / 2 or about 128. The first pixel of a solid line is also half covered.
TEST(AlphaShapesAntialiasedTest, CoverageSplitsBetweenNeighbours) {
  const COLORREF black = RGB(0, 0, 0);
  const struct {
    double x1, y1, x2, y2;
    int style;
    POINT probe;
    int level;  // red of the probed pixel: 255 paper, 0 full ink
  } cases[] = {
      {0, 2, 10, 2, 0, {5, 2}, 0},       {0, 2, 10, 2, 0, {5, 3}, 255}, {0, 2.5, 10, 2.5, 0, {5, 2}, 128},
      {0, 2.5, 10, 2.5, 0, {5, 3}, 128}, {0, 2, 10, 2, 0, {0, 2}, 128}, {3, 0, 3, 10, 0, {3, 5}, 0},
      {3, 0, 3, 10, 0, {4, 5}, 255},     {0, 2, 10, 2, 2, {1, 2}, 0},   {0, 2, 10, 2, 2, {3, 2}, 255},
      {0, 2, 10, 2, 2, {0, 2}, 255},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas = Paper({12, 12});
    CDovoDrawManager(*CDC::FromHandle(canvas.dc())).DrawLineAntialiased(c.x1, c.y1, c.x2, c.y2, black, c.style);
    EXPECT_NEAR(GetRValue(canvas.pixel(c.probe.x, c.probe.y)), c.level, 1)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " style " << c.style << " at " << c.probe.x << ","
        << c.probe.y;
  }
  MemoryCanvas canvas = Paper({12, 12});
  CDovoDrawManager(*CDC::FromHandle(canvas.dc())).DrawLineAntialiased(4, 4, 4, 4, black);
  EXPECT_EQ(Untouched(canvas), 144);
}

// Two pixels in either direction is too small and three is enough. A rectangle with its corners
// swapped still draws.
TEST(AlphaShapesEllipseTest, TooSmallOrColourlessDrawsNothing) {
  const struct {
    CRect rect;
    COLORREF fill;
    COLORREF line;
    bool draws;
  } cases[] = {
      {CRect(1, 1, 3, 9), kInk, kInk, false},   {CRect(1, 1, 9, 3), kInk, kInk, false},
      {CRect(1, 1, 9, 9), kNone, kNone, false}, {CRect(1, 1, 4, 4), kInk, kNone, true},
      {CRect(9, 9, 1, 1), kNone, kInk, true},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas = Paper({12, 12});
    CDovoDrawManager(*CDC::FromHandle(canvas.dc())).DrawEllipse(c.rect, c.fill, c.line);
    EXPECT_EQ(Untouched(canvas) < 144, c.draws) << c.rect.left << "," << c.rect.top << "," << c.rect.right;
  }
}

TEST(AlphaShapesEllipseTest, FilledEllipseKeepsItsCornersAndFillsItsMiddle) {
  MemoryCanvas canvas = Paper({24, 16});
  CDovoDrawManager(*CDC::FromHandle(canvas.dc())).DrawEllipse(CRect(2, 2, 22, 14), RGB(0, 0, 200), kInk);
  EXPECT_TRUE(pixelIs(canvas, 12, 8, RGB(0, 0, 200)));
  EXPECT_TRUE(pixelIs(canvas, 2, 2, kPaper));
  // Right and bottom are exclusive, so 21, 13 is the last pixel inside the rectangle.
  EXPECT_TRUE(pixelIs(canvas, 21, 13, kPaper));
  EXPECT_TRUE(pixelIs(canvas, 1, 8, kPaper)) << "nothing outside the rectangle";
  EXPECT_NE(canvas.pixel(2, 8), kPaper) << "the outline reaches the left edge";
}

TEST(AlphaShapesRectTest, OutlineAloneKeepsTheInterior) {
  MemoryCanvas canvas = Paper({8, 8});
  CDC* dc = CDC::FromHandle(canvas.dc());
  // A mark in the interior that an outline without a fill must leave alone.
  dc->FillSolidRect(3, 3, 2, 2, RGB(0, 90, 0));
  CDovoDrawManager dm(*dc);
  dm.DrawRect(CRect(1, 1, 7, 7), kNone, kInk);
  EXPECT_EQ(Row(canvas, 1, 0, 8), ".######.");
  EXPECT_EQ(Row(canvas, 2, 0, 8), ".#....#.");
  EXPECT_TRUE(pixelIs(canvas, 3, 3, RGB(0, 90, 0)));
  dm.DrawRect(CRect(1, 1, 7, 7), RGB(0, 0, 90), kNone);
  EXPECT_TRUE(pixelIs(canvas, 3, 3, RGB(0, 0, 90)));
  // Without a line colour the fill covers the border pixels too.
  EXPECT_TRUE(pixelIs(canvas, 1, 1, RGB(0, 0, 90)));
  dm.DrawRect(CRect(0, 0, 0, 8), kInk, kInk);
  EXPECT_TRUE(pixelIs(canvas, 0, 0, kPaper));
}

// Horizontal edges take odd columns and vertical edges take odd rows, both counted from the bottom
// left corner.
TEST(AlphaShapesFocusTest, DotsOnOddColumnsAndRowsFromTheBottomLeft) {
  MemoryCanvas canvas = Paper({8, 8});
  CDovoDrawManager dm(*CDC::FromHandle(canvas.dc()));
  dm.DrawFocusRect(CRect(3, 3, 4, 4), kInk);
  EXPECT_EQ(Untouched(canvas), 64) << "a 1 x 1 rectangle has only column 0";
  dm.DrawFocusRect(CRect(0, 0, 6, 5), kInk);
  // Rows from the bottom: row 0 is y 4, row 4 is y 0.
  EXPECT_EQ(Row(canvas, 4, 0, 6), ".#.#.#");
  EXPECT_EQ(Row(canvas, 0, 0, 6), ".#.#.#");
  // y 3 is row 1, so both side columns are inked; y 2 is row 2 and stays blank.
  EXPECT_EQ(Row(canvas, 3, 0, 6), "#....#");
  EXPECT_EQ(Row(canvas, 2, 0, 6), "......");
  EXPECT_EQ(Row(canvas, 1, 0, 6), "#....#");
}

}  // namespace
