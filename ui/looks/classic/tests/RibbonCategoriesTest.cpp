/*
 * Checks how the classic look draws the tab row of a ribbon: context colours, the frame under the
 * tabs, the tabs, the context captions and the scroll buttons. A test puts a state on ribbon
 * objects or on the shared dovoGlobalData, lets the look paint on a ClassicCanvas and probes
 * single pixels, where the paper colour means that nothing was painted. Caption text is read from
 * a metafile recording instead, and the scroll button is compared with a reference drawing. The
 * high contrast and glass flags outlast a pass of a loop, so the loops that set them also clear
 * them.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/looks/classic/tests/EmfRecording.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCategoryScroll.h"
#include "ui/ribbon/CDovoRibbonContextCaption.h"

namespace {

using RibbonCategoriesTest = ClassicLookTest;

constexpr COLORREF kNone = static_cast<COLORREF>(-1);
constexpr COLORREF kPaper = ClassicCanvas::kPaper;
constexpr COLORREF kGreen = RGB(113, 190, 89);

// Indexes 1 to 7 have a colour; 0, 8 and -1 lie outside that range and give kNone in each setting.
// The soft shade is expected at 32 bits per pixel without high contrast, the plain one at 8 bits
// or in high contrast.
TEST_F(RibbonCategoriesTest, ContextColoursArePureOnPlainScreens) {
  struct Case {
    int index;
    COLORREF plain, soft;
  };
  const Case cases[] = {
      {0, kNone, kNone},
      {1, RGB(255, 0, 0), RGB(255, 160, 160)},
      {2, RGB(255, 128, 0), RGB(239, 189, 55)},
      {3, RGB(255, 255, 0), RGB(253, 229, 27)},
      {4, RGB(0, 255, 0), kGreen},
      {5, RGB(0, 0, 255), RGB(128, 181, 196)},
      {6, RGB(0, 0, 128), RGB(114, 163, 224)},
      {7, RGB(255, 0, 255), RGB(214, 178, 209)},
      {8, kNone, kNone},
      {-1, kNone, kNone},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.index);
    dovoGlobalData.m_bitsPerPixel = 32;
    EXPECT_EQ(m_look->GetRibbonCategoryColor(test.index), test.soft);
    dovoGlobalData.m_bitsPerPixel = 8;
    EXPECT_EQ(m_look->GetRibbonCategoryColor(test.index), test.plain);
    // Back to 32 bits, so that the plain colour expected next can come from the high contrast flag
    // alone.
    dovoGlobalData.m_bitsPerPixel = 32;
    dovoGlobalData.m_highContrastWhite = TRUE;
    EXPECT_EQ(m_look->GetRibbonCategoryColor(test.index), test.plain);
    dovoGlobalData.m_highContrastWhite = FALSE;
  }
}

TEST_F(RibbonCategoriesTest, TheTabsFrameIsOpenOverTheActiveTab) {
  CDovoRibbonCategory category;
  // The tab ends at y = 0, where the frame's top line runs, so its left and right sides decide
  // where that line is broken.
  category.GetTab().SetRect(CRect(20, -24, 60, 0));
  ClassicCanvas canvas(110, 50);
  m_look->OnDrawRibbonCategoryTabsBackground(canvas.DC(), &category, CRect(0, 0, 100, 40));
  EXPECT_EQ(canvas.At(0, 0), kBarShadow);
  EXPECT_EQ(canvas.At(20, 0), kBarShadow);
  EXPECT_EQ(canvas.At(21, 0), kBarFace);
  EXPECT_EQ(canvas.At(57, 0), kBarFace);
  EXPECT_EQ(canvas.At(58, 0), kBarShadow);
  EXPECT_EQ(canvas.At(97, 0), kBarShadow);
  EXPECT_EQ(canvas.At(0, 20), kBarShadow);
  EXPECT_EQ(canvas.At(50, 20), kBarFace);
  // The shadow falls outside the rectangle less two pixels; nothing reaches beyond it.
  EXPECT_NE(canvas.At(99, 20), kPaper);
  EXPECT_EQ(canvas.At(101, 20), kPaper);
}

struct TabCase {
  const char* name;
  BOOL active, hot, focused, dropped, selected, minimized, popupShown;
  int contextColour;
  // Inside the tab, on its top edge and outside its cut corner.
  COLORREF inside, top, corner;
};

// The table also fixes which state wins: a context colour beats the hot fill, selection beats the
// context colour, and dropping down cancels hot. On a minimized ribbon focus brings an outline,
// while an active tab stays unpainted unless its popup is shown.
TEST_F(RibbonCategoriesTest, TabShapeAndFillFollowItsState) {
  const TabCase cases[] = {
      {"idle", 0, 0, 0, 0, 0, 0, 0, 0, kPaper, kPaper, kPaper},
      {"hot", 0, 1, 0, 0, 0, 0, 0, 0, kPaper, kBarShadow, kPaper},
      {"hot but dropped down", 0, 1, 0, 1, 0, 0, 0, 0, kPaper, kPaper, kPaper},
      {"focused", 0, 0, 1, 0, 0, 0, 0, 0, kPaper, kPaper, kPaper},
      {"focused on a minimized ribbon", 0, 0, 1, 0, 0, 1, 0, 0, kPaper, kBarShadow, kPaper},
      {"active", 1, 0, 0, 0, 0, 0, 0, 0, kBarFace, kBarShadow, kPaper},
      {"active and hot", 1, 1, 0, 0, 0, 0, 0, 0, kWindow, kBarShadow, kPaper},
      {"active, context colour", 1, 1, 0, 0, 0, 0, 0, 4, kGreen, kBarShadow, kPaper},
      {"active, selected", 1, 0, 0, 0, 1, 0, 0, 4, kBarHighlight, kBarShadow, kPaper},
      {"active on a minimized ribbon", 1, 0, 0, 0, 0, 1, 0, 0, kPaper, kPaper, kPaper},
      {"active in the minimized ribbon's popup", 1, 0, 0, 0, 0, 1, 1, 0, kBarFace, kBarShadow, kPaper},
  };
  for (const TabCase& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonBar bar;
    // Minimizing belongs to the bar, so the tab learns of it through the category built on that
    // bar. A new bar per case keeps the flag from carrying over.
    bar.m_dwHideFlags = test.minimized ? 1 : 0;
    CDovoRibbonCategory category(&bar, test.contextColour);
    CDovoRibbonTab& tab = category.GetTab();
    tab.SetRect(CRect(10, 0, 50, 24));
    tab.m_bIsHighlighted = test.hot;
    tab.m_bIsFocused = test.focused;
    tab.m_bIsDroppedDown = test.dropped;
    tab.m_bIsSelected = test.selected;
    tab.m_bIsPopupShown = test.popupShown;
    ClassicCanvas canvas(60, 30);
    EXPECT_EQ(m_look->OnDrawRibbonCategoryTab(canvas.DC(), &tab, test.active), kBarText);
    EXPECT_EQ(canvas.At(30, 12), test.inside);
    // The outline runs three pixels below the tab's top, two in from its right.
    EXPECT_EQ(canvas.At(30, 3), test.top);
    EXPECT_EQ(canvas.At(13, 3), test.top);
    EXPECT_EQ(canvas.At(47, 10), test.top);
    // The top edge is already there at x = 13, so paper at x = 11 on the same row shows that the
    // corner is cut. The square shape fills this very pixel.
    EXPECT_EQ(canvas.At(11, 3), test.corner);
    EXPECT_EQ(canvas.At(48, 10), kPaper);
  }
}

// Counterpart of the cut shape: the top line lies at y = 2 instead of 3 and the right one at x =
// 48 instead of 47. Fill in the tab's last row, y = 23, shows that no line closes the box at the
// bottom.
TEST_F(RibbonCategoriesTest, SquareTabsAreOpenBoxesFilledToTheirCorners) {
  m_look->m_bRibbonTabsSquare = TRUE;
  CDovoRibbonCategory category(nullptr, 4);
  CDovoRibbonTab& tab = category.GetTab();
  tab.SetRect(CRect(10, 0, 50, 24));
  ClassicCanvas canvas(60, 30);
  m_look->OnDrawRibbonCategoryTab(canvas.DC(), &tab, TRUE);
  EXPECT_EQ(canvas.At(11, 3), kGreen);
  EXPECT_EQ(canvas.At(10, 12), kBarShadow);
  EXPECT_EQ(canvas.At(30, 2), kBarShadow);
  EXPECT_EQ(canvas.At(48, 12), kBarShadow);
  EXPECT_EQ(canvas.At(30, 23), kGreen);
}

// The expected values fit a share of 100 minus half the percentage: 180 leaves 100 - 90 = 10 %,
// which meets the floor exactly, and 10 % of 80 is 8. At 0 no separator is drawn.
TEST_F(RibbonCategoriesTest, TabSeparatorFadesWithItsOpacity) {
  struct Case {
    int percentage;
    COLORREF line;
  };
  // The bar face is RGB(80, 0, 0): 60 % opacity keeps 70 % of it, 200 % keeps the floor of 10 %.
  const Case cases[] = {{0, kPaper}, {60, RGB(56, 0, 0)}, {180, RGB(8, 0, 0)}, {200, RGB(8, 0, 0)}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.percentage);
    CDovoRibbonBar bar;
    bar.m_nTabSeparatorPercentage = test.percentage;
    CDovoRibbonCategory category(&bar);
    category.GetTab().SetRect(CRect(10, 0, 50, 24));
    ClassicCanvas canvas(60, 30);
    m_look->OnDrawRibbonCategoryTab(canvas.DC(), &category.GetTab(), FALSE);
    EXPECT_EQ(canvas.At(49, 3), test.line);
    EXPECT_EQ(canvas.At(49, 23), test.line);
    EXPECT_EQ(canvas.At(49, 2), kPaper);
    EXPECT_EQ(canvas.At(48, 12), kPaper);
  }
}

// On glass the fill leaves out row 0 but still reaches the middle. Colour index 0 leaves the
// caption unpainted, yet the same text colour is returned.
TEST_F(RibbonCategoriesTest, ContextCaptionTakesItsColour) {
  struct Case {
    const char* name;
    int colour;
    BOOL glass;
    COLORREF middle, top;
  };
  const Case cases[] = {
      {"orange", 2, FALSE, RGB(239, 189, 55), RGB(239, 189, 55)},
      {"orange on glass", 2, TRUE, RGB(239, 189, 55), kPaper},
      {"none", 0, FALSE, kPaper, kPaper},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBarImages::SetDrawingOnGlass(test.glass);
    CDovoRibbonContextCaption caption(nullptr, test.colour, 60);
    caption.SetRect(CRect(0, 0, 60, 20));
    ClassicCanvas canvas(60, 20);
    EXPECT_EQ(m_look->OnDrawRibbonContextCaption(canvas.DC(), &caption), kBarText);
    // The flag is static and would reach later drawing, so it is cleared right after the call.
    // EXPECT_EQ does not end the test, so this line runs even when the check above it fails.
    CDovoToolBarImages::SetDrawingOnGlass(FALSE);
    EXPECT_EQ(canvas.At(30, 10), test.middle);
    EXPECT_EQ(canvas.At(30, 0), test.top);
  }
}

class UpperCaseLook : public PlainClassicLook {
 public:
  BOOL IsTopLevelMenuItemUpperCase() const override { return TRUE; }
};

TEST_F(RibbonCategoriesTest, ContextCaptionTextIsUpperCasedWhenTheLookAsks) {
  CDovoRibbonContextCaption caption(nullptr, 2, 60);
  UpperCaseLook upper;
  struct Case {
    CDovoVisualManager* look;
    BOOL glass;
    const wchar_t* expected;
  };
  for (const Case& test : {Case{m_look.get(), FALSE, L"Picture Tools"}, Case{&upper, FALSE, L"PICTURE TOOLS"},
                           Case{&upper, TRUE, L"PICTURE TOOLS"}}) {
    EmfRecording recording([&](CDC& dc) {
      dc.SelectObject(&dovoGlobalData.m_fontMain);
      test.look->OnDrawRibbonContextCaptionText(&dc, &caption, L"Picture Tools", CRect(0, 0, 300, 20), test.glass,
                                                TRUE);
    });
    ASSERT_EQ(recording.Texts().size(), 1U);
    EXPECT_EQ(recording.Texts().front().text, test.expected);
  }
}

TEST_F(RibbonCategoriesTest, ScrollButtonPointsItsWayAndIsFramed) {
  UseDistinctGlyphVariants();
  struct Case {
    BOOL left;
    UINT glyph;
  };
  for (const Case& test : {Case{TRUE, 17}, Case{FALSE, 14}}) {
    SCOPED_TRACE(test.left ? "left" : "right");
    CDovoRibbonCategoryScroll scroll(test.left);
    scroll.SetRect(CRect(0, 0, 14, 25));
    ClassicCanvas canvas(14, 25), reference(14, 25);
    m_look->OnDrawRibbonCategoryScroll(canvas.DC(), &scroll);
    const CRect button(0, 0, 14, 24);
    reference.DC()->FillSolidRect(button, kBarFace);
    CDovoGlyphImages::DrawCentered(reference.DC(), test.glyph, button);
    // The reference has no frame, so the loops leave out the outer ring of pixels, which is probed
    // separately below. ASSERT_EQ ends the test at the first wrong pixel instead of reporting up
    // to 264 of them.
    for (int y = 1; y < 23; ++y) {
      for (int x = 1; x < 13; ++x) ASSERT_EQ(canvas.At(x, y), reference.At(x, y)) << x << "," << y;
    }
    EXPECT_EQ(canvas.At(0, 0), kBarShadow);
    EXPECT_EQ(canvas.At(13, 23), kBarShadow);
    EXPECT_EQ(canvas.At(7, 24), kPaper);
  }
}

}  // namespace
