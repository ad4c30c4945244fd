/*
 * Draws tab window parts through a look into off-screen canvases and checks either the theme calls
 * that were recorded or the pixels that came out. The script names the themes that exist before a
 * look is built, and a change of themes gets a new look. Recorded calls are cleared just before a
 * draw whose calls are compared, so that setup does not count. Where the look has to fall back, an
 * Office XP or classic look draws the same thing on a second canvas and the two are compared. The
 * look switch's tab option is a static that some tests change, so the fixture turns it on again
 * before each one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/controls/CDovoButton.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"

namespace {

constexpr COLORREF kFill = ScriptedTheme::kFill;
constexpr COLORREF kPaper = ClassicCanvas::kPaper;
constexpr CDovoTabWnd::Location kTop = CDovoTabWnd::LOCATION_TOP;
constexpr CDovoTabWnd::Location kBottom = CDovoTabWnd::LOCATION_BOTTOM;

// A window object with three unlabelled tabs, tab 0 active and a strip 20 high. Most tests draw
// with it without ever creating a window; the style and location are set before the tabs are
// added.
struct Tabs : CDovoTabWnd {
  explicit Tabs(CDovoTabWnd::Location location, int style = 0) {
    ModifyTabStyle(style);
    SetLocation(location);
    for (int i = 0; i < 3; i++) AddTab(nullptr, L"");
    SetActiveTab(0);
    SetTabsHeight(20);
  }
  // Sets the protected flag directly, which is enough to make the look treat the tabs as a dialog
  // control's.
  void MakeDialogControl() { m_bDialogControl = TRUE; }
};

// Puts the pushed and highlighted flags in place directly, so no window or mouse message is needed
// to reach a state.
struct StripButton : CDovoButton {
  StripButton(BOOL pushed, BOOL highlighted) {
    m_bPushed = pushed;
    m_bHighlighted = highlighted;
  }
};

// The theme's tabs and tab areas are drawn with the look switch's option
// on and the tab theme open.
class WinThemeTabsTest : public WinThemeControlsTest {
 protected:
  void SetUp() override {
    WinThemeControlsTest::SetUp();
    // Set again for each test, since the option is static and a test that turned it off would
    // otherwise affect the next.
    CDovoWinXPVisualManager::m_bThemed3DTabs = TRUE;
  }
};

// Active tab selected, the tab under the mouse hot, others normal; the
// right edge reaches one pixel further, an inactive top tab one pixel less low.
TEST_F(WinThemeTabsTest, TabsAreTheThemesTabItemsInTheirState) {
  const struct {
    const char* name;
    CDovoTabWnd::Location location;
    int tab;
    BOOL active;
    int state;
    // The rectangle the theme should be given for a tab at (10, 5, 50, 25). The right edge becomes
    // 51 for all of them; the bottom becomes 24 for an inactive top tab and stays 25 for an active
    // or a bottom one.
    CRect drawn;
  } cases[] = {
      {"top, active", kTop, 0, TRUE, TIS_SELECTED, CRect(10, 5, 51, 25)},
      {"top, hot", kTop, 1, FALSE, TIS_HOT, CRect(10, 5, 51, 24)},
      {"top, normal", kTop, 2, FALSE, TIS_NORMAL, CRect(10, 5, 51, 24)},
      {"bottom, active", kBottom, 0, TRUE, TIS_SELECTED, CRect(10, 5, 51, 25)},
      {"bottom, normal", kBottom, 2, FALSE, TIS_NORMAL, CRect(10, 5, 51, 25)},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"TAB"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Tabs tabs(test.location);
    // Tab 1 is under the mouse in every case, so the other rows also prove that the hot state does
    // not spread to tabs 0 and 2.
    tabs.SetHighlightedTab(1);
    script.calls.clear();
    ClassicCanvas canvas(60, 30);
    look.OnDrawTab(canvas.DC(), CRect(10, 5, 50, 25), test.tab, test.active, &tabs);
    ExpectThemeCalls({{L"TAB", TABP_TABITEM, test.state, test.drawn}});
  }
}

// The scripted theme part is a solid fill; a tab whose top half is marked
// shows the mark at the bottom once drawn at the bottom.
class MarkedTheme {
 public:
  // Has the signature of the theme's own draw function so that it can take its place. The scripted
  // version runs first, which records the call and fills the part; the mark then covers the upper
  // half. A part 20 high gets 10 marked rows, one 23 high gets 11.
  static HRESULT WINAPI DrawBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip) {
    ScriptedTheme::DrawBackground(theme, dc, part, state, rect, clip);
    CRect upper(*rect);
    upper.bottom = upper.top + upper.Height() / 2;
    // ExtTextOut with ETO_OPAQUE and no text fills the rectangle with the background colour, so
    // that colour is changed for the fill and then put back.
    const COLORREF back = ::SetBkColor(dc, kMark);
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &upper, nullptr, 0, nullptr);
    ::SetBkColor(dc, back);
    return S_OK;
  }
  static constexpr COLORREF kMark = RGB(200, 30, 90);
};

template <class Look>
class MarkedThemeLook : public ScriptedThemeLook<Look> {
 public:
  // Runs after the base constructor and so replaces whatever pointer that one stored. The member
  // comes from a base that depends on the template parameter, hence the explicit this.
  MarkedThemeLook() { this->m_pfDrawThemeBackground = &MarkedTheme::DrawBackground; }
};

// Recorded rectangles cannot show a part that is upside down, so pixels are read as well. A top
// part has the mark above and the plain fill below; a bottom part has them the other way round.
TEST_F(WinThemeTabsTest, BottomTabsAndAreaAreTurnedOver) {
  ScriptedTheme::Current().Reset({L"TAB"});
  MarkedThemeLook<CDovoWinXPVisualManager> look;
  for (CDovoTabWnd::Location location : {kTop, kBottom}) {
    SCOPED_TRACE(location);
    Tabs tabs(location);
    ClassicCanvas tab(60, 30);
    // The tab covers rows 4 to 23 and the mark half of them. Row 6 lies well inside the upper half
    // and row 22 well inside the lower, so both checks stay clear of the middle.
    look.OnDrawTab(tab.DC(), CRect(10, 4, 50, 24), 0, TRUE, &tabs);
    EXPECT_EQ(tab.At(30, 6), location == kTop ? MarkedTheme::kMark : kFill);
    EXPECT_EQ(tab.At(30, 22), location == kTop ? kFill : MarkedTheme::kMark);

    // The area grows 10 to the right and 2 down (top) or 3 up (bottom).
    ScriptedTheme::Current().calls.clear();
    ClassicCanvas area(80, 40);
    look.OnEraseTabsArea(area.DC(), CRect(10, 10, 50, 30), &tabs);
    // From (10, 10, 50, 30) the right edge goes to 60 in both cases. At the top the bottom edge
    // goes from 30 to 32; at the bottom the top edge goes from 10 to 7.
    const CRect drawn = location == kTop ? CRect(10, 10, 60, 32) : CRect(10, 7, 60, 30);
    ExpectThemeCalls({{L"TAB", TABP_PANE, 0, drawn}});
    EXPECT_EQ(area.At(30, drawn.top + 1), location == kTop ? MarkedTheme::kMark : kFill);
    EXPECT_EQ(area.At(30, drawn.bottom - 1), location == kTop ? kFill : MarkedTheme::kMark);
    // Column 59 is the last one inside the grown area and column 60 the first outside it. With the
    // rows just above and just below, this shows that the painting itself, not just the recorded
    // rectangle, ends at the edges.
    EXPECT_EQ(area.At(59, 20) != kPaper, true);
    EXPECT_EQ(area.At(60, 20), kPaper);
    EXPECT_EQ(area.At(30, drawn.top - 1), kPaper);
    EXPECT_EQ(area.At(30, drawn.bottom), kPaper);
  }
}

// A tab's own text colour wins; else the theme's for the tab's state; else the window text.
TEST_F(WinThemeTabsTest, TabTextColour) {
  constexpr COLORREF kOwn = RGB(1, 100, 200), kThemeText = RGB(90, 80, 70);
  ScriptedTheme& script = ScriptedTheme::Current();
  for (bool themeText : {true, false}) {
    for (bool own : {true, false}) {
      SCOPED_TRACE(testing::Message() << "theme " << themeText << " own " << own);
      script.Reset({L"TAB"});
      if (themeText) script.colors[TMT_TEXTCOLOR] = kThemeText;
      ThemedLook look;
      Tabs tabs(kTop);
      tabs.SetTabLabel(1, L"Mail");
      if (own) tabs.SetTabTextColor(1, kOwn);
      ClassicCanvas canvas(120, 30);
      // An unusual colour that none of the cases expects. Finding it again after the draw proves
      // that the tab's text colour did not stay behind in the device context.
      canvas.DC()->SetTextColor(RGB(7, 7, 7));
      script.colorQueries.clear();
      look.OnDrawTab(canvas.DC(), CRect(0, 0, 110, 26), 1, FALSE, &tabs);
      // Order of precedence: the tab's own colour, then the theme's, then the window text. With
      // both set, kOwn is expected; with just the theme's, kThemeText.
      const COLORREF expected = own ? kOwn : themeText ? kThemeText : dovoGlobalData.m_colorWindowText;
      bool found = false;
      for (int y = 0; y < 30 && !found; ++y) {
        for (int x = 0; x < 120 && !found; ++x) found = canvas.At(x, y) == expected;
      }
      EXPECT_TRUE(found);
      EXPECT_EQ(canvas.DC()->GetTextColor(), RGB(7, 7, 7));
      // Without an own colour the theme is asked exactly once, for the tab item in its normal
      // state, and that holds even when it has no colour to give.
      if (!own) {
        ASSERT_EQ(script.colorQueries.size(), 1u);
        EXPECT_EQ(script.colorQueries[0].part, TABP_TABITEM);
        EXPECT_EQ(script.colorQueries[0].state, TIS_NORMAL);
      }
    }
  }
}

// Without the look switch's option or the tab theme, and for the tab styles
// the theme does not draw, the Office XP tabs.
TEST_F(WinThemeTabsTest, OtherTabsAreTheOfficeXPTabs) {
  const struct {
    const char* name;
    bool option, theme;
    int style;
    bool dialog;
  } cases[] = {
      {"option off", false, true, 0, false},   {"no tab theme", true, false, 0, false},
      {"flat", true, true, 1, false},          {"style 4", true, true, 4, false},
      {"style 5", true, true, 5, false},       {"style 8", true, true, 8, false},
      {"dialog control", true, true, 0, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoWinXPVisualManager::m_bThemed3DTabs = test.option;
    // Comes before both looks are built, so they start from the same set of themes.
    ScriptedTheme::Current().Reset(test.theme ? std::set<CString>{L"TAB"} : std::set<CString>{});
    ThemedLook look;
    ScriptedThemeLook<CDovoVisualManagerXP> xp;
    Tabs tabs(kTop, test.style);
    if (test.dialog) tabs.MakeDialogControl();
    ClassicCanvas ours(80, 40), theirs(80, 40);
    look.OnEraseTabsArea(ours.DC(), CRect(0, 0, 60, 30), &tabs);
    xp.OnEraseTabsArea(theirs.DC(), CRect(0, 0, 60, 30), &tabs);
    StripButton button(FALSE, TRUE);
    // The button lies at x 60 to 80, right beside the area that ends at 60, so one canvas can hold
    // both without either hiding the other.
    look.OnEraseTabsButton(ours.DC(), CRect(60, 0, 80, 20), &button, &tabs);
    xp.OnEraseTabsButton(theirs.DC(), CRect(60, 0, 80, 20), &button, &tabs);
    // A dialog control is compared by its area and strip button alone.
    if (!test.dialog) {
      look.OnDrawTab(ours.DC(), CRect(5, 5, 40, 25), 0, TRUE, &tabs);
      xp.OnDrawTab(theirs.DC(), CRect(5, 5, 40, 25), 0, TRUE, &tabs);
    }
    EXPECT_TRUE(SameCanvas(ours, theirs, 80, 40));
    // Two canvases on which nothing was drawn would also be equal, so this makes sure that there
    // was something to compare.
    EXPECT_FALSE(ours.IsBlank());
  }
}

// A plain 3D tab window's content lies on the theme's pane and is not erased.
TEST_F(WinThemeTabsTest, ContentAreaIsLeftToThePane) {
  ScriptedTheme::Current().Reset({L"TAB"});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManager> classic;
  // Style 8 belongs here although its tabs are drawn as Office XP ones in the test above; the
  // content area and the tabs follow different conditions.
  for (int style : {0, 6, 8}) {
    Tabs tabs(kTop, style);
    ClassicCanvas canvas(40, 40);
    EXPECT_FALSE(look.OnEraseTabContentArea(canvas.DC(), CRect(0, 0, 40, 40), &tabs));
    EXPECT_TRUE(canvas.IsBlank());
  }
  for (int style : {1, 4, 5}) {
    Tabs tabs(kTop, style);
    ClassicCanvas ours(40, 40), theirs(40, 40);
    EXPECT_EQ(look.OnEraseTabContentArea(ours.DC(), CRect(0, 0, 40, 40), &tabs),
              classic.OnEraseTabContentArea(theirs.DC(), CRect(0, 0, 40, 40), &tabs));
    EXPECT_TRUE(SameCanvas(ours, theirs, 40, 40));
  }
}

// A strip button shows the tab area that lies behind it in the tab window.
TEST_F(WinThemeTabsTest, StripButtonShowsTheAreaBehindIt) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"TAB"});
  ThemedLook look;
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  for (CDovoTabWnd::Location location : {kTop, kBottom}) {
    SCOPED_TRACE(location);
    Tabs tabs(location);
    ASSERT_TRUE(tabs.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(0, 0, 200, 100), &host, 1));
    StripButton button(FALSE, FALSE);
    // Puts the button 4 pixels below the upper edge of the strip in both cases: the top strip
    // starts at 0, the bottom one at 100 - 20 = 80. For the top strip, the 200 wide area seen from
    // a button at (150, 4) is (-150, -4, 50, 16), and growing it by 10 and 2 gives (-150, -4, 60,
    // 18).
    const int buttonTop = location == kTop ? 4 : 84;
    ASSERT_TRUE(button.Create(L"", WS_CHILD, CRect(150, buttonTop, 166, buttonTop + 12), &tabs, 2));
    script.calls.clear();
    ClassicCanvas canvas(40, 40);
    look.OnEraseTabsButton(canvas.DC(), CRect(0, 0, 16, 12), &button, &tabs);
    // The strip is 20 high; mapped into the button, 10 more to the right.
    const CRect expected = location == kTop ? CRect(-150, -4, 60, 18) : CRect(-150, -7, 60, 18);
    ExpectThemeCalls({{L"TAB", TABP_PANE, 0, expected}});
    // The pane's rectangle is far larger than the 16 by 12 button, so the draw must be clipped.
    // Pixel (15, 11) is the last one inside; (16, 5) and (5, 12) are the first ones outside.
    EXPECT_EQ(canvas.At(15, 11) != kPaper, true);
    EXPECT_EQ(canvas.At(16, 5), kPaper);
    EXPECT_EQ(canvas.At(5, 12), kPaper);
    EXPECT_EQ(canvas.DC()->GetClipBox(CRect()) != NULLREGION, true);
    CRect clip;
    // The clip box has to be the whole canvas again, or whatever is drawn next on the same device
    // context would be cut to the button.
    canvas.DC()->GetClipBox(clip);
    EXPECT_EQ(clip, CRect(0, 0, 40, 40));
    // The child goes first, since destroying a parent window also destroys its children.
    button.DestroyWindow();
    tabs.DestroyWindow();
  }
  host.DestroyWindow();
}

// The button is hot when highlighted and pressed when highlighted and pressed together. Pressed
// without highlighted, as when the mouse has moved away, stays in state 1, and disabled gives
// state 4 even with both of the others set.
TEST_F(WinThemeTabsTest, CloseButtonIsTheWindowThemesSmallCloseButton) {
  const struct {
    BOOL highlighted, pressed, disabled;
    int state;
  } cases[] = {{FALSE, FALSE, FALSE, 1},
               {TRUE, FALSE, FALSE, 2},
               {TRUE, TRUE, FALSE, 3},
               {FALSE, TRUE, FALSE, 1},
               {TRUE, TRUE, TRUE, 4}};
  ScriptedTheme& script = ScriptedTheme::Current();
  // The close box does not wait for the look switch's tab option.
  CDovoWinXPVisualManager::m_bThemed3DTabs = FALSE;
  script.Reset({L"WINDOW"});
  ThemedLook look;
  Tabs tabs(kTop);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    script.calls.clear();
    ClassicCanvas canvas(20, 20);
    look.OnDrawTabCloseButton(canvas.DC(), CRect(2, 2, 16, 16), &tabs, test.highlighted, test.pressed, test.disabled);
    ExpectThemeCalls({{L"WINDOW", WP_SMALLCLOSEBUTTON, test.state, CRect(2, 2, 16, 16)}});
  }
  script.Reset({});
  ThemedLook plain;
  // The classic close box, whose glyph button is the Office XP one.
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  ClassicCanvas ours(20, 20), theirs(20, 20);
  plain.OnDrawTabCloseButton(ours.DC(), CRect(2, 2, 16, 16), &tabs, TRUE, FALSE, FALSE);
  // The qualified name runs the classic body on an Office XP object. Virtual calls made from that
  // body still reach the Office XP look, which is where the glyph button comes from.
  xp.CDovoVisualManager::OnDrawTabCloseButton(theirs.DC(), CRect(2, 2, 16, 16), &tabs, TRUE, FALSE, FALSE);
  EXPECT_TRUE(SameCanvas(ours, theirs, 20, 20));
}

// A pushed button counts as pressed just while it is highlighted too; pushed alone is drawn as
// normal.
TEST_F(WinThemeTabsTest, StripButtonBorderIsAToolbarButton) {
  const struct {
    BOOL pushed, highlighted;
    int state;
  } cases[] = {{FALSE, FALSE, TS_NORMAL}, {FALSE, TRUE, TS_HOT}, {TRUE, TRUE, TS_PRESSED}, {TRUE, FALSE, TS_NORMAL}};
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"TOOLBAR", L"TAB"});
  ThemedLook look;
  Tabs tabs(kTop);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    StripButton button(test.pushed, test.highlighted);
    script.calls.clear();
    ClassicCanvas canvas(20, 20);
    CRect rect(2, 2, 16, 16);
    look.OnDrawTabsButtonBorder(canvas.DC(), rect, &button, 0, &tabs);
    ExpectThemeCalls({{L"TOOLBAR", TP_BUTTON, test.state, CRect(2, 2, 16, 16)}});
  }

  // Without the tab theme, or the look switch's option, the Office XP border.
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    script.Reset(variant == 0 ? std::set<CString>{L"TOOLBAR"} : std::set<CString>{L"TOOLBAR", L"TAB"});
    CDovoWinXPVisualManager::m_bThemed3DTabs = variant == 0;
    ThemedLook plain;
    ScriptedThemeLook<CDovoVisualManagerXP> xp;
    StripButton button(TRUE, TRUE);
    ClassicCanvas ours(20, 20), theirs(20, 20);
    // Each look gets a rectangle of its own, so nothing that one call does to it could carry over
    // to the other.
    CRect ourRect(2, 2, 16, 16), theirRect = ourRect;
    plain.OnDrawTabsButtonBorder(ours.DC(), ourRect, &button, 0, &tabs);
    xp.OnDrawTabsButtonBorder(theirs.DC(), theirRect, &button, 0, &tabs);
    EXPECT_TRUE(script.calls.empty());
    EXPECT_TRUE(SameCanvas(ours, theirs, 20, 20));
    EXPECT_FALSE(ours.IsBlank());
  }
}

}  // namespace
