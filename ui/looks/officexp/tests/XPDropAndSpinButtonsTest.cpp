/*
 * Checks by single pixels how the XP look paints combo buttons and borders, date-time drop buttons
 * and spin buttons. The fixture makes m_xp and gives the look's colours shades of their own, so a
 * sampled pixel tells which one drew it. The table tests draw every state on a fresh
 * ClassicCanvas, so nothing carries over from the state before. Arrows are compared as images
 * against a GlyphReference, and UseDistinctGlyphVariants has to come first, or a wrong variant
 * could pass unnoticed.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/GlyphReference.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"

namespace {

using XPDropAndSpinButtonsTest = XPLookTest;

// Starts at (2, 2) and leaves paper around it, so paint spilling over an edge can be sampled.
// Right and bottom are exclusive: the last pixel inside is (17, 19).
const CRect kDrop(2, 2, 18, 20);

TEST_F(XPDropAndSpinButtonsTest, ComboDropButtonFillsByStateAndWhitensTheArrowOnlyWhenDroppedAndHot) {
  UseDistinctGlyphVariants();
  const struct {
    const char* name;
    BOOL disabled;
    BOOL dropped;
    BOOL hot;
    COLORREF fill;
    // The two side edges differ once the button is hot or dropped: the left one takes the
    // highlight border, the right one just continues the fill.
    COLORREF leftEdge;
    COLORREF rightEdge;
    int variant;
  } cases[] = {
      {"idle", FALSE, FALSE, FALSE, kBarFace, kWindowCopy, kWindowCopy, CDovoGlyphImages::kBase},
      {"idle disabled", TRUE, FALSE, FALSE, kBarFace, kWindowCopy, kWindowCopy, CDovoGlyphImages::kGray},
      {"hot", FALSE, FALSE, TRUE, kHighlight, kHighlightBorder, kHighlight, CDovoGlyphImages::kBase},
      {"dropped", FALSE, TRUE, FALSE, kHighlightDn, kHighlightBorder, kHighlightDn, CDovoGlyphImages::kBase},
      {"dropped and hot", FALSE, TRUE, TRUE, kHighlightDn, kHighlightBorder, kHighlightDn, CDovoGlyphImages::kWhite},
      {"dropped, hot, disabled", TRUE, TRUE, TRUE, kHighlightDn, kHighlightBorder, kHighlightDn,
       CDovoGlyphImages::kGray},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    // An arbitrary colour outside the fixture's shades of green, so a text colour that the drawing
    // changes and does not put back shows up below.
    canvas.DC()->SetTextColor(RGB(9, 8, 7));
    m_xp->OnDrawComboDropButton(canvas.DC(), kDrop, c.disabled, c.dropped, c.hot, nullptr);
    EXPECT_EQ(canvas.DC()->GetTextColor(), RGB(9, 8, 7));
    EXPECT_EQ(canvas.At(kDrop.left, kDrop.top + 5), c.leftEdge);
    EXPECT_EQ(canvas.At(kDrop.right - 1, kDrop.top + 5), c.rightEdge);
    EXPECT_EQ(canvas.At(kDrop.left + 2, kDrop.top + 1), c.fill);
    EXPECT_EQ(canvas.At(kDrop.right, kDrop.top), kPaper);
    // The outermost pixels hold the edges checked above, which are not part of the arrow on its
    // fill, so they are left out: the compared area runs from (3, 3) to (16, 18).
    CRect inside = kDrop;
    inside.DeflateRect(1, 1);
    GlyphReference expected(0, kDrop, c.variant, c.fill);
    ASSERT_TRUE(expected.HasInk());
    EXPECT_TRUE(expected.Matches(canvas, inside));
    // Proves that the match can fail: where a gray or white arrow is expected, the base one must
    // not fit. The base cases skip this, as they would compare the same reference again.
    if (c.variant != CDovoGlyphImages::kBase) {
      EXPECT_FALSE(GlyphReference(0, kDrop, CDovoGlyphImages::kBase, c.fill).Matches(canvas, inside));
    }
  }
}

TEST_F(XPDropAndSpinButtonsTest, ComboBorderIsFramedInsideOnlyWhenActiveOrInHighContrast) {
  const struct {
    const char* name;
    BOOL dropped;
    BOOL hot;
    BOOL highContrast;
    COLORREF frame;
  } cases[] = {
      {"idle", FALSE, FALSE, FALSE, kPaper},
      {"hot", FALSE, TRUE, FALSE, kHighlightBorder},
      {"dropped", TRUE, FALSE, FALSE, kHighlightBorder},
      {"idle in high contrast", FALSE, FALSE, TRUE, kHighlightBorder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A global setting, written in every case so that none inherits it from the one before. In the
    // last case it alone must bring out the frame.
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    ClassicCanvas canvas;
    m_xp->OnDrawComboBorder(canvas.DC(), CRect(2, 2, 30, 20), FALSE, c.dropped, c.hot, nullptr);
    // The frame lies one pixel inside (2, 2, 30, 20), so its opposite corners are (3, 3) and (28,
    // 18).
    EXPECT_EQ(canvas.At(3, 3), c.frame);
    EXPECT_EQ(canvas.At(28, 18), c.frame);
    EXPECT_EQ(canvas.At(2, 2), kPaper);
    EXPECT_EQ(canvas.At(10, 10), kPaper);
  }
}

// Pressing wins over heat for the fill, but heat alone decides the frame: pressed and hot gives
// kHighlightDn inside kHighlightBorder, while pressed alone has edge pixels in the colour of its
// fill.
TEST_F(XPDropAndSpinButtonsTest, DateTimeDropButtonFramesOnlyTheHotState) {
  const struct {
    const char* name;
    BOOL pressed;
    BOOL hot;
    COLORREF fill;
    COLORREF frame;
  } cases[] = {
      {"idle", FALSE, FALSE, kBarFace, kBarHighlight},
      {"hot", FALSE, TRUE, kHighlight, kHighlightBorder},
      {"pressed", TRUE, FALSE, kHighlightDn, kHighlightDn},
      {"pressed and hot", TRUE, TRUE, kHighlightDn, kHighlightBorder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    m_xp->OnDrawDateTimeDropButton(canvas.DC(), kDrop, FALSE, c.pressed, c.hot, nullptr);
    EXPECT_EQ(canvas.At(kDrop.left, kDrop.top), c.frame);
    EXPECT_EQ(canvas.At(kDrop.right - 1, kDrop.bottom - 1), c.frame);
    EXPECT_EQ(canvas.At(kDrop.left + 1, kDrop.top + 1), c.fill);
  }
}

TEST_F(XPDropAndSpinButtonsTest, SpinHalvesShowPressedAndHotFillsOnTheirOwnHalf) {
  // Vertical: the upper half is the first; horizontal: the right half is.
  const CRect spin(0, 0, 16, 20);
  const struct {
    const char* name;
    // Bits as the cases use them: 1 presses the first half, 2 the second, 4 makes the first hot, 8
    // the second. So 2 | 4 gives a pressed lower half under a hot upper one.
    int state;
    BOOL horz;
    CRect first;
    CRect second;
    COLORREF firstFill;
    COLORREF secondFill;
    BOOL firstFramed;
    BOOL secondFramed;
  } cases[] = {
      {"idle", 0, FALSE, CRect(0, 0, 16, 10), CRect(0, 10, 16, 20), kBarFace, kBarFace, FALSE, FALSE},
      {"lower pressed, upper hot", 2 | 4, FALSE, CRect(0, 0, 16, 10), CRect(0, 10, 16, 20), kHighlight, kHighlightDn,
       TRUE, FALSE},
      {"upper pressed and hot", 1 | 4, FALSE, CRect(0, 0, 16, 10), CRect(0, 10, 16, 20), kHighlightDn, kBarFace, TRUE,
       FALSE},
      {"right pressed", 1, TRUE, CRect(8, 0, 16, 20), CRect(0, 0, 8, 20), kHighlightDn, kBarFace, FALSE, FALSE},
      {"left hot", 8, TRUE, CRect(8, 0, 16, 20), CRect(0, 0, 8, 20), kBarFace, kHighlight, FALSE, TRUE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas;
    m_xp->OnDrawSpinButtons(canvas.DC(), spin, c.state, c.horz, nullptr);
    const CRect halves[2] = {c.first, c.second};
    const COLORREF fills[2] = {c.firstFill, c.secondFill};
    const BOOL framed[2] = {c.firstFramed, c.secondFramed};
    for (int i = 0; i < 2; ++i) {
      const CRect& h = halves[i];
      // A half at rest has a kBarHighlight edge, a filled one an edge in its own fill, and a hot
      // one the highlight border, which overrides both. For "upper pressed and hot" the upper edge
      // starts as kHighlightDn and ends as kHighlightBorder; the lower one is kBarHighlight.
      COLORREF edge = fills[i] == kBarFace ? kBarHighlight : fills[i];
      if (framed[i]) edge = kHighlightBorder;
      EXPECT_EQ(canvas.At(h.left, h.top), edge) << "half " << i;
      EXPECT_EQ(canvas.At(h.right - 1, h.bottom - 1), edge) << "half " << i;
      EXPECT_EQ(canvas.At(h.left + 1, h.top + 1), fills[i]) << "half " << i;
    }
  }
}

TEST_F(XPDropAndSpinButtonsTest, SpinGlyphTakesTheVariantOfItsFill) {
  UseDistinctGlyphVariants();
  // A dark pressed fill calls for a white arrow, a light face for the base one.
  Paint(m_xp->m_brHighlightDn, m_xp->m_clrHighlightDn, RGB(0, 0, 60));
  // The colour and its brush change together, so that the face painted and the colour the glyph is
  // chosen for agree.
  dovoGlobalData.m_colorBarFace = RGB(230, 230, 230);
  Remake(dovoGlobalData.m_brushBarFace, RGB(230, 230, 230));
  // If both fills called for the same variant, the checks below could not tell whether each half
  // chose its own.
  ASSERT_NE(CDovoGlyphImages::GetStateByColor(RGB(0, 0, 60), TRUE),
            CDovoGlyphImages::GetStateByColor(RGB(230, 230, 230), TRUE));
  const CRect upper(0, 0, 16, 10);
  const CRect lower(0, 10, 16, 20);
  ClassicCanvas canvas;
  // State 1 presses the upper half only, so one drawing shows the dark and the light fill side by
  // side.
  m_xp->OnDrawSpinButtons(canvas.DC(), CRect(0, 0, 16, 20), 1, FALSE, nullptr);
  CRect upperInside = upper;
  upperInside.DeflateRect(1, 1);
  CRect lowerInside = lower;
  lowerInside.DeflateRect(1, 1);
  EXPECT_TRUE(GlyphReference(7, upper, CDovoGlyphImages::GetStateByColor(RGB(0, 0, 60), TRUE), RGB(0, 0, 60))
                  .Matches(canvas, upperInside));
  EXPECT_TRUE(GlyphReference(0, lower, CDovoGlyphImages::GetStateByColor(RGB(230, 230, 230), TRUE), RGB(230, 230, 230))
                  .Matches(canvas, lowerInside));
}

}  // namespace
