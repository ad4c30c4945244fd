/*
 * Checks how the classic look fills, frames and colours toolbar buttons of different kinds.
 * Whether a button gets the dither depends on its style, its state, the look's shading option, the
 * customize mode and the button's type and parent, so the main test varies these in a table and
 * reuses the same few buttons. Outlook buttons are the exception throughout: no dither, a darker
 * frame and text colours of their own. Customize mode is a static flag of CDovoToolBar, which the
 * tests switch on just around the call they examine.
 */
#include <gtest/gtest.h>

#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoShowAllButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using ButtonInteriorTest = ClassicLookTest;
using State = CDovoVisualManager::CDovoButtonState;

constexpr State kRegular = CDovoVisualManager::ButtonsIsRegular;
constexpr State kPressed = CDovoVisualManager::ButtonsIsPressed;
constexpr State kHot = CDovoVisualManager::ButtonsIsHighlighted;

// The dither is inset by the doubled border, so the button's own frame stays clear of it.
TEST_F(ButtonInteriorTest, OnlyCheckedButtonsAtRestAreDithered) {
  CDovoToolBar toolBar;
  CDovoPopupMenuBar menuBar;
  CDovoToolbarButton toolButton;
  toolButton.m_pWndParent = &toolBar;
  CDovoToolbarMenuButton menuItem;
  menuItem.m_pWndParent = &menuBar;
  CDovoToolbarMenuButton toolbarMenuButton;
  toolbarMenuButton.m_pWndParent = &toolBar;
  CDovoOutlookButton outlookButton;
  // Turning shading off stops the dither for toolbar buttons, even for a menu button in a toolbar,
  // but not for the same type of button in a popup menu bar: there the parent decides. A hot
  // button is left without dither in both places.
  const struct {
    const char* name;
    CDovoToolbarButton* button;
    UINT style;
    State state;
    BOOL shadeChecked;
    BOOL customizing;
    BOOL dithered;
  } cases[] = {
      {"checked", &toolButton, TBBS_CHECKED, kPressed, TRUE, FALSE, TRUE},
      {"checked at rest", &toolButton, TBBS_CHECKED, kRegular, TRUE, FALSE, TRUE},
      {"indeterminate", &toolButton, TBBS_INDETERMINATE, kRegular, TRUE, FALSE, TRUE},
      {"checked and hot", &toolButton, TBBS_CHECKED, kHot, TRUE, FALSE, FALSE},
      {"pressed, not checked", &toolButton, TBBS_PRESSED, kPressed, TRUE, FALSE, FALSE},
      {"plain", &toolButton, 0, kRegular, TRUE, FALSE, FALSE},
      {"checked while customizing", &toolButton, TBBS_CHECKED, kPressed, TRUE, TRUE, FALSE},
      {"checked Outlook button", &outlookButton, TBBS_CHECKED, kPressed, TRUE, FALSE, FALSE},
      {"checked, shading off", &toolButton, TBBS_CHECKED, kPressed, FALSE, FALSE, FALSE},
      {"checked toolbar menu button, shading off", &toolbarMenuButton, TBBS_CHECKED, kPressed, FALSE, FALSE, FALSE},
      {"checked menu item, shading off", &menuItem, TBBS_CHECKED, kPressed, FALSE, FALSE, TRUE},
      {"checked hot menu item, shading off", &menuItem, TBBS_CHECKED, kHot, FALSE, FALSE, FALSE},
  };
  const CRect rect(5, 5, 30, 25);
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    test.button->m_nStyle = test.style;
    m_look->m_bShadeCheckedButtons = test.shadeChecked;
    // The flag is shared by all toolbars, so it is cleared straight after the call, before any
    // check.
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    ClassicCanvas canvas;
    m_look->OnFillButtonInterior(canvas.DC(), test.button, rect, test.state);
    CDovoToolBar::m_bCustomizeMode = FALSE;
    // Two pixels of border on each side of (5, 5, 30, 25) leave columns 7 to 27 and rows 7 to 22,
    // so these are the first and last dithered pixels. The two probes after them lie one pixel
    // further out.
    EXPECT_EQ(canvas.At(7, 7), test.dithered ? kLightBrush : ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.At(27, 22), test.dithered ? kLightBrush : ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.At(6, 6), ClassicCanvas::kPaper) << "inside the border";
    EXPECT_EQ(canvas.At(28, 23), ClassicCanvas::kPaper) << "inside the border";
  }
}

