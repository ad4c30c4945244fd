/*
 * Draws toolbar buttons with the XP look on small in-memory canvases and probes single pixels to
 * pin down fill, frame, shadow and text colour. A test sets the button's style and flags directly,
 * hands the state over as a separate argument, and calls the look's fill step before its border
 * step where it needs both. Probes sit on the edge, one pixel in and one pixel out. The
 * dropped-menu tests add an open menu, which changes the button's colours and stretches it into
 * the menu. The customizing and glass flags are static, so the tests that set them also reset
 * them.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/tests/MenuUnderButtonFixture.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using XPButtonsTest = XPLookTest;
using State = CDovoVisualManager::CDovoButtonState;

// The state handed to the look and the style stored in the button are separate inputs, and both
// matter: kPressed with TBBS_PRESSED fills with kHighlightDn, while kPressed on a button without
// that style gives kHighlight.
constexpr State kRegular = CDovoVisualManager::ButtonsIsRegular;
constexpr State kPressed = CDovoVisualManager::ButtonsIsPressed;
constexpr State kHot = CDovoVisualManager::ButtonsIsHighlighted;

// The button (2, 2)-(22, 20) on a canvas of 30 x 30.
const CRect kButton(2, 2, 22, 20);

// Hot and pressed fills stay one pixel inside the rectangle and leave the edge to the border step;
// a checked button is filled right up to its edge. Menu items differ from toolbar buttons: a
// pressed one keeps kHighlight, and a disabled one still shows kMenuLight when hot.
TEST_F(XPButtonsTest, FillFollowsTheStateAndTheStyleOfTheButton) {
  CDovoPopupMenuBar menu;
  const struct {
    const char* name;
    UINT style;
    BOOL menuItem;
    State state;
    COLORREF edge;
    COLORREF inside;
  } cases[] = {
      {"regular", 0, FALSE, kRegular, kPaper, kPaper},
      {"hot", 0, FALSE, kHot, kPaper, kHighlight},
      {"pressed", TBBS_PRESSED, FALSE, kPressed, kPaper, kHighlightDn},
      {"checked", TBBS_CHECKED, FALSE, kPressed, kHighlightChecked, kHighlightChecked},
      {"checked and hot", TBBS_CHECKED, FALSE, kHot, kHighlightDn, kHighlightDn},
      {"pressed menu item", TBBS_PRESSED, TRUE, kHot, kPaper, kHighlight},
      {"disabled menu item", TBBS_DISABLED, TRUE, kHot, kPaper, kMenuLight},
  };
  for (const auto& test : cases) {
    CDovoToolbarMenuButton button;
    button.m_nStyle = test.style;
    // The parent pointer alone makes the button a menu item for the look.
    if (test.menuItem) button.m_pWndParent = &menu;
    ClassicCanvas canvas(30, 30);
    m_xp->OnFillButtonInterior(canvas.DC(), &button, kButton, test.state);
    // A CRect leaves out its right column and bottom row, so (2, 2)-(22, 20) covers x 2 to 21 and
    // y 2 to 19: (21, 19) is the last pixel and (22, 20) the first one outside.
    EXPECT_EQ(canvas.At(2, 2), test.edge) << test.name;
    EXPECT_EQ(canvas.At(21, 19), test.edge) << test.name;
    EXPECT_EQ(canvas.At(3, 3), test.inside) << test.name;
    EXPECT_EQ(canvas.At(20, 18), test.inside) << test.name;
    EXPECT_EQ(canvas.At(22, 20), kPaper) << test.name;
  }
}

TEST_F(XPButtonsTest, HotButtonIsFramedOnItsFullRectangle) {
  CDovoToolbarButton button;
  ClassicCanvas canvas(30, 30);
  m_xp->OnFillButtonInterior(canvas.DC(), &button, kButton, kHot);
  // The border goes on after the fill and colours the outer ring that the fill left alone; (3, 3)
  // must still show the fill afterwards.
  m_xp->OnDrawButtonBorder(canvas.DC(), &button, kButton, kHot);
  EXPECT_EQ(canvas.At(2, 2), kHighlightBorder);
  EXPECT_EQ(canvas.At(21, 19), kHighlightBorder);
  EXPECT_EQ(canvas.At(3, 3), kHighlight);
  EXPECT_EQ(canvas.At(22, 20), kPaper);
  // A fresh canvas lets IsBlank judge the regular-state border by itself.
  ClassicCanvas regular(30, 30);
  m_xp->OnDrawButtonBorder(regular.DC(), &button, kButton, kRegular);
  EXPECT_TRUE(regular.IsBlank());
}

// The alternative colour needs three things at once: the pressed state, no checked style and
// enough size. The 20 x 18 button takes it, while the 5 x 5 one keeps kHighlightBorder.
TEST_F(XPButtonsTest, AlternativeFrameColourMarksLargePressedButtonsOnly) {
  constexpr COLORREF kAlternative = RGB(0, 4, 250);
  m_xp->m_clrHighlightBorderAlt = kAlternative;
  const struct {
    const char* name;
    UINT style;
    State state;
    CRect rect;
    COLORREF frame;
  } cases[] = {
      {"pressed", 0, kPressed, kButton, kAlternative},
      {"hot", 0, kHot, kButton, kHighlightBorder},
      {"pressed and checked", TBBS_CHECKED, kPressed, kButton, kHighlightBorder},
      {"pressed, 5 x 5", 0, kPressed, CRect(2, 2, 7, 7), kHighlightBorder},
  };
  for (const auto& test : cases) {
    CDovoToolbarButton button;
    button.m_nStyle = test.style;
    ClassicCanvas canvas(30, 30);
    m_xp->OnDrawButtonBorder(canvas.DC(), &button, test.rect, test.state);
    EXPECT_EQ(canvas.At(2, 2), test.frame) << test.name;
  }
}

// An unlocked button shows neither hot nor pressed shading while the bars are being customized; a
// lock or the Alt mode brings the shading back. The button has no pressed style, so both states
// expect the same kHighlight.
TEST_F(XPButtonsTest, CustomizingLeavesUnlockedButtonsUnshaded) {
  const struct {
    const char* name;
    BOOL altDrag;
    BOOL locked;
    COLORREF inside;
  } cases[] = {
      {"unlocked", FALSE, FALSE, kPaper},
      {"locked", FALSE, TRUE, kHighlight},
      {"moved with Alt", TRUE, FALSE, kHighlight},
  };
  CDovoToolBar::m_bCustomizeMode = TRUE;
  for (const auto& test : cases) {
    CDovoToolBar::m_bAltCustomizeMode = test.altDrag;
    CDovoToolbarButton button;
    button.m_bLocked = test.locked;
    for (State state : {kHot, kPressed}) {
      ClassicCanvas canvas(30, 30);
      m_xp->OnFillButtonInterior(canvas.DC(), &button, kButton, state);
      EXPECT_EQ(canvas.At(10, 10), test.inside) << test.name << ", state " << state;
    }
  }
  // The two flags are static and would otherwise carry over into later tests of the same process.
  // A failed EXPECT does not leave the test, so these lines are still reached.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  CDovoToolBar::m_bAltCustomizeMode = FALSE;
}

// The menu button (10, 0)-(40, 22) with its menu open below it.
class DroppedMenuButtonTest : public MenuUnderButtonTest {
 protected:
  // The button is given in bar coordinates, the menu in screen coordinates. The numbers fit a bar
  // whose origin is at (100, 100): the button's lower left corner (10, 22) becomes (110, 122), the
  // menu's upper left corner.
  void SetUp() override {
    MenuUnderButtonTest::SetUp();
    OpenMenu(CRect(110, 122, 230, 200));
    m_button.m_rect.SetRect(10, 0, 40, 22);
    m_button.m_pPopupMenu = &m_menu;
    m_menu.m_bBeingShown = TRUE;
    // Without a shadow the probed pixels hold plain fill and frame colours; the shadow test
    // switches this flag itself.
    m_menu.m_bNoButtonShadow = TRUE;
  }
};

// An open menu overrides the hot state: the fill is the bar background and the frame the menu's
// border colour. The button grows downwards by 4 pixels into a menu wider than itself, and by 1
// into a narrower one.
TEST_F(DroppedMenuButtonTest, ButtonTakesTheBarFaceAndTheMenuFrameAndReachesIntoTheMenu) {
  const struct {
    const char* name;
    int menuWidth;
    int reach;
  } cases[] = {
      {"menu wider than the button", 120, 4},
      {"menu narrower than the button", 20, 1},
  };
  for (const auto& test : cases) {
    m_menu.MoveWindow(110, 122, test.menuWidth, 78, FALSE);
    ClassicCanvas canvas(40, 40);
    m_xp->OnFillButtonInterior(canvas.DC(), &m_button, m_button.m_rect, kHot);
    m_xp->OnDrawButtonBorder(canvas.DC(), &m_button, m_button.m_rect, kHot);
    // For the wide menu this is 22 + 4 - 1 = 25, so row 25 holds the frame, row 24 the fill, and
    // row 26 stays untouched. For the narrow menu the frame is on row 22.
    const int bottom = 22 + test.reach - 1;
    EXPECT_EQ(canvas.At(10, 0), kMenuBorder) << test.name;
    EXPECT_EQ(canvas.At(10, bottom), kMenuBorder) << test.name;
    EXPECT_EQ(canvas.At(20, bottom), kMenuBorder) << test.name;
    EXPECT_EQ(canvas.At(20, bottom + 1), kPaper) << test.name;
    EXPECT_EQ(canvas.At(20, bottom - 1), kBarBkgnd) << test.name;
    EXPECT_EQ(canvas.At(20, 10), kBarBkgnd) << test.name;
  }
}

TEST_F(DroppedMenuButtonTest, ShadowFallsBesideTheButtonUnlessTheMenuForbidsIt) {
  for (BOOL forbidden : {TRUE, FALSE}) {
    m_menu.m_bNoButtonShadow = forbidden;
    ClassicCanvas canvas(60, 40);
    // On white, a shadow of any strength shows as a pixel that is no longer white.
    canvas.DC()->FillSolidRect(0, 0, 60, 40, RGB(255, 255, 255));
    m_xp->OnDrawButtonBorder(canvas.DC(), &m_button, m_button.m_rect, kHot);
    // The extended button ends at x = 40, y = 26; its shadow lies right of it.
    EXPECT_EQ(canvas.At(41, 10) != RGB(255, 255, 255), !forbidden) << "forbidden " << forbidden;
  }
}

// Only where the chevron and its menu overlap along the bar does the chevron reach into the menu.
TEST_F(DroppedMenuButtonTest, ChevronReachesOnlyIntoAMenuBesideIt) {
  // The alignment makes this a horizontal bar, so overlap is judged along x.
  m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
  CCustomizeButton chevron;
  chevron.m_pWndParent = &m_bar;
  chevron.m_pPopupMenu = &m_menu;
  const struct {
    const char* name;
    int menuLeft;
    int bottom;
  } cases[] = {
      {"menu under the chevron", 270, 26},
      {"menu off to the left", 110, 22},
  };
  for (const auto& test : cases) {
    // Taking the bar origin as (100, 100), a menu at 270 spans x 170 to 290 in the bar and covers
    // the chevron's 180 to 200, so the bottom moves from 22 to 26. At 110 it spans 10 to 130, and
    // the rectangle stays as it is.
    m_menu.MoveWindow(test.menuLeft, 122, 120, 78, FALSE);
    CRect rect(180, 0, 200, 22);
    m_xp->ExtendDroppedButtonRect(&chevron, rect);
    EXPECT_EQ(rect, CRect(180, 0, 200, test.bottom)) << test.name;
  }
}

// A plain fill or frame leaves the alpha byte of a 32-bit surface at 0, which glass shows as clear.
TEST_F(XPButtonsTest, OnGlassFillAndFrameStayOpaque) {
  CDovoToolbarButton button;
  wintest::MemoryCanvas canvas({30, 30});
  CDC* dc = CDC::FromHandle(canvas.dc());
  // The flag is global to all image drawing, so it is on only for the two calls under test.
  CDovoToolBarImages::SetDrawingOnGlass(TRUE);
  m_xp->OnFillButtonInterior(dc, &button, kButton, kHot);
  m_xp->OnDrawButtonBorder(dc, &button, kButton, kHot);
  CDovoToolBarImages::SetDrawingOnGlass(FALSE);
  const std::uint32_t* bits = canvas.bits();
  // The surface is 30 pixels wide, so pixel (x, y) sits at y * 30 + x. The frame and fill pixels
  // must carry an alpha of 0xFF, while (25, 25), outside the button, keeps its initial 0.
  EXPECT_EQ(bits[2 * 30 + 2], 0xFF000000u | CDovoDrawManager::PixelWord(kHighlightBorder));
  EXPECT_EQ(bits[10 * 30 + 10], 0xFF000000u | CDovoDrawManager::PixelWord(kHighlight));
  EXPECT_EQ(bits[25 * 30 + 25], 0u);
}

// The horizontal flag puts the line on the left edge, and without it the line runs along the top.
// The rectangle is square, so (10, 19) and (19, 10) simply swap colours between the two passes.
TEST_F(XPButtonsTest, MenuButtonStripIsOneLineInTheFrameColour) {
  CDovoToolbarMenuButton button;
  for (BOOL horizontal : {TRUE, FALSE}) {
    ClassicCanvas canvas(30, 30);
    m_xp->OnDrawMenuButtonBorder(canvas.DC(), &button, CRect(10, 10, 20, 20), kHot, horizontal);
    EXPECT_EQ(canvas.At(10, 10), kHighlightBorder);
    EXPECT_EQ(canvas.At(10, 19), horizontal ? kHighlightBorder : kPaper);
    EXPECT_EQ(canvas.At(19, 10), horizontal ? kPaper : kHighlightBorder);
    EXPECT_EQ(canvas.At(11, 11), kPaper);
  }
}

TEST_F(XPButtonsTest, FlatEditBoxIsFramedOnlyWhileHighlighted) {
  for (BOOL highlighted : {TRUE, FALSE}) {
    ClassicCanvas canvas(30, 30);
    // The frame lies on the outermost pixels of the rectangle, (2, 2) to (19, 13), and the inside
    // is left unpainted either way.
    m_xp->OnDrawEditBoxBorder(canvas.DC(), CRect(2, 2, 20, 14), FALSE, highlighted, nullptr);
    EXPECT_EQ(canvas.At(2, 2), highlighted ? kHighlightBorder : kPaper);
    EXPECT_EQ(canvas.At(19, 13), highlighted ? kHighlightBorder : kPaper);
    EXPECT_EQ(canvas.At(10, 8), kPaper);
  }
}

TEST_F(XPButtonsTest, TextColourOfButtons) {
  CDovoToolbarButton plain;
  CDovoToolbarButton checked;
  checked.m_nStyle = TBBS_CHECKED;
  CDovoToolbarButton pressed;
  pressed.m_nStyle = TBBS_PRESSED;
  CDovoToolbarButton disabled;
  disabled.m_nStyle = TBBS_DISABLED;
  CDovoOutlookButton outlook;
  CDovoOutlookButton disabledOutlook;
  disabledOutlook.m_nStyle = TBBS_DISABLED;
  // A colour of its own for the selection text keeps it apart from kBarText and kGrayText in the
  // table below.
  dovoGlobalData.m_colorSelectionText = RGB(0, 0, 77);
  const struct {
    const char* name;
    CDovoToolbarButton* button;
    State state;
    COLORREF expected;
  } cases[] = {
      {"checked and hot", &checked, kHot, RGB(0, 0, 77)},
      {"pressed and hot", &pressed, kHot, RGB(0, 0, 77)},
      {"checked", &checked, kPressed, kBarText},
      {"plain", &plain, kRegular, kBarText},
      {"disabled", &disabled, kHot, kGrayText},
      {"outlook", &outlook, kHot, kBarText},
      {"disabled outlook", &disabledOutlook, kRegular, kGrayText},
  };
  // Selection text needs a checked or pressed style together with the hot state; a checked button
  // that is not hot keeps the bar text. Disabled wins over hot, and an enabled Outlook button
  // stays at the bar text even when hot.
  for (const auto& test : cases) {
    EXPECT_EQ(m_xp->GetToolbarButtonTextColor(test.button, test.state), test.expected) << test.name;
  }
  // A high-contrast scheme keeps the classic colours: light text on the dark Outlook pane.
  dovoGlobalData.m_highContrastBlack = TRUE;
  // The same checked, hot button got the selection text in the table above; now it gets the
  // toolbar's hot text colour.
  EXPECT_EQ(m_xp->GetToolbarButtonTextColor(&checked, kHot), CDovoToolBar::GetHotTextColor());
}

// Either a highlight or any one of the three styles is enough to rule out white text.
TEST_F(XPButtonsTest, WhiteTextOnGlassOnlyForIdleUncheckedButtons) {
  const struct {
    UINT style;
    BOOL highlighted;
    BOOL white;
  } cases[] = {
      {0, FALSE, TRUE},
      {0, TRUE, FALSE},
      {TBBS_CHECKED, FALSE, FALSE},
      {TBBS_INDETERMINATE, FALSE, FALSE},
      {TBBS_PRESSED, FALSE, FALSE},
  };
  for (const auto& test : cases) {
    CDovoToolbarButton button;
    button.m_nStyle = test.style;
    EXPECT_EQ(m_xp->IsWhiteTextOnGlass(&button, test.highlighted), test.white) << test.style << " " << test.highlighted;
  }
}

}  // namespace
