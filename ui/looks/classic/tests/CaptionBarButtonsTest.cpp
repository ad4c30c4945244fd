/*
 * Checks how the classic look paints caption bar buttons, the border of the bar and the close
 * glyph. The tests set the message bar mode on a bar or pass no bar at all, draw on a fresh canvas
 * and sample single pixels in the middle and on the left and right edges. The close glyph is
 * compared pixel by pixel with a reference drawn by CDovoGlyphImages.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoCaptionBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using CaptionBarButtonsTest = ClassicLookTest;

// Stands for no colour in both directions: the look returns it when it leaves a button alone, and
// callers pass it to get the default border or glyph.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kPaper = ClassicCanvas::kPaper;
// The middle is (20, 15), and the outermost columns are x = 5 and x = 34 because right is
// exclusive. Edges are sampled at y = 15, away from the corners where two sides meet.
const CRect kRect(5, 5, 35, 25);

// Only a message bar's buttons are filled by the look; a plain caption bar
// draws its own.
TEST_F(CaptionBarButtonsTest, FillIsTheMessageBarsOnly) {
  const struct {
    BOOL messageBar;
    BOOL disabled;
    COLORREF text;
    COLORREF fill;
  } cases[] = {
      {FALSE, FALSE, kNone, kPaper},
      {FALSE, TRUE, kNone, kPaper},
      {TRUE, FALSE, kBarText, kBarFace},
      {TRUE, TRUE, kGrayText, kBarFace},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "message bar " << test.messageBar << " disabled " << test.disabled);
    CDovoCaptionBar bar;
    bar.m_bIsMessageBarMode = test.messageBar;
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillCaptionBarButton(canvas.DC(), &bar, kRect, FALSE, TRUE, test.disabled, FALSE, TRUE),
              test.text);
    EXPECT_EQ(canvas.At(20, 15), test.fill);
  }
  // No bar at all counts as a plain caption bar: no text colour comes back and nothing is painted.
  ClassicCanvas canvas;
  EXPECT_EQ(m_look->OnFillCaptionBarButton(canvas.DC(), nullptr, kRect, TRUE, TRUE, FALSE, FALSE, FALSE), kNone);
  EXPECT_TRUE(canvas.IsBlank());
}

// Pressed wins over the other two flags, as the row with all three set shows. With none set there
// is no border.
TEST_F(CaptionBarButtonsTest, ButtonBorderSinksWhenPressedAndRisesWhenHotOrOnAMessageBar) {
  const struct {
    BOOL pressed, highlighted, messageBar;
    COLORREF topLeft, bottomRight;
  } cases[] = {
      {TRUE, FALSE, FALSE, kBarDarkShadow, kBarHighlight},
      {TRUE, TRUE, TRUE, kBarDarkShadow, kBarHighlight},
      {FALSE, TRUE, FALSE, kBarHighlight, kBarDarkShadow},
      {FALSE, FALSE, TRUE, kBarHighlight, kBarDarkShadow},
      {FALSE, FALSE, FALSE, kPaper, kPaper},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "pressed " << test.pressed << " highlighted " << test.highlighted
                                    << " message bar " << test.messageBar);
    CDovoCaptionBar bar;
    bar.m_bIsMessageBarMode = test.messageBar;
    ClassicCanvas canvas;
    m_look->OnDrawCaptionBarButtonBorder(canvas.DC(), &bar, kRect, test.pressed, test.highlighted, FALSE, FALSE, FALSE);
    EXPECT_EQ(canvas.At(kRect.left, 15), test.topLeft);
    EXPECT_EQ(canvas.At(kRect.right - 1, 15), test.bottomRight);
    // Only the edge is drawn; the inside keeps whatever the fill left there.
    EXPECT_EQ(canvas.At(20, 15), kPaper);
  }
}

// Without a colour of its own the bar is filled with the bar face. The raised edge keeps the
// system colours even over an own fill, and a flat bar shows its fill right up to the edge.
TEST_F(CaptionBarButtonsTest, BarBorderFillsWithItsColourAndRisesUnlessFlat) {
  const COLORREF own = RGB(0, 200, 100);
  const struct {
    COLORREF border;
    BOOL flat;
    COLORREF fill, topLeft, bottomRight;
  } cases[] = {
      {kNone, FALSE, kBarFace, kBarHighlight, kBarShadow},
      {kNone, TRUE, kBarFace, kBarFace, kBarFace},
      {own, FALSE, own, kBarHighlight, kBarShadow},
      {own, TRUE, own, own, own},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "border " << std::hex << test.border << " flat " << test.flat);
    ClassicCanvas canvas;
    m_look->OnDrawCaptionBarBorder(canvas.DC(), nullptr, kRect, test.border, test.flat);
    EXPECT_EQ(canvas.At(20, 15), test.fill);
    EXPECT_EQ(canvas.At(kRect.left, 15), test.topLeft);
    EXPECT_EQ(canvas.At(kRect.right - 1, 15), test.bottomRight);
    EXPECT_EQ(canvas.At(2, 2), kPaper);
  }
}

// The close glyph stands out on the button: white for a light text colour.
TEST_F(CaptionBarButtonsTest, CloseGlyphVariantFollowsTheTextColour) {
  const struct {
    COLORREF text;
    int variant;
  } cases[] = {
      {RGB(255, 255, 255), CDovoGlyphImages::kWhite},
      {RGB(0, 0, 0), CDovoGlyphImages::kBase},
      {kNone, CDovoGlyphImages::kBase},
  };
  // The variants must differ in pixels, otherwise a wrong choice would still match the reference.
  // The ASSERT below confirms it at the middle of the glyph.
  UseDistinctGlyphVariants();
  ClassicCanvas white, base;
  CDovoGlyphImages::DrawCentered(white.DC(), 5, kRect, CDovoGlyphImages::kWhite);
  CDovoGlyphImages::DrawCentered(base.DC(), 5, kRect, CDovoGlyphImages::kBase);
  ASSERT_NE(white.At(20, 15), base.At(20, 15));
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << "text " << std::hex << test.text);
    ClassicCanvas canvas, reference;
    m_look->OnDrawCaptionBarCloseButton(canvas.DC(), nullptr, kRect, FALSE, FALSE, test.text);
    CDovoGlyphImages::DrawCentered(reference.DC(), 5, kRect, test.variant);
    // Rules out a match between two canvases on which nothing was drawn.
    EXPECT_FALSE(canvas.IsBlank());
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
