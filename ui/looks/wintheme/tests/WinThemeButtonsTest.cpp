/*
 * Checks how the look paints toolbar, menu, combo box, edit box and push buttons when a scripted
 * theme stands behind it. The tests open a set of theme classes, build the look, draw on a memory
 * canvas and then compare the recorded theme calls by class, part, state and rectangle. Where the
 * theme is not meant to be used, they look at canvas pixels instead, or at the text colours other
 * looks return. The call record and dovoGlobalData are shared state, so loops that check calls row
 * by row clear the record before drawing.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/bars/CDovoOutlookBarToolBar.h"
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/looks/wintheme/tests/WinThemeBarsFixture.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

using State = CDovoVisualManager::CDovoButtonState;
constexpr State kNormal = CDovoVisualManager::ButtonsIsRegular;
constexpr State kPressed = CDovoVisualManager::ButtonsIsPressed;
constexpr State kHot = CDovoVisualManager::ButtonsIsHighlighted;

// The pressed picture needs both the TBBS_PRESSED style and the hot state: kPressed alone, or the
// style with the mouse away, gives TS_NORMAL. Disabled outranks checked, and checked outranks an
// open menu.
TEST_F(WinThemeBarsTest, ToolbarButtonStatesAreTheThemes) {
  Open({L"TOOLBAR"});
  ScriptedWinThemeLook look;
  CDovoToolBar toolBar;
  // Declared outside the loop, so it outlives the buttons that point at it.
  CDovoPopupMenu openMenu;
  const CRect rect(0, 0, 24, 22);
  const struct {
    const char* name;
    UINT style;
    State state;
    BOOL menuOpen;
    int themeState;
    // An open menu on an unchecked button takes one row off the bottom, 22 to 21; the other rows
    // of the table use the full rectangle.
    CRect drawn;
  } cases[] = {
      {"normal", 0, kNormal, FALSE, TS_NORMAL, rect},
      {"hot", 0, kHot, FALSE, TS_HOT, rect},
      {"pressed by the toolbar", 0, kPressed, FALSE, TS_NORMAL, rect},
      {"pressed and hot", TBBS_PRESSED, kHot, FALSE, TS_PRESSED, rect},
      {"pressed, mouse away", TBBS_PRESSED, kNormal, FALSE, TS_NORMAL, rect},
      {"checked", TBBS_CHECKED, kPressed, FALSE, TS_CHECKED, rect},
      {"checked and hot", TBBS_CHECKED, kHot, FALSE, TS_HOTCHECKED, rect},
      {"disabled", TBBS_DISABLED | TBBS_CHECKED, kHot, FALSE, TS_DISABLED, rect},
      {"menu open", 0, kHot, TRUE, TS_PRESSED, CRect(0, 0, 24, 21)},
      {"menu open, checked", TBBS_CHECKED, kHot, TRUE, TS_HOTCHECKED, rect},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ClearCalls();
    CDovoToolbarMenuButton button;
    button.m_pWndParent = &toolBar;
    button.m_nStyle = test.style;
    if (test.menuOpen) button.m_pPopupMenu = &openMenu;
    ClassicCanvas canvas(30, 30);
    look.OnFillButtonInterior(canvas.DC(), &button, rect, test.state);
    // Fill and border run one after the other but must leave a single theme call between them, or
    // the button would be painted by the theme twice.
    look.OnDrawButtonBorder(canvas.DC(), &button, rect, test.state);
    ExpectCalls({{L"TOOLBAR", TP_BUTTON, test.themeState, test.drawn}});
  }
}

// Only a menu item's highlight is the theme's: in its normal state the item is not filled at all.
TEST_F(WinThemeBarsTest, NormalMenuItemIsNotFilled) {
  // MENU is open too, yet the hot item is expected from the TOOLBAR class.
  Open({L"TOOLBAR", L"MENU", L"WINDOW"});
  ScriptedWinThemeLook look;
  CDovoPopupMenuBar menuBar;
  CDovoToolbarMenuButton item;
  item.m_pWndParent = &menuBar;
  ClassicCanvas canvas(60, 30);
  look.OnFillButtonInterior(canvas.DC(), &item, CRect(0, 0, 60, 20), kNormal);
  // Both checks are needed: a plain GDI fill would leave no theme call, and a theme call need not
  // show on the canvas.
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(canvas.IsBlank());
  look.OnFillButtonInterior(canvas.DC(), &item, CRect(0, 0, 60, 20), kHot);
  ExpectCalls({{L"TOOLBAR", TP_BUTTON, TS_HOT, CRect(0, 0, 60, 20)}});
}

// The parent bar decides this: two rows come off the top and two off the bottom, so 0..22 becomes
// 2..20, while left and right stay as passed.
TEST_F(WinThemeBarsTest, OutlookBarButtonsStandBackTwoPixels) {
  Open({L"TOOLBAR"});
  ScriptedWinThemeLook look;
  CDovoOutlookBarToolBar bar;
  CDovoToolbarButton button;
  button.m_pWndParent = &bar;
  ClassicCanvas canvas(30, 30);
  look.OnFillButtonInterior(canvas.DC(), &button, CRect(0, 0, 24, 22), kHot);
  ExpectCalls({{L"TOOLBAR", TP_BUTTON, TS_HOT, CRect(0, 2, 24, 20)}});
}

// The divider's rectangle grows by 2 on all four sides, so (20, 4, 24, 24) becomes (18, 2, 26,
// 26). TRUE selects TP_SEPARATOR and FALSE TP_SEPARATORVERT, and the state stays 0 although the
// button is hot.
TEST_F(WinThemeBarsTest, MenuButtonDividerIsTheToolbarSeparatorGrown) {
  Open({L"TOOLBAR"});
  ScriptedWinThemeLook look;
  CDovoToolbarMenuButton button;
  ClassicCanvas canvas(40, 30);
  look.OnDrawMenuButtonBorder(canvas.DC(), &button, CRect(20, 4, 24, 24), kHot, TRUE);
  look.OnDrawMenuButtonBorder(canvas.DC(), &button, CRect(4, 20, 24, 24), kHot, FALSE);
  ExpectCalls(
      {{L"TOOLBAR", TP_SEPARATOR, 0, CRect(18, 2, 26, 26)}, {L"TOOLBAR", TP_SEPARATORVERT, 0, CRect(2, 18, 26, 26)}});
}

// The theme's text colours are the classic ones, except on Outlook buttons.
TEST_F(WinThemeBarsTest, ThemedButtonTextIsTheClassicLooks) {
  Open({L"TOOLBAR"});
  ScriptedWinThemeLook look;
  ScriptedThemeLook<CDovoVisualManager> classic(TRUE);
  ScriptedThemeLook<CDovoVisualManagerXP> officeXP(TRUE);
  CDovoToolbarButton button;
  button.m_nStyle = TBBS_CHECKED;
  CDovoOutlookButton outlookButton;
  for (State state : {kNormal, kPressed, kHot}) {
    SCOPED_TRACE(state);
    EXPECT_EQ(look.GetToolbarButtonTextColor(&button, state), classic.GetToolbarButtonTextColor(&button, state));
    EXPECT_EQ(look.GetToolbarButtonTextColor(&outlookButton, state),
              officeXP.GetToolbarButtonTextColor(&outlookButton, state));
  }
  // Guards the comparison above: if the classic and Office XP colours were equal here, it could
  // not tell which of the two an Outlook button follows.
  EXPECT_NE(look.GetToolbarButtonTextColor(&outlookButton, kNormal),
            classic.GetToolbarButtonTextColor(&outlookButton, kNormal));
}

// Disabled outranks dropped, and dropped outranks highlighted, as the last two rows show with
// several flags set at once.
TEST_F(WinThemeBarsTest, ComboDropButtonStatesAreTheThemes) {
  Open({L"COMBOBOX"});
  ScriptedWinThemeLook look;
  CDovoToolbarComboBoxButton combo;
  const struct {
    BOOL disabled;
    BOOL dropped;
    BOOL highlighted;
    int state;
  } cases[] = {{FALSE, FALSE, FALSE, CBXS_NORMAL},
               {FALSE, FALSE, TRUE, CBXS_HOT},
               {FALSE, TRUE, TRUE, CBXS_PRESSED},
               {TRUE, TRUE, TRUE, CBXS_DISABLED}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    ClearCalls();
    ClassicCanvas canvas(30, 30);
    look.OnDrawComboDropButton(canvas.DC(), CRect(10, 0, 26, 20), test.disabled, test.dropped, test.highlighted,
                               &combo);
    ExpectCalls({{L"COMBOBOX", CP_DROPDOWNBUTTON, test.state, CRect(10, 0, 26, 20)}});
  }
  ClearCalls();
  // High contrast keeps OnDrawComboDropButton away from the theme, but the button must still be
  // painted. DrawComboDropButtonWinXP does not follow that setting and still reports success.
  dovoGlobalData.m_highContrastBlack = TRUE;
  ClassicCanvas canvas(30, 30);
  look.OnDrawComboDropButton(canvas.DC(), CRect(10, 0, 26, 20), FALSE, FALSE, TRUE, &combo);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(canvas.IsBlank());
  EXPECT_TRUE(look.DrawComboDropButtonWinXP(canvas.DC(), CRect(10, 0, 26, 20), FALSE, FALSE, FALSE));
}

// A combo box is framed in the highlight only while hot or dropped; an edit
// box in the button highlight only while hot.
TEST_F(WinThemeBarsTest, ComboAndEditFramesShowOnlyWhileHot) {
  // Both classes are open, yet the final check expects no theme call: these frames are drawn
  // without the theme.
  Open({L"WINDOW", L"COMBOBOX"});
  ScriptedWinThemeLook look;
  CDovoToolbarComboBoxButton combo;
  CDovoToolbarEditBoxButton edit;
  const struct {
    const char* name;
    BOOL highlighted;
    BOOL dropped;
    // High contrast frames an idle combo box as well, while the edit box still follows the
    // highlight alone.
    BOOL highContrast;
    BOOL framed;
  } cases[] = {{"idle", FALSE, FALSE, FALSE, FALSE},
               {"hot", TRUE, FALSE, FALSE, TRUE},
               {"dropped", FALSE, TRUE, FALSE, TRUE},
               {"idle in high contrast", FALSE, FALSE, TRUE, TRUE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    ClassicCanvas comboCanvas(40, 30);
    look.OnDrawComboBorder(comboCanvas.DC(), CRect(0, 0, 40, 20), FALSE, test.dropped, test.highlighted, &combo);
    // The combo frame lies one pixel inside the 40 by 20 rectangle, at x 1 and 38, so column 0 and
    // the middle stay paper. The edit box frame lies on the outer edge, at x 0.
    EXPECT_EQ(comboCanvas.At(1, 10) == dovoGlobalData.m_colorSelection, test.framed);
    EXPECT_EQ(comboCanvas.At(38, 18) == dovoGlobalData.m_colorSelection, test.framed);
    EXPECT_EQ(comboCanvas.At(0, 10), ClassicCanvas::kPaper);
    EXPECT_EQ(comboCanvas.At(20, 10), ClassicCanvas::kPaper);
    ClassicCanvas editCanvas(40, 30);
    look.OnDrawEditBoxBorder(editCanvas.DC(), CRect(0, 0, 40, 20), FALSE, test.highlighted, &edit);
    EXPECT_EQ(editCanvas.At(0, 10) == dovoGlobalData.m_colorBtnHighlight, test.highlighted);
    EXPECT_EQ(editCanvas.At(20, 10), ClassicCanvas::kPaper);
  }
  EXPECT_TRUE(Calls().empty());
}

// A push button is the theme's, with the button text colour; the plain
// forwarders hand the theme's answer back.
TEST_F(WinThemeBarsTest, PushButtonAndComboFormsAreTheThemes) {
  Open({L"BUTTON", L"COMBOBOX"});
  ScriptedWinThemeLook look;
  CDovoButton button;
  ClassicCanvas canvas(60, 30);
  // Starts from a colour unlike the expected one, so a look that left the argument untouched would
  // be noticed.
  COLORREF text = RGB(1, 1, 1);
  EXPECT_TRUE(look.OnDrawPushButton(canvas.DC(), CRect(0, 0, 50, 24), &button, text));
  EXPECT_EQ(text, dovoGlobalData.m_colorBtnText);
  EXPECT_TRUE(look.DrawPushButtonWinXP(canvas.DC(), CRect(0, 0, 40, 20), &button, 0));
  EXPECT_TRUE(look.DrawComboDropButtonWinXP(canvas.DC(), CRect(40, 0, 56, 20), FALSE, TRUE, TRUE));
  // The record is not cleared between the three draws, so it must hold them in the order they were
  // made.
  ExpectCalls({{L"BUTTON", BP_PUSHBUTTON, PBS_NORMAL, CRect(0, 0, 50, 24)},
               {L"BUTTON", BP_PUSHBUTTON, PBS_NORMAL, CRect(0, 0, 40, 20)},
               {L"COMBOBOX", CP_DROPDOWNBUTTON, CBXS_PRESSED, CRect(40, 0, 56, 20)}});
}

}  // namespace
