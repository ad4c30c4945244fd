/*
 * Draws tabs, the area behind them and their buttons through the fixture's m_xp for several tab
 * styles, then samples the pixels that tell the styles apart. The Tabs helper sets up a strip of
 * three tabs, and TestButton supplies a button already in the wanted state. Flat tabs are also
 * compared with the classic look by rendering the same strip with both looks, while the other
 * tests use tables of states and expected colours.
 */
#include <gtest/gtest.h>

#include "ui/controls/CDovoButton.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"

namespace {

using XPTabsTest = XPLookTest;

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kTabColour = RGB(0, 100, 200);

// Three unlabelled tabs along the top of a tab area.
struct Tabs : CDovoTabWnd {
  // The tabs are added before SetActiveTab so that the index, 0 to 2, refers to a tab that exists.
  // Tests rely on there being exactly three: index 2 is the last tab.
  explicit Tabs(int style, int active = 0) {
    ModifyTabStyle(style);
    SetLocation(LOCATION_TOP);
    for (int i = 0; i < 3; i++) AddTab(nullptr, L"");
    SetActiveTab(active);
    SetTabsHeight(20);
    SetTabsAreaRect(CRect(0, 0, 200, 40));
  }
  void MakePropertySheetStrip(BOOL visualManagerStyle) {
    // Sets the flags directly, so the look sees a property sheet's tab strip without a property
    // sheet being built.
    m_propertySheetTab = TRUE;
    m_bDialogControl = TRUE;
    m_visualManagerStyle = visualManagerStyle;
  }
};

struct TestButton : CDovoButton {
  // The state is fixed at construction, so no mouse messages are needed to get a hot or pressed
  // button.
  TestButton(BOOL highlighted, BOOL pushed) {
    m_bHighlighted = highlighted;
    m_bPushed = pushed;
  }
};

TEST_F(XPTabsTest, FlatStyleTabsLookAsInTheClassicLookApartFromTheirScrollButtons) {
  const CRect tab(10, 5, 60, 25);
  for (const BOOL active : {FALSE, TRUE}) {
    SCOPED_TRACE(active ? "active" : "inactive");
    Tabs flat(1);
    ClassicCanvas classic(80, 40);
    ClassicCanvas xp(80, 40);
    // The casts give both list elements one type, which a braced list in a range-based for needs
    // in order to be deduced.
    for (CDovoVisualManager* look :
         {static_cast<CDovoVisualManager*>(m_look.get()), static_cast<CDovoVisualManager*>(m_xp.get())}) {
      CDC* dc = look == m_look.get() ? classic.DC() : xp.DC();
      // The area is erased before the tab is drawn, on both canvases, so the tab lands on the
      // background it normally has.
      look->OnEraseTabsArea(dc, CRect(0, 0, 80, 30), &flat);
      look->OnDrawTab(dc, tab, 1, active, &flat);
    }
    EXPECT_TRUE(SamePixels(classic, xp, 80, 40));
  }
  Tabs flat(1);
  TestButton hot(TRUE, FALSE);
  ClassicCanvas classic;
  ClassicCanvas xp;
  m_look->OnEraseTabsButton(classic.DC(), CRect(0, 0, 10, 10), &hot, &flat);
  m_xp->OnEraseTabsButton(xp.DC(), CRect(0, 0, 10, 10), &hot, &flat);
  // The scroll button is where the looks part: the same hot button must come out in a different
  // colour.
  EXPECT_NE(classic.At(5, 5), xp.At(5, 5));
}

TEST_F(XPTabsTest, StandardTabsSeparateAllButTheActiveTabsLeftNeighbourAndTheLastTab) {
  struct Case {
    const char* name;
    int active, tab;
    BOOL lastSeparator;
    COLORREF rightEdge;
  };
  const Case cases[] = {
      {"middle tab", 0, 1, FALSE, kBarShadow},
      {"left of the active tab", 2, 1, FALSE, kPaper},
      {"last tab", 0, 2, FALSE, kPaper},
      {"last tab, separator asked for", 0, 2, TRUE, kBarShadow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With tab 2 active, tab 1 is its left neighbour and loses its separator. With tab 0 active,
    // tab 1 is an ordinary middle tab and keeps it.
    Tabs tabs(3, c.active);
    m_xp->m_bDrawLastTabSeparator = c.lastSeparator;
    ClassicCanvas canvas(80, 40);
    m_xp->OnDrawTab(canvas.DC(), CRect(10, 5, 50, 25), c.tab, FALSE, &tabs);
    // The separator is drawn at x = 50, the rectangle's right value, which is one column past the
    // tab itself. It does not reach up to y = 6.
    EXPECT_EQ(canvas.At(50, 15), c.rightEdge);
    // Inactive standard tabs leave the tab area showing.
    EXPECT_EQ(canvas.At(30, 15), kPaper);
    EXPECT_EQ(canvas.At(50, 6), kPaper);
  }
}

TEST_F(XPTabsTest, TheActiveStandardTabIsFilledAndEdged) {
  struct Case {
    const char* name;
    CDovoTabWnd::Location location;
    COLORREF left, right, top, bottom;
  };
  // The side facing the page has the same colour as the fill, so the tab runs into the page
  // without a line: the bottom side for tabs on top, the top side for tabs below.
  const Case cases[] = {
      {"top", CDovoTabWnd::LOCATION_TOP, kBarHighlight, kBarText, kBarHighlight, kBarFace},
      {"bottom", CDovoTabWnd::LOCATION_BOTTOM, kBarHighlight, kBarText, kBarFace, kBarText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(3, 1);
    tabs.SetLocation(c.location);
    ClassicCanvas canvas(80, 40);
    m_xp->OnDrawTab(canvas.DC(), CRect(10, 5, 50, 25), 1, TRUE, &tabs);
    EXPECT_EQ(canvas.At(30, 15), kBarFace);
    EXPECT_EQ(canvas.At(10, 15), c.left);
    // The right and bottom edges are drawn at the rectangle's right and bottom values, 50 and 25,
    // and so lie just outside the area that CRect counts as its own.
    EXPECT_EQ(canvas.At(50, 15), c.right);
    EXPECT_EQ(canvas.At(30, 5), c.top);
    EXPECT_EQ(canvas.At(30, 25), c.bottom);
  }
}

TEST_F(XPTabsTest, FillTakesTheTabsColourOrFillsOnlyTheActiveTab) {
  struct Case {
    const char* name;
    int style;
    COLORREF colour;
    BOOL active;
    COLORREF expected;
  };
  // A tab's own colour is used while the tab is inactive; once active it is filled with kWindow,
  // coloured or not. Without a colour an inactive tab stays unfilled in styles 1 and 3, but style
  // 5 fills it.
  const Case cases[] = {
      {"inactive, coloured", 3, kTabColour, FALSE, kTabColour},
      {"active, coloured", 3, kTabColour, TRUE, kWindow},
      {"inactive, standard", 3, kNone, FALSE, kPaper},
      {"active, standard", 3, kNone, TRUE, kWindow},
      {"inactive, flat", 1, kNone, FALSE, kPaper},
      {"inactive, style 5 takes the classic fill", 5, kNone, FALSE, kWindow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(c.style);
    // Setting kNone stands for a tab without a colour of its own.
    tabs.SetTabBkColor(1, c.colour);
    ClassicCanvas canvas(20, 20);
    m_xp->OnFillTab(canvas.DC(), CRect(0, 0, 10, 10), &dovoGlobalData.m_brushWindow, 1, c.active, &tabs);
    EXPECT_EQ(canvas.At(5, 5), c.expected);
  }
}

TEST_F(XPTabsTest, TabAreaAndButtonsTakeTheTabBackgroundOrAPlainFace) {
  Tabs standard(3);
  Tabs sheet(3);
  sheet.MakePropertySheetStrip(FALSE);
  Tabs style8(8);
  Tabs style8OnBar(8);
  style8OnBar.SetStyle8BarColors(TRUE);
  struct Case {
    const char* name;
    CDovoTabWnd* tabs;
    COLORREF area, button;
  };
  // Style 8 on a bar is the one row where area and button differ: the area takes the bar face
  // while the button keeps kFace. A property sheet strip gives up the tab background for both.
  const Case cases[] = {
      {"standard", &standard, kTabBack, kTabBack},
      {"property sheet", &sheet, kFace, kFace},
      {"style 8", &style8, kFace, kFace},
      {"style 8 on a bar", &style8OnBar, kBarFace, kFace},
  };
  TestButton idle(FALSE, FALSE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClassicCanvas canvas(20, 20);
    m_xp->OnEraseTabsArea(canvas.DC(), CRect(0, 0, 10, 10), c.tabs);
    // The button's rectangle starts at (10, 10), where the tab area ends, so each keeps its own
    // pixels on the shared canvas.
    m_xp->OnEraseTabsButton(canvas.DC(), CRect(10, 10, 20, 20), &idle, c.tabs);
    EXPECT_EQ(canvas.At(5, 5), c.area);
    EXPECT_EQ(canvas.At(15, 15), c.button);
  }
}

TEST_F(XPTabsTest, FlatStyleScrollButtonsShowTheHighlightColours) {
  struct Case {
    BOOL highlighted, pushed;
    COLORREF fill, frame;
  };
  // The fill follows the highlighted flag, and pushed merely deepens it. The frame appears for
  // either flag, so a pushed button without highlight has a frame around the plain bar face.
  const Case cases[] = {
      {FALSE, FALSE, kBarFace, kPaper},
      {TRUE, FALSE, kHighlight, kBarDarkShadow},
      {TRUE, TRUE, kHighlightDn, kBarDarkShadow},
      {FALSE, TRUE, kBarFace, kBarDarkShadow},
  };
  Tabs flat(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.highlighted << c.pushed);
    TestButton button(c.highlighted, c.pushed);
    ClassicCanvas canvas(20, 20);
    CRect rect(2, 2, 12, 12);
    m_xp->OnEraseTabsButton(canvas.DC(), rect, &button, &flat);
    canvas.DC()->FillSolidRect(0, 0, 20, 1, kPaper);
    // The border gets a canvas of its own, since on the filled one the idle button's missing frame
    // would show the fill instead of paper.
    ClassicCanvas frame(20, 20);
    m_xp->OnDrawTabsButtonBorder(frame.DC(), rect, &button, 0, &flat);
    // The same rect goes to both calls and is not const, so this pins down that neither of them
    // changes it.
    EXPECT_EQ(rect, CRect(2, 2, 12, 12));
    EXPECT_EQ(canvas.At(6, 6), c.fill);
    EXPECT_EQ(frame.At(2, 6), c.frame);
    EXPECT_EQ(frame.At(11, 6), c.frame);
  }
}

TEST_F(XPTabsTest, StandardScrollButtonsAreRaisedWhenHotAndSunkenWhenPressed) {
  struct Case {
    BOOL highlighted, pushed;
    COLORREF topLeft, bottomRight;
  };
  // Raised means the light kGripper on the left and the dark shadow on the right. Pressing swaps
  // the two colours, and an idle button has no border.
  const Case cases[] = {
      {FALSE, FALSE, kPaper, kPaper},
      {TRUE, FALSE, kGripper, kBarDarkShadow},
      {TRUE, TRUE, kBarDarkShadow, kGripper},
  };
  Tabs standard(3);
  for (const Case& c : cases) {
    TestButton button(c.highlighted, c.pushed);
    ClassicCanvas canvas(20, 20);
    CRect rect(2, 2, 12, 12);
    m_xp->OnDrawTabsButtonBorder(canvas.DC(), rect, &button, 0, &standard);
    EXPECT_EQ(canvas.At(2, 6), c.topLeft) << c.highlighted << c.pushed;
    EXPECT_EQ(canvas.At(11, 6), c.bottomRight) << c.highlighted << c.pushed;
  }
}

TEST_F(XPTabsTest, HotTabButtonsAreFilledAndFramedInTheHighlightColours) {
  struct Case {
    BOOL highlighted, pressed;
    COLORREF fill, frame;
  };
  // Pressing changes the fill and leaves the frame as it is for a hot button.
  const Case cases[] = {{FALSE, FALSE, kPaper, kPaper},
                        {TRUE, FALSE, kHighlight, kHighlightBorder},
                        {TRUE, TRUE, kHighlightDn, kHighlightBorder}};
  Tabs tabs(3);
  for (const Case& c : cases) {
    ClassicCanvas canvas(30, 30);
    m_xp->OnDrawTabButton(canvas.DC(), CRect(0, 0, 25, 25), &tabs, 5, c.highlighted, c.pressed, FALSE);
    EXPECT_EQ(canvas.At(2, 2), c.fill) << c.highlighted << c.pressed;
    EXPECT_EQ(canvas.At(0, 10), c.frame) << c.highlighted << c.pressed;
  }
}

}  // namespace
