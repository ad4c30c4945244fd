/*
 * Checks which background the 2007 look picks for a buttons group, a category shown in a popup, a
 * panel opened from a toolbar copy, and the application menu in display mode. Flags and parent
 * pointers set on the elements stand for the situation, and the look decides from them. Each case
 * draws on its own MemoryCanvas, which starts out black, so a black pixel is taken as unpainted;
 * the oracle names the skins elsewhere.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DisplayedMainPanel.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"

namespace {

constexpr SIZE kCanvas = {200, 120};
const CRect kArea(20, 20, 180, 100);
// Expected from OnDrawRibbonButtonsGroup whether or not it draws the skin.
constexpr COLORREF kNoText = static_cast<COLORREF>(-1);

CDC* Dc(wintest::MemoryCanvas& canvas) { return CDC::FromHandle(canvas.dc()); }

FrameOracle::Part At(const FrameOracle& oracle, const wintest::MemoryCanvas& canvas, int x, int y) {
  return oracle.Decode(canvas.pixel(x, y));
}

// The skin needs a toolbar that has a ribbon bar, is not in the caption and whose bar has hide
// flags of 0 or 1; a value of 2 suppresses it.
TEST(RibbonGroupAndPopupLookTest, OnlyAQuickAccessToolbarBelowTheRibbonGetsItsPanelSkin) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  enum Kind { kToolbar, kToolbarWithoutBar, kPlainGroup };
  struct Case {
    const char* name;
    Kind kind;
    DWORD hideFlags;
    BOOL inCaption;
    bool drawn;
  };
  const Case cases[] = {
      {"below the ribbon", kToolbar, 0, FALSE, true},     {"below a minimized ribbon", kToolbar, 1, FALSE, true},
      {"in the caption", kToolbar, 0, TRUE, false},       {"second hide state", kToolbar, 2, FALSE, false},
      {"no ribbon", kToolbarWithoutBar, 0, FALSE, false}, {"a plain buttons group", kPlainGroup, 0, FALSE, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoRibbonBar bar;
    bar.m_dwHideFlags = test.hideFlags;
    bar.m_bQuickAccessToolbarOnTop = test.inCaption;
    CDovoRibbonQuickAccessToolbar toolbar(test.kind == kToolbar ? &bar : nullptr);
    // The plain group does have a bar, so its case stays undrawn because of its type and not for
    // want of a bar.
    CDovoRibbonButtonsGroup group(&bar);
    CDovoRibbonButtonsGroup* drawn = test.kind == kPlainGroup ? &group : &toolbar;
    wintest::MemoryCanvas canvas(kCanvas);
    EXPECT_EQ(look->OnDrawRibbonButtonsGroup(Dc(canvas), drawn, kArea), kNoText);
    const FrameOracle::Part middle = At(oracle, canvas, kArea.CenterPoint().x, kArea.CenterPoint().y);
    if (test.drawn) {
      EXPECT_EQ(middle, (FrameOracle::Part{"RB_PNL_QAT", 0, 4}));
      EXPECT_EQ(At(oracle, canvas, kArea.left, kArea.top), (FrameOracle::Part{"RB_PNL_QAT", 0, 0}));
    } else {
      // All 200 * 120 = 24000 pixels must still be black, which rules out painting anywhere and
      // not just in the middle.
      EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), RECT{0, 0, kCanvas.cx, kCanvas.cy}), kCanvas.cx * kCanvas.cy);
    }
  }
}

enum Shown { kCollapsedPanel, kMinimizedRibbon, kFromTheToolbar };

// A category as the popups show it: by a collapsed panel's popup, by the
// popup of a minimized ribbon, or opened from a copy on the quick access toolbar.
struct PopupCategory {
  // category is declared last because it takes the address of bar when built and then points to
  // popup and menuElement; being destroyed first, it does not outlive them.
  PopupCategory(int contextColor, Shown shown) : category(&bar, contextColor) {
    popup.GetRibbonBar()->m_bPanelPopup = shown == kCollapsedPanel;
    popup.GetRibbonBar()->m_bCategoryPopup = shown != kCollapsedPanel;
    category.m_pParentMenu = &popup;
    // A category opened from the toolbar counts as a category popup too; what sets it apart is
    // this flag on the parent element.
    menuElement.m_bQuickAccessMode = shown == kFromTheToolbar;
    category.m_pParentMenuElement = &menuElement;
  }
  CDovoRibbonBar bar;
  CDovoRibbonPanelMenu popup;
  CDovoRibbonButton menuElement;
  CDovoRibbonCategory category;
};

TEST(RibbonGroupAndPopupLookTest, ACategoryInAPopupTakesThePopupsBackground) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // The shipped styles have no border of their own for a collapsed panel's popup; lend it one.
  ASSERT_TRUE(look->m_ctrlRibbonBorder_QAT.CopyTo(look->m_ctrlRibbonBorder_Panel));
  const CRect sides(3, 2, 3, 2);
  look->m_ctrlRibbonBorder_Panel.GetParams().m_rectSides = sides;
  const CRect scrolled(-10, kArea.top, kArea.right, kArea.bottom);
  // Sides of 3 and 2 move the corner from (20, 20) to (17, 18), a point that gets painted only if
  // the background is widened under the border.
  const CPoint widened(kArea.left - sides.left, kArea.top - sides.top);
  // No skin matches a gradient pixel, and none matches an untouched one either, so the loop also
  // checks that the probe is no longer black.
  const FrameOracle::Part gradient{"", -1, -1};
  struct Case {
    const char* name;
    int type, contextColor;
    Shown shown;
    CRect rect;
    CPoint probe;
    FrameOracle::Part expected;
  };
  const CPoint corner = kArea.TopLeft();
  // At the same corner, part 4 shows that type 10 fills the area with the skin's interior, while
  // part 0 is the skin's real corner. The scrolled rectangle starts at -10, so it is probed at
  // column 0, the first one on the canvas.
  const Case cases[] = {
      {"panel popup, type 10: the interior", 10, 0, kCollapsedPanel, kArea, corner, {"RB_CAT_BACK", 0, 4}},
      {"panel popup, type 10, context", 10, 5, kCollapsedPanel, kArea, corner, {"RB_CTX_B_CAT_BACK", 0, 4}},
      {"panel popup: widened under the border", 20, 0, kCollapsedPanel, kArea, widened, {"RB_CAT_BACK", 0, 0}},
      {"minimized, scrolled left: the bar gradient", 20, 5, kMinimizedRibbon, scrolled, {0, kArea.top}, gradient},
      {"minimized in place", 20, 5, kMinimizedRibbon, kArea, corner, {"RB_CTX_B_CAT_BACK", 0, 0}},
      {"from the toolbar: no context colour", 20, 5, kFromTheToolbar, kArea, corner, {"RB_CAT_BACK", 0, 0}},
  };
  // The cases overwrite the type on the look, so it is put back after the loop.
  const int type = look->m_nType;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    look->m_nType = test.type;
    PopupCategory shown(test.contextColor, test.shown);
    wintest::MemoryCanvas canvas(kCanvas);
    look->OnDrawRibbonCategoryTabsBackground(Dc(canvas), &shown.category, test.rect);
    EXPECT_EQ(At(oracle, canvas, test.probe.x, test.probe.y), test.expected);
    EXPECT_NE(canvas.pixel(test.probe.x, test.probe.y), RGB(0, 0, 0));
  }
  look->m_nType = type;
}

// Context colour 6 would call for the context skins and RGB(3, 0, 0), but a parent element in
// quick access mode overrides it.
TEST(RibbonGroupAndPopupLookTest, AContextPanelOpenedFromTheQuickAccessToolbarKeepsThePlainColours) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  look->m_clrRibbonPanelText = RGB(1, 0, 0);
  look->m_clrRibbonContextPanelText = RGB(3, 0, 0);
  CDovoRibbonBar bar;
  CDovoRibbonCategory category(&bar, 6);
  CDovoRibbonButton copy;
  copy.m_bQuickAccessMode = TRUE;
  CDovoRibbonPanel panel(L"Font", &category);
  panel.m_pParentMenuElement = &copy;
  // The caption takes the lowest 17 rows, 83 to 99; row 82 is the last one of the panel's top
  // skin.
  const CRect caption(kArea.left, kArea.bottom - 17, kArea.right, kArea.bottom);
  wintest::MemoryCanvas canvas(kCanvas);
  EXPECT_EQ(look->OnDrawRibbonPanel(Dc(canvas), &panel, kArea, caption), RGB(1, 0, 0));
  EXPECT_EQ(At(oracle, canvas, kArea.CenterPoint().x, caption.top - 1).image, "RB_PNL_BACK_T");
  EXPECT_EQ(At(oracle, canvas, kArea.CenterPoint().x, caption.top).image, "RB_PNL_BACK_B");
}

TEST(RibbonGroupAndPopupLookTest, InDisplayModeTheApplicationMenuShadesOnlyItsCommandsColumn) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  look->m_clrRibbonPanelText = RGB(1, 0, 0);
  // The two colours differ in blue alone, so a pixel's blue value tells how far along the gradient
  // it is.
  look->m_clrToolBarGradientDark = RGB(0, 0, 100);
  look->m_clrToolBarGradientLight = RGB(0, 0, 200);
  DisplayedMainPanel panel(TRUE);
  panel.m_rectCommands = CRect(30, 30, 90, 100);
  wintest::MemoryCanvas canvas(kCanvas);
  EXPECT_EQ(look->OnDrawRibbonPanel(Dc(canvas), &panel, kArea, CRect()), RGB(1, 0, 0));
  const CRect& commands = panel.m_rectCommands;
  EXPECT_EQ(canvas.pixel(commands.right - 1, commands.top + 5), look->m_clrToolBarBottomLine);
  EXPECT_EQ(canvas.pixel(commands.right - 1, commands.bottom - 1), look->m_clrToolBarBottomLine);
  // From the dark colour at the bottom to the light one at the top.
  const int bottom = GetBValue(canvas.pixel(commands.left, commands.bottom - 1));
  // Column right - 2 is 88, the last gradient column before the line at 89.
  const int top = GetBValue(canvas.pixel(commands.right - 2, commands.top));
  EXPECT_LT(bottom, top);
  EXPECT_GE(bottom, 100);
  EXPECT_LE(top, 200);
  // Nothing outside the column, and none of the menu's skin.
  EXPECT_EQ(canvas.pixel(commands.right, commands.top + 5), RGB(0, 0, 0));
  EXPECT_EQ(canvas.pixel(kArea.left, kArea.top), RGB(0, 0, 0));
  EXPECT_EQ(canvas.pixel(commands.left, commands.top - 1), RGB(0, 0, 0));
}

}  // namespace
