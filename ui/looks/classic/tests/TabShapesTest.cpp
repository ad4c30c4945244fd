/*
 * Paints whole tabs, their contents and the lines around them with the classic look, and checks
 * the result in two ways. A recording captures the drawing call and gives back lines, polygons,
 * excluded rectangles or texts with exact values; a canvas gives back pixels, which show colours
 * and fills. Some tests use both with the same arguments, because a fill such as the colour bar
 * leaves the geometry recording empty. The tab's rectangle and the tab area are set separately, so
 * a tab can be cut off or scrolled out by moving the area alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfGeometryRecording.h"
#include "ui/looks/classic/tests/EmfRecording.h"

namespace {

using TabShapesTest = ClassicLookTest;

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kTabColour = RGB(0, 100, 200);
constexpr CDovoTabWnd::Location kTop = CDovoTabWnd::LOCATION_TOP;
constexpr CDovoTabWnd::Location kBottom = CDovoTabWnd::LOCATION_BOTTOM;

// Three unlabelled tabs, the first active, scrolled in a wide tab area.
struct Tabs : CDovoTabWnd {
  // AddTab's result serves as the index to colour, so the three tabs share one colour and a test
  // can draw tab 0 or tab 1 with the same expectation.
  Tabs(int style, CDovoTabWnd::Location location, COLORREF colour = kNone) {
    ModifyTabStyle(style);
    SetLocation(location);
    for (int i = 0; i < 3; i++) SetTabBkColor(AddTab(nullptr, L""), colour);
    SetActiveTab(0);
    SetTabsHeight(20);
    SetTabsAreaRect(CRect(0, 0, 200, 40));
  }
};

class DarkClassicLook : public PlainClassicLook {
 public:
  BOOL IsDarkTheme() const override { return TRUE; }
};

// In the dark theme the left and right edges swap their colours and the inner edge turns light.
// With a tab colour the edges are derived from it, at 120 percent on the left and 95 on the right.
// Without 3D edges both sides use the bar shadow and the inner line is gone.
TEST_F(TabShapesTest, StandardTabsTakeLightDarkAndShadowEdgesThatADarkThemeOrATabColourChanges) {
  const COLORREF light = CDovoDrawManager::ScaleColorPercent(kTabColour, 120);
  const COLORREF dark = CDovoDrawManager::ScaleColorPercent(kTabColour, 95);
  struct Case {
    const char* name;
    BOOL darkTheme;
    COLORREF colour;
    BOOL edges3D;
    COLORREF left, right, inner, interior;
  };
  const Case cases[] = {
      {"plain", FALSE, kNone, TRUE, kBarHighlight, kBarDarkShadow, kBarShadow, ClassicCanvas::kPaper},
      {"dark theme", TRUE, kNone, TRUE, kBarDarkShadow, kBarHighlight, kBarLight, ClassicCanvas::kPaper},
      {"coloured", FALSE, kTabColour, TRUE, light, dark, kTabColour, kTabColour},
      {"flat edges", FALSE, kNone, FALSE, kBarShadow, kBarShadow, ClassicCanvas::kPaper, ClassicCanvas::kPaper},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New looks for each case keep the edge flag from carrying over.
    PlainClassicLook plain;
    DarkClassicLook darkLook;
    CDovoVisualManager& look = c.darkTheme ? static_cast<CDovoVisualManager&>(darkLook) : plain;
    look.m_bTab3DEdges = c.edges3D;
    Tabs tabs(0, kTop, c.colour);
    ClassicCanvas canvas(80, 40);
    look.OnDrawTab(canvas.DC(), CRect(10, 10, 50, 30), 1, FALSE, &tabs);
    EXPECT_EQ(canvas.At(10, 20), c.left);
    EXPECT_EQ(canvas.At(30, 10), c.left);
    // The right edge lies at x 50, which is rect.right and so one past the rectangle's last
    // column; the inner edge takes that last column, 49.
    EXPECT_EQ(canvas.At(50, 20), c.right);
    EXPECT_EQ(canvas.At(49, 20), c.inner);
    EXPECT_EQ(canvas.At(30, 20), c.interior);
  }
}

// A tab colour is enough for a fill, being active is not. With m_bAlwaysFillTab set, tabs without
// a colour are filled with kFace.
TEST_F(TabShapesTest, StandardTabsAreFilledOnlyWithAColourOrWhenTheLookFillsEveryTab) {
  struct Case {
    BOOL active;
    BOOL alwaysFill;
    COLORREF colour;
    COLORREF expected;
  };
  const Case cases[] = {{FALSE, FALSE, kNone, ClassicCanvas::kPaper},
                        {TRUE, FALSE, kNone, ClassicCanvas::kPaper},
                        {FALSE, TRUE, kNone, kFace},
                        {TRUE, TRUE, kNone, kFace},
                        {FALSE, FALSE, kTabColour, kTabColour}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "active " << c.active << " always " << c.alwaysFill);
    m_look->m_bAlwaysFillTab = c.alwaysFill;
    Tabs tabs(0, kTop, c.colour);
    ClassicCanvas canvas(80, 40);
    m_look->OnDrawTab(canvas.DC(), CRect(10, 10, 50, 30), c.active ? 0 : 1, c.active, &tabs);
    EXPECT_EQ(canvas.At(30, 20), c.expected);
    EXPECT_EQ(canvas.At(11, 20), c.expected);
    // The fill keeps off the tab's edges.
    EXPECT_NE(canvas.At(10, 20), c.expected);
    EXPECT_NE(canvas.At(30, 10), c.expected);
  }
}

// In full view the top tab's outline climbs from (12, 30) to (30, 12), reaches the top at (34, 10)
// and comes down at x 70. When the area ends at 60, the points at x 68 and 70 both move to 60 and
// the closing line is added. A bottom tab keeps the x values and turns y into 39 - y, so 30
// becomes 9.
TEST_F(TabShapesTest, ASlantedTabCutByTheAreaEdgeIsClampedThereAndClosedByALine) {
  struct Case {
    CDovoTabWnd::Location location;
    int areaRight;
    std::vector<CPoint> outline;
    BOOL closed;
  };
  const Case cases[] = {
      {kTop, 60, {{10, 30}, {10, 30}, {12, 30}, {30, 12}, {34, 10}, {60, 10}, {60, 12}, {60, 30}}, TRUE},
      {kTop, 100, {{10, 30}, {10, 30}, {12, 30}, {30, 12}, {34, 10}, {68, 10}, {70, 12}, {70, 30}}, FALSE},
      {kBottom, 60, {{10, 9}, {10, 9}, {12, 9}, {30, 27}, {34, 29}, {60, 29}, {60, 27}, {60, 9}}, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.location << " " << c.areaRight);
    Tabs tabs(4, c.location);
    tabs.SetTabsAreaRect(CRect(0, 10, c.areaRight, 30));
    const EmfGeometryRecording drawn([&](CDC& dc) { m_look->OnDrawTab(&dc, CRect(10, 10, 70, 30), 0, FALSE, &tabs); });
    ASSERT_EQ(drawn.polylines.size(), 1u);
    EXPECT_EQ(drawn.polylines[0], c.outline);
    EXPECT_EQ(drawn.HasLine({{c.areaRight, 10}, {c.areaRight, 30}}), c.closed);
    // Whatever lies right of the tab is kept from its edges.
    ASSERT_FALSE(drawn.excluded.empty());
    // With the area ending at 60 this rectangle has its left, 70, beyond its right, and must still
    // match in each coordinate.
    EXPECT_EQ(drawn.excluded.back(), CRect(70, 10, c.areaRight, 30));
  }
}

// The right edge is read one pixel inside the tab's end at 70 or the area's end at 60, whichever
// comes first. Only an inactive tab that is not cut has the shadow there.
TEST_F(TabShapesTest, SlantedTabsLightTheirSlantAndShadeTheRightEdgeOfAnInactiveTabInSight) {
  struct Case {
    const char* name;
    BOOL active;
    int areaRight;
    int rightEdgeX;
    COLORREF rightEdge;
  };
  const Case cases[] = {{"inactive", FALSE, 200, 69, kBarShadow},
                        {"active", TRUE, 200, 69, kBarHighlight},
                        {"cut by the area", FALSE, 60, 59, kBarHighlight}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(4, kTop, kNone);
    tabs.SetTabsAreaRect(CRect(0, 10, c.areaRight, 30));
    ClassicCanvas canvas(80, 40);
    // The outline takes the pen it finds in the DC, so black is chosen to tell it from the
    // highlight. The slant from (12, 30) to (30, 12) passes y 22 at x 20.
    canvas.DC()->SelectStockObject(BLACK_PEN);
    m_look->OnDrawTab(canvas.DC(), CRect(10, 10, 70, 30), 0, c.active, &tabs);
    // The outline in the DC's pen runs one pixel above the light slant.
    EXPECT_EQ(canvas.At(20, 22), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(20, 23), kBarHighlight);
    EXPECT_EQ(canvas.At(40, 11), kBarHighlight);
    EXPECT_EQ(canvas.At(c.rightEdgeX, 20), c.rightEdge);
  }
}

// The rectangle under the left neighbour is excluded only for an inactive tab that has a visible
// neighbour there. The last three cases each break that rule in one way. The overlapping style
// reaches one row lower, to y 32 instead of 31.
TEST_F(TabShapesTest, ASlantedTabAfterTheFirstKeepsItsEdgesOffItsLeftNeighboursSlant) {
  struct Case {
    const char* name;
    int style;
    int iTab;
    BOOL active;
    int firstVisible;
    BOOL kept;
    int reach;
  };
  const Case cases[] = {{"slanted", 4, 1, FALSE, 0, TRUE, 1},
                        {"overlapping", 5, 1, FALSE, 0, TRUE, 2},
                        {"first tab", 4, 0, FALSE, 0, FALSE, 0},
                        {"active tab", 4, 1, TRUE, 0, FALSE, 0},
                        {"first in sight", 4, 1, FALSE, 1, FALSE, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(c.style, kTop);
    tabs.SetTabsAreaRect(CRect(0, 10, 200, 30));
    tabs.SetFirstVisibleTab(c.firstVisible);
    const EmfGeometryRecording drawn(
        [&](CDC& dc) { m_look->OnDrawTab(&dc, CRect(10, 10, 70, 30), c.iTab, c.active, &tabs); });
    // The slant of the neighbour ends 10 pixels short of this tab's own.
    const CRect under(0, 10, 20, 30 + c.reach);
    // Other exclusions may be recorded as well, so the list is searched for this one and no order
    // is relied on.
    BOOL kept = FALSE;
    for (const CRect& rect : drawn.excluded) kept |= rect == under;
    EXPECT_EQ(kept, c.kept);
  }
}

// The cases sit on both sides of the limit. Slanted tab 1 starts at x 10 and is skipped when the
// area ends at 39 but drawn when it ends at 40. The standard tab ends at 70 and is skipped with 10
// of its columns inside the area but drawn with 11.
TEST_F(TabShapesTest, ATabScrolledOutOfTheAreaDrawsNothing) {
  struct Case {
    const char* name;
    int style;
    int iTab;
    CRect area;
    BOOL drawn;
  };
  // A slanted tab after the first leaves its slant under its neighbour.
  const Case cases[] = {{"slanted, area ends too soon", 4, 1, CRect(0, 10, 39, 30), FALSE},
                        {"slanted, area reaches far enough", 4, 1, CRect(0, 10, 40, 30), TRUE},
                        {"first slanted tab", 4, 0, CRect(0, 10, 20, 30), TRUE},
                        {"standard, area starts past it", 0, 1, CRect(60, 10, 200, 30), FALSE},
                        {"standard, area starts within", 0, 1, CRect(59, 10, 200, 30), TRUE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(c.style, kTop);
    tabs.SetTabsAreaRect(c.area);
    const EmfGeometryRecording drawn(
        [&](CDC& dc) { m_look->OnDrawTab(&dc, CRect(10, 10, 70, 30), c.iTab, FALSE, &tabs); });
    EXPECT_EQ(!drawn.IsEmpty(), c.drawn);
  }
  // The tabs above have no label, so one is set here to show that the text is skipped along with
  // the shape.
  Tabs tabs(0, kTop);
  tabs.SetTabsAreaRect(CRect(60, 10, 200, 30));
  tabs.SetTabLabel(1, L"Inbox");
  const EmfRecording text([&](CDC& dc) { m_look->OnDrawTab(&dc, CRect(10, 10, 70, 30), 1, FALSE, &tabs); });
  EXPECT_TRUE(text.Texts().empty());
}

// The strip lies outside the tab's own rows, 10 to 29, on the side of the contents. Its left end
// moves in by 2 pixels for style 4 and by 3 for style 5. The paper checks beside it and at y 32 or
// 7 make sure that it neither starts early nor runs too deep.
TEST_F(TabShapesTest, TheActiveTabJoinsTheContentsThroughAStripInItsColour) {
  struct Case {
    const char* name;
    int style;
    CDovoTabWnd::Location location;
    COLORREF colour;
    int stripY;
    int stripLeft;
    COLORREF expected;
  };
  const Case cases[] = {{"standard", 0, kTop, kNone, 31, 10, kBarFace},
                        {"standard at the bottom", 0, kBottom, kNone, 8, 10, kBarFace},
                        {"coloured", 0, kTop, kTabColour, 30, 10, kTabColour},
                        {"slanted", 4, kTop, kNone, 31, 12, kWindow},
                        {"overlapping", 5, kTop, kNone, 31, 13, kWindow}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(c.style, c.location, c.colour);
    ClassicCanvas canvas(80, 40);
    m_look->OnDrawTab(canvas.DC(), CRect(10, 10, 50, 30), 0, TRUE, &tabs);
    EXPECT_EQ(canvas.At(c.stripLeft, c.stripY), c.expected);
    EXPECT_EQ(canvas.At(c.stripLeft - 1, c.stripY), ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.At(30, c.location == kTop ? 32 : 7), ClassicCanvas::kPaper);
  }
}

// The listed lines are looked up singly, so further ones may be recorded. In the bottom case the
// left side steps from x 0 through 1, 3 and 6 to 8 as y grows, and the free edge from (8, 10) to
// (12, 10) lies on rect.bottom itself.
TEST_F(TabShapesTest, RoundedTabsStepInwardTowardTheirFreeEdgeAndFillOnlyInside) {
  struct Case {
    CDovoTabWnd::Location location;
    std::vector<EmfLine> lines;
    CPoint outside;
  };
  // The right side is drawn one pixel left of the left side's mirror image.
  const Case cases[] = {
      {kBottom,
       {{{0, 0}, {0, 2}},
        {{1, 2}, {1, 4}},
        {{3, 6}, {4, 7}},
        {{6, 9}, {8, 9}},
        {{8, 10}, {12, 10}},
        {{12, 9}, {14, 9}},
        {{18, 2}, {18, 4}},
        {{19, 0}, {19, 2}}},
       {1, 9}},
      {kTop,
       {{{0, 8}, {0, 10}},
        {{1, 6}, {1, 8}},
        {{5, 1}, {4, 2}},
        {{5, 1}, {7, 1}},
        {{7, 0}, {13, 0}},
        {{19, 8}, {19, 10}}},
       {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    Tabs tabs(6, c.location);
    const CRect rect(0, 0, 20, 10);
    const EmfGeometryRecording drawn([&](CDC& dc) { m_look->OnDrawTab(&dc, rect, 0, TRUE, &tabs); });
    for (const EmfLine& line : c.lines) EXPECT_TRUE(drawn.HasLine(line)) << line;
    ClassicCanvas canvas;
    m_look->OnDrawTab(canvas.DC(), rect, 0, TRUE, &tabs);
    EXPECT_EQ(canvas.At(10, 5), kWindow);
    // The point is inside the tab's rectangle but beyond its rounded corner, so a plain
    // rectangular fill would fail here.
    EXPECT_EQ(canvas.At(c.outside.x, c.outside.y), ClassicCanvas::kPaper);
  }
}

// In a rectangle 40 wide each slant takes 10 pixels, so the free edge runs from x 20 to 40 and the
// base from 10 to 50. An active tab keeps this shape but shows white inside instead of its colour.
TEST_F(TabShapesTest, FlatTabsAreTrapezoidsThatFillOnlyInactiveColouredTabs) {
  struct Case {
    CDovoTabWnd::Location location;
    BOOL active;
    std::vector<CPoint> polygon;
    COLORREF interior;
  };
  const COLORREF white = RGB(255, 255, 255);
  const Case cases[] = {{kTop, FALSE, {{20, 11}, {10, 30}, {50, 30}, {40, 11}}, kTabColour},
                        {kBottom, FALSE, {{10, 10}, {20, 29}, {40, 29}, {50, 10}}, kTabColour},
                        {kTop, TRUE, {{20, 11}, {10, 30}, {50, 30}, {40, 11}}, white}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.location << " active " << c.active);
    Tabs tabs(1, c.location, kTabColour);
    const CRect rect(10, 10, 50, 30);
    const EmfGeometryRecording drawn([&](CDC& dc) { m_look->OnDrawTab(&dc, rect, 1, c.active, &tabs); });
    ASSERT_EQ(drawn.polygons.size(), 1u);
    EXPECT_EQ(drawn.polygons[0], c.polygon);
    ClassicCanvas canvas(80, 40);
    m_look->OnDrawTab(canvas.DC(), rect, 1, c.active, &tabs);
    EXPECT_EQ(canvas.At(30, 20), c.interior);
  }
}

// The empty recording rules out an outline, while the bar shows only on the canvas, where column
// 10 is counted. Height 17 gives 3 rows although a sixth would be only 2; height 24 gives 4.
TEST_F(TabShapesTest, ColourBarTabsHaveNoOutlineOnlyABarOfASixthOfTheirHeight) {
  for (const int height : {17, 24}) {
    SCOPED_TRACE(height);
    Tabs tabs(8, kTop, kTabColour);
    tabs.SetTabsHeight(height);
    const CRect rect(0, 0, 30, height);
    const EmfGeometryRecording drawn([&](CDC& dc) { m_look->OnDrawTab(&dc, rect, 1, FALSE, &tabs); });
    EXPECT_TRUE(drawn.IsEmpty());
    ClassicCanvas canvas;
    m_look->OnDrawTab(canvas.DC(), rect, 1, FALSE, &tabs);
    int rows = 0;
    for (int y = 0; y < height; y++) rows += canvas.At(10, y) == kTabColour ? 1 : 0;
    EXPECT_EQ(rows, height == 17 ? 3 : 4);
  }
}

// The limit is the image width plus 8: with an image 16 wide, a tab of 23 stays blank and one of
// 24 is drawn.
TEST_F(TabShapesTest, ATabNarrowerThanItsImageAndMarginsShowsNeitherImageNorText) {
  const HICON icon = ::LoadIcon(nullptr, IDI_APPLICATION);
  ASSERT_NE(icon, nullptr);
  Tabs tabs(0, kTop);
  tabs.SetTabLabel(0, L"Inbox");
  tabs.SetTabHicon(0, icon);
  tabs.EnableIconScaling(TRUE);
  // Read after the icon and its scaling are set, because the widths tested below are built on this
  // size.
  const int imageWidth = tabs.GetImageSize().cx;
  struct Case {
    int width;
    BOOL shown;
  };
  const Case cases[] = {{imageWidth + 7, FALSE}, {imageWidth + 8, TRUE}, {imageWidth + 80, TRUE}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const CRect rect(0, 0, c.width, 30);
    ClassicCanvas canvas(80, 40);
    m_look->OnDrawTabContent(canvas.DC(), rect, 0, FALSE, &tabs, kNone);
    EXPECT_EQ(!canvas.IsBlank(), c.shown);
    EXPECT_EQ(m_look->m_nCurrDrawnTab, -1);
  }
  const EmfRecording narrow(
      [&](CDC& dc) { m_look->OnDrawTabContent(&dc, CRect(0, 0, imageWidth + 7, 30), 0, FALSE, &tabs, kNone); });
  EXPECT_TRUE(narrow.Texts().empty());
  // The wide tab proves that a recording does catch this label, so the empty list of the narrow
  // one means something. Comparing three letters leaves room for the rest to be shortened.
  const EmfRecording wide(
      [&](CDC& dc) { m_look->OnDrawTabContent(&dc, CRect(0, 0, imageWidth + 80, 30), 0, FALSE, &tabs, kNone); });
  ASSERT_EQ(wide.Texts().size(), 1u);
  EXPECT_EQ(wide.Texts()[0].text.substr(0, 3), L"Inb") << imageWidth;
}

// The label is pure blue, so other pixels that are not paper, within the image's columns, count as
// the image. An image index without a list takes no room. With the 12 pixel image the label starts
// at 4 + 12 + 6 = 22.
TEST_F(TabShapesTest, TheImageComesFromTheTabsIconOrTheImageListAndPushesTheLabelRight) {
  constexpr COLORREF kText = RGB(0, 0, 255);
  const HICON icon = ::LoadIcon(nullptr, IDI_APPLICATION);
  ASSERT_NE(icon, nullptr);
  CImageList images;
  ASSERT_TRUE(images.Create(12, 12, ILC_COLOR32 | ILC_MASK, 1, 1));
  ASSERT_EQ(images.Add(icon), 0);
  struct Case {
    const char* name;
    HICON icon;
    int image;
    CImageList* list;
    int imageWidth;
  };
  const int iconWidth = ::GetSystemMetrics(SM_CXSMICON);
  const Case cases[] = {{"none", nullptr, -1, nullptr, 0},
                        {"icon", icon, -1, nullptr, iconWidth},
                        {"image list", nullptr, 0, &images, 12},
                        {"image without a list", nullptr, 0, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(0, kTop);
    tabs.SetTabLabel(0, L"WWWW");
    // An icon of the tab's own clears its image index.
    tabs.SetTabIcon(0, static_cast<UINT>(c.image));
    if (c.icon != nullptr) tabs.SetTabHicon(0, c.icon);
    if (c.list != nullptr) tabs.SetImageList(c.list->GetSafeHandle());
    tabs.EnableIconScaling(TRUE);
    ClassicCanvas canvas(120, 40);
    canvas.DC()->SetBkMode(TRANSPARENT);
    m_look->OnDrawTabContent(canvas.DC(), CRect(0, 0, 120, 30), 0, FALSE, &tabs, kText);
    int leftmostText = 120;
    BOOL imageDrawn = FALSE;
    for (int x = 0; x < 120; x++) {
      for (int y = 0; y < 40; y++) {
        const COLORREF pixel = canvas.At(x, y);
        if (pixel == kText && x < leftmostText) leftmostText = x;
        if (pixel != kText && pixel != ClassicCanvas::kPaper && x < 4 + c.imageWidth) imageDrawn = TRUE;
      }
    }
    // The image starts 4 pixels in and the label 6 pixels after it.
    const int textStart = 4 + c.imageWidth + 6;
    EXPECT_GE(leftmostText, textStart);
    // A letter's stroke may begin a little inside its cell, hence the 3 pixels of slack.
    EXPECT_LE(leftmostText, textStart + 3);
    EXPECT_EQ(imageDrawn, c.imageWidth > 0);
  }
}

// Twelve wide letters would run into the box if the label kept its full length. The scan covers
// the box and the space to its right, so text may not reappear beyond it either.
TEST_F(TabShapesTest, ATabsCloseBoxTakesTheRightOfItsContentInItsState) {
  struct Case {
    BOOL highlighted;
    BOOL pressed;
    COLORREF topLeft;
  };
  const Case cases[] = {
      {FALSE, FALSE, ClassicCanvas::kPaper}, {TRUE, FALSE, kBarHighlight}, {TRUE, TRUE, kBarDarkShadow}};
  for (const Case& c : cases) {
    Tabs tabs(0, kTop);
    tabs.SetTabLabel(0, L"WWWWWWWWWWWW");
    tabs.SetCloseOnTab(TRUE);
    const CRect box(40, 5, 56, 21);
    tabs.SetTabCloseButtonRect(0, box);
    tabs.SetHighlightedCloseButton(c.highlighted ? 0 : -1, c.pressed);
    ClassicCanvas canvas(80, 40);
    canvas.DC()->SetBkMode(TRANSPARENT);
    m_look->OnDrawTabContent(canvas.DC(), CRect(0, 0, 70, 26), 0, FALSE, &tabs, RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(box.left, box.top), c.topLeft);
    for (int x = box.left; x < 70; x++) {
      for (int y = 0; y < 26; y++) ASSERT_NE(canvas.At(x, y), RGB(0, 0, 255)) << x << "," << y;
    }
  }
}

// The two calls differ only in the pinned argument, so a differing pixel must come from it. The
// pinned canvas may not be blank, or a glyph that was never drawn could pass as the difference.
TEST_F(TabShapesTest, PinBoxesShowWhetherThePaneIsPinned) {
  UseDistinctGlyphVariants();
  Tabs tabs(0, kTop);
  ClassicCanvas pinned;
  ClassicCanvas unpinned;
  m_look->OnDrawTabPinButton(pinned.DC(), CRect(2, 2, 20, 20), &tabs, TRUE, FALSE, FALSE, FALSE);
  m_look->OnDrawTabPinButton(unpinned.DC(), CRect(2, 2, 20, 20), &tabs, FALSE, FALSE, FALSE, FALSE);
  ASSERT_FALSE(pinned.IsBlank());
  int differing = 0;
  for (int x = 0; x < 40; x++) {
    for (int y = 0; y < 40; y++) differing += pinned.At(x, y) != unpinned.At(x, y) ? 1 : 0;
  }
  EXPECT_GT(differing, 0);
}

// A vertical bar has its line down the left edge, read at (5, 15), a horizontal one along the top,
// read at (15, 5). Both points are read each time to show that the other edge keeps the fill.
TEST_F(TabShapesTest, ResizeBarsAreFilledAndLinedAlongTheEdgeFacingTheTabs) {
  const COLORREF line = RGB(0, 0, 200);
  for (const BOOL vertical : {TRUE, FALSE}) {
    SCOPED_TRACE(vertical);
    Tabs tabs(0, kTop);
    CPen pen(PS_SOLID, 1, line);
    ClassicCanvas canvas;
    const CRect bar(5, 5, 25, 25);
    m_look->OnDrawTabResizeBar(canvas.DC(), &tabs, vertical, bar, &dovoGlobalData.m_brushBarFace, &pen);
    EXPECT_EQ(canvas.At(5, 15), vertical ? line : kBarFace);
    EXPECT_EQ(canvas.At(15, 5), vertical ? kBarFace : line);
    EXPECT_EQ(canvas.At(15, 15), kBarFace);
  }
}

// The frame is 60 wide, so the full line ends at x 59; otherwise it stops 15 pixels earlier, at
// 44, before the buttons. Style 4 has no line. The whole list is compared, so an extra line fails
// too.
TEST_F(TabShapesTest, TheFrameLineRunsUnderTheButtonsOnlyWhenTheFullLineIsAsked) {
  struct Case {
    const char* name;
    int style;
    CDovoTabWnd::Location location;
    BOOL fullLine;
    std::vector<EmfLine> lines;
  };
  const Case cases[] = {{"top", 0, kTop, FALSE, {{{0, 0}, {44, 0}}}},
                        {"full", 0, kTop, TRUE, {{{0, 0}, {59, 0}}}},
                        {"bottom", 0, kBottom, TRUE, {{{0, 39}, {59, 39}}}},
                        {"slanted", 4, kTop, TRUE, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tabs tabs(c.style, c.location);
    tabs.SetButtonsAreaWidth(15);
    tabs.SetFullFrameLine(c.fullLine);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 200));
    const EmfGeometryRecording drawn(
        [&](CDC& dc) { m_look->OnDrawTabFrame(&dc, &tabs, CRect(0, 0, 60, 40), RGB(0, 200, 0), &pen); });
    EXPECT_EQ(drawn.lines, c.lines);
    ClassicCanvas canvas(80, 60);
    m_look->OnDrawTabFrame(canvas.DC(), &tabs, CRect(0, 0, 60, 40), RGB(0, 200, 0), &pen);
    EXPECT_EQ(canvas.At(0, 20), RGB(0, 200, 0));
    EXPECT_EQ(canvas.At(59, 20), RGB(0, 200, 0));
  }
}

// With tabs at the top the line is at y 20 - 5 = 15 and the notch points up; at the bottom it is
// at 5 and points down, so both tips are at y 10. An empty tab rectangle gives an unbroken line.
TEST_F(TabShapesTest, ThePointerLineNotchesUnderTheActiveTab) {
  for (const CDovoTabWnd::Location location : {kTop, kBottom}) {
    SCOPED_TRACE(location);
    Tabs tabs(0, location);
    const CRect area(0, 0, 80, 20);
    // Height 10: the line is 5 pixels from the contents' side, the notch 5 wide.
    const int y = location == kTop ? 15 : 5;
    const int tip = 10;
    ClassicCanvas plain(80, 40);
    m_look->OnDrawTabsPointer(plain.DC(), &tabs, area, 10, CRect());
    for (const int x : {0, 40, 79}) EXPECT_EQ(plain.At(x, y), kBarShadow) << x;
    ClassicCanvas notched(80, 40);
    m_look->OnDrawTabsPointer(notched.DC(), &tabs, area, 10, CRect(30, 0, 50, 20));
    EXPECT_EQ(notched.At(5, y), kBarShadow);
    EXPECT_EQ(notched.At(75, y), kBarShadow);
    EXPECT_EQ(notched.At(40, y), ClassicCanvas::kPaper);
    EXPECT_NE(notched.At(40, tip), ClassicCanvas::kPaper);
  }
}

// The layout style belongs to a real window, so the tab window is created here, as a popup that is
// never shown. At x 40, the middle of the tab, y 10 is now paper, where the left to right case has
// the tip.
TEST_F(TabShapesTest, ARightToLeftTabWindowTurnsTheNotchOver) {
  Tabs tabs(0, kTop);
  ASSERT_TRUE(tabs.CreateEx(WS_EX_LAYOUTRTL, L"STATIC", L"", WS_POPUP, CRect(0, 0, 80, 20), nullptr, 0));
  ClassicCanvas canvas(80, 40);
  m_look->OnDrawTabsPointer(canvas.DC(), &tabs, CRect(0, 0, 80, 20), 10, CRect(30, 0, 50, 20));
  tabs.DestroyWindow();
  EXPECT_EQ(canvas.At(5, 15), kBarShadow);
  EXPECT_NE(canvas.At(40, 15), ClassicCanvas::kPaper);
  EXPECT_EQ(canvas.At(40, 10), ClassicCanvas::kPaper);
}

// Style 8 and a tab colour are both required; the last two rows each leave one out.
TEST_F(TabShapesTest, OnlyColourBarTabsWithAColourReserveABar) {
  struct Case {
    int style;
    COLORREF colour;
    BOOL expected;
  };
  const Case cases[] = {{8, kTabColour, TRUE}, {8, kNone, FALSE}, {0, kTabColour, FALSE}};
  for (const Case& c : cases) {
    Tabs tabs(c.style, kTop, c.colour);
    EXPECT_EQ(m_look->IsTabColorBar(&tabs, 1), c.expected) << c.style;
  }
}

}  // namespace
