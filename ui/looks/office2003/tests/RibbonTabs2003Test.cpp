/*
 * Checks how the 2003 look draws ribbon category tabs and context captions: separator opacity,
 * active and hot fills, minimized ribbons, and the fallback to the XP look. The fixture ties a
 * category to a bar, and the tests change state on the bar or the tab before drawing, because the
 * look reads it from there. Pixel counts against the paper colour show when nothing, or nothing
 * more, was drawn.
 */
#include "ui/looks/office2003/tests/Ribbon2003Fixture.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"

namespace {

// Tall enough that each of the gradient's 64 steps is at least one row.
const CRect kTab(10, 0, 50, 131);

class RibbonTabs2003Test : public Ribbon2003Test {
 protected:
  COLORREF Draw(wintest::MemoryCanvas& canvas, BOOL active) {
    // The tab gets its rectangle on each call, so a test need not lay out the ribbon first.
    m_category.GetTab().SetRect(kTab);
    return m_look.OnDrawRibbonCategoryTab(DC(canvas), &m_category.GetTab(), active);
  }

  CDovoVisualManager2003 m_look;
  CDovoRibbonBar m_bar;
  // Must stay declared after m_bar: members are built in order of declaration, and the category
  // takes the bar's address.
  CDovoRibbonCategory m_category{&m_bar};
};

// The separator column darkens with its opacity, never below a tenth of the shadow.
TEST_F(RibbonTabs2003Test, SeparatorColumnFollowsOpacity) {
  const struct {
    int opacity;
    // The expected value is 100 less half the opacity, rounded down, and at least 10: 60 gives 70,
    // 179 gives 100 - 89 = 11, 180 gives 10, and 255 would give -27 but is held at 10.
    int percent;  // 0: no column
  } cases[] = {{0, 0}, {60, 70}, {179, 11}, {180, 10}, {255, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opacity);
    m_bar.m_nTabSeparatorPercentage = c.opacity;
    auto canvas = Paper();
    EXPECT_EQ(Draw(canvas, FALSE), dovoGlobalData.m_colorBarText);
    const int x = kTab.right - 1;
    if (c.percent == 0) {
      EXPECT_EQ(canvas.countPixels(kPaper, CRect(0, 0, 80, 140)), 80 * 140);
      continue;
    }
    const COLORREF bottom = Scale(dovoGlobalData.m_colorBarShadow, c.percent);
    EXPECT_EQ(canvas.pixel(x, kTab.bottom - 1), bottom);
    // The column starts three rows below the tab's top and runs from the scaled shadow at the
    // bottom to 120 % of it. With a height of 131 that is 128 rows, so 11200 - 128 pixels must
    // still be paper.
    EXPECT_TRUE(Near(canvas.pixel(x, kTab.top + 3), Scale(bottom, 120)));
    EXPECT_EQ(canvas.pixel(x, kTab.top + 2), kPaper);
    // An idle inactive tab draws its separator and nothing else.
    EXPECT_EQ(canvas.countPixels(kPaper, CRect(0, 0, 80, 140)), 80 * 140 - (kTab.Height() - 3));
  }
}

TEST_F(RibbonTabs2003Test, ActiveTabFillsFromBarFaceAndHotTabGetsInnerOutline) {
  const COLORREF face = dovoGlobalData.m_colorBarFace;
  const struct {
    const char* name;
    BOOL hot;
    BOOL focused;
    COLORREF top;
    // The inner outline needs a hot tab without focus; focus removes it but keeps the hot
    // gradient.
    bool innerOutline;
  } cases[] = {
      {"idle", FALSE, FALSE, Scale(face, 120), false},
      {"hot", TRUE, FALSE, m_look.m_clrHighlightGradientLight, true},
      {"hot and focused", TRUE, TRUE, m_look.m_clrHighlightGradientLight, false},
  };
  const int left = kTab.left;
  // The middle of the drawn part: (0 + 3 + 131) / 2 = 67, well away from the corners and the ends
  // of the gradient.
  const int mid = (kTab.top + 3 + kTab.bottom) / 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_category.GetTab().m_bIsHighlighted = c.hot;
    m_category.GetTab().m_bIsFocused = c.focused;
    auto canvas = Paper();
    EXPECT_EQ(Draw(canvas, TRUE), dovoGlobalData.m_colorBarText);
    EXPECT_EQ(canvas.pixel(left + 1, mid), dovoGlobalData.m_colorBarShadow);
    EXPECT_EQ(canvas.pixel(left, mid), kPaper);
    EXPECT_EQ(canvas.pixel(left + 1, kTab.top + 3), kPaper) << "corner cut off";
    // Row 5 lies below the inner outline at row 4, so the same sample serves tabs with and without
    // it.
    EXPECT_TRUE(Near(canvas.pixel(left + 10, kTab.top + 5), c.top));
    if (c.innerOutline) {
      EXPECT_EQ(canvas.pixel(left + 2, mid), m_look.m_clrHighlightGradientDark);
      EXPECT_EQ(canvas.pixel(left + 10, kTab.top + 4), m_look.m_clrHighlightGradientDark);
    } else {
      EXPECT_EQ(canvas.pixel(left + 10, kTab.bottom - 2), face);
      EXPECT_NE(canvas.pixel(left + 2, mid), m_look.m_clrHighlightGradientDark);
    }
  }
}

