/*
 * Checks the XP look's docking captions, caption buttons, docking-bar scroll buttons and the
 * system buttons in a menu bar. Buttons get their state from flags set in a small subclass, are
 * drawn on a canvas of their own size, and are probed at the frame and just inside it. Glyphs are
 * compared with a reference drawing, and the low-colour and high-contrast cases with what the base
 * class draws.
 */
#include <afxext.h>
#include <gtest/gtest.h>

#include "ui/docking/CDovoCaptionButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/tests/GlyphReference.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"

namespace {

// Colours unlike the look's other ones, so that an idle scroll button can be told apart from any
// other fill or frame.
constexpr COLORREF kScrollFace = RGB(0, 160, 0);
constexpr COLORREF kScrollBorder = RGB(0, 170, 0);

class XPCaptionsTest : public XPLookTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the lines after it work on the look held by that
    // fixture.
    XPLookTest::SetUp();
    m_xp->m_clrScrollButtonFace = kScrollFace;
    m_xp->m_clrScrollButtonBorder = kScrollBorder;
  }
};

// A close button in a 20-pixel square.
struct Button : CDovoCaptionButton {
  Button(BOOL focused, BOOL pushed, BOOL dropped) : CDovoCaptionButton(kHitClose) {
    m_bFocused = focused;
    m_bPushed = pushed;
    m_bDroppedDown = dropped;
  }
  // The fixed rectangle stands in for a layout, so no window has to place the button.
  CRect GetRect() const override { return CRect(0, 0, 20, 20); }
};

// The return value is the text colour to use on the caption. Probes at x = 20 keep to the middle
// of the caption, away from its rounded corners.
TEST_F(XPCaptionsTest, DockingBarCaptionsAreRoundedActiveOrOnTheBarFace) {
  ClassicCanvas active(40, 20);
  EXPECT_EQ(m_xp->OnDrawControlBarCaption(active.DC(), nullptr, TRUE, CRect(5, 5, 35, 15), CRect()),
            dovoGlobalData.m_colorCaptionText);
  // Grown by a pixel: the light edge sits outside the caption.
  EXPECT_EQ(active.At(20, 4), kBarLight);
  // The system colour is passed through the canvas's own colour matching, because a device need
  // not reproduce it exactly.
  EXPECT_EQ(active.At(20, 10), active.DC()->GetNearestColor(::GetSysColor(COLOR_ACTIVECAPTION)));

  ClassicCanvas inactive(40, 20);
  EXPECT_EQ(m_xp->OnDrawControlBarCaption(inactive.DC(), nullptr, FALSE, CRect(5, 5, 35, 15), CRect()), kBarText);
  EXPECT_EQ(inactive.At(20, 4), kPaper);
  // The inactive caption stays within its rectangle: its edge is on row 5, the first row inside,
  // and row 4 is untouched.
  EXPECT_EQ(inactive.At(20, 5), kBarShadow);
  EXPECT_EQ(inactive.At(20, 10), kBarFace);
}

