/*
 * Checks what the classic look paints for the parts of a tab: frame colours, fill, content area,
 * colour bar, label and glyph buttons. The frame colour test reads its result as a record; the
 * others paint a small tab strip on a canvas and read single pixels back, where paper colour means
 * that nothing was painted. They share the global colours and brushes, and the fill test, which
 * switches the global high contrast flag, clears it after the call.
 */
#include <gtest/gtest.h>

#include "ui/controls/CDovoPropSheetTab.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/tests/TabFrameColours.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

using TabPartsTest = ClassicLookTest;

// RGB() leaves the top byte zero, so a value with all bits set cannot be mistaken for a real
// colour.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kTabColour = RGB(0, 77, 0);

// A tab strip with two tabs, the first active and coloured when asked.
template <typename Base>
struct Strip : Base {
  // The tabs are added first because the later calls address tab 0. Only that tab gets the colour.
  // Base is a template parameter, so its members are found only through this->.
  Strip(int style, COLORREF activeColour, BOOL lookColours = FALSE) {
    this->ModifyTabStyle(style);
    this->AddTab(nullptr, L"");
    this->AddTab(nullptr, L"");
    this->SetActiveTab(0);
    this->SetTabBkColor(0, activeColour);
    this->m_visualManagerStyle = lookColours;
  }
};

// Tab windows get the bar colours and bar brush, a property sheet strip the button ones. With its
// look colours flag set, the sheet moves to the bar set for the brush and five of the six colours,
// yet its face stays kFace.
TEST_F(TabPartsTest, FrameColoursAreBarColoursUnlessADialogStripKeepsButtonColours) {
  struct Case {
    const char* name;
    TabFrameColours actual;
    TabFrameColours expected;
  };
  Strip<CDovoTabWnd> standard(0, kNone);
  Strip<CDovoTabWnd> slanted(4, kTabColour);
  Strip<CDovoTabWnd> standardColoured(0, kTabColour);
  Strip<CDovoTabWnd> overlapping(5, kNone);
  Strip<CDovoPropSheetTab> sheet(0, kNone);
  Strip<CDovoPropSheetTab> sheetInLookColours(0, kNone, TRUE);
  CBrush* bar = &dovoGlobalData.m_brushBarFace;
  CBrush* button = &dovoGlobalData.m_brushFace;
  const Case cases[] = {
      {"standard",
       TabFrameColoursOf(*m_look, standard),
       {kBarShadow, kBarText, kBarHighlight, kBarFace, kBarDarkShadow, kBarLight, bar}},
      {"slanted takes the active tab's colour",
       TabFrameColoursOf(*m_look, slanted),
       {kBarShadow, kBarText, kBarHighlight, kTabColour, kBarDarkShadow, kBarLight, bar}},
      {"only the slanted style shows the tab colour",
       TabFrameColoursOf(*m_look, standardColoured),
       {kBarShadow, kBarText, kBarHighlight, kBarFace, kBarDarkShadow, kBarLight, bar}},
      {"overlapping highlights in shadow",
       TabFrameColoursOf(*m_look, overlapping),
       {kBarShadow, kBarText, kBarShadow, kBarFace, kBarDarkShadow, kBarLight, bar}},
      {"property sheet",
       TabFrameColoursOf(*m_look, sheet),
       {kShadow, kBtnText, kBtnHighlight, kFace, kDarkShadow, kLight, button}},
      {"property sheet in the look's colours",
       TabFrameColoursOf(*m_look, sheetInLookColours),
       {kBarShadow, kBarText, kBarHighlight, kFace, kBarDarkShadow, kBarLight, bar}},
  };
  // The black brush is compared by its GDI handle, while the face brush has to be the very object
  // held in the global data.
  const HGDIOBJ black = ::GetStockObject(BLACK_BRUSH);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.actual.dark, c.expected.dark);
    EXPECT_EQ(c.actual.black, c.expected.black);
    EXPECT_EQ(c.actual.highlight, c.expected.highlight);
    EXPECT_EQ(c.actual.face, c.expected.face);
    EXPECT_EQ(c.actual.darkShadow, c.expected.darkShadow);
    EXPECT_EQ(c.actual.light, c.expected.light);
    EXPECT_EQ(c.actual.faceBrush, c.expected.faceBrush);
    ASSERT_NE(c.actual.blackBrush, nullptr);
    EXPECT_EQ(c.actual.blackBrush->GetSafeHandle(), black);
  }
}

// The window colour needs four things at once: style 4 or 6, an active tab, no tab colour and no
// high contrast. Rows three to six each drop one of them and show the brush passed in, kFace.
// Style 8 stays unpainted even with a brush.
TEST_F(TabPartsTest, ActiveShapedTabsWithoutColourAreFilledWithTheWindowColour) {
  struct Case {
    int style;
    COLORREF colour;
    BOOL active;
    BOOL highContrast;
    COLORREF expected;
  };
  const Case cases[] = {{4, kNone, TRUE, FALSE, kWindow},
                        {6, kNone, TRUE, FALSE, kWindow},
                        {4, kNone, FALSE, FALSE, kFace},
                        {4, kTabColour, TRUE, FALSE, kFace},
                        {0, kNone, TRUE, FALSE, kFace},
                        {4, kNone, TRUE, TRUE, kFace},
                        {8, kNone, TRUE, FALSE, ClassicCanvas::kPaper}};
  for (const Case& c : cases) {
    Strip<CDovoTabWnd> tabs(c.style, c.colour);
    dovoGlobalData.m_highContrastBlack = c.highContrast;
    ClassicCanvas canvas;
    m_look->OnFillTab(canvas.DC(), CRect(2, 2, 30, 20), &dovoGlobalData.m_brushFace, 0, c.active, &tabs);
    // The flag is global, so it is cleared before the next case, which would otherwise paint in
    // high contrast too.
    dovoGlobalData.m_highContrastBlack = FALSE;
    EXPECT_EQ(canvas.At(10, 10), c.expected) << c.style << " " << c.active << " " << c.highContrast;
  }
  Strip<CDovoTabWnd> tabs(0, kNone);
  ClassicCanvas canvas;
  m_look->OnFillTab(canvas.DC(), CRect(2, 2, 30, 20), nullptr, 0, FALSE, &tabs);
  EXPECT_TRUE(canvas.IsBlank());
}

