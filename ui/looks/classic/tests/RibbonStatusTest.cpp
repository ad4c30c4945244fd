/*
 * Checks how status bar panes, ribbon separators and key tips are drawn. RibbonStateElement gives
 * an element a chosen rectangle and state, so no mouse input is needed. Colours of areas and
 * borders are read from a ClassicCanvas, while text and its colour come from an EmfRecording, so
 * each key tip is drawn once for each. The themed test takes its theme from the shared
 * ScriptedTheme, which it fills first and empties at the end.
 */
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2007/tests/RibbonStateElement.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

namespace {

using RibbonStatusTest = ClassicLookTest;

TEST_F(RibbonStatusTest, StatusPaneIsFramedOnlyWhileHot) {
  const CRect pane(4, 4, 30, 24);
  struct Case {
    BOOL hot, pressed;
  };
  // All four combinations are tried because pressed without hot must still leave the canvas blank.
  for (const Case& c : {Case{FALSE, FALSE}, Case{FALSE, TRUE}, Case{TRUE, FALSE}, Case{TRUE, TRUE}}) {
    RibbonElementState state;
    state.hot = c.hot;
    state.pressed = c.pressed;
    RibbonStateElement<CDovoRibbonStatusBarPane> element(pane, state);
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnDrawRibbonStatusBarPane(canvas.DC(), nullptr, &element), static_cast<COLORREF>(-1));
    if (!c.hot) {
      EXPECT_TRUE(canvas.IsBlank()) << c.pressed;
      continue;
    }
    // One pixel inside the pane.
    EXPECT_EQ(canvas.At(4, 12), ClassicCanvas::kPaper);
    // The pane covers 4 to 30 by 4 to 24, so a frame one pixel inside has its left edge on column
    // 5, its right edge on column 28 and its bottom edge on row 22. Pressing swaps the two frame
    // colours.
    EXPECT_EQ(canvas.At(5, 12), c.pressed ? kBarShadow : kBarHighlight);
    EXPECT_EQ(canvas.At(28, 12), c.pressed ? kBarHighlight : kBarShadow);
    EXPECT_EQ(canvas.At(12, 22), c.pressed ? kBarHighlight : kBarShadow);
    EXPECT_EQ(canvas.At(12, 12), ClassicCanvas::kPaper);
  }
  EXPECT_EQ(m_look->GetRibbonStatusBarTextColor(nullptr), kBarText);
}

TEST_F(RibbonStatusTest, SeparatorIsEtchedOffGlassAndOneShadowLineOnGlass) {
  for (const BOOL onGlass : {FALSE, TRUE}) {
    CDovoRibbonSeparator separator;
    ClassicCanvas canvas;
    CDovoToolBarImages::SetDrawingOnGlass(onGlass);
    m_look->OnDrawRibbonSeparator(canvas.DC(), &separator, CRect(10, 4, 12, 30));
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    // The rectangle is two columns wide. Off glass they differ, shadow then highlight; on glass
    // both take kShadow, which is a different constant from the kBarShadow used off glass.
    EXPECT_EQ(canvas.At(10, 16), onGlass ? kShadow : kBarShadow);
    EXPECT_EQ(canvas.At(11, 16), onGlass ? kShadow : kBarHighlight);
    EXPECT_EQ(canvas.At(12, 16), ClassicCanvas::kPaper);
  }
}

class KeyTipTest : public RibbonStatusTest {
 protected:
  // The three theme colours differ only in blue, so taking the wrong one for text or edge fails
  // the comparison.
  static constexpr COLORREF kThemeText = RGB(1, 2, 201);
  static constexpr COLORREF kThemeShadowText = RGB(1, 2, 202);
  static constexpr COLORREF kThemeEdge = RGB(1, 2, 203);
  const CRect kTip = CRect(6, 6, 30, 26);

  static std::vector<EmfRecording::Text> KeyTipTexts(CDovoVisualManager& look, CDovoBaseRibbonElement& element,
                                                     const CRect& rect) {
    // The text is passed in lower case so that the plain test can see it come out in upper case.
    EmfRecording recording([&](CDC& dc) { look.OnDrawRibbonKeyTip(&dc, &element, rect, L"fn"); });
    return recording.Texts();
  }
};

