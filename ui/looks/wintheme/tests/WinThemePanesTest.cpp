/*
 * Checks how ThemedLook draws property list items, property groups, Outlook bar pages and
 * captions, and ribbon palette buttons. With the needed theme class open, the tests compare the
 * recorded part, state and rectangle; otherwise they draw the same thing with a classic or Office
 * XP look and compare canvases, text colours and rectangles. ScriptedTheme and dovoGlobalData are
 * shared, so a test resets the script before making its look and changes the global values after
 * that. One test needs real windows, because the rebar band is placed from the frame's position
 * relative to the list.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/controls/CDovoProperty.h"
#include "ui/controls/CDovoPropertyList.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"

namespace {

using WinThemePanesTest = WinThemeControlsTest;

constexpr COLORREF kFill = ScriptedTheme::kFill;
constexpr COLORREF kPaper = ClassicCanvas::kPaper;

// A property list whose control bar colours are fixed when it is made; the item tests use it to
// choose between the rebar band and the classic fill.
struct List : CDovoPropertyList {
  explicit List(BOOL barColours) { m_bControlBarColors = barColours; }
};

// The rebar band is drawn over the list's frame and clipped to the item.
TEST_F(WinThemePanesTest, PropertyItemIsTheRebarBandClippedToIt) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"REBAR"});
  ThemedLook look;
  CFrameWnd* frame = new CFrameWnd;  // deletes itself when destroyed
  ASSERT_TRUE(frame->Create(nullptr, L"", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
  List list(TRUE);
  ASSERT_TRUE(list.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD, CRect(20, 30, 120, 130), frame, 1));
  CRect frameRect, client;
  frame->GetWindowRect(frameRect);
  // Turns the frame's window rectangle into the list's coordinates, in which the band is drawn;
  // its right and bottom edges become those of the expected band.
  list.ScreenToClient(frameRect);
  frame->GetClientRect(client);
  // Does the same for the frame's client area, which supplies the top of the band. The list stands
  // at y 30 in the frame, so this top lies 30 pixels above the list's own origin.
  frame->MapWindowPoints(&list, client);

  ClassicCanvas canvas(110, 40);
  CRect item(0, 10, 100, 26);
  look.OnFillPropListItem(canvas.DC(), &list, item);
  ExpectThemeCalls({{L"REBAR", 0, 0, CRect(0, client.top, frameRect.right, frameRect.bottom)}});
  // The item covers rows 10 to 25 and columns 0 to 99. The band itself is much larger, so the
  // paper left at row 9, row 26 and column 100 is the proof of clipping.
  EXPECT_EQ(canvas.At(50, 10), kFill);
  EXPECT_EQ(canvas.At(50, 9), kPaper);
  EXPECT_EQ(canvas.At(50, 26), kPaper);
  EXPECT_EQ(canvas.At(100, 15), kPaper);

  // Without a list the band starts two pixels above the item.
  script.calls.clear();
  look.OnFillPropListItem(canvas.DC(), nullptr, item);
  ExpectThemeCalls({{L"REBAR", 0, 0, CRect(0, 8, 100, 26)}});
  // The child window goes first. Destroying the frame's window also deletes the frame object, so
  // the pointer must not be used or deleted afterwards.
  list.DestroyWindow();
  frame->DestroyWindow();
}

// A list in button colours, or no rebar theme: the classic item.
TEST_F(WinThemePanesTest, PropertyItemOtherwiseClassic) {
  // The first pass has the rebar theme but a list without bar colours; the second has no theme and
  // passes no list. Each must end in the classic item.
  for (bool themed : {true, false}) {
    ScriptedTheme::Current().Reset(themed ? std::set<CString>{L"REBAR"} : std::set<CString>{});
    ThemedLook look;
    ScriptedThemeLook<CDovoVisualManager> classic;
    List list(!themed);
    ClassicCanvas ours(40, 20), theirs(40, 20);
    CRect rect(0, 0, 40, 20), classicRect = rect;
    look.OnFillPropListItem(ours.DC(), themed ? &list : nullptr, rect);
    classic.OnFillPropListItem(theirs.DC(), themed ? &list : nullptr, classicRect);
    EXPECT_TRUE(SameCanvas(ours, theirs, 40, 20));
  }
}

TEST_F(WinThemePanesTest, FocusedSelectedPropertyIsTheMenuHighlight) {
  constexpr COLORREF kMenuText = RGB(9, 99, 199);
  ScriptedTheme& script = ScriptedTheme::Current();
  CDovoProperty enabled, disabled;
  disabled.Enable(FALSE);
  // The highlight is the same in all three rows and only the text differs. A missing theme colour
  // gives black, and a disabled property gives the grey text even though the theme has a text
  // colour.
  const struct {
    const char* name;
    bool themeText;
    CDovoProperty* prop;
    COLORREF text;
  } cases[] = {
      {"enabled", true, &enabled, kMenuText},
      {"no theme text", false, &enabled, RGB(0, 0, 0)},
      {"disabled", true, &disabled, dovoGlobalData.m_colorGrayText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    script.Reset({L"MENU"});
    if (test.themeText) script.colors[TMT_TEXTCOLOR] = kMenuText;
    ThemedLook look;
    // Drops whatever was recorded while the look was made, leaving only the call that draws the
    // selection.
    script.calls.clear();
    ClassicCanvas canvas(40, 20);
    CRect rect(0, 2, 40, 18);
    EXPECT_EQ(look.OnFillPropListSelectedItem(canvas.DC(), test.prop, nullptr, rect, TRUE), test.text);
    ExpectThemeCalls({{L"MENU", MENU_POPUPITEM, MPI_HOT, CRect(0, 2, 40, 18)}});
  }

  // An unfocused list shows the classic selection.
  script.Reset({L"MENU"});
  // The menu theme is open here too, so it is the missing focus alone that leads to the classic
  // selection.
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManager> classic;
  ClassicCanvas ours(40, 20), theirs(40, 20);
  CRect rect(0, 2, 40, 18), classicRect = rect;
  EXPECT_EQ(look.OnFillPropListSelectedItem(ours.DC(), &enabled, nullptr, rect, FALSE),
            classic.OnFillPropListSelectedItem(theirs.DC(), &enabled, nullptr, classicRect, FALSE));
  EXPECT_TRUE(SameCanvas(ours, theirs, 40, 20));
}

TEST_F(WinThemePanesTest, PropertyGroupColoursAreTheToolbarThemes) {
  constexpr COLORREF kFace = RGB(200, 210, 220), kText = RGB(1, 2, 200);
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"TOOLBAR"});
  script.colors[TMT_FILLCOLOR] = kFace;
  script.colors[TMT_TEXTCOLOR] = kText;
  ThemedLook look;
  EXPECT_EQ(look.GetPropertyGroupColor(nullptr), kFace);
  EXPECT_EQ(look.GetPropertyGroupTextColor(nullptr), kText);
  // The look is not made again, yet must now answer black, so the colours have to be asked from
  // the theme at each call rather than kept.
  script.colors.clear();
  EXPECT_EQ(look.GetPropertyGroupColor(nullptr), RGB(0, 0, 0));
  EXPECT_EQ(look.GetPropertyGroupTextColor(nullptr), RGB(0, 0, 0));

  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  // Set after both looks exist, because making one reads the depth again. At 8 bits the open
  // toolbar theme is passed over for the Office XP colours.
  dovoGlobalData.m_bitsPerPixel = 8;
  EXPECT_EQ(look.GetPropertyGroupColor(nullptr), xp.GetPropertyGroupColor(nullptr));
  EXPECT_EQ(look.GetPropertyGroupTextColor(nullptr), xp.GetPropertyGroupTextColor(nullptr));
}

// A page button is the theme's push button over its frame: pressed while
// highlighted, hot while pressed; its border is then the theme's.
TEST_F(WinThemePanesTest, OutlookPageButtonsArePushButtons) {
  // When both flags are set, highlighted decides and the state is PBS_PRESSED.
  const struct {
    BOOL highlighted, pressed;
    int state;
  } cases[] = {
      {FALSE, FALSE, PBS_NORMAL}, {TRUE, FALSE, PBS_PRESSED}, {FALSE, TRUE, PBS_HOT}, {TRUE, TRUE, PBS_PRESSED}};
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"BUTTON"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    script.calls.clear();
    ClassicCanvas canvas(60, 30);
    COLORREF text = RGB(5, 5, 5);
    look.OnFillOutlookPageButton(canvas.DC(), CRect(5, 5, 55, 25), test.highlighted, test.pressed, text);
    CRect border(5, 5, 55, 25);
    look.OnDrawOutlookPageButtonBorder(canvas.DC(), border, test.highlighted, test.pressed);
    // The fill and the border are both drawn before this check, yet one call is expected: the
    // border adds none. The button is one pixel larger on each side, so (5, 5, 55, 25) becomes (4,
    // 4, 56, 26).
    ExpectThemeCalls({{L"BUTTON", BP_PUSHBUTTON, test.state, CRect(4, 4, 56, 26)}});
    EXPECT_EQ(text, RGB(5, 5, 5));
    // The theme's border takes no room from the caller's rectangle, which must come back
    // unchanged.
    EXPECT_EQ(border, CRect(5, 5, 55, 25));
  }
}

TEST_F(WinThemePanesTest, OutlookPageButtonsWithoutButtonThemeAreClassic) {
  ScriptedTheme::Current().Reset({});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManager> classic;
  for (BOOL hot : {FALSE, TRUE}) {
    ClassicCanvas ours(60, 30), theirs(60, 30);
    COLORREF ourText = RGB(5, 5, 5), theirText = ourText;
    look.OnFillOutlookPageButton(ours.DC(), CRect(5, 5, 55, 25), hot, FALSE, ourText);
    classic.OnFillOutlookPageButton(theirs.DC(), CRect(5, 5, 55, 25), hot, FALSE, theirText);
    CRect ourBorder(5, 5, 55, 25), theirBorder = ourBorder;
    look.OnDrawOutlookPageButtonBorder(ours.DC(), ourBorder, hot, FALSE);
    classic.OnDrawOutlookPageButtonBorder(theirs.DC(), theirBorder, hot, FALSE);
    EXPECT_TRUE(SameCanvas(ours, theirs, 60, 30));
    // Guards against a match between two canvases on which nothing was drawn.
    EXPECT_FALSE(ours.IsBlank());
    EXPECT_EQ(ourText, theirText);
    EXPECT_EQ(ourBorder, theirBorder);
  }
}

TEST_F(WinThemePanesTest, OutlookBarCaptionFromVistaIsTheInactiveCaptionGradient) {
  CDovoGlobalData& data = dovoGlobalData;
  ScriptedTheme::Current().Reset({});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManager> classic;
  // Green and magenta are far apart in every channel, so a swapped or missing gradient cannot pass
  // by chance.
  data.m_colorInactiveCaption = RGB(0, 200, 0);
  data.m_colorInactiveCaptionGradient = RGB(200, 0, 200);
  data.m_isVistaPlus = TRUE;
  ClassicCanvas canvas(60, 60);
  COLORREF text = 0;
  look.OnFillOutlookBarCaption(canvas.DC(), CRect(0, 0, 60, 60), text);
  EXPECT_EQ(text, data.m_colorInactiveCaptionText);
  // The first row is near the start colour and the last row near the end colour. Each channel
  // changes by 200 over 60 rows, a little over 3 a row, so a tolerance of 8 allows for about two
  // rows of rounding in the gradient.
  EXPECT_TRUE(NearColour(canvas.At(30, 0), data.m_colorInactiveCaption, 8));
  EXPECT_TRUE(NearColour(canvas.At(30, 59), data.m_colorInactiveCaptionGradient, 8));

  // Before Vista, and at 8 bits per pixel, the classic caption.
  for (int variant = 0; variant < 2; ++variant) {
    // Variant 0 is before Vista at 32 bits and variant 1 is Vista at 8 bits, so each pass breaks
    // just one condition of the gradient.
    data.m_isVistaPlus = variant == 1;
    data.m_bitsPerPixel = variant == 1 ? 8 : 32;
    ClassicCanvas ours(60, 30), theirs(60, 30);
    // The two start with different values, so they can be equal later only if the text colour was
    // really written.
    COLORREF ourText = 0, theirText = 1;
    look.OnFillOutlookBarCaption(ours.DC(), CRect(0, 0, 60, 30), ourText);
    classic.OnFillOutlookBarCaption(theirs.DC(), CRect(0, 0, 60, 30), theirText);
    EXPECT_TRUE(SameCanvas(ours, theirs, 60, 30));
    EXPECT_EQ(ourText, theirText);
  }
}

// A gallery's side button on the Office XP fill: a line at its left when
// idle or disabled, a frame when lit.
TEST_F(WinThemePanesTest, RibbonPaletteButtonEdges) {
  ScriptedTheme::Current().Reset({});
  ThemedLook look;
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  // Sets the state and the rectangle directly, so the button can be drawn without a ribbon around
  // it.
  struct Icon : CDovoRibbonPaletteIcon {
    Icon(BOOL hot, BOOL disabled) {
      m_bIsHighlighted = hot;
      m_bIsDisabled = disabled;
      SetRect(CRect(10, 5, 30, 25));
    }
  };
  // Disabled outranks hot: the last row is lit but still gets the single line instead of the
  // frame.
  const struct {
    const char* name;
    BOOL hot, disabled;
    bool frame;
  } cases[] = {{"idle", FALSE, FALSE, false}, {"hot", TRUE, FALSE, true}, {"hot, disabled", TRUE, TRUE, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Icon icon(test.hot, test.disabled);
    ClassicCanvas canvas(40, 30);
    look.OnDrawRibbonPaletteButton(canvas.DC(), &icon);
    // The left edge has the shadow colour in every case. The right edge at x 29 and the top edge
    // at y 5 have it only when a whole frame is drawn.
    EXPECT_EQ(canvas.At(10, 15), shadow);
    EXPECT_EQ(canvas.At(29, 15) == shadow, test.frame);
    EXPECT_EQ(canvas.At(20, 5) == shadow, test.frame);
  }
}

}  // namespace
