/*
 * Paints ribbon progress bars onto 100 by 100 memory canvases through the look's
 * OnDrawRibbonProgressBar and checks which skin image, frame and part the pixels came from. The
 * fixture takes the look from oracle_, and the same oracle later decodes pixel colours back into
 * skin parts. Draw creates canvas_ and must run before At or PixelsOf, which read it. The last two
 * tests bypass Draw because they compare two drawings with each other instead of decoding one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/RibbonStateElement.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"

namespace {

constexpr SIZE kCanvas = {100, 100};
constexpr COLORREF kPaper = RGB(1, 2, 3);
// The back skin's corners are 2 pixels on every side.
const CRect kHorizontalBar(5, 5, 95, 17);
// The horizontal bar with width and height swapped, so both have the same inner length and one
// fill length serves both directions.
const CRect kVerticalBar(5, 5, 17, 95);

// Strips the 2 pixel corners: (5, 5, 95, 17) becomes (7, 7, 93, 15), 86 by 8 pixels.
CRect Inner(const CRect& bar) {
  CRect inner = bar;
  inner.DeflateRect(2, 2);
  return inner;
}

class RibbonProgressDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    look_ = oracle_.MakeCurrent();
    ASSERT_NE(look_, nullptr);
    // Inner has the 2 pixels built in, so a skin with other corners would make its rectangles
    // wrong.
    ASSERT_EQ(look_->m_ctrlRibbonProgressBack.GetParams().m_rectCorners, CRect(2, 2, 2, 2));
  }

  // Draws the bar on paper; the canvas keeps what it drew.
  void Draw(CDovoRibbonProgressBar& progress, const CRect& bar, const CRect& chunk, BOOL infinite) {
    // A fresh canvas each time, so no pixel of an earlier case can satisfy a later check.
    canvas_ = std::make_unique<wintest::MemoryCanvas>(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas_->dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    ExpectDcKept(dc, [&] { look_->OnDrawRibbonProgressBar(&dc, &progress, bar, chunk, infinite); });
  }

  // Needs a Draw first: canvas_ is null until then.
  FrameOracle::Part At(int x, int y) const { return oracle_.Decode(canvas_->pixel(x, y)); }

  // How many pixels inside area came from the skin image.
  int PixelsOf(const std::string& image, const CRect& area) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      // Right and bottom are exclusive, and each matching pixel adds 1 to the count.
      for (int x = area.left; x < area.right; ++x) count += At(x, y).image == image;
    }
    return count;
  }

  FrameOracle oracle_;
  CDovoVisualManager2007* look_ = nullptr;
  std::unique_ptr<wintest::MemoryCanvas> canvas_;
};

// The pattern frame is trunc(frames x done / (range + 1)), kept within the
// frames; an empty or reversed range shows the background only.
TEST_F(RibbonProgressDrawingTest, InfiniteBarShowsThePatternFrameOfItsPosition) {
  // The expected frames below are worked out for 8 frames.
  ASSERT_EQ(look_->m_ctrlRibbonProgressInfinity.GetFrameCount(), 8);
  // For 0..99 at 50 the frame is 8 x 50 / 100 = 4; for 0..100 it is 400 / 101, cut to 3. For
  // -100..-1 at -51, 49 steps are done, and 392 / 100 gives 3. From INT_MIN to INT_MAX the range +
  // 1 is 2^32, which does not fit 32-bit arithmetic; position 0 is half of it, so frame 4.
  const struct {
    int min, max, pos;
    int frame;  // -1: only the background
  } cases[] = {
      {0, 99, 50, 4},           {0, 99, 99, 7},
      {0, 100, 50, 3},          {0, 99, 0, 0},
      {0, 99, -20, 0},          {0, 99, 500, 7},
      {10, 10, 10, -1},         {50, 10, 30, -1},
      {INT_MIN, INT_MAX, 0, 4}, {INT_MIN, INT_MAX, INT_MAX, 7},
      {-100, -1, -51, 3},
  };
  const CRect inner = Inner(kHorizontalBar);
  const CPoint middle = inner.CenterPoint();
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.min << ".." << test.max << " at " << test.pos);
    RibbonStateElement<CDovoRibbonProgressBar> progress(kHorizontalBar, {});
    progress.SetRange(test.min, test.max);
    progress.SetPos(test.pos);
    // The chunk is empty on purpose: an infinite bar's frame must come from its range and
    // position.
    Draw(progress, kHorizontalBar, CRect(), TRUE);
    if (test.frame < 0) {
      // Part 4 is the middle of the skin, where the centre pixel falls.
      EXPECT_EQ(At(middle.x, middle.y), (FrameOracle::Part{"RB_PROGRESS_BACK", 0, 4}));
    } else {
      EXPECT_EQ(At(middle.x, middle.y), (FrameOracle::Part{"RB_PROGRESS_INFINITY", test.frame, 4}));
    }
  }
}

struct NormalCase {
  const char* name;
  BOOL vertical;
  int pos;
  int done;  // pixels of the inner length filled
  bool fill;
  bool edge;
};

// Range 0 to 100; the chunk is what the element computed from its position.
TEST_F(RibbonProgressDrawingTest, NormalBarFillsTheChunkAndShowsTheMovingEdgeUntilFull) {
  const int length = Inner(kHorizontalBar).Width();
  // The edge needs a position above the minimum and below the maximum. At position 1 with nothing
  // filled, a horizontal bar already shows it and a vertical one does not.
  const NormalCase cases[] = {
      {"horizontal at the minimum", FALSE, 0, 0, false, false},
      {"horizontal half", FALSE, 50, length / 2, true, true},
      {"horizontal full", FALSE, 100, length, true, false},
      {"horizontal above the minimum, nothing filled yet", FALSE, 1, 0, false, true},
      {"vertical at the minimum", TRUE, 0, 0, false, false},
      {"vertical half", TRUE, 50, length / 2, true, true},
      {"vertical full", TRUE, 100, length, true, false},
      {"vertical above the minimum, nothing filled yet", TRUE, 1, 0, false, false},
  };
  for (const NormalCase& test : cases) {
    SCOPED_TRACE(test.name);
    const CRect bar = test.vertical ? kVerticalBar : kHorizontalBar;
    const CRect inner = Inner(bar);
    CRect chunk = inner;
    if (test.vertical) {
      // A standing bar fills upwards: half of 86 is 43, so the chunk runs from y 50 to the inner
      // bottom at 93.
      chunk.top = chunk.bottom - test.done;
    } else {
      chunk.right = chunk.left + test.done;
    }
    RibbonStateElement<CDovoRibbonProgressBar> progress(bar, {}, 0u, 100, 22, test.vertical);
    progress.SetPos(test.pos);
    Draw(progress, bar, chunk, FALSE);
    EXPECT_EQ(PixelsOf("RB_PROGRESS_NORMAL", inner) > 0, test.fill);
    EXPECT_EQ(PixelsOf("RB_PROGRESS_NORMAL_EXT", inner) > 0, test.edge);
    // Nothing leaves the inner rectangle: the back's border stays whole.
    CRect outside(0, 0, kCanvas.cx, kCanvas.cy);
    // The inner rectangle lies within the canvas, so equal counts mean that no such pixel is
    // outside it.
    EXPECT_EQ(PixelsOf("RB_PROGRESS_NORMAL", outside), PixelsOf("RB_PROGRESS_NORMAL", inner));
    EXPECT_EQ(PixelsOf("RB_PROGRESS_NORMAL_EXT", outside), PixelsOf("RB_PROGRESS_NORMAL_EXT", inner));
    EXPECT_EQ(At(bar.left, bar.CenterPoint().y).image, "RB_PROGRESS_BACK");
  }
}

// The edge starts where the fill ends: at the inner left edge when nothing is filled.
TEST_F(RibbonProgressDrawingTest, HorizontalMovingEdgeSitsRightOfTheFill) {
  const CRect inner = Inner(kHorizontalBar);
  const int y = inner.CenterPoint().y;
  // The inner left is 7. With 30 pixels filled, the fill ends at x 36, the edge covers 37 to 41
  // and the back returns at 42; with none, the edge covers 7 to 11.
  for (const int done : {0, 30}) {
    SCOPED_TRACE(done);
    RibbonStateElement<CDovoRibbonProgressBar> progress(kHorizontalBar, {});
    // The chunk places the edge, so the position need not match it; it must just lie between the
    // ends of the range, as position 0 would show no edge.
    progress.SetPos(done == 0 ? 1 : 40);
    Draw(progress, kHorizontalBar, CRect(inner.left, inner.top, inner.left + done, inner.bottom), FALSE);
    if (done > 0) {
      EXPECT_EQ(At(inner.left + done - 1, y).image, "RB_PROGRESS_NORMAL");
    }
    EXPECT_EQ(At(inner.left + done, y).image, "RB_PROGRESS_NORMAL_EXT");
    EXPECT_EQ(At(inner.left + done + 4, y).image, "RB_PROGRESS_NORMAL_EXT");
    EXPECT_EQ(At(inner.left + done + 5, y).image, "RB_PROGRESS_BACK");
  }
}

// Bars painted through a moved origin, as double-buffered bars do, look the same where they land.
TEST_F(RibbonProgressDrawingTest, BarDrawnThroughAMovedOriginIsTheSameBarMoved) {
  // Moves the bar to x 8..98 and y 45..57, still wholly on the canvas.
  const CPoint origin(3, 40);
  const CRect inner = Inner(kHorizontalBar);
  const CRect chunk(inner.left, inner.top, inner.left + 30, inner.bottom);
  RibbonStateElement<CDovoRibbonProgressBar> progress(kHorizontalBar, {});
  progress.SetPos(35);
  wintest::MemoryCanvas plain(kCanvas), moved(kCanvas);
  for (wintest::MemoryCanvas* canvas : {&plain, &moved}) {
    CDC& dc = *CDC::FromHandle(canvas->dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    const CPoint previous = dc.SetViewportOrg(canvas == &moved ? origin : CPoint(0, 0));
    look_->OnDrawRibbonProgressBar(&dc, &progress, kHorizontalBar, chunk, FALSE);
    // Puts the origin back before any pixel is read; the comparison below adds the offset itself.
    dc.SetViewportOrg(previous);
  }
  for (int y = kHorizontalBar.top; y < kHorizontalBar.bottom; ++y) {
    for (int x = kHorizontalBar.left; x < kHorizontalBar.right; ++x) {
      // Stops at the first difference instead of reporting up to 90 x 12 pixels.
      ASSERT_EQ(moved.pixel(x + origin.x, y + origin.y), plain.pixel(x, y)) << x << "," << y;
    }
  }
}

// A vertical element copied to the quick-access toolbar lies flat.
TEST_F(RibbonProgressDrawingTest, VerticalBarOnTheQuickAccessToolbarDrawsHorizontal) {
  // Both bars get the same flat rectangle, chunk and position, so the vertical flag, offset by the
  // toolbar state, is the one thing that could make the drawings differ.
  RibbonElementState onToolbar;
  onToolbar.onQuickAccessToolbar = TRUE;
  RibbonStateElement<CDovoRibbonProgressBar> vertical(kHorizontalBar, onToolbar, 0u, 100, 22, TRUE);
  RibbonStateElement<CDovoRibbonProgressBar> horizontal(kHorizontalBar, {}, 0u, 100, 22, FALSE);
  const CRect inner = Inner(kHorizontalBar);
  const CRect chunk(inner.left, inner.top, inner.CenterPoint().x, inner.bottom);
  vertical.SetPos(50);
  horizontal.SetPos(50);
  const auto draw = [&](CDovoRibbonProgressBar& progress) {
    return DrawnPixels(kCanvas, kPaper,
                       [&](CDC& dc) { look_->OnDrawRibbonProgressBar(&dc, &progress, kHorizontalBar, chunk, FALSE); });
  };
  EXPECT_EQ(draw(vertical), draw(horizontal));
}

}  // namespace