// Focus or a push alone gives kHighlight; pushed together with focus, or together with an open
// drop-down, gives kHighlightDn. The disabled argument overrides focus and leaves the button
// unpainted.
TEST_F(XPCaptionsTest, CaptionButtonsAreFilledAndFramedWhileHotPushedOrDropped) {
  struct Case {
    const char* name;
    BOOL focused, pushed, dropped, disabled;
    COLORREF fill, frame;
  };
  const Case cases[] = {
      {"idle", FALSE, FALSE, FALSE, FALSE, kPaper, kPaper},
      {"hot", TRUE, FALSE, FALSE, FALSE, kHighlight, kBarDarkShadow},
      {"pushed, away from the mouse", FALSE, TRUE, FALSE, FALSE, kHighlight, kBarDarkShadow},
      {"pushed under the mouse", TRUE, TRUE, FALSE, FALSE, kHighlightDn, kBarDarkShadow},
      {"pushed and dropped", FALSE, TRUE, TRUE, FALSE, kHighlightDn, kBarDarkShadow},
      {"hot but disabled", TRUE, FALSE, FALSE, TRUE, kPaper, kPaper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button button(c.focused, c.pushed, c.dropped);
    ClassicCanvas canvas(20, 20);
    m_xp->OnDrawCaptionButton(canvas.DC(), &button, FALSE, TRUE, FALSE, c.disabled);
    EXPECT_EQ(canvas.At(2, 2), c.fill);
    EXPECT_EQ(canvas.At(0, 10), c.frame);
    EXPECT_EQ(canvas.At(19, 10), c.frame);
  }
}

TEST_F(XPCaptionsTest, CaptionButtonsFallBackToTheClassicOnesInHighContrastOrAtEightBits) {
  for (const int setting : {0, 1}) {
    if (setting == 0) dovoGlobalData.m_highContrastBlack = TRUE;
    if (setting == 1) dovoGlobalData.m_bitsPerPixel = 8;
    Button button(TRUE, FALSE, FALSE);
    ClassicCanvas classic(20, 20);
    ClassicCanvas xp(20, 20);
    // The qualified name bypasses the override, so the same object draws the base version as the
    // reference.
    m_xp->CDovoVisualManager::OnDrawCaptionButton(classic.DC(), &button, FALSE, TRUE, FALSE, FALSE);
    m_xp->OnDrawCaptionButton(xp.DC(), &button, FALSE, TRUE, FALSE, FALSE);
    for (const CPoint point : {CPoint(0, 10), CPoint(2, 2), CPoint(19, 19)}) {
      EXPECT_EQ(xp.At(point.x, point.y), classic.At(point.x, point.y)) << setting;
    }
    // Both settings go back to normal on each pass, so that each one is shown to be enough by
    // itself.
    dovoGlobalData.m_highContrastBlack = FALSE;
    dovoGlobalData.m_bitsPerPixel = 32;
  }
}

// The fill follows the same rule as for caption buttons, but an idle button is painted too, and
// the active frame is kHighlightBorder instead of kBarDarkShadow.
TEST_F(XPCaptionsTest, DockingBarScrollButtonsTakeTheirOwnFaceUntilHot) {
  struct Case {
    const char* name;
    BOOL focused, pushed;
    COLORREF fill, frame;
  };
  const Case cases[] = {
      {"idle", FALSE, FALSE, kScrollFace, kScrollBorder},
      {"hot", TRUE, FALSE, kHighlight, kHighlightBorder},
      {"pushed", FALSE, TRUE, kHighlight, kHighlightBorder},
      {"pushed under the mouse", TRUE, TRUE, kHighlightDn, kHighlightBorder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button button(c.focused, c.pushed, FALSE);
    ClassicCanvas canvas(20, 20);
    m_xp->OnDrawDockingBarScrollButton(canvas.DC(), &button);
    EXPECT_EQ(canvas.At(2, 2), c.fill);
    EXPECT_EQ(canvas.At(0, 10), c.frame);
  }
}

// The glyph variant is chosen by the colour behind the glyph, so it changes with the fill. A
// disabled button gets the grey glyph without any fill, and a variant of -1 marks a command that
// must draw nothing.
TEST_F(XPCaptionsTest, MenuSystemButtonsShowTheHighlightWhileHotAndThePressedFillWhilePressed) {
  struct Case {
    const char* name;
    UINT command, style;
    BOOL hot;
    COLORREF fill, frame;
    int variant;
  };
  const Case cases[] = {
      {"close", SC_CLOSE, 0, FALSE, kPaper, kPaper, CDovoGlyphImages::GetStateByColor(kBarFace, TRUE)},
      {"hot close", SC_CLOSE, 0, TRUE, kHighlight, kHighlightBorder,
       CDovoGlyphImages::GetStateByColor(kHighlight, TRUE)},
      {"pressed close", SC_CLOSE, TBBS_PRESSED, TRUE, kHighlightDn, kHighlightBorder,
       CDovoGlyphImages::GetStateByColor(kHighlightDn, TRUE)},
      {"hot but disabled", SC_RESTORE, TBBS_DISABLED, TRUE, kPaper, kPaper, CDovoGlyphImages::kGray},
      {"maximize shows nothing", SC_MAXIMIZE, 0, TRUE, kPaper, kPaper, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas(20, 20);
    m_xp->OnDrawMenuSystemButton(canvas.DC(), CRect(0, 0, 20, 20), c.command, c.style, c.hot);
    EXPECT_EQ(canvas.At(1, 1), c.fill);
    EXPECT_EQ(canvas.At(0, 10), c.frame);
    if (c.variant < 0) {
      EXPECT_TRUE(canvas.IsBlank());
      continue;
    }
    // Image 5 belongs to the close command and 4 to restore, the only other command that gets this
    // far.
    GlyphReference glyph(c.command == SC_CLOSE ? 5 : 4, CRect(0, 0, 20, 20), c.variant, c.fill);
    // A reference without any ink would match an empty button, so it is ruled out first. The
    // comparison then leaves out the one-pixel frame.
    EXPECT_TRUE(glyph.HasInk());
    EXPECT_TRUE(glyph.Matches(canvas, CRect(1, 1, 19, 19)));
  }
}

}  // namespace
