/*
 * Checks how the Office 2003 look draws tabs, the area behind them, their content area, frame
 * colours and strip buttons. A Tabs object carries the state that the look reads, such as style,
 * location, active tab and own colours, and the draw calls are made directly on small canvases.
 * Single pixels are then compared with fixture shades or with colours scaled by CDovoDrawManager.
 * The last test lowers the colour depth and compares whole canvases with the Office XP drawing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>

#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/NearColour.h"
#include "ui/looks/classic/tests/StateButton.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"
#include "ui/looks/office2003/tests/Office2003ShadesFixture.h"

namespace {

// Stands for "no colour": a tab without its own colour, or a look without a menu-item highlight.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kPaper = ClassicCanvas::kPaper;
constexpr COLORREF kTabColour = RGB(100, 50, 150);
constexpr COLORREF kHot = RGB(60, 160, 90);
constexpr CDovoTabWnd::Location kTop = CDovoTabWnd::LOCATION_TOP;
constexpr CDovoTabWnd::Location kBottom = CDovoTabWnd::LOCATION_BOTTOM;

// Expected colours come from the draw manager's own scaling, so its rounding need not be repeated
// in the tests.
COLORREF Channels(COLORREF colour, double factor) {
  return CDovoDrawManager::ScaleColorChannels(colour, factor, factor, factor);
}
COLORREF Scale(COLORREF colour, int percent) { return CDovoDrawManager::ScaleColorPercent(colour, percent); }

// Three unlabelled tabs of the 2003 style in a tab area 200 pixels wide.
struct Tabs : CDovoTabWnd {
  // No window is created; only the state is set. Tab 2 is made active, so tabs 0 and 1 serve as
  // inactive ones, and the area is wide enough that kTab is not cut unless a test narrows it.
  explicit Tabs(CDovoTabWnd::Location location = kTop, int style = 4) {
    ModifyTabStyle(style);
    SetLocation(location);
    for (int i = 0; i < 3; i++) AddTab(nullptr, L"");
    SetActiveTab(2);
    SetTabsHeight(20);
    SetTabsAreaRect(CRect(0, 0, 200, 40));
  }
};

// The tabs also read the menu-item highlight; tabs are filled flat unless a case asks otherwise.
class Office2003TabsTest : public Office2003ShadesTest {
 protected:
  void SetUp() override {
    // The base goes first: it sets the depth, the system colours and the shades, and the lines
    // below add to them.
    Office2003ShadesTest::SetUp();
    m_look.m_clrHighlightMenuItem = kHot;
    m_look.m_bTabGradient = FALSE;
    m_look.m_bAlwaysFillTab = FALSE;
  }
};

const CRect kTab(40, 10, 100, 30);

// The slanted edge runs from (40, 30) up to (60, 10); a tab after the first
// draws no edge up to its left + 10 (50), where its neighbour's slant lies.
TEST_F(Office2003TabsTest, EachTabAfterTheFirstIsClippedUnderItsLeftNeighboursSlant) {
  struct Case {
    const char* name;
    int tab;
    // Index of the first tab in view. When it is the tab being drawn, no neighbour lies to its
    // left and the whole slant must show.
    int firstShown;
    bool edgeUnderNeighbour;
  };
  const COLORREF fill = Channels(kTabColour, 1.1);
  const COLORREF edge = dovoGlobalData.m_colorBarDarkShadow;
  const Case cases[] = {
      {"first tab", 0, 0, true},
      {"second tab", 1, 0, false},
      {"second tab scrolled to the start", 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs;
    tabs.SetTabBkColor(c.tab, kTabColour);
    tabs.SetFirstVisibleTab(c.firstShown);
    ClassicCanvas canvas(220, 40);
    m_look.OnDrawTab(canvas.DC(), kTab, c.tab, FALSE, &tabs);
    // The slant passes through (45, 25) and (55, 15). The first point lies left of the limit at 50
    // and may be clipped; the second lies beyond it and must show in all three cases.
    EXPECT_EQ(canvas.At(45, 25) == edge, c.edgeUnderNeighbour);
    // Only the edge line is held back: the body is still filled at x 47, left of the limit.
    EXPECT_EQ(canvas.At(47, 25), fill);
    EXPECT_EQ(canvas.At(70, 25), fill);
    EXPECT_EQ(canvas.At(55, 15), edge);
    EXPECT_EQ(canvas.At(30, 25), kPaper);
  }
}

TEST_F(Office2003TabsTest, ATabCutByTheAreasEndIsClosedByAVerticalLineThere) {
  Tabs tabs;
  // The area ends at 90 while the tab reaches 100, so its last ten columns must be cut off.
  tabs.SetTabsAreaRect(CRect(0, 0, 90, 40));
  ClassicCanvas canvas(220, 40);
  m_look.OnDrawTab(canvas.DC(), kTab, 0, FALSE, &tabs);
  const COLORREF edge = dovoGlobalData.m_colorBarDarkShadow;
  for (int y : {11, 20, 29}) EXPECT_EQ(canvas.At(90, y), edge) << y;
  // The tab has no colour of its own, so its lower half shows the dark toolbar colour right up to
  // the closing line.
  EXPECT_EQ(canvas.At(89, 25), kToolBarDark);
  for (int x : {91, 95, 100}) EXPECT_EQ(canvas.At(x, 20), kPaper) << x;

  // A tab too far right to show its slant is not drawn at all.
  ClassicCanvas hidden(220, 40);
  // A left edge at 65 leaves 25 pixels before the area's end, which is too little for this tab of
  // height 20.
  m_look.OnDrawTab(hidden.DC(), CRect(65, 10, 125, 30), 1, FALSE, &tabs);
  EXPECT_TRUE(hidden.IsBlank());
}

// Probes above the middle of the tab (second colour) and below it (first colour).
TEST_F(Office2003TabsTest, TabBodiesTakeTheirOwnHotOrToolbarColoursAndTheGradientSwitch) {
  struct Case {
    const char* name;
    BOOL gradient;
    BOOL hot;
    COLORREF hotColour;
    COLORREF own;
    CDovoTabWnd::Location location;
    COLORREF upper, lower;
  };
  // A hot tab uses the highlight colour instead of its own. With no colour to use, the body takes
  // both toolbar shades even when the gradient switch is off. Top and bottom tabs expect the same
  // upper and lower colours here.
  const Case cases[] = {
      {"plain fill at 110 %", FALSE, FALSE, kHot, kTabColour, kTop, Channels(kTabColour, 1.1),
       Channels(kTabColour, 1.1)},
      {"gradient", TRUE, FALSE, kHot, kTabColour, kTop, Channels(kTabColour, 1.22), kTabColour},
      {"gradient at the bottom", TRUE, FALSE, kHot, kTabColour, kBottom, Channels(kTabColour, 1.22), kTabColour},
      {"hot", TRUE, TRUE, kHot, kTabColour, kTop, Channels(kHot, 1.22), kHot},
      {"hot without a standard theme", TRUE, TRUE, kNone, kNone, kTop, kToolBarLight, kToolBarDark},
      {"uncoloured", FALSE, FALSE, kHot, kNone, kBottom, kToolBarLight, kToolBarDark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_look.m_bTabGradient = c.gradient;
    m_look.m_clrHighlightMenuItem = c.hotColour;
    Tabs tabs(c.location);
    tabs.SetTabBkColor(1, c.own);
    if (c.hot) tabs.SetHighlightedTab(1);
    ClassicCanvas canvas(220, 40);
    m_look.OnDrawTab(canvas.DC(), kTab, 1, FALSE, &tabs);
    // Rows 13 and 27 lie three pixels inside the tab, and the match is exact, so the pure end
    // colours must still hold there.
    EXPECT_EQ(canvas.At(80, 13), c.upper);
    EXPECT_EQ(canvas.At(80, 27), c.lower);
  }
}

TEST_F(Office2003TabsTest, TheActiveTabOpensIntoTheContentInItsColour) {
  Tabs tabs;
  // A text colour of its own makes the look select it while drawing, and the checks at the end
  // require the DC's former colour to be back.
  tabs.SetTabTextColor(1, RGB(1, 1, 1));
  ClassicCanvas inactive(220, 40);
  const COLORREF text = inactive.DC()->GetTextColor();
  m_look.OnDrawTab(inactive.DC(), kTab, 1, FALSE, &tabs);
  // Row 30 is just below the rectangle, where the line between tab and content runs. It is dark
  // under an inactive tab and takes the window colour under the active one, so that tab seems
  // open.
  EXPECT_EQ(inactive.At(70, 30), dovoGlobalData.m_colorBarDarkShadow);
  ClassicCanvas active(220, 40);
  m_look.OnDrawTab(active.DC(), kTab, 1, TRUE, &tabs);
  EXPECT_EQ(active.At(70, 30), dovoGlobalData.m_colorWindow);
  EXPECT_EQ(active.At(70, 20), Channels(dovoGlobalData.m_colorWindow, 1.1));
  EXPECT_EQ(active.DC()->GetTextColor(), text);
  EXPECT_EQ(inactive.DC()->GetTextColor(), text);
}

TEST_F(Office2003TabsTest, FillTabLeavesInactiveUncolouredTabsToTheAreaBehind) {
  const COLORREF barTab = Scale(kBarDark, 105);
  struct Case {
    const char* name;
    BOOL active;
    COLORREF own;
    BOOL alwaysFill;
    int style;
    COLORREF expected;
  };
  // Being active, having a colour, style 5 or the always-fill switch is each enough to get a tab
  // filled. An active tab with the switch on takes the plain window colour instead of the
  // lightened bar shade.
  const Case cases[] = {
      {"inactive uncoloured", FALSE, kNone, FALSE, 4, kPaper},
      {"active uncoloured", TRUE, kNone, FALSE, 4, Scale(barTab, 110)},
      {"inactive, every tab filled", FALSE, kNone, TRUE, 4, Scale(barTab, 110)},
      {"active, every tab filled", TRUE, kNone, TRUE, 4, dovoGlobalData.m_colorWindow},
      {"inactive of style 5", FALSE, kNone, FALSE, 5, Scale(barTab, 110)},
      {"coloured", FALSE, kTabColour, FALSE, 4, Scale(kTabColour, 110)},
      {"active in the window colour", TRUE, dovoGlobalData.m_colorWindow, FALSE, 4, dovoGlobalData.m_colorWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_look.m_bAlwaysFillTab = c.alwaysFill;
    Tabs tabs(kTop, c.style);
    tabs.SetTabBkColor(1, c.own);
    // Magenta appears in none of the expected results, so it would show at once if the look
    // painted with the brush it is handed.
    CBrush unused(RGB(255, 0, 255));
    ClassicCanvas canvas(40, 20);
    m_look.OnFillTab(canvas.DC(), CRect(0, 0, 40, 20), &unused, 1, c.active, &tabs);
    EXPECT_EQ(canvas.At(20, 10), c.expected);
  }
}

TEST_F(Office2003TabsTest, GradientsRunTowardTheTabsBase) {
  m_look.m_bTabGradient = TRUE;
  for (CDovoTabWnd::Location location : {kTop, kBottom}) {
    SCOPED_TRACE(location == kTop ? "top" : "bottom");
    // The base is the side that touches the content: the bottom row for tabs at the top, the top
    // row for tabs at the bottom. A tab reaches its own colour there and is lighter at the far
    // side.
    const BOOL top = location == kTop;
    Tabs tabs(location);
    tabs.SetTabBkColor(1, kTabColour);
    ClassicCanvas fill(40, 20);
    m_look.OnFillTab(fill.DC(), CRect(0, 0, 40, 20), nullptr, 1, FALSE, &tabs);
    const COLORREF light = Scale(kTabColour, 120);
    EXPECT_TRUE(NearColour(fill.At(20, 0), top ? light : kTabColour));
    EXPECT_TRUE(NearColour(fill.At(20, 19), top ? kTabColour : light));

    ClassicCanvas area(40, 20);
    // The area behind the tabs has its light end at the base, the opposite of the tab fill above.
    m_look.OnEraseTabsArea(area.DC(), CRect(0, 0, 40, 20), &tabs);
    EXPECT_TRUE(NearColour(area.At(20, 0), top ? kToolBarDark : kToolBarLight));
    EXPECT_TRUE(NearColour(area.At(20, 19), top ? kToolBarLight : kToolBarDark));
  }
}

// Colour-bar strips keep a plain face: the bar face when they take bar colours, else the button face.
TEST_F(Office2003TabsTest, ColourBarStripsEraseTheirAreaInAPlainFace) {
  // The button face gets a colour of its own so that it can be told from the bar face, and the
  // brush is rebuilt because it does not follow the colour field.
  dovoGlobalData.m_colorFace = RGB(201, 202, 203);
  dovoGlobalData.m_brushFace.DeleteObject();
  dovoGlobalData.m_brushFace.CreateSolidBrush(dovoGlobalData.m_colorFace);
  for (BOOL barColours : {FALSE, TRUE}) {
    SCOPED_TRACE(barColours);
    Tabs tabs(kTop, 8);
    tabs.SetStyle8BarColors(barColours);
    ClassicCanvas canvas(40, 20);
    m_look.OnEraseTabsArea(canvas.DC(), CRect(0, 0, 40, 20), &tabs);
    EXPECT_EQ(canvas.At(20, 10), barColours ? dovoGlobalData.m_colorBarFace : dovoGlobalData.m_colorFace);
  }
}

TEST_F(Office2003TabsTest, ContentAreaIsWindowColouredOrAnAngledGradientOfTheActiveColour) {
  Tabs tabs;
  ClassicCanvas plain(40, 40);
  EXPECT_TRUE(m_look.OnEraseTabContentArea(plain.DC(), CRect(0, 0, 40, 40), &tabs));
  // The active tab has no colour yet, so the content area falls back to the window colour.
  EXPECT_EQ(plain.At(20, 20), dovoGlobalData.m_colorWindow);

  // The angled gradient starts at the top left corner and ends at the bottom right one.
  tabs.SetTabBkColor(2, kTabColour);
  for (CDovoTabWnd::Location location : {kTop, kBottom}) {
    SCOPED_TRACE(location == kTop ? "top" : "bottom");
    tabs.SetLocation(location);
    // The second colour is the tab colour at 130 percent. It lies at the bottom right for top tabs
    // and at the top left for bottom tabs.
    const COLORREF light = Scale(kTabColour, 130);
    ClassicCanvas coloured(100, 100);
    EXPECT_TRUE(m_look.OnEraseTabContentArea(coloured.DC(), CRect(0, 0, 100, 100), &tabs));
    EXPECT_TRUE(NearColour(coloured.At(0, 0), location == kTop ? kTabColour : light));
    EXPECT_TRUE(NearColour(coloured.At(99, 99), location == kTop ? light : kTabColour));
  }
}

TEST_F(Office2003TabsTest, FrameColoursOfAStandardThemeUseTheBarShades) {
  Tabs tabs(kTop, 5);
  // The flag is set by hand, so the result does not depend on the theme of the machine running the
  // test.
  m_look.m_bIsStandardWinXPTheme = TRUE;
  // These hold no value until GetTabFrameColors fills them through its reference parameters.
  COLORREF dark, black, highlight, face, darkShadow, light;
  CBrush* faceBrush = nullptr;
  CBrush* blackBrush = nullptr;
  m_look.GetTabFrameColors(&tabs, dark, black, highlight, face, darkShadow, light, faceBrush, blackBrush);
  const CDovoGlobalData& g = dovoGlobalData;
  EXPECT_EQ(face, g.m_colorWindow);
  EXPECT_EQ(dark, g.m_colorBarShadow);
  EXPECT_EQ(black, g.m_colorBarDarkShadow);
  EXPECT_EQ(highlight, g.m_colorBarShadow);
  EXPECT_EQ(darkShadow, g.m_colorBarShadow);
  EXPECT_EQ(light, g.m_colorBarFace);
  // The look hands out the address of the shared brush, so the caller does not own it and must not
  // delete it.
  EXPECT_EQ(faceBrush, &g.m_brushBarFace);

  // The 2003 style keeps the classic frame.
  Tabs style4;
  // The same variables are passed again, so the checks below see whatever this second call wrote
  // over the first results.
  m_look.GetTabFrameColors(&style4, dark, black, highlight, face, darkShadow, light, faceBrush, blackBrush);
  EXPECT_EQ(black, g.m_colorBarText);
  EXPECT_EQ(face, g.m_colorBarFace);
}

TEST_F(Office2003TabsTest, StripButtonsLightUpInTheHighlightGradientsAndFrame) {
  struct Case {
    const char* name;
    BOOL pushed, highlighted;
    COLORREF bottom, top;
  };
  // An idle button shows the toolbar shades with the light end at the bottom, like the area behind
  // top tabs. In the hot and pushed states the dark end is at the bottom, and pushed wins over
  // highlighted.
  const Case cases[] = {
      {"idle", FALSE, FALSE, kToolBarLight, kToolBarDark},
      {"hot", FALSE, TRUE, kHighlightDark, kHighlightLight},
      {"pushed", TRUE, TRUE, kHighlightDnDark, kHighlightDnLight},
  };
  const COLORREF border = RGB(200, 10, 10);
  // The shared fixture leaves the border colour alone, so the test picks one that cannot be
  // mistaken for a gradient shade.
  m_look.m_clrHighlightBorder = border;
  const CRect rect(0, 0, 30, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs;
    StateButton button(c.pushed, c.highlighted);
    ClassicCanvas canvas(30, 60);
    m_look.OnEraseTabsButton(canvas.DC(), rect, &button, &tabs);
    EXPECT_TRUE(NearColour(canvas.At(15, 58), c.bottom));
    EXPECT_TRUE(NearColour(canvas.At(15, 0), c.top));

    // The border call gets a copy, which is then compared with the original: drawing the frame
    // must not shrink the rectangle.
    CRect frame = rect;
    // ODS_SELECTED is passed in all three cases, yet the idle button must stay unframed, so the
    // frame depends on the button's own state.
    m_look.OnDrawTabsButtonBorder(canvas.DC(), frame, &button, ODS_SELECTED, &tabs);
    EXPECT_EQ(frame, rect);
    const bool framed = c.pushed || c.highlighted;
    EXPECT_EQ(canvas.At(0, 30) == border, framed);
    EXPECT_EQ(canvas.At(29, 30) == border, framed);
    EXPECT_EQ(canvas.At(15, 59) == border, framed);
    EXPECT_NE(canvas.At(15, 30), border);
  }
}

// At 256 colours every tab part is drawn as the Office XP look draws it.
TEST_F(Office2003TabsTest, TheFallbackDrawsTabsAndTheOutlookBarAsTheOfficeXPLook) {
  // A depth of 8 selects the fallback, and the base fixture's TearDown puts the saved depth back.
  dovoGlobalData.m_bitsPerPixel = 8;
  Tabs tabs;
  tabs.SetTabBkColor(1, kTabColour);
  CDovoVisualManager2003& look = m_look;
  using Draw = std::function<void(bool, CDC*)>;
  // The qualified call skips virtual dispatch and runs the Office XP version on the same object,
  // so both drawings read the same colours and differ only in the code that runs.
  const Draw draws[] = {
      [&](bool xp, CDC* dc) {
        xp ? look.CDovoVisualManagerXP::OnDrawTab(dc, kTab, 1, FALSE, &tabs)
           : look.OnDrawTab(dc, kTab, 1, FALSE, &tabs);
      },
      [&](bool xp, CDC* dc) {
        CBrush brush(kTabColour);
        xp ? look.CDovoVisualManagerXP::OnFillTab(dc, kTab, &brush, 1, FALSE, &tabs)
           : look.OnFillTab(dc, kTab, &brush, 1, FALSE, &tabs);
      },
      [&](bool xp, CDC* dc) {
        xp ? look.CDovoVisualManagerXP::OnEraseTabsArea(dc, kTab, &tabs) : look.OnEraseTabsArea(dc, kTab, &tabs);
      },
      [&](bool xp, CDC* dc) {
        COLORREF text = 0;
        xp ? look.CDovoVisualManagerXP::OnFillOutlookBarCaption(dc, kTab, text)
           : look.OnFillOutlookBarCaption(dc, kTab, text);
      },
      [&](bool xp, CDC* dc) {
        xp ? look.CDovoVisualManagerXP::OnDrawOutlookBarSplitter(dc, kTab) : look.OnDrawOutlookBarSplitter(dc, kTab);
      },
  };
  int index = 0;
  for (const Draw& draw : draws) {
    SCOPED_TRACE(index++);
    ClassicCanvas ours(120, 40);
    ClassicCanvas theirs(120, 40);
    draw(false, ours.DC());
    draw(true, theirs.DC());
    // Two untouched canvases would match as well, so the reference must have painted something
    // before the comparison means anything.
    ASSERT_FALSE(theirs.IsBlank());
    for (int y = 0; y < 40; y++) {
      // ASSERT ends the test at the first differing pixel, where EXPECT could report up to 4800 of
      // them (120 by 40).
      for (int x = 0; x < 120; x++) ASSERT_EQ(ours.At(x, y), theirs.At(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
