/*
 * Checks the two marks that show where dragged cells would land, an I-shaped marker and a hatched
 * frame, by their pixels. A derived grid sets the drag fields directly and counts the calls of the
 * two drawing methods while still letting the base class paint. Two tests call a drawing method on
 * a white canvas of their own; the last one prints the window's client area and so also checks
 * when the painting calls them.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/tests/GridWindowFixture.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

// Sets the drag state a drag of the grid's cells would, and notes the
// feedback painted.
class DropGrid : public CDovoGridCtrl {
 public:
  void ShowDropFeedback(BOOL fromGrid, BOOL over, const CRect& marker, const CRect& frame) {
    m_bDragFromGrid = fromGrid;
    m_bDragOver = over;
    m_rectDropMarker = marker;
    m_rectDropFrame = frame;
  }
  void OnDrawDropMarker(CDC* pDC) override {
    // Counted before the real drawing, so a test can check both the call and its pixels.
    ++markers;
    CDovoGridCtrl::OnDrawDropMarker(pDC);
  }
  void OnDrawDropFrame(CDC* pDC) override {
    ++frames;
    CDovoGridCtrl::OnDrawDropFrame(pDC);
  }
  int markers = 0;
  int frames = 0;
};

class GridDropFeedbackTest : public gridtest::GridWindowFixture<DropGrid> {
 protected:
  void SetUp() override { CreateGrid({60, 60}, 3); }

  template <typename Draw>
  static wintest::MemoryCanvas OnWhite(SIZE size, Draw draw) {
    wintest::MemoryCanvas canvas(size);
    CDC* dc = CDC::FromHandle(canvas.dc());
    // FillSolidRect also leaves white as the DC's background colour, so a hatch in the DC's
    // colours comes out black on white.
    dc->FillSolidRect(0, 0, size.cx, size.cy, kWhite);
    draw(dc);
    return canvas;
  }
};

TEST_F(GridDropFeedbackTest, TheDropMarkerIsAnIShapeTwoPixelsThickInTheDragPen) {
  const CRect marker(10, 10, 30, 40);
  m_grid.ShowDropFeedback(TRUE, TRUE, marker, CRect());
  const wintest::MemoryCanvas canvas = OnWhite({50, 50}, [&](CDC* dc) { m_grid.OnDrawDropMarker(dc); });
  // If the pen were white too, the pixel checks would pass without any drawing.
  ASSERT_NE(dovoGlobalData.m_colorBtnText, kWhite);

  // Half way between the marker's top and bottom, (10 + 40) / 2; the crossbar takes rows 24 and
  // 25.
  const int middle = 25;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      const bool across = (y == middle - 1 || y == middle) && x >= 10 && x < 30;
      const bool outer = (x == 10 || x == 29) && y >= 10 && y < 40;
      // The inner line of each side is one pixel shorter at both ends: y 11 to 38 against 10 to
      // 39.
      const bool inner = (x == 11 || x == 28) && y >= 11 && y < 39;
      const COLORREF expected = across || outer || inner ? dovoGlobalData.m_colorBtnText : kWhite;
      ASSERT_TRUE(wintest::pixelIs(canvas, x, y, expected)) << x << "," << y;
    }
  }
  // No marker without its rectangle.
  m_grid.ShowDropFeedback(TRUE, TRUE, CRect(), CRect());
  const wintest::MemoryCanvas empty = OnWhite({50, 50}, [&](CDC* dc) { m_grid.OnDrawDropMarker(dc); });
  EXPECT_EQ(empty.countPixels(kWhite, RECT{0, 0, 50, 50}), 50 * 50);
}

TEST_F(GridDropFeedbackTest, TheDropFrameIsHatchedInThreePixelBandsInsideItsEdgesWithinTheList) {
  const CRect list = m_grid.GetListRect();
  // Its top lies above the rows, where nothing may be drawn.
  const CRect frame(list.left + 10, list.top - 5, list.left + 70, list.top + 40);
  m_grid.ShowDropFeedback(TRUE, TRUE, CRect(), frame);
  const wintest::MemoryCanvas canvas = OnWhite({200, 120}, [&](CDC* dc) { m_grid.OnDrawDropFrame(dc); });

  EXPECT_EQ(canvas.countPixels(kWhite, RECT{0, 0, 200, list.top}), 200 * list.top) << "above the list";
  // Starts at the top of the list, as the top band, three pixels thick from five above it, falls
  // wholly outside; the other sides take three pixels each.
  const CRect inside(frame.left + 3, list.top, frame.right - 3, frame.bottom - 3);
  EXPECT_EQ(canvas.countPixels(kWhite, inside), inside.Width() * inside.Height());
  EXPECT_EQ(canvas.countPixels(kWhite, RECT{frame.right, 0, 200, 120}), (200 - frame.right) * 120);
  EXPECT_EQ(canvas.countPixels(kWhite, RECT{0, frame.bottom, 200, 120}), 200 * (120 - frame.bottom));
  // Each band is a checkerboard of the DC's colours.
  const struct {
    const char* band;
    CRect area;
  } bands[] = {
      {"left", CRect(frame.left, list.top, frame.left + 3, frame.bottom)},
      {"right", CRect(frame.right - 3, list.top, frame.right, frame.bottom)},
      {"bottom", CRect(frame.left, frame.bottom - 3, frame.right, frame.bottom)},
  };
  for (const auto& b : bands) {
    // The left and right bands are 3 by 40, or 120 pixels, so 58 to 62 of them must be black; the
    // bottom one is 60 by 3, so 88 to 92.
    const int pixels = b.area.Width() * b.area.Height();
    const int black = canvas.countPixels(kBlack, b.area);
    EXPECT_EQ(black + canvas.countPixels(kWhite, b.area), pixels) << b.band;
    EXPECT_GE(black, pixels / 2 - 2) << b.band;
    EXPECT_LE(black, pixels / 2 + 2) << b.band;
    const CPoint at = b.area.TopLeft();
    // Stripes would be half black as well; a neighbour that differs both across and down rules
    // them out.
    EXPECT_NE(canvas.pixel(at.x, at.y), canvas.pixel(at.x + 1, at.y)) << b.band;
    EXPECT_NE(canvas.pixel(at.x, at.y), canvas.pixel(at.x, at.y + 1)) << b.band;
  }
  // The top band lies above the list: its part inside the list is three pixels less.
  m_grid.ShowDropFeedback(TRUE, TRUE, CRect(), CRect(list.left + 10, list.top + 5, list.left + 70, list.top + 40));
  // With the whole frame in the list the top band takes rows 5 to 7 below the list's top, and rows
  // 8 to 36 are bare down to the bottom band at 37.
  const wintest::MemoryCanvas whole = OnWhite({200, 120}, [&](CDC* dc) { m_grid.OnDrawDropFrame(dc); });
  EXPECT_GT(whole.countPixels(kBlack, RECT{list.left + 20, list.top + 5, list.left + 60, list.top + 8}), 0);
  EXPECT_EQ(whole.countPixels(kBlack, RECT{list.left + 20, list.top + 8, list.left + 60, list.top + 37}), 0);
}

// The feedback shows only while a drag of the grid's own cells is over it,
// drawn over the rows.
TEST_F(GridDropFeedbackTest, ThePaintingDrawsTheFeedbackOnlyWhileTheGridsOwnDragIsOverIt) {
  const CRect list = m_grid.GetListRect();
  const CRect marker(list.left + 40, list.top + 2, list.left + 80, list.top + 20);
  // The four mixes of the two flags; only both together show the feedback.
  const struct {
    BOOL fromGrid;
    BOOL over;
    bool shown;
  } cases[] = {{FALSE, FALSE, false}, {TRUE, FALSE, false}, {FALSE, TRUE, false}, {TRUE, TRUE, true}};
  for (const auto& c : cases) {
    // The frame starts ten pixels below the marker's end, so neither covers the other.
    m_grid.ShowDropFeedback(c.fromGrid, c.over, marker,
                            CRect(list.left + 5, list.top + 30, list.left + 100, list.top + 50));
    // Set to 0 for each case, as one painting must give exactly one call or none.
    m_grid.markers = m_grid.frames = 0;
    CRect client;
    m_grid.GetClientRect(client);
    const wintest::MemoryCanvas canvas = wintest::printClientClipped(m_grid.GetSafeHwnd(), client);
    EXPECT_EQ(m_grid.markers, c.shown ? 1 : 0) << c.fromGrid << c.over;
    EXPECT_EQ(m_grid.frames, c.shown ? 1 : 0) << c.fromGrid << c.over;
    // Half way across the marker, on its crossbar and clear of the sides.
    const bool inked = canvas.pixel(marker.left + 20, marker.CenterPoint().y) == dovoGlobalData.m_colorBtnText;
    EXPECT_EQ(inked, c.shown) << c.fromGrid << c.over;
  }
}

}  // namespace
