/*
 * Checks how the classic look paints check boxes and radio buttons, on and off glass. Drawing on
 * glass is a static switch of CDovoToolBarImages, which GlassScope turns on and off around the
 * draws. Frames and fills are sampled at single pixels, check marks are compared with a
 * GlyphReference, and two ways of drawing the same thing are compared over the whole canvas.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/classic/tests/GlyphReference.h"

namespace {

using CheckBoxesTest = ClassicLookTest;

// This rectangle and the three below are nested one pixel apart, 16, 14, 12 and 10 pixels wide:
// the focus rectangle, the two frames and the room left for the mark.
const CRect kBox(2, 2, 18, 18);
const CRect kOuterFrame(3, 3, 17, 17);
const CRect kInnerFrame(4, 4, 16, 16);
const CRect kMarkArea(5, 5, 15, 15);
constexpr COLORREF kText = RGB(0, 0, 200);

BOOL SameCanvas(ClassicCanvas& a, ClassicCanvas& b) {
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (a.At(x, y) != b.At(x, y)) return FALSE;
    }
  }
  return TRUE;
}

// Tells whether anything touched a row. It is used on the top and bottom rows of kBox, which only
// a focus rectangle reaches.
BOOL RowIsPaper(ClassicCanvas& canvas, int y) {
  for (int x = 0; x < 40; ++x) {
    if (canvas.At(x, y) != ClassicCanvas::kPaper) return FALSE;
  }
  return TRUE;
}

// Leaves the draw-on-glass flag off whatever the test asserts.
struct GlassScope {
  explicit GlassScope(BOOL onGlass) { CDovoToolBarImages::SetDrawingOnGlass(onGlass); }
  // An ASSERT that fails returns from the test at once, so the reset has to sit in a destructor.
  ~GlassScope() { CDovoToolBarImages::SetDrawingOnGlass(FALSE); }
};

// State 1 shows the check mark, 2 a checkerboard and 0 the bare face, which is the window colour
// when enabled and the bar face when disabled. Dark top left and light bottom right corners make
// both frames look sunken.
TEST_F(CheckBoxesTest, OffGlassTheBoxHasTwoSunkenFramesAndTheMarkOfItsState) {
  for (int state : {0, 1, 2}) {
    for (BOOL enabled : {TRUE, FALSE}) {
      SCOPED_TRACE(testing::Message() << "state " << state << " enabled " << enabled);
      const COLORREF face = enabled ? kWindow : kBarFace;
      ClassicCanvas canvas;
      canvas.DC()->SetTextColor(kText);
      m_look->OnDrawCheckBox(canvas.DC(), kBox, state, FALSE, TRUE, enabled);
      EXPECT_EQ(canvas.At(kOuterFrame.left, kOuterFrame.top), kBarDarkShadow);
      EXPECT_EQ(canvas.At(kOuterFrame.right - 1, kOuterFrame.bottom - 1), kBarHighlight);
      EXPECT_EQ(canvas.At(kInnerFrame.left, kInnerFrame.top), kBarShadow);
      EXPECT_EQ(canvas.At(kInnerFrame.right - 1, kInnerFrame.bottom - 1), kBarLight);
      EXPECT_EQ(canvas.At(kBox.left, kBox.top), ClassicCanvas::kPaper);
      GlyphReference checkMark(2, kInnerFrame, CDovoGlyphImages::kBase, face);
      // A reference without ink would match an empty box, so it must contain a mark.
      ASSERT_TRUE(checkMark.HasInk());
      if (state == 1) {
        EXPECT_TRUE(checkMark.Matches(canvas, kMarkArea));
      } else if (state == 2) {
        // A one-pixel checkerboard of the DC's text colour and the light edge.
        const COLORREF a = canvas.At(8, 8), b = canvas.At(9, 8);
        EXPECT_NE(a, b);
        EXPECT_TRUE((a == kText && b == kBarLight) || (a == kBarLight && b == kText));
        EXPECT_EQ(canvas.At(9, 9), a);
        // On a checkerboard, pixels whose x + y have the same parity share a colour: (14, 14)
        // gives 28 and (5, 5) gives 10, both even. The pattern therefore reaches both corners of
        // the mark area.
        EXPECT_EQ(canvas.At(kMarkArea.right - 1, kMarkArea.bottom - 1), canvas.At(kMarkArea.left, kMarkArea.top));
      } else {
        EXPECT_EQ(canvas.At(8, 8), face);
        EXPECT_EQ(canvas.At(kMarkArea.left, kMarkArea.bottom - 1), face);
      }
    }
  }
}

// The box is drawn as highlighted, yet its top row must stay paper. With only one frame, the mark
// is placed in the outer frame rather than the inner one.
TEST_F(CheckBoxesTest, OnGlassTheBoxIsOneFlatFrameAndAnIndeterminateOneStaysEmpty) {
  GlassScope glass(TRUE);
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "state " << state);
    ClassicCanvas canvas;
    canvas.DC()->SetTextColor(kText);
    m_look->OnDrawCheckBox(canvas.DC(), kBox, state, TRUE, FALSE, TRUE);
    EXPECT_TRUE(RowIsPaper(canvas, kBox.top)) << "no focus rectangle on glass";
    EXPECT_EQ(canvas.At(kOuterFrame.left, kOuterFrame.top), kBarShadow);
    EXPECT_EQ(canvas.At(kOuterFrame.right - 1, kOuterFrame.bottom - 1), kBarShadow);
    CRect inside = kOuterFrame;
    inside.DeflateRect(1, 1);
    GlyphReference mark(2, kOuterFrame, CDovoGlyphImages::kBase, kWindow);
    ASSERT_TRUE(mark.HasInk());
    if (state == 1) {
      EXPECT_TRUE(mark.Matches(canvas, inside));
    } else {
      // (8, 8) and (9, 8) are neighbours, so a checkerboard for state 2 would colour at least one
      // of them differently.
      for (CPoint p : {inside.TopLeft(), CPoint(8, 8), CPoint(9, 8), CPoint(inside.right - 1, inside.bottom - 1)}) {
        EXPECT_EQ(canvas.At(p.x, p.y), kWindow) << p.x << "," << p.y;
      }
    }
  }
}

// The focus rectangle lies on rows 2 and 17, the first and last of kBox; rows 1 and 18 just
// outside stay paper.
TEST_F(CheckBoxesTest, OnlyAHighlightedBoxGetsTheFocusRectangleAroundItsWholeRectangle) {
  for (BOOL highlighted : {FALSE, TRUE}) {
    ClassicCanvas canvas;
    m_look->OnDrawCheckBox(canvas.DC(), kBox, 0, highlighted, FALSE, TRUE);
    EXPECT_EQ(!RowIsPaper(canvas, kBox.top), highlighted);
    EXPECT_EQ(!RowIsPaper(canvas, kBox.bottom - 1), highlighted);
    EXPECT_TRUE(RowIsPaper(canvas, kBox.top - 1));
    EXPECT_TRUE(RowIsPaper(canvas, kBox.bottom));
  }
}

// The third argument is TRUE in both rounds, yet the unchecked one must equal state 0, so the
// state comes from the fourth argument alone.
TEST_F(CheckBoxesTest, TheGridAndDateTimeFormDrawsTheCheckStateUnpressed) {
  for (BOOL checked : {FALSE, TRUE}) {
    ClassicCanvas ex, plain;
    m_look->OnDrawCheckBoxEx(ex.DC(), kBox, TRUE, checked, FALSE);
    m_look->OnDrawCheckBox(plain.DC(), kBox, checked ? 1 : 0, TRUE, FALSE, FALSE);
    EXPECT_TRUE(SameCanvas(ex, plain)) << "checked " << checked;
  }
}

// Hot counts only while enabled; a disabled button ignores it and takes the bar face as its fill.
// The dot has the colour of the outline, so it darkens with it.
TEST_F(CheckBoxesTest, RadioButtonOutlineDarkensOnlyWhenHotAndEnabledAndTheDotTakesItsColour) {
  struct Case {
    BOOL on;
    BOOL hot;
    BOOL enabled;
    COLORREF fill;
    COLORREF line;
  };
  const Case cases[] = {
      {FALSE, FALSE, TRUE, kBarHighlight, kBarShadow},   {TRUE, FALSE, TRUE, kBarHighlight, kBarShadow},
      {TRUE, TRUE, TRUE, kBarHighlight, kBarDarkShadow}, {TRUE, TRUE, FALSE, kBarFace, kBarShadow},
      {FALSE, TRUE, FALSE, kBarFace, kBarShadow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "on " << c.on << " hot " << c.hot << " enabled " << c.enabled);
    ClassicCanvas offGlass, onGlass;
    m_look->OnDrawRadioButton(offGlass.DC(), kBox, c.on, c.hot, TRUE, c.enabled);
    {
      // The inner block ends the scope right after this draw, so the next case starts off glass
      // again.
      GlassScope glass(TRUE);
      m_look->OnDrawRadioButton(onGlass.DC(), kBox, c.on, c.hot, TRUE, c.enabled);
    }
    EXPECT_TRUE(SameCanvas(offGlass, onGlass));
    // The dot spans a third of the circle's width in the middle.
    EXPECT_EQ(offGlass.At(10, 10), c.on ? c.line : c.fill);
    // (10, 5) and (5, 10) lie between outline and dot, so they show the fill whether the button is
    // on or off.
    EXPECT_EQ(offGlass.At(10, 5), c.fill);
    EXPECT_EQ(offGlass.At(5, 10), c.fill);
    // The outline may differ slightly from the exact colour, while the dot and fill must match it.
    // The corner of the frame lies outside the circle and stays paper.
    EXPECT_TRUE(NearColour(offGlass.At(10, kOuterFrame.top), c.line));
    EXPECT_TRUE(NearColour(offGlass.At(kOuterFrame.left, 10), c.line));
    EXPECT_EQ(offGlass.At(kOuterFrame.left, kOuterFrame.top), ClassicCanvas::kPaper);
    EXPECT_TRUE(RowIsPaper(offGlass, kBox.top)) << "no focus rectangle";
  }
}

}  // namespace
