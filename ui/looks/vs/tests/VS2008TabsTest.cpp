/*
 * Checks how the VS2008 look draws a tab window: tabs, labels, strip background, buttons, resize
 * bars, content area and frame colours. The drawing tests paint into a memory canvas or a
 * recording and compare the result with the scripted theme's calls, with a gradient picture, or
 * with the same method called directly on a base look. The fixture sets up the scripted theme
 * before it makes the look, and gives the look distinct colours so that a pixel tells where its
 * colour came from. The theme's call list is shared, so loops that count calls clear it before
 * each drawing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/controls/CDovoButton.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/tests/EmfRecording.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/vs/tests/VS2008LookFixture.h"

namespace {

// Stands for "no colour set": a tab with this value has no colour of its own, and the look picks
// one.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
// The colour of canvas pixels that nothing has painted, so counting it shows where a drawing
// stopped.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBarDark = RGB(200, 30, 30);
constexpr COLORREF kBarLight = RGB(30, 30, 200);
constexpr COLORREF kHighlight = RGB(40, 140, 40);
constexpr COLORREF kHot = RGB(140, 40, 140);
constexpr COLORREF kOwn = RGB(100, 50, 150);
constexpr CDovoTabWnd::Location kTop = CDovoTabWnd::LOCATION_TOP;
constexpr CDovoTabWnd::Location kBottom = CDovoTabWnd::LOCATION_BOTTOM;

// Three labelled tabs; it remembers every background colour it was asked for.
class Tabs : public CDovoTabWnd {
 public:
  // Creates no window, so the look finds no parent frame unless a test calls Create. Tab 2 is the
  // active one; tests that draw tab 0 pass the active state to OnDrawTab themselves.
  explicit Tabs(int style = 0, CDovoTabWnd::Location location = kTop) {
    ModifyTabStyle(style);
    SetLocation(location);
    for (int i = 0; i < 3; i++) AddTab(nullptr, L"Tab");
    SetActiveTab(2);
    SetTabsHeight(20);
    SetTabsAreaRect(CRect(0, 0, 200, 30));
  }
  // Records what the base class answers at the moment of the call. A colour that the look sets
  // only while it draws can be seen here, though it is gone when OnDrawTab returns.
  COLORREF GetTabBkColor(int iTab) const override {
    const COLORREF colour = CDovoTabWnd::GetTabBkColor(iTab);
    asked.push_back(colour);
    return colour;
  }
  void MakeDialogControl() { m_bDialogControl = TRUE; }

  // Mutable because GetTabBkColor is const but has to append to it.
  mutable std::vector<COLORREF> asked;
};

class StripButton : public CDovoButton {
 public:
  // Sets the highlight flag directly, so no mouse input is needed to get a hot button.
  explicit StripButton(BOOL highlighted) { m_bHighlighted = highlighted; }
};

class VS2008TabsTest : public VS2008LookTest {
 protected:
  void SetUp() override {
    VS2008LookTest::SetUp();
    // Comes before the look is made, so that the TAB class is there when the look opens its
    // themes.
    ScriptedTheme::Current().Reset({L"TAB"});
    m_look = std::make_unique<ScriptedThemeLook<SchemeVS2008Look>>();
    // Off by default, so that a test has to ask for themed colours; the style 5 test turns them on
    // for its cases.
    m_look->m_bThemedColors = FALSE;
    m_look->m_clrBarGradientDark = kBarDark;
    m_look->m_clrBarGradientLight = kBarLight;
    m_look->m_clrHighlight = kHighlight;
    m_look->m_clrHighlightDnGradientDark = kHot;
  }

  // Without the TAB theme: reopened with no class.
  void CloseTabTheme() {
    // The class list is emptied first, because Reopen looks the classes up again and must no
    // longer find TAB.
    ScriptedTheme::Current().Reset({});
    m_look->Reopen();
  }

  std::unique_ptr<ScriptedThemeLook<SchemeVS2008Look>> m_look;
};

// A plain tab is a TAB theme part: right edge 2 pixels further, an
// inactive tab one pixel shorter, an active bottom tab one pixel taller at
// each end and painted one more pixel below.
TEST_F(VS2008TabsTest, PlainTabsArePaintedByTheTabTheme) {
  // All cases draw the rectangle (10, 5, 60, 25). The right edge becomes 60 + 2 = 62, and an
  // inactive tab ends at 25 - 1 = 24. The active bottom tab starts at 5 - 1 = 4 and ends at 25 + 1
  // + 1 = 27.
  const struct {
    const char* name;
    CDovoTabWnd::Location location;
    BOOL active;
    int hot;
    int state;
    CRect painted;
  } cases[] = {
      {"top, normal", kTop, FALSE, -1, TIS_NORMAL, CRect(10, 5, 62, 24)},
      {"top, hot", kTop, FALSE, 0, TIS_HOT, CRect(10, 5, 62, 24)},
      {"top, active", kTop, TRUE, -1, TIS_SELECTED, CRect(10, 5, 62, 25)},
      {"top, active and hot", kTop, TRUE, 0, TIS_SELECTED, CRect(10, 5, 62, 25)},
      {"bottom, normal", kBottom, FALSE, -1, TIS_NORMAL, CRect(10, 5, 62, 24)},
      {"bottom, active", kBottom, TRUE, -1, TIS_SELECTED, CRect(10, 4, 62, 27)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Tabs tabs(0, test.location);
    tabs.SetHighlightedTab(test.hot);
    // Drops the calls of the case before, so that the count below is this drawing's alone.
    ScriptedTheme::Current().calls.clear();
    wintest::MemoryCanvas canvas({80, 40});
    m_look->OnDrawTab(DC(canvas), CRect(10, 5, 60, 25), 0, test.active, &tabs);
    ASSERT_EQ(ScriptedTheme::Current().calls.size(), 1u);
    const ScriptedThemeCall& call = ScriptedTheme::Current().calls[0];
    EXPECT_EQ(call.themeClass, L"TAB");
    EXPECT_EQ(call.part, TABP_TABITEM);
    EXPECT_EQ(call.state, test.state);
    EXPECT_EQ(call.rect, test.painted);
    // Column 61 is the last one inside a right edge of 62; column 62 is the first outside and must
    // stay unpainted.
    EXPECT_EQ(canvas.pixel(61, 10), ScriptedTheme::kFill);
    EXPECT_EQ(canvas.pixel(62, 10), kBlack);
  }
}

TEST_F(VS2008TabsTest, ThemeTabOf25PixelsShowsOnlyItsContent) {
  Tabs tabs;
  // The theme part is 2 pixels wider than the tab: 23 + 2 = 25 is still too narrow for a
  // background, while 24 + 2 = 26 gets one. The label is drawn at both widths.
  for (int width : {23, 24}) {
    ScriptedTheme::Current().calls.clear();
    const EmfRecording recording(
        [&](CDC& dc) { m_look->OnDrawTab(&dc, CRect(10, 5, 10 + width, 25), 0, FALSE, &tabs); });
    EXPECT_EQ(ScriptedTheme::Current().calls.size(), width == 23 ? 0u : 1u) << width;
    ASSERT_FALSE(recording.Texts().empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // characters after "Tab" do not matter.
    EXPECT_EQ(recording.Texts()[0].text.rfind(L"Tab", 0), 0u);
  }
}

// The label's colour: its own, the dark shadow for inactive tabs, the
// theme's text colour for the active one; the DC keeps its own colour.
TEST_F(VS2008TabsTest, ThemeTabLabelsTakeTheirColourFromTheTabOrTheTheme) {
  // Each possible source has a colour of its own, so the recorded colour shows which one the look
  // chose.
  dovoGlobalData.m_colorDarkShadow = RGB(7, 8, 9);
  dovoGlobalData.m_colorWindowText = RGB(4, 5, 6);
  const struct {
    const char* name;
    BOOL active;
    COLORREF own;
    bool themeColour;
    COLORREF expected;
  } cases[] = {
      {"inactive", FALSE, kNone, true, RGB(7, 8, 9)},
      {"active, theme colour", TRUE, kNone, true, RGB(20, 30, 40)},
      {"active, no theme colour", TRUE, kNone, false, RGB(4, 5, 6)},
      {"own text colour", TRUE, RGB(90, 80, 70), true, RGB(90, 80, 70)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    // The theme's colours outlive a case. Without this, "no theme colour" would still find the one
    // set for the case before it.
    ScriptedTheme::Current().colors.clear();
    if (test.themeColour) ScriptedTheme::Current().colors[TMT_TEXTCOLOR] = RGB(20, 30, 40);
    Tabs tabs;
    tabs.SetTabTextColor(0, test.own);
    COLORREF after = CLR_INVALID;
    const EmfRecording recording([&](CDC& dc) {
      // A colour that no case expects, so a label colour left behind in the DC would show up in
      // the value read after the drawing.
      dc.SetTextColor(RGB(1, 1, 1));
      m_look->OnDrawTab(&dc, CRect(10, 5, 60, 25), 0, test.active, &tabs);
      after = dc.GetTextColor();
    });
    ASSERT_EQ(recording.Texts().size(), 1u);
    EXPECT_EQ(recording.Texts()[0].color, test.expected);
    EXPECT_EQ(after, RGB(1, 1, 1));
  }
}

// Style 5 tabs that are active, hot or under themed colours are the VS2005
// look's tabs in a colour lent for the drawing.
TEST_F(VS2008TabsTest, Style5TabsBorrowAColourForTheDrawing) {
  // The rows also fix the precedence. The active case is hot and themed as well and still gets the
  // highlight colour; the hot case is themed as well and still gets the hot colour. The caption
  // colour comes last.
  const struct {
    const char* name;
    BOOL active;
    int hot;
    BOOL themed;
    COLORREF lent;
  } cases[] = {
      {"active", TRUE, 0, TRUE, kHighlight},
      {"hot", FALSE, 0, TRUE, kHot},
      {"themed colours", FALSE, -1, TRUE, ::GetSysColor(COLOR_ACTIVECAPTION)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_look->m_bThemedColors = test.themed;
    Tabs tabs(5);
    tabs.SetHighlightedTab(test.hot);
    wintest::MemoryCanvas canvas({80, 40});
    m_look->OnDrawTab(DC(canvas), CRect(10, 5, 60, 25), 0, test.active, &tabs);
    // The lent colour has to be the tab's background at some point during the drawing; how often
    // it was asked for does not matter.
    EXPECT_NE(std::find(tabs.asked.begin(), tabs.asked.end(), test.lent), tabs.asked.end());
    // After the drawing the tab must have no colour again. The qualified call goes past the
    // recording override.
    EXPECT_EQ(tabs.CDovoTabWnd::GetTabBkColor(0), kNone);
    EXPECT_TRUE(ScriptedTheme::Current().calls.empty());
  }
}

// Without the TAB theme, and for the shaped styles, the VS2005 tab stops
// two pixels short of the content.
TEST_F(VS2008TabsTest, TabsWithoutTheThemeStopTwoPixelsShort) {
  const struct {
    const char* name;
    int style;
    bool closeTheme;
    // The slanted tab of style 4 sets a clip region of its own outline.
    bool keepsClip;
  } cases[] = {{"plain, no theme", 0, true, true},
               {"style 4", 4, false, false},
               {"style 6", 6, false, true},
               {"style 7", 7, false, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.closeTheme) CloseTabTheme();
    Tabs tabs(test.style);
    wintest::MemoryCanvas ours({80, 40});
    wintest::MemoryCanvas vs2005({80, 40});
    m_look->OnDrawTab(DC(ours), CRect(10, 5, 60, 25), 2, TRUE, &tabs);
    CDC* dc = DC(vs2005);
    // Limits the reference drawing to y = 25 - 2 = 23, while the tab rectangle passed below keeps
    // its full height. The look under test has to give the same picture without help from its
    // caller.
    dc->IntersectClipRect(10, 5, 60, 23);
    // The qualified name turns off virtual dispatch for this call, so the base look's own method
    // runs on the same object and with the same colours.
    m_look->CDovoVisualManagerVS2005::OnDrawTab(dc, CRect(10, 5, 60, 25), 2, TRUE, &tabs);
    EXPECT_TRUE(SamePixels(ours, vs2005));
    if (test.keepsClip) {
      // The strip below the cut is 80 wide and 40 - 23 = 17 high, and every pixel of it must be
      // untouched.
      EXPECT_EQ(ours.countPixels(kBlack, RECT{0, 23, 80, 40}), 80 * 17);
    }
    // Guards against two equal but empty canvases: at least one of the 50 by 18 pixels inside the
    // tab must have been painted.
    EXPECT_LT(ours.countPixels(kBlack, RECT{10, 5, 60, 23}), 50 * 18);
  }
}

// A tab with a colour of its own, and any tab of a flat, style 8 or dialog
// tab window, is the VS2005 look's tab, theme or not.
TEST_F(VS2008TabsTest, TabsTheLookDoesNotShapeAreTheVS2005Looks) {
  // Five ways to miss the look's own shapes: a tab colour on a plain and on a style 5 window, then
  // style 1, style 8 and a dialog control.
  Tabs own;
  own.SetTabBkColor(0, kOwn);
  Tabs own5(5);
  own5.SetTabBkColor(0, kOwn);
  Tabs flat(1);
  Tabs style8(8);
  Tabs dialog;
  dialog.MakeDialogControl();
  for (Tabs* tabs : {&own, &own5, &flat, &style8, &dialog}) {
    for (BOOL active : {TRUE, FALSE}) {
      ScriptedTheme::Current().calls.clear();
      wintest::MemoryCanvas ours({80, 40});
      wintest::MemoryCanvas vs2005({80, 40});
      m_look->OnDrawTab(DC(ours), CRect(10, 5, 60, 25), 0, active, tabs);
      // Checked before the reference drawing, so that only calls made by the look under test can
      // count.
      EXPECT_TRUE(ScriptedTheme::Current().calls.empty());
      m_look->CDovoVisualManagerVS2005::OnDrawTab(DC(vs2005), CRect(10, 5, 60, 25), 0, active, tabs);
      EXPECT_TRUE(SamePixels(ours, vs2005));
    }
  }
}

TEST_F(VS2008TabsTest, Style5AreaIsAGradientFromTheBarsDarkColourAtTheLeft) {
  Tabs tabs(5);
  wintest::MemoryCanvas canvas({200, 40});
  // This tab window has no parent frame, so the gradient runs over the given rectangle alone, from
  // x = 0 to 200.
  m_look->OnEraseTabsArea(DC(canvas), CRect(0, 5, 200, 35), &tabs);
  EXPECT_TRUE(SamePixels(canvas, Gradient({200, 40}, CRect(0, 5, 200, 35), kBarDark, kBarLight, FALSE)));

  // Each of these misses one condition for the gradient: the first is not style 5, the second is a
  // dialog control. Both must look like the VS2005 look's area.
  Tabs plain;
  Tabs dialog(5);
  dialog.MakeDialogControl();
  for (Tabs* other : {&plain, &dialog}) {
    wintest::MemoryCanvas ours({200, 40});
    wintest::MemoryCanvas vs2005({200, 40});
    m_look->OnEraseTabsArea(DC(ours), CRect(0, 5, 200, 35), other);
    m_look->CDovoVisualManagerVS2005::OnEraseTabsArea(DC(vs2005), CRect(0, 5, 200, 35), other);
    EXPECT_TRUE(SamePixels(ours, vs2005));
  }
}

// In a frame the gradient starts at the frame's client left edge and spans
// the virtual screen, so that the tab windows of one frame line up.
TEST_F(VS2008TabsTest, Style5AreaInAFrameContinuesTheFramesGradient) {
  wintest::TestWindow window(SIZE{300, 200});
  CFrameWnd frame;
  // The frame only borrows the handle. It is detached at the end, because the CWnd destructor
  // would otherwise destroy a window that belongs to the TestWindow.
  frame.Attach(window.handle());
  Tabs tabs(5);
  ASSERT_TRUE(tabs.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(50, 30, 250, 60), &frame, 1));
  wintest::MemoryCanvas canvas({200, 30});
  m_look->OnEraseTabsArea(DC(canvas), CRect(0, 0, 200, 25), &tabs);
  // The gradient is 10 pixels wider than the virtual screen. With a screen 1920 pixels wide, the
  // span is 1930 and the gradient runs from -50 to 1880 in the tab window's coordinates.
  const int span = dovoGlobalData.m_virtualScreen.Width() + 10;
  // The tab window lies at (50, 30) in the frame, so the frame's client corner is at (-50, -30)
  // seen from the canvas.
  EXPECT_TRUE(SamePixels(canvas, Gradient({200, 30}, CRect(-50, -30, span - 50, 25), kBarDark, kBarLight, FALSE)));

  StripButton button(FALSE);
  ASSERT_TRUE(button.Create(L"", WS_CHILD | WS_VISIBLE, CRect(180, 2, 196, 18), &tabs, 2));
  wintest::MemoryCanvas buttonCanvas({30, 30});
  m_look->OnEraseTabsButton(DC(buttonCanvas), CRect(0, 0, 16, 16), &button, &tabs);
  // The offsets add up: the button lies at (180, 2) in the tab window, which lies at (50, 30) in
  // the frame, giving 230 and 32.
  wintest::MemoryCanvas expected = Gradient({30, 30}, CRect(-230, -32, span - 230, 16), kBarDark, kBarLight, FALSE);
  // Only the button's 16 by 16 rectangle is painted, so the expected picture is black from column
  // 16 and from row 16 on.
  DC(expected)->FillSolidRect(16, 0, 14, 30, kBlack);
  DC(expected)->FillSolidRect(0, 16, 16, 14, kBlack);
  EXPECT_TRUE(SamePixels(buttonCanvas, expected));
  // Children go first, while their parent windows still exist.
  button.DestroyWindow();
  tabs.DestroyWindow();
  frame.Detach();
}

// While the application is active in place, the gradient is measured from
// the in-place frame instead.
TEST_F(VS2008TabsTest, ActiveInPlaceFrameIsTheGradientsReference) {
  wintest::TestWindow window(SIZE{300, 200});
  wintest::TestWindow inPlaceWindow(window.handle(), RECT{20, 10, 280, 190});
  CFrameWnd frame;
  CFrameWnd inPlace;
  frame.Attach(window.handle());
  inPlace.Attach(inPlaceWindow.handle());
  Tabs tabs(5);
  ASSERT_TRUE(tabs.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(50, 30, 250, 60), &frame, 1));
  // A static pointer to a local object: it is cleared right after the drawing, so that it does not
  // outlive the frame or reach another test.
  CDovoOleIPFrameWnd::m_pActiveFrame = &inPlace;
  wintest::MemoryCanvas canvas({200, 30});
  m_look->OnEraseTabsArea(DC(canvas), CRect(0, 0, 200, 25), &tabs);
  CDovoOleIPFrameWnd::m_pActiveFrame = nullptr;
  const int span = dovoGlobalData.m_virtualScreen.Width() + 10;
  // Seen from the in-place window at (20, 10), the tab window lies at (50 - 20, 30 - 10) = (30,
  // 20). Measured from the outer frame it would be (50, 30), so the two references give different
  // pictures.
  EXPECT_TRUE(SamePixels(canvas, Gradient({200, 30}, CRect(-30, -20, span - 30, 25), kBarDark, kBarLight, FALSE)));
  tabs.DestroyWindow();
  inPlace.Detach();
  frame.Detach();
}

TEST_F(VS2008TabsTest, TabButtonsOutsideTheGradientAreTheOffice2003Looks) {
  Tabs style5(5);
  Tabs plain;
  StripButton hot(TRUE);
  StripButton cold(FALSE);
  // A highlighted button leaves the gradient even on style 5, and a button on a plain window never
  // has it.
  const struct {
    Tabs& tabs;
    StripButton& button;
  } cases[] = {{style5, hot}, {plain, cold}};
  for (const auto& test : cases) {
    wintest::MemoryCanvas ours({30, 30});
    wintest::MemoryCanvas look2003({30, 30});
    m_look->OnEraseTabsButton(DC(ours), CRect(2, 2, 18, 18), &test.button, &test.tabs);
    m_look->CDovoVisualManager2003::OnEraseTabsButton(DC(look2003), CRect(2, 2, 18, 18), &test.button, &test.tabs);
    EXPECT_TRUE(SamePixels(ours, look2003));
  }
}

TEST_F(VS2008TabsTest, ResizeBarsShowTheGradientUnlessTheTabsAreFlat) {
  CBrush face(RGB(9, 99, 9));
  CPen pen(PS_SOLID, 1, RGB(99, 9, 9));
  Tabs plain;
  wintest::MemoryCanvas canvas({60, 40});
  m_look->OnDrawTabResizeBar(DC(canvas), &plain, TRUE, CRect(20, 0, 26, 40), &face, &pen);
  // The gradient is fitted to the bar's own 6 pixels, from x = 20 to 26, and neither the brush nor
  // the pen passed in shows.
  wintest::MemoryCanvas expected = Gradient({60, 40}, CRect(20, 0, 26, 40), kBarDark, kBarLight, FALSE);
  EXPECT_TRUE(SamePixels(canvas, expected));

  Tabs flat(1);
  wintest::MemoryCanvas ours({60, 40});
  wintest::MemoryCanvas classic({60, 40});
  m_look->OnDrawTabResizeBar(DC(ours), &flat, TRUE, CRect(20, 0, 26, 40), &face, &pen);
  m_look->CDovoVisualManager::OnDrawTabResizeBar(DC(classic), &flat, TRUE, CRect(20, 0, 26, 40), &face, &pen);
  EXPECT_TRUE(SamePixels(ours, classic));
  // Proves that the flat bar is filled with the caller's brush, so the two equal canvases are not
  // just both empty.
  EXPECT_EQ(ours.pixel(23, 20), RGB(9, 99, 9));
}

TEST_F(VS2008TabsTest, Style5ContentAreaTakesTheActiveTabsColour) {
  Tabs tabs(5);
  for (COLORREF own : {kNone, kOwn}) {
    // Tab 2 is the active tab set by the Tabs constructor, so its colour is the one the content
    // area must take.
    tabs.SetTabBkColor(2, own);
    wintest::MemoryCanvas canvas({60, 40});
    EXPECT_TRUE(m_look->OnEraseTabContentArea(DC(canvas), CRect(5, 5, 55, 35), &tabs));
    // The area is (55 - 5) by (35 - 5) pixels and must be filled with one colour; without a tab
    // colour that is the look's highlight.
    EXPECT_EQ(canvas.countPixels(own == kNone ? kHighlight : own, RECT{5, 5, 55, 35}), 50 * 30);
    EXPECT_EQ(canvas.pixel(4, 4), kBlack);
  }
  Tabs style4(4);
  wintest::MemoryCanvas ours({60, 40});
  wintest::MemoryCanvas look2003({60, 40});
  // The return value is compared as well as the picture, since a caller sees both.
  EXPECT_EQ(m_look->OnEraseTabContentArea(DC(ours), CRect(5, 5, 55, 35), &style4),
            m_look->CDovoVisualManager2003::OnEraseTabContentArea(DC(look2003), CRect(5, 5, 55, 35), &style4));
  EXPECT_TRUE(SamePixels(ours, look2003));
}

TEST_F(VS2008TabsTest, FrameColoursOfShapedTabsTakeTheBarShadowAsBlack) {
  dovoGlobalData.m_colorBarShadow = RGB(77, 66, 55);
  for (int style : {0, 1, 5}) {
    SCOPED_TRACE(style);
    Tabs tabs(style);
    COLORREF ours[6] = {};
    COLORREF vs2005[6] = {};
    // The first two receive the look's brushes and the last two the base look's; only the colours
    // are compared.
    CBrush* brushes[4] = {};
    m_look->GetTabFrameColors(&tabs, ours[0], ours[1], ours[2], ours[3], ours[4], ours[5], brushes[0], brushes[1]);
    m_look->CDovoVisualManagerVS2005::GetTabFrameColors(&tabs, vs2005[0], vs2005[1], vs2005[2], vs2005[3], vs2005[4],
                                                        vs2005[5], brushes[2], brushes[3]);
    // The second colour is the one that differs: style 0 and style 5 give the bar shadow there,
    // while flat style 1 keeps the base look's value.
    if (style != 1) vs2005[1] = RGB(77, 66, 55);
    for (int i = 0; i < 6; i++) EXPECT_EQ(ours[i], vs2005[i]) << i;
  }
}

}  // namespace
