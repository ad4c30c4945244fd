/*
 * Paints menu borders, resize bars, pins and button frames of the classic look on a canvas and
 * compares single pixels with the expected colours. A test draws through m_look and reads back
 * with At; a pixel still equal to kPaper was not painted. Rectangles leave out their right and
 * bottom edges, so the last pixel of CRect(2, 2, 30, 20) is (29, 19). Some inputs do not travel as
 * arguments but through shared state: the caption colours in dovoGlobalData, the flat-look flag of
 * the look and two statics of CDovoToolBar.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using MenuFramesTest = ClassicLookTest;
using State = CDovoVisualManager::CDovoButtonState;

// The resize bar takes its fill from the inactive caption colour and its dots from the caption
// text colour. The two must differ, or a dot could not be told from the bar.
constexpr COLORREF kCaption = RGB(200, 0, 0);
constexpr COLORREF kCaptionText = RGB(210, 0, 0);

// The outer frame lies on columns 2 and 29 and rows 2 and 19, the inner one a pixel further in, on
// 3 and 28 and on 3 and 18. The last two probes show that neither the inside nor the surroundings
// are painted.
TEST_F(MenuFramesTest, MenuBorderIsARaisedDoubleFrame) {
  ClassicCanvas canvas;
  m_look->OnDrawMenuBorder(canvas.DC(), nullptr, CRect(2, 2, 30, 20));
  const struct {
    CPoint at;
    COLORREF colour;
  } probes[] = {
      {{2, 10}, kBarLight},
      {{10, 2}, kBarLight},
      {{29, 10}, kBarDarkShadow},
      {{10, 19}, kBarDarkShadow},
      {{3, 10}, kBarHighlight},
      {{10, 3}, kBarHighlight},
      {{28, 10}, kBarShadow},
      {{10, 18}, kBarShadow},
      {{10, 10}, ClassicCanvas::kPaper},
      {{1, 1}, ClassicCanvas::kPaper},
  };
  for (const auto& probe : probes)
    EXPECT_EQ(canvas.At(probe.at.x, probe.at.y), probe.colour) << probe.at.x << "," << probe.at.y;
}

// A 120 x 10 bar: deflated by 2 it is 6 high, so the dots sit on a 6-pixel pitch.
TEST_F(MenuFramesTest, ResizeBarShowsSevenDotsOrACornerTriangle) {
  dovoGlobalData.m_colorInactiveCaption = kCaption;
  dovoGlobalData.m_colorInactiveCaptionText = kCaptionText;
  {
    ClassicCanvas canvas(130, 12);
    m_look->OnDrawMenuResizeBar(canvas.DC(), CRect(0, 0, 120, 10), 0);
    // The bar's middle is x = 60, so the seven pitches start at 42, 48, 54, 60, 66, 72 and 78. Two
    // pixels into a pitch there is a dot, five pixels in there is bar again.
    for (int x = 60 - 18; x <= 60 + 18; x += 6) {
      EXPECT_EQ(canvas.At(x + 2, 5), kCaptionText) << "dot at " << x;
      EXPECT_EQ(canvas.At(x + 5, 5), kCaption) << "gap after " << x;
    }
    // One pitch before the first dot, at x = 38, the bar must be plain.
    EXPECT_EQ(canvas.At(60 - 24 + 2, 5), kCaption) << "an eighth dot";
    EXPECT_EQ(canvas.At(125, 5), ClassicCanvas::kPaper);
  }
  // The corner square is (54, 2)-(60, 8) in 3 x 3 cells; one of its four cells stays empty.
  const struct {
    // With flags 1 the top left cell stays empty, with flags 3 the bottom left one, so the
    // triangle points to a different corner.
    int flags;
    CPoint empty;
  } corners[] = {{1, {54, 2}}, {3, {54, 5}}};
  for (const auto& corner : corners) {
    ClassicCanvas canvas(64, 12);
    // A bar of 62 x 10 deflated by 2 ends at (60, 8) and is 6 high, which puts the left side of
    // the square at 60 - 6 = 54.
    m_look->OnDrawMenuResizeBar(canvas.DC(), CRect(0, 0, 62, 10), corner.flags);
    int dots = 0;
    for (const CPoint cell : {CPoint(54, 2), CPoint(57, 2), CPoint(54, 5), CPoint(57, 5)}) {
      // One pixel in from the cell's corner is the middle of its 3 x 3 pixels.
      const COLORREF centre = canvas.At(cell.x + 1, cell.y + 1);
      if (cell == corner.empty) {
        EXPECT_EQ(centre, kCaption) << "flags " << corner.flags;
      } else {
        EXPECT_EQ(centre, kCaptionText) << "flags " << corner.flags << " cell " << cell.x << "," << cell.y;
        ++dots;
      }
    }
    EXPECT_EQ(dots, 3);
    EXPECT_EQ(canvas.At(30, 5), kCaption) << "no dots along the bar";
  }
}

// The dots keep their pitch and count; on a narrow bar they run past its ends, where the context clips them.
TEST_F(MenuFramesTest, ResizeBarHasSevenDotsAtAnyWidth) {
  dovoGlobalData.m_colorInactiveCaption = kCaption;
  dovoGlobalData.m_colorInactiveCaptionText = kCaptionText;
  for (const int width : {20, 44, 120, 300}) {
    SCOPED_TRACE(width);
    // The canvas is much wider than the narrow bars because their dots reach beyond them: a bar of
    // 20 covers 190 to 210, while the seven pitches start at 200 - 18 = 182 and the last one at
    // 218.
    ClassicCanvas canvas(400, 12);
    const int left = 200 - width / 2;
    m_look->OnDrawMenuResizeBar(canvas.DC(), CRect(left, 0, left + width, 10), 0);
    int dots = 0;
    // Counts left edges, a dot pixel whose left neighbour is none, so that a dot several pixels
    // wide counts once. Starting at 1 keeps x - 1 on the canvas.
    for (int x = 1; x < 400; ++x) dots += canvas.At(x, 5) == kCaptionText && canvas.At(x - 1, 5) != kCaptionText;
    EXPECT_EQ(dots, 7);
  }
}

// The dots step by the bar's height, so a bar of 4 pixels or less must end the loops.
TEST_F(MenuFramesTest, ResizeBarTooLowForDotsIsOnlyFilled) {
  dovoGlobalData.m_colorInactiveCaption = kCaption;
  dovoGlobalData.m_colorInactiveCaptionText = kCaptionText;
  for (int flags : {0, 1, 3}) {
    // Deflated by 2 on both sides, these heights leave -1, 0 and 1. A loop stepping by 0 or less
    // would not reach its end, and the test would hang instead of failing.
    for (int height : {3, 4, 5}) {
      ClassicCanvas canvas(64, 12);
      m_look->OnDrawMenuResizeBar(canvas.DC(), CRect(0, 0, 60, height), flags);
      EXPECT_EQ(canvas.At(30, 1), kCaption) << "flags " << flags << " height " << height;
      int dots = 0;
      // Looks along the middle row of the bar, which is row 1 for height 3 and row 2 for heights 4
      // and 5.
      for (int x = 0; x < 60; ++x) dots += canvas.At(x, height / 2) == kCaptionText ? 1 : 0;
      EXPECT_EQ(dots, 0) << "flags " << flags << " height " << height;
    }
  }
}

// Sunken means shadow on the left and top and highlight on the right and bottom, the reverse of a
// raised frame. The exact inside colour is left open; its three channels must add up to more than
// 6.
TEST_F(MenuFramesTest, RarelyUsedBandIsLightenedAndSunken) {
  ClassicCanvas canvas;
  m_look->OnHighlightRarelyUsedMenuItems(canvas.DC(), CRect(2, 2, 30, 20));
  EXPECT_EQ(canvas.At(2, 10), kBarShadow);
  EXPECT_EQ(canvas.At(10, 2), kBarShadow);
  EXPECT_EQ(canvas.At(29, 10), kBarHighlight);
  EXPECT_EQ(canvas.At(10, 19), kBarHighlight);
  const COLORREF inside = canvas.At(10, 10);
  EXPECT_GT(GetRValue(inside) + GetGValue(inside) + GetBValue(inside), 1 + 2 + 3) << "the band is lightened";
  EXPECT_EQ(canvas.At(35, 10), ClassicCanvas::kPaper);
}

// The border method draws edges and no fill, so the middle pixel stays paper in all three states.
// A regular button leaves even its edges unpainted.
TEST_F(MenuFramesTest, ButtonBorderIsSunkenWhenPressedRaisedWhenHotAndAbsentOtherwise) {
  const struct {
    State state;
    COLORREF topLeft;
    COLORREF bottomRight;
  } cases[] = {
      {CDovoVisualManager::ButtonsIsPressed, kBarShadow, kBarHighlight},
      {CDovoVisualManager::ButtonsIsHighlighted, kBarHighlight, kBarShadow},
      {CDovoVisualManager::ButtonsIsRegular, ClassicCanvas::kPaper, ClassicCanvas::kPaper},
  };
  for (const auto& test : cases) {
    ClassicCanvas canvas;
    CDovoToolbarButton button;
    m_look->OnDrawButtonBorder(canvas.DC(), &button, CRect(2, 2, 30, 20), test.state);
    EXPECT_EQ(canvas.At(2, 10), test.topLeft) << "state " << test.state;
    EXPECT_EQ(canvas.At(29, 10), test.bottomRight) << "state " << test.state;
    EXPECT_EQ(canvas.At(10, 10), ClassicCanvas::kPaper);
  }
}

// A flat-look menu button joins its open menu and loses its border.
TEST_F(MenuFramesTest, SplitLineOfAnOpenMenuButtonIsLeftOutInTheFlatLook) {
  CDovoPopupMenu menu;
  CDovoToolbarMenuButton button;
  const CRect rect(2, 2, 30, 20);
  for (BOOL flat : {FALSE, TRUE}) {
    for (BOOL open : {FALSE, TRUE}) {
      m_look->m_bMenuFlatLook = flat;
      // A button counts as open when it points to a popup menu. Of the four combinations, flat and
      // open together must leave the canvas blank.
      button.m_pPopupMenu = open ? &menu : nullptr;
      ClassicCanvas canvas;
      m_look->OnDrawMenuButtonBorder(canvas.DC(), &button, rect, CDovoVisualManager::ButtonsIsHighlighted, TRUE);
      EXPECT_EQ(canvas.IsBlank(), flat && open) << "flat " << flat << " open " << open;
    }
  }
}

// A button that the user may not customize, needed to tell customize mode from normal use in the
// text colour test.
class LockedButton : public CDovoToolbarButton {
 public:
  BOOL IsCustomizable() const override { return FALSE; }
};

// Outside customize mode the disabled style decides and beats the hot state. In customize mode the
// style is ignored and IsCustomizable decides, so the disabled button gets normal text and the
// locked one grey. A hot colour of -1 means none is set, and a highlighted button then falls back
// to kBtnText, not to kBarText.
TEST_F(MenuFramesTest, ButtonTextIsGreyWhenDisabledAndHotInTheToolbarsHotColour) {
  constexpr COLORREF kHot = RGB(0, 99, 0);
  CDovoToolbarButton plain;
  CDovoToolbarButton disabled;
  disabled.m_nStyle = TBBS_DISABLED;
  LockedButton locked;
  const struct {
    CDovoToolbarButton* button;
    BOOL customizing;
    State state;
    COLORREF hotColour;
    COLORREF expected;
  } cases[] = {
      {&plain, FALSE, CDovoVisualManager::ButtonsIsRegular, kHot, kBarText},
      {&plain, FALSE, CDovoVisualManager::ButtonsIsPressed, kHot, kBarText},
      {&plain, FALSE, CDovoVisualManager::ButtonsIsHighlighted, kHot, kHot},
      {&plain, FALSE, CDovoVisualManager::ButtonsIsHighlighted, static_cast<COLORREF>(-1), kBtnText},
      {&disabled, FALSE, CDovoVisualManager::ButtonsIsHighlighted, kHot, kGrayText},
      {&disabled, TRUE, CDovoVisualManager::ButtonsIsRegular, kHot, kBarText},
      {&locked, TRUE, CDovoVisualManager::ButtonsIsRegular, kHot, kGrayText},
      {&locked, FALSE, CDovoVisualManager::ButtonsIsRegular, kHot, kBarText},
  };
  int index = 0;
  for (const auto& test : cases) {
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    CDovoToolBar::m_clrHotText = test.hotColour;
    EXPECT_EQ(m_look->GetToolbarButtonTextColor(test.button, test.state), test.expected) << "case " << index++;
  }
  // These are statics of the class and outlive the test, so later tests would see the values of
  // the last case. A failed EXPECT does not leave the function, so the lines are still reached.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  CDovoToolBar::m_clrHotText = static_cast<COLORREF>(-1);
}

TEST_F(MenuFramesTest, PinGlyphShowsItsStateInTheVariantOfItsBackground) {
  CSize size;
  m_look->GetPinSize(size, nullptr);
  EXPECT_EQ(size, CDovoGlyphImages::Size());
  // Pinned selects glyph 16 and unpinned glyph 15. The colour variant depends on the other two
  // flags: black gives the base images, not black the white ones, and highlighted the light grey
  // ones.
  const struct {
    BOOL pinned;
    BOOL black;
    BOOL highlighted;
    UINT glyph;
    int variant;
  } cases[] = {
      {TRUE, TRUE, FALSE, 16, CDovoGlyphImages::kBase},
      {FALSE, TRUE, FALSE, 15, CDovoGlyphImages::kBase},
      {TRUE, FALSE, FALSE, 16, CDovoGlyphImages::kWhite},
      {FALSE, FALSE, TRUE, 15, CDovoGlyphImages::kLightGray},
  };
  const CRect rect(5, 5, 30, 30);
  for (const auto& test : cases) {
    ClassicCanvas drawn;
    m_look->OnDrawPin(drawn.DC(), rect, test.pinned, test.black, FALSE, FALSE, test.highlighted);
    ClassicCanvas expected;
    CDovoGlyphImages::DrawCentered(expected.DC(), test.glyph, rect, test.variant);
    // Two blank canvases would also be equal, so the comparison below needs proof that something
    // was drawn.
    EXPECT_FALSE(drawn.IsBlank());
    for (int y = 0; y < 40; ++y) {
      // ASSERT stops at the first differing pixel instead of reporting up to 1600 of them.
      for (int x = 0; x < 40; ++x) ASSERT_EQ(drawn.At(x, y), expected.At(x, y)) << "glyph " << test.glyph;
    }
  }
}

}  // namespace
