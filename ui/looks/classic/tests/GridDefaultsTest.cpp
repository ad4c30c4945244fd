/*
 * Checks what a look draws by default for a grid's smaller parts: each hook of m_look paints on a
 * ClassicCanvas and single pixels are probed. Probes beside an edge pin its position, and probes
 * that expect paper pin its extent. Where a hook returns a text colour, the expectation comparing
 * it also does the drawing, so it has to come before the probes.
 */
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using GridDefaultsTest = ClassicLookTest;

TEST_F(GridDefaultsTest, SelectAllMarkerFillsTheLowerRightTriangleOnly) {
  // The probes are the same for both viewport origins, so the marker has to move with the DC. The
  // diagonal lies where x + y is about 20: (17, 4) adds up to 21 and is filled, (4, 15) to 19 and
  // is not.
  for (const CPoint origin : {CPoint(0, 0), CPoint(5, 3)}) {
    ClassicCanvas canvas;
    canvas.DC()->SetViewportOrg(origin);
    m_look->OnDrawGridSelectAllMarker(nullptr, canvas.DC(), CRect(0, 0, 20, 20), 0, FALSE);
    EXPECT_EQ(canvas.At(18, 18), kShadow) << origin.x;
    EXPECT_EQ(canvas.At(17, 4), kShadow) << origin.x;
    EXPECT_EQ(canvas.At(2, 2), ClassicCanvas::kPaper) << origin.x;
    EXPECT_EQ(canvas.At(4, 15), ClassicCanvas::kPaper) << origin.x;
  }
}

TEST_F(GridDefaultsTest, SelectAllMarkerKeepsTheCallersClip) {
  ClassicCanvas canvas;
  canvas.DC()->IntersectClipRect(0, 0, 20, 10);
  m_look->OnDrawGridSelectAllMarker(nullptr, canvas.DC(), CRect(0, 0, 20, 20), 0, FALSE);
  EXPECT_EQ(canvas.At(18, 8), kShadow);
  EXPECT_EQ(canvas.At(18, 18), ClassicCanvas::kPaper);
  CRect clip;
  // A clip that was reset would give a larger box here, and one left narrowed to the triangle a
  // smaller one.
  canvas.DC()->GetClipBox(clip);
  EXPECT_EQ(clip, CRect(0, 0, 20, 10));
}

TEST_F(GridDefaultsTest, ColumnChooserItemIsAGroupByItemHighlightedWhenSelected) {
  struct Case {
    BOOL selected;
    COLORREF result;
    COLORREF inside;
  };
  const Case cases[] = {{FALSE, static_cast<COLORREF>(-1), kFace}, {TRUE, kSelectionText, kSelection}};
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillGridColumnChooserItem(nullptr, canvas.DC(), CRect(2, 2, 30, 16), c.selected), c.result);
    EXPECT_EQ(canvas.At(15, 9), c.inside) << c.selected;
    // Right and bottom are exclusive: in (2, 2, 30, 16) the outer corner is (29, 15) and the
    // shadow line inside it passes (28, 14).
    if (!c.selected) {
      EXPECT_EQ(canvas.At(2, 2), kWindowCopy);
      EXPECT_EQ(canvas.At(29, 15), kBtnText);
      EXPECT_EQ(canvas.At(28, 14), kShadow);
    }
  }
}

TEST_F(GridDefaultsTest, CaptionRowLinesTakeTheGridsColoursOrTheButtonFace) {
  CDovoGridCtrl grid;
  CDovoGridColors colors;
  colors.m_clrVertLine = RGB(0, 0, 77);
  colors.m_clrHorzLine = RGB(0, 0, 88);
  grid.SetColorTheme(colors);
  struct Case {
    CDovoGridCtrl* grid;
    COLORREF vertical;
    COLORREF horizontal;
  };
  const Case cases[] = {{&grid, RGB(0, 0, 77), RGB(0, 0, 88)}, {nullptr, kFace, kFace}};
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnDrawGridCaptionRow(c.grid, canvas.DC(), CRect(0, 0, 30, 16)), kBarText);
    EXPECT_EQ(canvas.At(29, 8), c.vertical);
    EXPECT_EQ(canvas.At(10, 0), c.horizontal);
    EXPECT_EQ(canvas.At(10, 15), c.horizontal);
    EXPECT_EQ(canvas.At(10, 8), kBarFace);
  }
}

TEST_F(GridDefaultsTest, SelectionBorderIsDrawnOnlyForTheActiveRangeOnePixelIn) {
  ClassicCanvas canvas;
  m_look->OnDrawGridSelectionBorder(nullptr, canvas.DC(), CRect(0, 0, 20, 20), FALSE, FALSE, FALSE);
  // Both calls share this canvas, so it must still be blank for the later probes to speak for the
  // second call alone.
  EXPECT_TRUE(canvas.IsBlank());
  m_look->OnDrawGridSelectionBorder(nullptr, canvas.DC(), CRect(0, 0, 20, 20), TRUE, FALSE, FALSE);
  EXPECT_EQ(canvas.At(0, 0), ClassicCanvas::kPaper);
  EXPECT_EQ(canvas.At(1, 1), kBtnHighlight);
  EXPECT_EQ(canvas.At(18, 18), kDarkShadow);
}

}  // namespace
