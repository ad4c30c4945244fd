/*
 * Tests docking captions and their buttons in the VS2005 look. Captions are drawn without a bar
 * object on a small black canvas, then checked by the returned text colour and by pixels. The
 * cases cover the three standard schemes, the values outside them and the fallback. For buttons,
 * only those on an inactive docking caption are the look's own, and the others are compared with
 * the Office XP drawing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Ends at 16, but the look draws one row more, so row 16 is still painted and row 17 is the first
// free one.
const CRect kCaption(2, 2, 62, 16);

using VS2005CaptionsTest = VS2005Test;

// The inactive caption's fill is the bar gradient's dark colour at 87 %; the
// text turns black once any channel of the fill passes 192.
TEST_F(VS2005CaptionsTest, AnInactiveCaptionTakesTextThatShowsOnItsFill) {
  // Fractions are cut off: 230 * 0.87 = 200.1 gives 200 and 225 * 0.87 = 195.75 gives 195. The
  // second row is the limit: 221 becomes 192, which does not pass 192, so the text stays white.
  const struct {
    COLORREF barDark;
    COLORREF fill;
    COLORREF text;
  } cases[] = {
      {RGB(230, 115, 115), RGB(200, 100, 100), kBlack},
      {RGB(221, 221, 221), RGB(192, 192, 192), kWhite},
      {RGB(115, 225, 115), RGB(100, 195, 100), kBlack},
      {RGB(40, 60, 80), RGB(34, 52, 69), kWhite},
  };
  for (int scheme : {1, 2, 3}) {
    SchemeVS2005 look(scheme);
    look.OnUpdateSystemColors();
    for (const auto& c : cases) {
      SCOPED_TRACE(scheme);
      // Set after the colour update, which would otherwise overwrite it.
      look.m_clrBarGradientDark = c.barDark;
      wintest::MemoryCanvas canvas({64, 20});
      const COLORREF text =
          look.OnDrawControlBarCaption(CDC::FromHandle(canvas.dc()), nullptr, FALSE, kCaption, CRect());
      EXPECT_EQ(text, c.text);
      // The sampled point is well inside the frame, so it shows the plain fill.
      EXPECT_EQ(canvas.pixel(30, 8), c.fill);
      // Framed in the bar shadow, one pixel lower than the caption rectangle.
      EXPECT_EQ(canvas.pixel(2, 8), dovoGlobalData.m_colorBarShadow);
      EXPECT_EQ(canvas.pixel(30, 16), dovoGlobalData.m_colorBarShadow);
      EXPECT_EQ(canvas.pixel(30, 17), kBlack);
    }
  }
}

TEST_F(VS2005CaptionsTest, AnActiveCaptionRunsFromTheHighlightAtTheBottomToALighterTop) {
  const CDovoGlobalData& data = dovoGlobalData;
  for (int scheme : {1, 2, 3}) {
    SCOPED_TRACE(scheme);
    SchemeVS2005 look(scheme);
    look.OnUpdateSystemColors();
    wintest::MemoryCanvas canvas({64, 40});
    // Extends to row 30 once the extra row is added, so the bottom colour is read at y 30 and y 31
    // must be empty.
    const CRect tall(0, 0, 64, 30);
    EXPECT_EQ(look.OnDrawControlBarCaption(CDC::FromHandle(canvas.dc()), nullptr, TRUE, tall, CRect()),
              data.m_colorSelectionText);
    // Compared loosely, because a gradient's end rows need not hit the end colours exactly.
    EXPECT_TRUE(NearColour(canvas.pixel(30, 30), data.m_colorSelection));
    EXPECT_TRUE(NearColour(canvas.pixel(30, 0), CDovoDrawManager::ScaleColorPercent(data.m_colorSelection, 130)));
    EXPECT_EQ(canvas.pixel(30, 31), kBlack);
  }
}

TEST_F(VS2005CaptionsTest, OutsideTheStandardSchemesCaptionsTakeTheSystemCaptionColours) {
  const CDovoGlobalData& data = dovoGlobalData;
  for (int scheme : {-1, 0}) {
    SCOPED_TRACE(scheme);
    SchemeVS2005 look(scheme);
    look.OnUpdateSystemColors();
    const struct {
      BOOL active;
      COLORREF fill;
      COLORREF text;
    } cases[] = {{TRUE, data.m_colorActiveCaption, data.m_colorCaptionText},
                 {FALSE, data.m_colorInactiveCaption, data.m_colorInactiveCaptionText}};
    for (const auto& c : cases) {
      wintest::MemoryCanvas canvas({64, 20});
      EXPECT_EQ(look.OnDrawControlBarCaption(CDC::FromHandle(canvas.dc()), nullptr, c.active, kCaption, CRect()),
                c.text);
      // The caption is 14 rows high plus the extra one, so 60 * 15 pixels of a single colour rule
      // out both a gradient and a frame.
      EXPECT_EQ(canvas.countPixels(c.fill, RECT{2, 2, 62, 17}), 60 * 15) << c.active;
    }
  }
}

TEST_F(VS2005CaptionsTest, InTheFallbackCaptionsAreTheOfficeXPLooks) {
  SchemeVS2005 look(1);
  // The fallback is switched on before the colour update, so the look updates its colours in that
  // state.
  SetFallback(true);
  look.OnUpdateSystemColors();
  for (BOOL active : {TRUE, FALSE}) {
    // The lambdas store the text colours here, as SameDrawing compares only what was painted.
    COLORREF ours = 0;
    COLORREF xp = 0;
    EXPECT_TRUE(SameDrawing(
        {64, 20}, [&](CDC* dc) { ours = look.OnDrawControlBarCaption(dc, nullptr, active, kCaption, CRect()); },
        [&](CDC* dc) {
          xp = look.CDovoVisualManagerXP::OnDrawControlBarCaption(dc, nullptr, active, kCaption, CRect());
        }));
    EXPECT_EQ(ours, xp);
  }
}

// Has a fixed rectangle 20 wide and 18 high and takes the focus flag directly, so no docking bar
// or mouse is needed to make it hot.
class Button : public CDovoCaptionButton {
 public:
  Button(UINT hit, BOOL focused) : CDovoCaptionButton(hit) { m_bFocused = focused; }
  CRect GetRect() const override { return CRect(4, 4, 24, 22); }
};

// Only the buttons of an inactive docking caption are the look's own.
TEST_F(VS2005CaptionsTest, AHotButtonOnAnInactiveCaptionIsFilledWithTheBarFaceAndFramed) {
  SchemeVS2005 look(1);
  look.OnUpdateSystemColors();
  const CDovoGlobalData& data = dovoGlobalData;
  Button hot(CDovoCaptionButton::kHitClose, TRUE);
  wintest::MemoryCanvas canvas({30, 30});
  // Of the four flags at the end, the first marks the caption as inactive and the last the button
  // as enabled; the second drawing below changes only the last.
  look.OnDrawCaptionButton(CDC::FromHandle(canvas.dc()), &hot, FALSE, TRUE, FALSE, FALSE);
  // The corners (4, 4) and (23, 21) are the first and last pixels of the rectangle, so the frame
  // lies inside it.
  EXPECT_EQ(canvas.pixel(4, 4), data.m_colorBarDarkShadow);
  EXPECT_EQ(canvas.pixel(23, 21), data.m_colorBarDarkShadow);
  EXPECT_EQ(canvas.pixel(5, 5), data.m_colorBarFace);
  EXPECT_EQ(canvas.pixel(3, 3), kBlack);
  // The glyph sits in the middle, centred at the glyph strip's size.
  const CSize glyph = CDovoGlyphImages::Size();
  // For a glyph 10 pixels wide the box would start at 4 + (20 - 10) / 2 = 9. The size is read from
  // the strip, so the test does not depend on it.
  const CRect glyphBox(CPoint(4 + (20 - glyph.cx) / 2, 4 + (18 - glyph.cy) / 2), glyph);
  const int inside = glyphBox.Width() * glyphBox.Height();
  // Fewer bar face pixels than the box holds means that the glyph has been drawn over the fill.
  EXPECT_LT(canvas.countPixels(data.m_colorBarFace, glyphBox), inside);

  // Disabled, the button is not hot: no fill and no frame, only the glyph.
  wintest::MemoryCanvas disabled({30, 30});
  look.OnDrawCaptionButton(CDC::FromHandle(disabled.dc()), &hot, FALSE, TRUE, FALSE, TRUE);
  const int blankInGlyph = disabled.countPixels(kBlack, glyphBox);
  EXPECT_LT(blankInGlyph, inside);
  // Black pixels outside the glyph box must equal its whole surroundings, 900 less the box, so
  // nothing else was painted.
  EXPECT_EQ(disabled.countPixels(kBlack, RECT{0, 0, 30, 30}) - blankInGlyph, 30 * 30 - inside);
}

TEST_F(VS2005CaptionsTest, ActiveCaptionsMiniFramesAndTheFallbackDrawTheOfficeXPButton) {
  SchemeVS2005 look(1);
  look.OnUpdateSystemColors();
  Button docked(CDovoCaptionButton::kHitClose, TRUE);
  Button floating(CDovoCaptionButton::kHitMiniFrameClose, TRUE);
  // The flag marks the button as belonging to a mini frame, which sends it to the Office XP
  // drawing even on an inactive caption.
  floating.m_bMiniFrameButton = TRUE;
  const struct {
    const char* name;
    Button* button;
    BOOL active;
    bool fallback;
  } cases[] = {{"active caption", &docked, TRUE, false},
               {"mini frame", &floating, FALSE, false},
               {"fallback", &docked, FALSE, true}};
  for (const auto& c : cases) {
    // Set anew for each row, so the fallback of one case does not carry over into another.
    SetFallback(c.fallback);
    EXPECT_TRUE(SameDrawing(
        {30, 30}, [&](CDC* dc) { look.OnDrawCaptionButton(dc, c.button, c.active, TRUE, FALSE, FALSE); },
        [&](CDC* dc) { look.CDovoVisualManagerXP::OnDrawCaptionButton(dc, c.button, c.active, TRUE, FALSE, FALSE); }))
        << c.name;
  }
  // The inactive docking button is the look's own, and differs from the Office XP one.
  SetFallback(false);
  // Guards the comparisons above: if both looks drew this button alike, they would pass without
  // showing that a choice is made.
  EXPECT_FALSE(SameDrawing(
      {30, 30}, [&](CDC* dc) { look.OnDrawCaptionButton(dc, &docked, FALSE, TRUE, FALSE, FALSE); },
      [&](CDC* dc) { look.CDovoVisualManagerXP::OnDrawCaptionButton(dc, &docked, FALSE, TRUE, FALSE, FALSE); }));
}

}  // namespace
