/*
 * Checks how the VS2008 look paints menu rows: the highlighted item, rarely used items and the
 * rows of a commands list. The fixture gives the look distinct colours, and a test sets the scheme
 * and the themed flag and compares single pixels, pixel counts or a reference gradient. Themed
 * colours take precedence over the scheme, and scheme 1 uses fixed blues for its highlight. At 256
 * colours or in high contrast the look falls back to its base looks, which are called by qualified
 * name for comparison.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/vs/tests/VS2008LookFixture.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// The three blues are not set on the look by the fixture; under scheme 1 the look is expected to
// bring them itself. The colours from kGradientDark to kToolDark are the ones SetUp assigns.
constexpr COLORREF kBlueBottom = RGB(193, 210, 238);
constexpr COLORREF kBlueTop = RGB(239, 243, 250);
constexpr COLORREF kBlueBorder = RGB(152, 181, 226);
constexpr COLORREF kGradientDark = RGB(90, 30, 30);
constexpr COLORREF kGradientLight = RGB(200, 120, 120);
constexpr COLORREF kHighlight = RGB(40, 140, 40);
constexpr COLORREF kHighlightDn = RGB(20, 20, 160);
constexpr COLORREF kMenuLight = RGB(250, 250, 200);
constexpr COLORREF kToolLight = RGB(10, 240, 10);
constexpr COLORREF kToolDark = RGB(10, 10, 240);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class VS2008MenusTest : public VS2008LookTest {
 protected:
  void SetUp() override {
    VS2008LookTest::SetUp();
    m_look.m_bThemedColors = FALSE;
    m_look.m_clrHighlightGradientDark = kGradientDark;
    m_look.m_clrHighlightGradientLight = kGradientLight;
    m_look.m_clrHighlight = kHighlight;
    m_look.m_clrHighlightDn = kHighlightDn;
    m_look.m_clrMenuLight = kMenuLight;
    m_look.m_brMenuLight.DeleteObject();
    m_look.m_brMenuLight.CreateSolidBrush(kMenuLight);
    m_look.m_clrToolBarGradientLight = kToolLight;
    m_look.m_clrToolBarGradientDark = kToolDark;
  }

  SchemeVS2008Look m_look;
};

// One highlight variant: bottom and top are the ends of the gradient, and border is its outline.
// Shared by the tests for menu items and for selected command rows.
struct HighlightCase {
  const char* name;
  int scheme;
  BOOL themed;
  COLORREF bottom;
  COLORREF top;
  COLORREF border;
};

// The item (10, 5)-(110, 25) shrinks to x 12 to 107; the outline runs on
// its edge, the gradient inside it.
TEST_F(VS2008MenusTest, HighlightedItemIsARoundedGradientTwoPixelsInFromTheItemsSides) {
  // The last row keeps scheme 1 and still expects no blue, so the themed flag wins. Without that
  // flag, schemes other than 1 use the gradient members, and the dark end doubles as the outline.
  const HighlightCase cases[] = {
      {"blue scheme", 1, FALSE, kBlueBottom, kBlueTop, kBlueBorder},
      {"olive scheme", 2, FALSE, kGradientDark, kGradientLight, kGradientDark},
      {"no standard scheme", 0, FALSE, kGradientDark, kGradientLight, kGradientDark},
      {"themed colours", 1, TRUE, kHighlight, kWhite, kHighlightDn},
  };
  for (const HighlightCase& test : cases) {
    SCOPED_TRACE(test.name);
    m_look.scheme = test.scheme;
    m_look.m_bThemedColors = test.themed;
    wintest::MemoryCanvas canvas({120, 30});
    CDC* dc = DC(canvas);
    CDovoToolbarMenuButton item;
    const HGDIOBJ pen = dc->GetCurrentPen()->GetSafeHandle();
    const HGDIOBJ brush = dc->GetCurrentBrush()->GetSafeHandle();
    COLORREF text = CLR_INVALID;
    m_look.OnHighlightMenuItem(dc, &item, CRect(10, 5, 110, 25), text);

    EXPECT_EQ(text, m_look.GetHighlightedMenuItemTextColor(&item));
    // One point on each side of the outline. The rectangle's right and bottom are exclusive, so
    // after the inset of two the last column is 110 - 2 - 1 = 107 and the last row is 25 - 1 = 24.
    for (const CPoint side : {CPoint(12, 15), CPoint(107, 15), CPoint(60, 5), CPoint(60, 24)}) {
      EXPECT_EQ(canvas.pixel(side.x, side.y), test.border) << side.x << "," << side.y;
    }
    EXPECT_EQ(canvas.pixel(11, 15), kBlack);
    EXPECT_EQ(canvas.pixel(108, 15), kBlack);
    // The corners are rounded off.
    EXPECT_EQ(canvas.pixel(12, 5), kBlack);
    EXPECT_EQ(canvas.pixel(107, 24), kBlack);
    const wintest::MemoryCanvas gradient = Gradient({120, 30}, CRect(12, 5, 108, 25), test.bottom, test.top, TRUE);
    // Rows 6 and 23 are the first and last inside the outline; the middle column keeps clear of
    // the rounded corners.
    for (int y : {6, 15, 23}) EXPECT_EQ(canvas.pixel(60, y), gradient.pixel(60, y)) << y;

    EXPECT_EQ(dc->GetCurrentPen()->GetSafeHandle(), pen);
    EXPECT_EQ(dc->GetCurrentBrush()->GetSafeHandle(), brush);
    // GetClipRgn needs an existing region to copy into, hence the empty one. It returns 0 when the
    // DC has no clip region, so a clip set while drawing must be gone again.
    CRgn clip;
    clip.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(::GetClipRgn(canvas.dc(), static_cast<HRGN>(clip.GetSafeHandle())), 0);
  }
}

TEST_F(VS2008MenusTest, CustomizeMenuItemKeepsItsFullWidth) {
  wintest::MemoryCanvas canvas({120, 30});
  CDovoCustomizeMenuButton item;
  COLORREF text = CLR_INVALID;
  m_look.OnHighlightMenuItem(DC(canvas), &item, CRect(10, 5, 110, 25), text);
  // Without the inset the outline lies on x = 10 and x = 109, the item's own edges.
  EXPECT_EQ(canvas.pixel(10, 15), kBlueBorder);
  EXPECT_EQ(canvas.pixel(109, 15), kBlueBorder);
  EXPECT_EQ(canvas.pixel(9, 15), kBlack);
}

// At 256 colours, and in high contrast, menus are the Office XP look's.
TEST_F(VS2008MenusTest, FallbackMenusAreTheOfficeXPAndOffice2003Looks) {
  CDovoToolbarMenuButton item;
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    // Variant 0 is 8 bits per pixel without high contrast, variant 1 is 32 bits with it, so each
    // cause is tested alone.
    dovoGlobalData.m_bitsPerPixel = variant == 0 ? 8 : 32;
    dovoGlobalData.m_highContrastBlack = variant == 1;
    wintest::MemoryCanvas ours({120, 30});
    wintest::MemoryCanvas xp({120, 30});
    COLORREF ourText = CLR_INVALID;
    COLORREF xpText = CLR_INVALID;
    m_look.OnHighlightMenuItem(DC(ours), &item, CRect(10, 5, 110, 25), ourText);
    m_look.CDovoVisualManagerXP::OnHighlightMenuItem(DC(xp), &item, CRect(10, 5, 110, 25), xpText);
    EXPECT_TRUE(SamePixels(ours, xp));
    EXPECT_EQ(ourText, xpText);

    wintest::MemoryCanvas ourRow({200, 30});
    wintest::MemoryCanvas row2003({200, 30});
    EXPECT_EQ(m_look.OnFillCommandsListBackground(DC(ourRow), CRect(10, 5, 190, 25), FALSE),
              m_look.CDovoVisualManager2003::OnFillCommandsListBackground(DC(row2003), CRect(10, 5, 190, 25), FALSE));
    EXPECT_TRUE(SamePixels(ourRow, row2003));
  }
}

TEST_F(VS2008MenusTest, RarelyUsedItemsShowALightGreyImageColumnUnderTheBlueScheme) {
  // The column starts one pixel left of the row and counts the margin twice. With images 16 wide
  // and a margin of 2 it would end at 9 + 16 + 4 + 2 = 31, which makes it 22 wide.
  const int right = 9 + CDovoToolBar::GetMenuImageSize().cx + 2 * m_look.GetMenuImageGutterMargin() + 2;
  wintest::MemoryCanvas canvas({200, 30});
  m_look.OnHighlightRarelyUsedMenuItems(DC(canvas), CRect(10, 5, 190, 25));
  EXPECT_EQ(canvas.countPixels(RGB(225, 225, 225), RECT{9, 5, right, 25}), (right - 9) * 20);
  EXPECT_EQ(canvas.countPixels(kBlack, RECT{right, 0, 200, 30}), (200 - right) * 30);
  EXPECT_EQ(canvas.pixel(8, 10), kBlack);

  for (int scheme : {2, 3}) {
    m_look.scheme = scheme;
    wintest::MemoryCanvas ours({200, 30});
    wintest::MemoryCanvas look2003({200, 30});
    m_look.OnHighlightRarelyUsedMenuItems(DC(ours), CRect(10, 5, 190, 25));
    m_look.CDovoVisualManager2003::OnHighlightRarelyUsedMenuItems(DC(look2003), CRect(10, 5, 190, 25));
    EXPECT_TRUE(SamePixels(ours, look2003)) << scheme;
  }
}

// A command row starts at the list's left edge; its image column is light
// grey with a separator line under the blue scheme or themed colours, else
// the toolbar gradient from left to right.
TEST_F(VS2008MenusTest, CommandRowsShowTheImageColumnOfTheScheme) {
  // Here the column starts at 0 and counts the margin once: 16 + 2 + 2 = 20 for images 16 wide and
  // a margin of 2.
  const int column = CDovoToolBar::GetMenuImageSize().cx + m_look.GetMenuImageGutterMargin() + 2;
  const COLORREF separator = PenColour(m_look.m_penSeparator);
  dovoGlobalData.m_colorBarText = RGB(1, 2, 3);
  const struct {
    int scheme;
    BOOL themed;
    BOOL grey;
  } cases[] = {{1, FALSE, TRUE}, {2, TRUE, TRUE}, {2, FALSE, FALSE}, {3, FALSE, FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.scheme << " themed " << test.themed);
    m_look.scheme = test.scheme;
    m_look.m_bThemedColors = test.themed;
    wintest::MemoryCanvas canvas({200, 30});
    EXPECT_EQ(m_look.OnFillCommandsListBackground(DC(canvas), CRect(10, 5, 190, 25), FALSE), RGB(1, 2, 3));
    EXPECT_EQ(canvas.pixel(column + 1, 10), kMenuLight);
    EXPECT_EQ(canvas.pixel(189, 10), kMenuLight);
    EXPECT_EQ(canvas.pixel(190, 10), kBlack);
    if (test.grey) {
      EXPECT_EQ(canvas.countPixels(RGB(241, 241, 241), RECT{0, 5, column, 25}), column * 20);
      EXPECT_EQ(canvas.pixel(column, 10), separator);
    } else {
      // FALSE runs the gradient from left to right; the highlight gradients pass TRUE and run from
      // bottom to top.
      const wintest::MemoryCanvas gradient = Gradient({200, 30}, CRect(0, 5, column, 25), kToolLight, kToolDark, FALSE);
      for (int x : {0, column / 2, column - 1}) EXPECT_EQ(canvas.pixel(x, 10), gradient.pixel(x, 10)) << x;
      EXPECT_EQ(canvas.pixel(column, 10), kMenuLight);
    }
  }
}

TEST_F(VS2008MenusTest, SelectedCommandRowIsTheMenuHighlightWithoutRoundedCorners) {
  const HighlightCase cases[] = {
      {"blue scheme", 1, FALSE, kBlueBottom, kBlueTop, kBlueBorder},
      {"olive scheme", 2, FALSE, kGradientDark, kGradientLight, kGradientDark},
      {"themed colours", 2, TRUE, kHighlight, kWhite, kHighlightDn},
  };
  CDovoToolbarMenuButton plain;
  for (const HighlightCase& test : cases) {
    SCOPED_TRACE(test.name);
    m_look.scheme = test.scheme;
    m_look.m_bThemedColors = test.themed;
    wintest::MemoryCanvas canvas({200, 30});
    EXPECT_EQ(m_look.OnFillCommandsListBackground(DC(canvas), CRect(10, 5, 190, 25), TRUE),
              m_look.GetHighlightedMenuItemTextColor(&plain));
    // The corners carry the border colour, where a rounded highlight would leave them black. The
    // row starts at x = 0 although the rectangle passed starts at 10.
    EXPECT_EQ(canvas.pixel(0, 5), test.border);
    EXPECT_EQ(canvas.pixel(189, 24), test.border);
    EXPECT_EQ(canvas.pixel(0, 15), test.border);
    const wintest::MemoryCanvas gradient = Gradient({200, 30}, CRect(0, 5, 190, 25), test.bottom, test.top, TRUE);
    for (int y : {6, 15, 23}) EXPECT_EQ(canvas.pixel(100, y), gradient.pixel(100, y)) << y;
    EXPECT_EQ(canvas.pixel(100, 4), kBlack);
  }
}

}  // namespace
