/*
 * Checks the frames and arrows of spin buttons and of the date control's drop button. Frames are
 * probed at two opposite corners, whose colours tell raised from sunken. Arrows are compared with
 * a GlyphReference drawn for the same rectangle, and also with references that must not match, so
 * that a wrong colour or a wrong glyph is noticed.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/GlyphReference.h"

namespace {

using SpinAndDateButtonsTest = ClassicLookTest;

// Inside the one-pixel margin: a vertical spin of 19 rows keeps row 11
// between its buttons; a horizontal one 21 wide gives the left button 11.
const CRect kVerticalSpin(0, 0, 16, 21);
// The 19 rows inside the margin split into ten for the upper button, one between and eight for the
// lower.
const CRect kVerticalButtons[2] = {CRect(1, 1, 15, 11), CRect(1, 12, 15, 20)};
const CRect kHorizontalSpin(0, 0, 23, 16);
// The right button comes first, so index 0, and with it state bit 1, means the right button here
// and the upper one in a vertical spin.
const CRect kHorizontalButtons[2] = {CRect(12, 1, 22, 15), CRect(1, 1, 12, 15)};

// Switches glass drawing on or off for a block and always switches it off at the end, even if an
// assertion leaves the test early. It does not restore an earlier value, so an inner scope would
// end the outer one's effect.
struct GlassScope {
  explicit GlassScope(BOOL onGlass) { CDovoToolBarImages::SetDrawingOnGlass(onGlass); }
  ~GlassScope() { CDovoToolBarImages::SetDrawingOnGlass(FALSE); }
};

TEST_F(SpinAndDateButtonsTest, SpinSplitsItsRectangleAndSinksOnlyTheOnePressedButton) {
  struct Case {
    int state;
    int pressed;
  };
  // 3 sets both pressed bits and presses neither; hot and disabled bits change no frame.
  const Case cases[] = {{0, -1}, {1, 0}, {2, 1}, {3, -1}, {1 | 4 | 8, 0}, {2 | 16, 1}, {3 | 4, -1}};
  for (BOOL horz : {FALSE, TRUE}) {
    const CRect& spin = horz ? kHorizontalSpin : kVerticalSpin;
    const CRect* buttons = horz ? kHorizontalButtons : kVerticalButtons;
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "horizontal " << horz << " state " << c.state);
      ClassicCanvas canvas;
      m_look->OnDrawSpinButtons(canvas.DC(), spin, c.state, horz, nullptr);
      for (int i = 0; i < 2; ++i) {
        const CRect& b = buttons[i];
        // A pressed index of -1 equals neither button, so both are expected to be raised.
        const BOOL sunken = c.pressed == i;
        EXPECT_EQ(canvas.At(b.left, b.top), sunken ? kBarShadow : kBarHighlight) << "button " << i;
        EXPECT_EQ(canvas.At(b.right - 1, b.bottom - 1), sunken ? kBarHighlight : kBarShadow) << "button " << i;
      }
      EXPECT_EQ(canvas.At(0, 0), ClassicCanvas::kPaper);
      EXPECT_EQ(canvas.At(spin.right - 1, spin.bottom - 1), ClassicCanvas::kPaper);
      if (horz) {
        // The left button covers columns 1 to 11, so column 11 is its right edge and directly
        // touches the right button at column 12.
        EXPECT_EQ(canvas.At(11, 7), c.pressed == 1 ? kBarHighlight : kBarShadow) << "left button's right edge";
      } else {
        EXPECT_EQ(canvas.At(7, 11), kBarFace) << "the row between the buttons";
        // Column 1 of the gap row belongs to neither button, so the highlight there can only come
        // from a frame around the pair.
        EXPECT_EQ(canvas.At(1, 11), kBarHighlight) << "the frame around both";
      }
    }
  }
}

TEST_F(SpinAndDateButtonsTest, SpinArrowsPointAwayFromEachOtherAndGreyWhenDisabled) {
  // The check against the other colour below works only if the grey and the base glyphs differ.
  UseDistinctGlyphVariants();
  // The glyphs are listed in the order of the button rectangles: upper and lower, then right and
  // left.
  const UINT verticalGlyphs[2] = {7, 0};
  const UINT horizontalGlyphs[2] = {1, 9};
  for (BOOL horz : {FALSE, TRUE}) {
    for (BOOL disabled : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << "horizontal " << horz << " disabled " << disabled);
      ClassicCanvas canvas;
      // The single state bit 16 greys both arrows.
      m_look->OnDrawSpinButtons(canvas.DC(), horz ? kHorizontalSpin : kVerticalSpin, disabled ? 16 : 0, horz, nullptr);
      const int variant = disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase;
      const int otherVariant = disabled ? CDovoGlyphImages::kBase : CDovoGlyphImages::kGray;
      for (int i = 0; i < 2; ++i) {
        const CRect& b = (horz ? kHorizontalButtons : kVerticalButtons)[i];
        const UINT glyph = (horz ? horizontalGlyphs : verticalGlyphs)[i];
        CRect inside = b;
        // Leaves out the button's frame, as the reference is only compared on the face and the
        // arrow.
        inside.DeflateRect(1, 1);
        GlyphReference expected(glyph, b, variant, kBarFace);
        GlyphReference otherColour(glyph, b, otherVariant, kBarFace);
        GlyphReference otherButtonsGlyph((horz ? horizontalGlyphs : verticalGlyphs)[1 - i], b, variant, kBarFace);
        // An empty reference would match a button without an arrow, so the test stops here if
        // nothing was drawn in it.
        ASSERT_TRUE(expected.HasInk());
        EXPECT_TRUE(expected.Matches(canvas, inside)) << "button " << i;
        EXPECT_FALSE(otherColour.Matches(canvas, inside)) << "button " << i;
        EXPECT_FALSE(otherButtonsGlyph.Matches(canvas, inside)) << "button " << i;
      }
    }
  }
}

TEST_F(SpinAndDateButtonsTest, SpinOnGlassOutlinesEachButtonFlat) {
  GlassScope glass(TRUE);
  ClassicCanvas canvas;
  m_look->OnDrawSpinButtons(canvas.DC(), kVerticalSpin, 1, FALSE, nullptr);
  const CRect& pressed = kVerticalButtons[0];
  const CRect& raised = kVerticalButtons[1];
  // On glass both corners of a button have one colour, shadow when pressed and highlight when
  // raised, instead of the two-coloured frame used elsewhere.
  EXPECT_EQ(canvas.At(pressed.left, pressed.top), kBarShadow);
  EXPECT_EQ(canvas.At(pressed.right - 1, pressed.bottom - 1), kBarShadow);
  EXPECT_EQ(canvas.At(raised.left, raised.top), kBarHighlight);
  EXPECT_EQ(canvas.At(raised.right - 1, raised.bottom - 1), kBarHighlight);
  EXPECT_EQ(canvas.At(7, 11), kBarFace);
  EXPECT_EQ(canvas.At(0, 0), ClassicCanvas::kPaper);
}

TEST_F(SpinAndDateButtonsTest, DisabledDateButtonIsRaisedWithAGreyArrowEvenWhenPressed) {
  UseDistinctGlyphVariants();
  struct Case {
    BOOL disabled;
    BOOL pressed;
    BOOL sunken;
  };
  // The last case is both disabled and pressed, and disabled wins: the frame stays raised.
  const Case cases[] = {{FALSE, FALSE, FALSE}, {FALSE, TRUE, TRUE}, {TRUE, FALSE, FALSE}, {TRUE, TRUE, FALSE}};
  const CRect button(2, 2, 20, 18);
  CRect inside = button;
  inside.DeflateRect(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "disabled " << c.disabled << " pressed " << c.pressed);
    ClassicCanvas canvas;
    m_look->OnDrawDateTimeDropButton(canvas.DC(), button, c.disabled, c.pressed, FALSE, nullptr);
    EXPECT_EQ(canvas.At(button.left, button.top), c.sunken ? kBarShadow : kBarHighlight);
    EXPECT_EQ(canvas.At(button.right - 1, button.bottom - 1), c.sunken ? kBarHighlight : kBarShadow);
    // The drop button uses glyph 0, the same one as the lower spin button.
    GlyphReference arrow(0, button, c.disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase, kBarFace);
    GlyphReference otherColour(0, button, c.disabled ? CDovoGlyphImages::kBase : CDovoGlyphImages::kGray, kBarFace);
    ASSERT_TRUE(arrow.HasInk());
    EXPECT_TRUE(arrow.Matches(canvas, inside));
    EXPECT_FALSE(otherColour.Matches(canvas, inside));
  }
}

}  // namespace