TEST_F(KeyTipTest, PlainKeyTipIsUpperCaseOnTheInfoBackground) {
  for (const BOOL disabled : {FALSE, TRUE}) {
    RibbonElementState state;
    state.disabled = disabled;
    RibbonStateElement<CDovoRibbonButton> element(kTip, state);
    const auto texts = KeyTipTexts(*m_look, element, kTip);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, L"FN");
    EXPECT_EQ(texts[0].color, disabled ? kShadow : ::GetSysColor(COLOR_INFOTEXT));

    ClassicCanvas canvas;
    // An empty text keeps letters off the centre pixel, which must show the background.
    m_look->OnDrawRibbonKeyTip(canvas.DC(), &element, kTip, L"");
    EXPECT_EQ(canvas.At(16, 16), ::GetSysColor(COLOR_INFOBK));
    EXPECT_EQ(canvas.At(6, 16), ::GetSysColor(COLOR_INFOTEXT));
    // The right and bottom edges of a rectangle are exclusive, so (29, 25) is the last pixel of
    // the tip and its border must lie there.
    EXPECT_EQ(canvas.At(29, 25), ::GetSysColor(COLOR_INFOTEXT));
    EXPECT_EQ(canvas.At(5, 16), ClassicCanvas::kPaper);
  }
}

TEST_F(KeyTipTest, ThemedKeyTipDrawsTheTooltipPartAndTakesItsColours) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"TOOLTIP"});
  script.colors[TMT_TEXTCOLOR] = kThemeText;
  script.colors[TMT_TEXTSHADOWCOLOR] = kThemeShadowText;
  script.colors[TMT_EDGELIGHTCOLOR] = kThemeEdge;
  ScriptedThemeLook<CDovoVisualManager> look(TRUE);
  for (const BOOL disabled : {FALSE, TRUE}) {
    RibbonElementState state;
    state.disabled = disabled;
    RibbonStateElement<CDovoRibbonButton> element(kTip, state);
    // Cleared in each round, since the text recording below draws the tip again and its theme
    // calls would be counted in the next round.
    script.calls.clear();
    ClassicCanvas canvas;
    look.OnDrawRibbonKeyTip(canvas.DC(), &element, kTip, L"");
    ASSERT_EQ(script.calls.size(), 1u);
    EXPECT_EQ(script.calls[0].themeClass, L"TOOLTIP");
    EXPECT_EQ(script.calls[0].part, TTP_STANDARD);
    EXPECT_EQ(script.calls[0].state, 0);
    // The theme part is drawn two pixels beyond the tip on each side: 6, 6, 30, 26 becomes 4, 4,
    // 32, 28. The border stays on the tip's own rectangle, which is why column 6 has the edge
    // colour.
    EXPECT_EQ(script.calls[0].rect, CRect(4, 4, 32, 28));
    EXPECT_EQ(canvas.At(16, 16), ScriptedTheme::kFill);
    EXPECT_EQ(canvas.At(4, 4), ScriptedTheme::kFill);
    EXPECT_EQ(canvas.At(6, 16), kThemeEdge);

    const auto texts = KeyTipTexts(look, element, kTip);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].color, disabled ? kThemeShadowText : kThemeText);
  }

  // A theme without colours leaves the system's.
  script.colors.clear();
  RibbonStateElement<CDovoRibbonButton> element(kTip, RibbonElementState{});
  ClassicCanvas canvas;
  look.OnDrawRibbonKeyTip(canvas.DC(), &element, kTip, L"");
  // The look is the one used in the loop, so this also shows that the theme's colours are looked
  // up again and not kept from an earlier draw.
  EXPECT_EQ(canvas.At(6, 16), ::GetSysColor(COLOR_INFOTEXT));
  // Empties the shared script so that the tooltip class does not stay behind for later tests.
  script.Reset({});
}

}  // namespace
