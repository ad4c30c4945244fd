/*
 * Checks the border, box and background that the classic look draws for a splitter window, by
 * probing pixels on both sides of each expected edge. Right and bottom coordinates are exclusive,
 * so a rectangle ending at 30 has its last pixel at 29.
 */
#include <gtest/gtest.h>

#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using SplitterTest = ClassicLookTest;

TEST_F(SplitterTest, BorderIsSunkenWithAFaceFrameInside) {
  ClassicCanvas canvas;
  m_look->OnDrawSplitterBorder(canvas.DC(), nullptr, CRect(2, 2, 30, 20));
  EXPECT_EQ(canvas.At(2, 2), kBarShadow);
  // The top shadow line stops at column 28, since the corner pixel at column 29 belongs to the
  // highlighted right edge.
  EXPECT_EQ(canvas.At(28, 2), kBarShadow);
  EXPECT_EQ(canvas.At(29, 2), kBarHighlight);
  EXPECT_EQ(canvas.At(29, 19), kBarHighlight);
  EXPECT_EQ(canvas.At(2, 19), kBarHighlight);
  EXPECT_EQ(canvas.At(3, 3), kBarFace);
  EXPECT_EQ(canvas.At(28, 18), kBarFace);
  // The face frame is one pixel wide, so the pane's inside is left unpainted from (4, 4) on.
  EXPECT_EQ(canvas.At(4, 4), ClassicCanvas::kPaper);
  EXPECT_EQ(canvas.At(1, 1), ClassicCanvas::kPaper);
}

TEST_F(SplitterTest, BoxIsRaisedFromTheFaceAndKeepsItsRectangle) {
  ClassicCanvas canvas;
  CRect box(2, 2, 20, 10);
  m_look->OnDrawSplitterBox(canvas.DC(), nullptr, box);
  // The caller's rectangle must come back unchanged, whatever the drawing does to work out the
  // inner edges.
  EXPECT_EQ(box, CRect(2, 2, 20, 10));
  EXPECT_EQ(canvas.At(2, 2), kBarFace);
  EXPECT_EQ(canvas.At(19, 9), kBarShadow);
  EXPECT_EQ(canvas.At(3, 3), ClassicCanvas::kPaper);
}

TEST_F(SplitterTest, BarsAndIntersectionsAreFilledWithTheFace) {
  ClassicCanvas canvas;
  m_look->OnFillSplitterBackground(canvas.DC(), nullptr, CRect(2, 2, 8, 30));
  EXPECT_EQ(canvas.At(2, 2), kBarFace);
  EXPECT_EQ(canvas.At(7, 29), kBarFace);
  EXPECT_EQ(canvas.At(8, 29), ClassicCanvas::kPaper);
  EXPECT_EQ(canvas.At(7, 30), ClassicCanvas::kPaper);
}

}  // namespace