// A hot inactive tab takes the hot gradient, or its own context colour when it has one.
TEST_F(RibbonTabs2003Test, HotInactiveTabTakesHotOrContextGradient) {
  // Built with colour 2, while m_category keeps its default, so the two rows differ only in the
  // category's colour.
  CDovoRibbonCategory coloured(&m_bar, 2);
  const COLORREF context = m_look.GetRibbonCategoryColor(2);
  const struct {
    const char* name;
    CDovoRibbonCategory* category;
    COLORREF bottom;
    COLORREF top;
  } cases[] = {
      {"plain", &m_category, m_look.m_clrHighlightGradientDark, m_look.m_clrHighlightGradientLight},
      {"context", &coloured, context, Scale(context, 120)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoRibbonTab& tab = c.category->GetTab();
    tab.SetRect(kTab);
    tab.m_bIsHighlighted = TRUE;
    auto canvas = Paper();
    EXPECT_EQ(m_look.OnDrawRibbonCategoryTab(DC(canvas), &tab, FALSE), dovoGlobalData.m_colorBarText);
    EXPECT_EQ(canvas.pixel(kTab.left + 10, kTab.bottom - 1), c.bottom);
    EXPECT_TRUE(Near(canvas.pixel(kTab.left + 10, kTab.top + 4), c.top));
  }
}

// A minimized ribbon shows its tabs inactive until the category's popup is open.
TEST_F(RibbonTabs2003Test, MinimizedRibbonTabIsInactiveUntilItsPopupOpens) {
  // A value other than zero marks the bar as minimized. Both passes ask for an active tab, so the
  // difference comes from the popup flag alone.
  m_bar.m_dwHideFlags = 1;
  for (const BOOL popup : {FALSE, TRUE}) {
    m_category.GetTab().m_bIsPopupShown = popup;
    auto canvas = Paper();
    Draw(canvas, TRUE);
    EXPECT_EQ(canvas.pixel(kTab.left + 1, 60), popup ? dovoGlobalData.m_colorBarShadow : kPaper) << popup;
  }
}

TEST_F(RibbonTabs2003Test, ContextCaptionFadesToBarFaceOnlyWithAColour) {
  for (const int colour : {0, 3}) {
    CDovoRibbonContextCaption caption(&m_bar, colour, 60);
    caption.SetRect(CRect(5, 5, 60, 133));
    auto canvas = Paper();
    EXPECT_EQ(m_look.OnDrawRibbonContextCaption(DC(canvas), &caption), dovoGlobalData.m_colorBarText) << colour;
    if (colour == 0) {
      // Without a colour the caption paints nothing at all, although the text colour is still
      // returned.
      EXPECT_EQ(canvas.countPixels(kPaper, CRect(0, 0, 80, 140)), 80 * 140);
    } else {
      // The caption covers rows 5 to 132, again 128 rows, with the category colour at the bottom
      // and the bar face at the top.
      EXPECT_TRUE(Near(canvas.pixel(20, 132), m_look.GetRibbonCategoryColor(colour)));
      EXPECT_TRUE(Near(canvas.pixel(20, 5), dovoGlobalData.m_colorBarFace));
    }
  }
}

// At 256 colours the tab is the XP (classic) one: a flat face, no gradient.
TEST_F(RibbonTabs2003Test, FallbackDrawsTheXPTab) {
  CDovoVisualManagerXP xp;
  // Set after making the look, which rereads the screen depth.
  dovoGlobalData.m_bitsPerPixel = 8;
  auto expected = Paper();
  m_category.GetTab().SetRect(kTab);
  xp.OnDrawRibbonCategoryTab(DC(expected), &m_category.GetTab(), TRUE);
  auto actual = Paper();
  Draw(actual, TRUE);
  for (int y = 0; y < 140; ++y) {
    // Compares the whole canvas, including the paper around the tab, and stops at the first
    // difference instead of reporting thousands.
    for (int x = 0; x < 80; ++x) ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
  }
}

}  // namespace
