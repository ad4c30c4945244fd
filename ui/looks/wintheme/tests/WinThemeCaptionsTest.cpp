/*
 * Checks how the look draws docking captions, caption buttons and the borders of floating frames,
 * with and without the theme classes they depend on. A test resets the scripted theme to a set of
 * open classes, builds the look and draws on a memory canvas. Themed drawing is judged by the
 * recorded calls and some sample pixels, and the fallbacks by comparing the whole canvas with one
 * drawn by the Office XP or the classic look. The scripted theme and dovoGlobalData are shared
 * state, so earlier calls are cleared before a drawing whose calls are checked.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/docking/CDovoCaptionButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"

namespace {

using WinThemeCaptionsTest = WinThemeControlsTest;

// A caption button at a rectangle of the test's choosing.
struct PlacedButton : CDovoCaptionButton {
  PlacedButton(UINT hit, const CRect& rect) : CDovoCaptionButton(hit), m_placed(rect) {}
  // OnDrawCaptionButton is given no rectangle, so the button itself has to supply the one under
  // test.
  CRect GetRect() const override { return m_placed; }
  CRect m_placed;
};

constexpr COLORREF kFill = ScriptedTheme::kFill;
constexpr COLORREF kPaper = ClassicCanvas::kPaper;

// Multiplies the three channels by the factor, rounds to the nearest whole number and stops at
// 255. With 1.1 a channel of 200 becomes 220, while 250 would give 275 and is held at 255. The
// rounding adds one half and truncates, so the factor must not be negative.
COLORREF Scaled(COLORREF colour, double factor) {
  auto channel = [factor](int value) { return std::min(255, static_cast<int>(value * factor + 0.5)); };
  return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

// Before Vista the caption is the explorer bar's header; an active one is
// darkened behind light text and lightened behind dark text.
TEST_F(WinThemeCaptionsTest, DockingCaptionBeforeVistaIsTheExplorerBarHeader) {
  // Marks a row whose theme gives no text colour; it is compared against and not put into the
  // script.
  const COLORREF none = static_cast<COLORREF>(-1);
  const struct {
    const char* name;
    // One low channel is enough to count as dark: (200, 200, 100) is lightened by 1.1 just as
    // black is. Inactive captions keep the theme's fill whatever the text.
    COLORREF themeText;
    BOOL active;
    COLORREF pixel;
  } cases[] = {
      {"active, white text", RGB(255, 255, 255), TRUE, Scaled(kFill, 0.8)},
      {"active, black text", RGB(0, 0, 0), TRUE, Scaled(kFill, 1.1)},
      {"active, one dark channel", RGB(200, 200, 100), TRUE, Scaled(kFill, 1.1)},
      {"inactive, white text", RGB(255, 255, 255), FALSE, kFill},
      {"inactive, no theme text", none, FALSE, kFill},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ScriptedTheme& script = ScriptedTheme::Current();
    // The reset must also drop the text colour of the row before, or the last row, which scripts
    // none, would still find one.
    script.Reset({L"EXPLORERBAR"});
    if (test.themeText != none) script.colors[TMT_TEXTCOLOR] = test.themeText;
    ThemedLook look;
    script.calls.clear();
    ClassicCanvas canvas(60, 30);
    const COLORREF text = look.OnDrawControlBarCaption(canvas.DC(), nullptr, test.active, CRect(5, 5, 55, 25), CRect());
    ExpectThemeCalls({{L"EXPLORERBAR", EBP_HEADERBACKGROUND, 0, CRect(5, 5, 55, 25)}});
    // Without a theme text colour the inactive caption text is returned.
    EXPECT_EQ(text, test.themeText != none ? test.themeText : dovoGlobalData.m_colorInactiveCaptionText);
    EXPECT_TRUE(NearColour(canvas.At(30, 15), test.pixel)) << std::hex << canvas.At(30, 15);
    // One pixel left of the caption, which starts at x 5: darkening or lightening must not spill
    // outside the rectangle.
    EXPECT_EQ(canvas.At(4, 15), kPaper);
  }
}

// From Vista the caption is a gradient of the system caption colours, drawn without the theme.
TEST_F(WinThemeCaptionsTest, DockingCaptionFromVistaIsTheCaptionGradient) {
  dovoGlobalData.m_isVistaPlus = TRUE;
  CDovoGlobalData& data = dovoGlobalData;
  // The four colours differ, so a swapped end or the pair of the other state shows up in the
  // pixels.
  data.m_colorActiveCaption = RGB(200, 0, 0);
  data.m_colorActiveCaptionGradient = RGB(0, 0, 200);
  data.m_colorInactiveCaption = RGB(0, 200, 0);
  data.m_colorInactiveCaptionGradient = RGB(200, 200, 0);
  // The explorer bar class stays open, so the absence of theme calls below is due to the Windows
  // version and not to a closed class.
  ScriptedTheme::Current().Reset({L"EXPLORERBAR"});
  ThemedLook look;
  for (BOOL active : {TRUE, FALSE}) {
    SCOPED_TRACE(active);
    ScriptedTheme::Current().calls.clear();
    ClassicCanvas canvas(60, 60);
    const COLORREF text = look.OnDrawControlBarCaption(canvas.DC(), nullptr, active, CRect(0, 5, 60, 55), CRect());
    ExpectThemeCalls({});
    EXPECT_EQ(text, active ? data.m_colorCaptionText : data.m_colorInactiveCaptionText);
    // The caption covers rows 5 to 54. Its channels move 200 levels over 50 rows, about 4 a row,
    // so the tolerance of 8 lets an end row be up to two steps away from the pure colour.
    EXPECT_TRUE(NearColour(canvas.At(30, 5), active ? data.m_colorActiveCaption : data.m_colorInactiveCaption, 8));
    EXPECT_TRUE(NearColour(canvas.At(30, 54),
                           active ? data.m_colorActiveCaptionGradient : data.m_colorInactiveCaptionGradient, 8));
  }
}

// Open toolbar and window classes do not help here: without EXPLORERBAR both the returned text
// colour and the pixels must equal the Office XP look's.
TEST_F(WinThemeCaptionsTest, DockingCaptionWithoutExplorerBarIsTheOfficeXPCaption) {
  ScriptedTheme::Current().Reset({L"TOOLBAR", L"WINDOW"});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  for (BOOL active : {TRUE, FALSE}) {
    ClassicCanvas ours(60, 30), theirs(60, 30);
    const COLORREF text = look.OnDrawControlBarCaption(ours.DC(), nullptr, active, CRect(5, 5, 55, 25), CRect());
    EXPECT_EQ(text, xp.OnDrawControlBarCaption(theirs.DC(), nullptr, active, CRect(5, 5, 55, 25), CRect()));
    EXPECT_TRUE(SameCanvas(ours, theirs, 60, 30));
  }
}

// Which theme part a caption button is, by its hit code, the Windows
// version, the bar's state and where the button sits.
TEST_F(WinThemeCaptionsTest, CaptionButtonsAreTheirThemeParts) {
  using B = CDovoCaptionButton;
  const CRect button(10, 10, 26, 26);
  // One pixel comes off left and right and two off top and bottom: 10..26 becomes 11..25 across
  // and 12..24 down.
  const CRect docked(11, 12, 25, 24);     // before Vista a docked button stands clear of the edge
  const CRect miniFrame(10, 10, 24, 23);  // a mini frame's button loses 2 at the right, 3 at the bottom
  // The explorer bar pin has two runs of states for normal, hot and pressed: 1 to 3 when the bar
  // is maximized and 4 to 6 when it is not. Disabled outranks hot, as the disabled close button
  // shows.
  const struct {
    const char* name;
    UINT hit;
    // The version changes the rectangle as well as the part: from Vista the docked menu button
    // fills its whole rectangle, whereas the docked close button moves to the WINDOW class and is
    // inset.
    BOOL vista, maximized, miniFrame, hot, pushed, disabled;
    // With -1 the pin is the explorer bar's own. With an image given, here 15, it becomes a
    // toolbar button with the docked inset, so the glyph has a plain button beneath it.
    int imageId;
    ScriptedThemeCall call;
  } cases[] = {
      {"pin, maximized", B::kHitPin, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, -1, {L"EXPLORERBAR", 3, 1, button}},
      {"pin, maximized, hot", B::kHitPin, FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, -1, {L"EXPLORERBAR", 3, 2, button}},
      {"pin, maximized, pressed",
       B::kHitPin,
       FALSE,
       TRUE,
       FALSE,
       TRUE,
       TRUE,
       FALSE,
       -1,
       {L"EXPLORERBAR", 3, 3, button}},
      {"pin", B::kHitPin, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, -1, {L"EXPLORERBAR", 3, 4, button}},
      {"pin, hot", B::kHitPin, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, -1, {L"EXPLORERBAR", 3, 5, button}},
      {"pin, pressed", B::kHitPin, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, -1, {L"EXPLORERBAR", 3, 6, button}},
      {"pin from Vista", B::kHitPin, TRUE, TRUE, FALSE, TRUE, FALSE, FALSE, -1, {L"TOOLBAR", TP_BUTTON, 2, button}},
      {"pin with its own glyph", B::kHitPin, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, 15, {L"TOOLBAR", 1, 1, docked}},
      {"docked close", B::kHitClose, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, -1, {L"EXPLORERBAR", 2, 1, button}},
      {"docked close, disabled",
       B::kHitClose,
       FALSE,
       FALSE,
       FALSE,
       TRUE,
       FALSE,
       TRUE,
       -1,
       {L"EXPLORERBAR", 2, 4, button}},
      {"docked close from Vista", B::kHitClose, TRUE, FALSE, FALSE, TRUE, TRUE, FALSE, -1, {L"WINDOW", 19, 3, docked}},
      {"mini frame close",
       B::kHitMiniFrameClose,
       FALSE,
       FALSE,
       TRUE,
       FALSE,
       FALSE,
       FALSE,
       -1,
       {L"WINDOW", 19, 1, miniFrame}},
      {"menu", B::kHitMenu, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, -1, {L"TOOLBAR", TP_BUTTON, 2, docked}},
      {"menu from Vista", B::kHitMenu, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, -1, {L"TOOLBAR", TP_BUTTON, 1, button}},
      {"menu of a mini frame", B::kHitMenu, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, -1, {L"TOOLBAR", 1, 1, miniFrame}},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  // All three classes are open together, so the class in a call reflects the button's kind and
  // state and not which class happened to be available.
  script.Reset({L"TOOLBAR", L"EXPLORERBAR", L"WINDOW"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // One look serves the whole table while this flag changes between rows, so the look has to
    // read it when drawing and not keep it from construction.
    dovoGlobalData.m_isVistaPlus = test.vista;
    PlacedButton caption(test.hit, button);
    caption.m_bMiniFrameButton = test.miniFrame;
    // Hot is carried by m_bFocused; the pressed rows set m_bPushed along with it.
    caption.m_bFocused = test.hot;
    caption.m_bPushed = test.pushed;
    script.calls.clear();
    ClassicCanvas canvas(40, 40);
    look.OnDrawCaptionButton(canvas.DC(), &caption, TRUE, TRUE, test.maximized, test.disabled, test.imageId);
    ExpectThemeCalls({test.call});
  }
}

// A menu that is open counts as hot.
TEST_F(WinThemeCaptionsTest, DroppedDownMenuButtonIsHot) {
  ScriptedTheme::Current().Reset({L"TOOLBAR"});
  ThemedLook look;
  PlacedButton menu(CDovoCaptionButton::kHitMenu, CRect(0, 0, 16, 16));
  // m_bFocused is not set here, so the hot state 2 can come from the dropped menu alone.
  menu.m_bDroppedDown = TRUE;
  ScriptedTheme::Current().calls.clear();
  ClassicCanvas canvas(20, 20);
  look.OnDrawCaptionButton(canvas.DC(), &menu, TRUE, TRUE, FALSE, FALSE);
  ExpectThemeCalls({{L"TOOLBAR", TP_BUTTON, 2, CRect(1, 2, 15, 14)}});
}

// The toolbar class decides for all three kinds of button: the pin and the close button fall back
// too, although the explorer bar and window classes are open.
TEST_F(WinThemeCaptionsTest, CaptionButtonsWithoutToolbarThemeAreTheOfficeXPButtons) {
  ScriptedTheme::Current().Reset({L"EXPLORERBAR", L"WINDOW", L"BUTTON"});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  for (UINT hit : {CDovoCaptionButton::kHitPin, CDovoCaptionButton::kHitClose, CDovoCaptionButton::kHitMenu}) {
    for (BOOL hot : {FALSE, TRUE}) {
      PlacedButton caption(hit, CRect(2, 2, 20, 20));
      caption.m_bFocused = hot;
      ClassicCanvas ours(24, 24), theirs(24, 24);
      look.OnDrawCaptionButton(ours.DC(), &caption, TRUE, TRUE, TRUE, FALSE);
      xp.OnDrawCaptionButton(theirs.DC(), &caption, TRUE, TRUE, TRUE, FALSE);
      EXPECT_TRUE(SameCanvas(ours, theirs, 24, 24)) << hit << " hot " << hot;
    }
  }
}

// A hot button's glyph keeps its base colours on the theme's button; otherwise the Office XP variant.
TEST_F(WinThemeCaptionsTest, HotGlyphIsTheBaseVariant) {
  ScriptedTheme::Current().Reset({L"BUTTON"});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  CDovoCaptionButton caption(CDovoCaptionButton::kHitClose);
  caption.m_bFocused = TRUE;
  caption.m_bPushed = TRUE;
  ClassicCanvas ours(20, 20), base(20, 20);
  look.OnDrawCaptionButtonIcon(ours.DC(), &caption, CDovoCaptionButton::kGlyphClose, TRUE, FALSE, CPoint(3, 3));
  // The reference glyph is drawn directly in the base variant at the same point, with no look
  // involved.
  CDovoGlyphImages::Draw(base.DC(), CDovoCaptionButton::kGlyphClose, CPoint(3, 3), CDovoGlyphImages::kBase);
  EXPECT_TRUE(SameCanvas(ours, base, 20, 20));
  // Two empty canvases would also compare equal, so the glyph must have left something.
  EXPECT_FALSE(ours.IsBlank());

  // m_bPushed stays set, which shows that being pushed without being hot is not enough for the
  // base variant.
  caption.m_bFocused = FALSE;
  ClassicCanvas cold(20, 20), theirs(20, 20);
  look.OnDrawCaptionButtonIcon(cold.DC(), &caption, CDovoCaptionButton::kGlyphClose, TRUE, FALSE, CPoint(3, 3));
  xp.OnDrawCaptionButtonIcon(theirs.DC(), &caption, CDovoCaptionButton::kGlyphClose, TRUE, FALSE, CPoint(3, 3));
  EXPECT_TRUE(SameCanvas(cold, theirs, 20, 20));
}

// With the window theme a floating frame's caption is the theme's, and its
// border the theme's small caption inside two bevelled frames.
TEST_F(WinThemeCaptionsTest, FloatingFramesTakeTheWindowTheme) {
  ScriptedTheme::Current().Reset({L"WINDOW"});
  ThemedLook look;
  ClassicCanvas caption(40, 20);
  EXPECT_EQ(look.OnFillMiniFrameCaption(caption.DC(), CRect(0, 0, 40, 20), nullptr, TRUE),
            dovoGlobalData.m_colorCaptionText);
  // The caption fill paints nothing and just answers with the text colour; the theme's caption
  // comes from the border drawing below.
  EXPECT_TRUE(caption.IsBlank());

  const CDovoGlobalData& data = dovoGlobalData;
  const CRect border(2, 2, 38, 38);
  // Both border functions must give the same result, so they share one set of checks.
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    ScriptedTheme::Current().calls.clear();
    ClassicCanvas canvas(40, 40);
    if (which == 0) {
      look.OnDrawMiniFrameBorder(canvas.DC(), nullptr, border, CRect(4, 4, 4, 4));
    } else {
      look.OnDrawFloatingToolbarBorder(canvas.DC(), nullptr, border, CRect(4, 4, 4, 4));
    }
    ExpectThemeCalls({{L"WINDOW", WP_SMALLCAPTION, 0, border}});
    // The right edge 38 is exclusive, so the outer frame lies at x 2 and 37 and the inner one at 3
    // and 36. The frames must be drawn after the theme's caption, which covers the same rectangle
    // and would otherwise hide them.
    EXPECT_EQ(canvas.At(2, 20), data.m_colorBarFace);
    EXPECT_EQ(canvas.At(37, 20), data.m_colorBarDarkShadow);
    EXPECT_EQ(canvas.At(3, 20), data.m_colorBarHighlight);
    EXPECT_EQ(canvas.At(36, 20), data.m_colorBarShadow);
    EXPECT_EQ(canvas.At(20, 20), kFill);
  }
}

TEST_F(WinThemeCaptionsTest, FloatingFramesWithoutWindowThemeAreClassic) {
  ScriptedTheme::Current().Reset({L"TOOLBAR"});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManager> classic;
  ClassicCanvas ours(40, 40), theirs(40, 40);
  EXPECT_EQ(look.OnFillMiniFrameCaption(ours.DC(), CRect(0, 0, 40, 10), nullptr, FALSE),
            classic.OnFillMiniFrameCaption(theirs.DC(), CRect(0, 0, 40, 10), nullptr, FALSE));
  // Caption and border use separate rows of one canvas, 0 to 9 and 10 to 39, so a single
  // comparison covers both.
  look.OnDrawMiniFrameBorder(ours.DC(), nullptr, CRect(0, 10, 40, 40), CRect(3, 3, 3, 3));
  classic.OnDrawMiniFrameBorder(theirs.DC(), nullptr, CRect(0, 10, 40, 40), CRect(3, 3, 3, 3));
  EXPECT_TRUE(SameCanvas(ours, theirs, 40, 40));
  ClassicCanvas ourBar(30, 30), theirBar(30, 30);
  look.OnDrawFloatingToolbarBorder(ourBar.DC(), nullptr, CRect(0, 0, 30, 30), CRect(3, 3, 3, 3));
  classic.OnDrawFloatingToolbarBorder(theirBar.DC(), nullptr, CRect(0, 0, 30, 30), CRect(3, 3, 3, 3));
  EXPECT_TRUE(SameCanvas(ourBar, theirBar, 30, 30));
}

}  // namespace
