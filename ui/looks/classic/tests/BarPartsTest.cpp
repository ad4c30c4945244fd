/*
 * Checks four small drawings of the classic look by the pixels they leave: slider pointers, the
 * clear button, the app bar border and the Outlook bar caption. Each drawing goes to its own
 * canvas. Untouched paper shows where a drawing has to stop.
 */
#include <gtest/gtest.h>

#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/StateButton.h"

namespace {

using BarPartsTest = ClassicLookTest;

TEST_F(BarPartsTest, SliderPointersPointAtTheSelectionEdge) {
  struct Case {
    BOOL first;
    BOOL leftTop;
    CPoint filled;
    CPoint empty;
  };
  // Each row names two opposite corners of the square from 2 to 10, one pixel in: the pointer must
  // cover one and leave the other empty.
  const Case cases[] = {
      {TRUE, TRUE, CPoint(9, 3), CPoint(3, 9)},
      {FALSE, TRUE, CPoint(3, 3), CPoint(9, 9)},
      {TRUE, FALSE, CPoint(9, 9), CPoint(3, 3)},
      {FALSE, FALSE, CPoint(3, 9), CPoint(9, 3)},
  };
  // The pointer has to take its colour from this member of the look, so it gets a value set just
  // for the test.
  m_look->m_clrBarTextCopy = RGB(0, 66, 0);
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    m_look->OnDrawSliderPointer(canvas.DC(), nullptr, CRect(2, 2, 10, 10), c.first, FALSE, c.leftTop, FALSE);
    EXPECT_EQ(canvas.At(c.filled.x, c.filled.y), RGB(0, 66, 0)) << c.first << c.leftTop;
    EXPECT_EQ(canvas.At(c.empty.x, c.empty.y), ClassicCanvas::kPaper) << c.first << c.leftTop;
  }
}

TEST_F(BarPartsTest, ClearButtonIsSunkenOnlyWhileHeldDownOverIt) {
  auto edgeOf = [this](CDovoButton* button) {
    ClassicCanvas canvas;
    m_look->OnDrawClearButton(canvas.DC(), button, CRect(0, 0, 16, 16));
    EXPECT_EQ(canvas.At(8, 8), kFace);
    return canvas.At(1, 1);
  };
  StateButton idle(FALSE, FALSE);
  StateButton pushedAway(TRUE, FALSE);
  StateButton held(TRUE, TRUE);
  const COLORREF raised = edgeOf(&idle);
  // No button at all must look like an idle one. Being pushed is not enough to sink the edge: the
  // second flag has to be set too.
  EXPECT_EQ(edgeOf(nullptr), raised);
  EXPECT_EQ(edgeOf(&pushedAway), raised);
  EXPECT_NE(edgeOf(&held), raised);
}

TEST_F(BarPartsTest, AppBarBorderIsFaceOutsideAndLightDitherInside) {
  ClassicCanvas canvas;
  m_look->OnDrawAppBarBorder(canvas.DC(), nullptr, CRect(0, 0, 30, 30), CRect(4, 4, 4, 4));
  struct Probe {
    CPoint point;
    COLORREF expected;
  };
  // For a border width of 4 the left side reaches twice as far: column 0 is face, columns 2 and 7
  // are dither and column 8 is untouched. Near the corner, (2, 2) is still face.
  const Probe probes[] = {
      {CPoint(0, 15), kFace},       {CPoint(29, 15), kFace},       {CPoint(15, 0), kFace},
      {CPoint(15, 29), kFace},      {CPoint(2, 15), kLightBrush},  {CPoint(7, 15), kLightBrush},
      {CPoint(15, 7), kLightBrush}, {CPoint(26, 15), kLightBrush}, {CPoint(8, 15), ClassicCanvas::kPaper},
      {CPoint(2, 2), kFace},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(canvas.At(p.point.x, p.point.y), p.expected) << p.point.x << "," << p.point.y;
  }
}

TEST_F(BarPartsTest, OutlookCaptionReachesOnePixelPastBothSides) {
  ClassicCanvas canvas;
  COLORREF text = 0;
  m_look->OnFillOutlookBarCaption(canvas.DC(), CRect(5, 5, 20, 12), text);
  EXPECT_EQ(text, kBarText);
  EXPECT_EQ(canvas.At(4, 8), kBarShadow);
  EXPECT_EQ(canvas.At(20, 8), kBarShadow);
  EXPECT_EQ(canvas.At(12, 8), kBarFace);
  EXPECT_EQ(canvas.At(3, 8), ClassicCanvas::kPaper);
}

}  // namespace
