/*
 * Checks the borders and backgrounds the classic look paints for a tasks pane and a tool box,
 * along with its focus rectangle and scroll buttons. Most shapes go into one fixed rectangle away
 * from the canvas corner, so that pixels just outside it can be read as well. The group border is
 * also recorded, because the order of its points shows how its corners come about.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"

namespace {

using TasksPaneFrameTest = ClassicLookTest;

const CRect kArea(10, 20, 60, 50);

// POINT has no equality operator of its own, so the coordinates are compared by hand. The sizes
// are checked first because the loop indexes both lists.
bool SamePoints(const std::vector<POINT>& drawn, const std::vector<POINT>& expected) {
  if (drawn.size() != expected.size()) return false;
  for (size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].x != expected[i].x || drawn[i].y != expected[i].y) return false;
  }
  return true;
}

// GDI does not paint the end point of a polyline. Under a title the line therefore runs on from
// the corner (59, 20) to (59, 19), so that the corner itself is painted. Without a title it
// returns to its start, (10, 20), which closes the top.
TEST_F(TasksPaneFrameTest, GroupBorderIsOpenAtTheTopUnderATitleAndClosedWithout) {
  struct Case {
    BOOL noTitle;
    POINT last;
    bool topEdgeDrawn;
  };
  const Case cases[] = {{TRUE, {kArea.left, kArea.top}, true}, {FALSE, {kArea.right - 1, kArea.top - 1}, false}};
  for (const Case& c : cases) {
    EmfRecording recording([&](CDC& dc) { m_look->OnDrawTasksGroupAreaBorder(&dc, kArea, FALSE, c.noTitle); });
    const std::vector<std::vector<POINT>> lines = recording.Polylines();
    ASSERT_EQ(lines.size(), 1u) << c.noTitle;
    const std::vector<POINT> expected = {{kArea.left, kArea.top},
                                         {kArea.left, kArea.bottom - 1},
                                         {kArea.right - 1, kArea.bottom - 1},
                                         {kArea.right - 1, kArea.top},
                                         c.last};
    EXPECT_TRUE(SamePoints(lines[0], expected)) << c.noTitle;

    ClassicCanvas canvas(70, 60);
    m_look->OnDrawTasksGroupAreaBorder(canvas.DC(), kArea, FALSE, c.noTitle);
    EXPECT_EQ(canvas.At(35, kArea.top) == kBarFace, c.topEdgeDrawn) << c.noTitle;
    // Both top corners belong to the side edges either way.
    EXPECT_EQ(canvas.At(kArea.left, kArea.top), kBarFace) << c.noTitle;
    EXPECT_EQ(canvas.At(kArea.right - 1, kArea.top), kBarFace) << c.noTitle;
    EXPECT_EQ(canvas.At(35, kArea.bottom - 1), kBarFace) << c.noTitle;
    EXPECT_EQ(canvas.At(35, kArea.top - 1), ClassicCanvas::kPaper) << c.noTitle;
    EXPECT_EQ(canvas.At(35, 35), ClassicCanvas::kPaper) << c.noTitle;
  }
}

TEST_F(TasksPaneFrameTest, SpecialGroupBorderTakesTheSelectionColour) {
  ClassicCanvas canvas(70, 60);
  m_look->OnDrawTasksGroupAreaBorder(canvas.DC(), kArea, TRUE, TRUE);
  EXPECT_EQ(canvas.At(kArea.left, 35), kSelection);
  EXPECT_EQ(canvas.At(35, kArea.top), kSelection);
}

TEST_F(TasksPaneFrameTest, PaneBackgroundIsTheWindowAndToolBoxFrameAFlatFaceLine) {
  ClassicCanvas pane(70, 60);
  m_look->OnFillTasksPaneBackground(pane.DC(), kArea);
  EXPECT_EQ(pane.At(kArea.left, kArea.top), kWindow);
  EXPECT_EQ(pane.At(kArea.right - 1, kArea.bottom - 1), kWindow);
  // A CRect excludes its right and bottom edges, so the fill must stop before this pixel.
  EXPECT_EQ(pane.At(kArea.right, kArea.bottom), ClassicCanvas::kPaper);

  ClassicCanvas toolBox(70, 60);
  m_look->OnDrawToolBoxFrame(toolBox.DC(), kArea);
  for (const POINT& edge :
       {POINT{kArea.left, 35}, POINT{35, kArea.top}, POINT{kArea.right - 1, 35}, POINT{35, kArea.bottom - 1}}) {
    EXPECT_EQ(toolBox.At(edge.x, edge.y), kBarFace) << edge.x << "," << edge.y;
  }
  EXPECT_EQ(toolBox.At(kArea.left + 1, kArea.top + 1), ClassicCanvas::kPaper);
}

// Inverting the same pixels twice restores them, which is why the second call must leave the
// canvas blank.
TEST_F(TasksPaneFrameTest, FocusRectangleIsDottedAndASecondOneErasesIt) {
  ClassicCanvas canvas(70, 60);
  m_look->OnDrawFocusRect(canvas.DC(), kArea);
  // Dotted: one of two neighbouring pixels of the edge is inverted.
  EXPECT_NE(canvas.At(kArea.left + 1, kArea.top) == ClassicCanvas::kPaper,
            canvas.At(kArea.left + 2, kArea.top) == ClassicCanvas::kPaper);
  EXPECT_EQ(canvas.At(35, 35), ClassicCanvas::kPaper);
  m_look->OnDrawFocusRect(canvas.DC(), kArea);
  EXPECT_TRUE(canvas.IsBlank());
}

// The button paints one row above its rectangle, y 9, and leaves y 8 alone. When hot, its left
// edge is light and its right edge dark, which makes it look raised.
TEST_F(TasksPaneFrameTest, ScrollButtonCoversItsBorderAboveAndIsLighterAndRaisedWhenHot) {
  const CRect button(5, 10, 55, 24);
  for (BOOL hot : {FALSE, TRUE}) {
    ClassicCanvas canvas(60, 30);
    m_look->OnDrawScrollButtons(canvas.DC(), button, 1, 7, hot);
    EXPECT_EQ(canvas.At(20, button.top - 1), kBarFace) << hot;
    EXPECT_EQ(canvas.At(20, button.top - 2), ClassicCanvas::kPaper) << hot;
    EXPECT_EQ(canvas.At(button.left, 15), hot ? kBarHighlight : kBarFace) << hot;
    EXPECT_EQ(canvas.At(button.right - 1, 15), hot ? kBarDarkShadow : kBarFace) << hot;
    const COLORREF inside = canvas.At(button.left + 3, button.top + 2);
    if (hot) {
      EXPECT_GT(GetRValue(inside), GetRValue(kBarFace));
    } else {
      EXPECT_EQ(inside, kBarFace);
    }
    // Counts pixels unlike the fill sampled at (8, 12), in columns 25 to 34 around the button's
    // middle, x 30. The top and bottom rows are left out so that the border cannot pass for the
    // glyph.
    int glyphPixels = 0;
    for (int y = button.top + 1; y < button.bottom - 1; ++y) {
      for (int x = 25; x < 35; ++x) glyphPixels += canvas.At(x, y) != inside ? 1 : 0;
    }
    EXPECT_GT(glyphPixels, 0) << hot;
  }
}

}  // namespace