TEST_F(TabPartsTest, ContentAreaTakesTheActiveTabsColourOrIsLeftToTheTabWindow) {
  for (const COLORREF colour : {kNone, kTabColour}) {
    Strip<CDovoTabWnd> tabs(0, colour);
    ClassicCanvas canvas;
    // The result tells whether the look erased the area: without a tab colour it is false and the
    // pixels must be untouched.
    EXPECT_EQ(m_look->OnEraseTabContentArea(canvas.DC(), CRect(0, 0, 40, 40), &tabs), colour != kNone);
    EXPECT_EQ(canvas.At(20, 20), colour == kNone ? ClassicCanvas::kPaper : kTabColour);
  }
}

// A sixth of 17 is 2 in whole pixels, which the minimum raises to 3; a sixth of 24 is 4 and
// stands.
TEST_F(TabPartsTest, ColourBarIsASixthOfTheTabHeightAndAtLeastThree) {
  struct Case {
    int tabsHeight;
    CDovoTabWnd::Location location;
    int barHeight;
  };
  const Case cases[] = {
      {17, CDovoTabWnd::LOCATION_TOP, 3}, {24, CDovoTabWnd::LOCATION_TOP, 4}, {24, CDovoTabWnd::LOCATION_BOTTOM, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tabsHeight << " " << c.location);
    Strip<CDovoTabWnd> tabs(8, kTabColour);
    tabs.SetTabsHeight(c.tabsHeight);
    tabs.SetLocation(c.location);
    ClassicCanvas canvas;
    const CRect rect(0, 5, 30, 5 + c.tabsHeight);
    m_look->OnDrawTabContent(canvas.DC(), rect, 0, TRUE, &tabs, kNone);
    EXPECT_EQ(m_look->m_nCurrDrawnTab, -1);
    int rows = 0;
    for (int y = rect.top; y < rect.bottom; y++) rows += canvas.At(10, y) == kTabColour ? 1 : 0;
    EXPECT_EQ(rows, c.barHeight);
    const int barEdge = c.location == CDovoTabWnd::LOCATION_TOP ? rect.top : rect.bottom - 1;
    EXPECT_EQ(canvas.At(10, barEdge), kTabColour);
    // The bar keeps two pixels clear at each end.
    EXPECT_EQ(canvas.At(1, barEdge), ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.At(2, barEdge), kTabColour);
  }
}

TEST_F(TabPartsTest, LabelsStartPastTheImageSpaceInTheGivenColourOrTheDCs) {
  constexpr COLORREF kGiven = RGB(0, 0, 250);
  constexpr COLORREF kDC = RGB(0, 250, 0);
  for (const COLORREF colour : {kGiven, kNone}) {
    CDovoTabWnd tabs;
    tabs.AddTab(nullptr, L"WWWWWWWW");
    ClassicCanvas canvas;
    canvas.DC()->SetBkMode(TRANSPARENT);
    canvas.DC()->SetTextColor(kDC);
    m_look->OnDrawTabContent(canvas.DC(), CRect(0, 2, 40, 30), 0, FALSE, &tabs, colour);
    const COLORREF expected = colour == kNone ? kDC : kGiven;
    // Starts at the width scanned, so a value still at 40 afterwards means that no pixel had the
    // expected colour.
    int leftmost = 40;
    for (int x = 0; x < 40; x++) {
      for (int y = 0; y < 40; y++) {
        if (canvas.At(x, y) == expected && x < leftmost) leftmost = x;
      }
    }
    EXPECT_LT(leftmost, 40) << "no label in " << std::hex << expected;
    EXPECT_GE(leftmost, 10);
  }
}

// Pressing swaps the light and dark corners, which makes the button look sunken. Without the
// highlight even the inside stays unpainted.
TEST_F(TabPartsTest, GlyphButtonsAreFramedOnlyUnderTheMouse) {
  struct Case {
    BOOL highlighted;
    BOOL pressed;
    COLORREF topLeft;
    COLORREF bottomRight;
  };
  const Case cases[] = {{FALSE, FALSE, ClassicCanvas::kPaper, ClassicCanvas::kPaper},
                        {TRUE, FALSE, kBarHighlight, kBarDarkShadow},
                        {TRUE, TRUE, kBarDarkShadow, kBarHighlight}};
  Strip<CDovoTabWnd> tabs(0, kNone);
  for (const Case& c : cases) {
    ClassicCanvas canvas;
    const CRect rect(5, 5, 25, 25);
    m_look->OnDrawTabButton(canvas.DC(), rect, &tabs, 5, c.highlighted, c.pressed, FALSE);
    EXPECT_EQ(canvas.At(rect.left, rect.top), c.topLeft);
    EXPECT_EQ(canvas.At(rect.right - 1, rect.bottom - 1), c.bottomRight);
    EXPECT_EQ(canvas.At(rect.left + 1, rect.top + 1), c.highlighted ? kBarFace : ClassicCanvas::kPaper);
  }
}

}  // namespace