TEST_F(ButtonInteriorTest, ShowAllItemLightensOnlyWhileHot) {
  CDovoShowAllButton button;
  // Checked on purpose: an ordinary button with this style would be dithered at rest, and this one
  // must not be.
  button.m_nStyle = TBBS_CHECKED;
  for (const State state : {kRegular, kPressed, kHot}) {
    SCOPED_TRACE(state);
    ClassicCanvas canvas;
    m_look->OnFillButtonInterior(canvas.DC(), &button, CRect(5, 5, 30, 25), state);
    const COLORREF middle = canvas.At(15, 15);
    if (state != kHot) {
      EXPECT_EQ(middle, ClassicCanvas::kPaper);
      continue;
    }
    // The exact shade is left open; the sum of the three components just has to exceed that of the
    // paper.
    EXPECT_GT(GetRValue(middle) + GetGValue(middle) + GetBValue(middle), 1 + 2 + 3) << "lighter than the paper";
    EXPECT_NE(middle, kLightBrush) << "not the dither of a checked button";
    EXPECT_EQ(canvas.At(3, 3), ClassicCanvas::kPaper);
  }
}

TEST_F(ButtonInteriorTest, OutlookButtonsFrameDarkerAndTextLight) {
  CDovoOutlookButton outlookButton;
  CDovoToolbarButton toolButton;
  const struct {
    CDovoToolbarButton* button;
    COLORREF frame;
  } frames[] = {{&outlookButton, kBarDarkShadow}, {&toolButton, kBarShadow}};
  // The kind of button changes the frame's shadow side, seen in column 29, while the highlight in
  // column 5 is the same for both.
  for (const auto& test : frames) {
    ClassicCanvas canvas;
    m_look->OnDrawButtonBorder(canvas.DC(), test.button, CRect(5, 5, 30, 25), kHot);
    EXPECT_EQ(canvas.At(29, 15), test.frame);
    EXPECT_EQ(canvas.At(5, 15), kBarHighlight);
  }
  // High contrast replaces both of the Outlook button's colours, the enabled and the disabled one.
  // While customizing, the disabled style is ignored and the text is that of an enabled button.
  const struct {
    const char* name;
    UINT style;
    BOOL highContrast;
    BOOL customizing;
    COLORREF text;
  } texts[] = {
      {"enabled", 0, FALSE, FALSE, kWindow},
      {"disabled", TBBS_DISABLED, FALSE, FALSE, kFace},
      {"enabled, high contrast", 0, TRUE, FALSE, kWindowText},
      {"disabled, high contrast", TBBS_DISABLED, TRUE, FALSE, kGrayText},
      {"disabled style while customizing", TBBS_DISABLED, FALSE, TRUE, kWindow},
  };
  for (const auto& test : texts) {
    SCOPED_TRACE(test.name);
    outlookButton.m_nStyle = test.style;
    dovoGlobalData.m_highContrastWhite = test.highContrast;
    CDovoToolBar::m_bCustomizeMode = test.customizing;
    // The colour is fetched while the customize flag still holds and compared after it has been
    // cleared.
    const COLORREF text = m_look->GetToolbarButtonTextColor(&outlookButton, kHot);
    CDovoToolBar::m_bCustomizeMode = FALSE;
    EXPECT_EQ(text, test.text);
  }
}

}  // namespace
