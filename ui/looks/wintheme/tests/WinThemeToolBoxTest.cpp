/*
 * Checks how a look draws tool box buttons and the buttons of alert windows, with and without the
 * themes they depend on. State is set directly in the button objects, which are then drawn without
 * ever becoming windows. With a theme, the recorded calls must name the right part, state and
 * rectangle, or the canvas must stay blank where nothing is to be drawn. Without it, results and
 * pixels must equal those of an Office XP look. Themes are set in the script before each look is
 * built, so a test that changes them builds another look.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/bars/CDovoToolBoxButton.h"
#include "ui/bars/CDovoToolBoxPageButton.h"
#include "ui/controls/CDovoButton.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"
#include "ui/pickers/CDovoPopupWindowButton.h"

namespace {

using WinThemeToolBoxTest = WinThemeControlsTest;

// A checked page is a checked toolbar button, hot or not; an unchecked one
// shows only while hot.
TEST_F(WinThemeToolBoxTest, PageButtonsAreToolbarButtons) {
  const struct {
    const char* name;
    BOOL checked, hot;
    std::vector<ScriptedThemeCall> calls;
  } cases[] = {
      {"checked", TRUE, FALSE, {{L"TOOLBAR", TP_BUTTON, TS_CHECKED, CRect(0, 0, 30, 20)}}},
      {"checked, hot", TRUE, TRUE, {{L"TOOLBAR", TP_BUTTON, TS_HOTCHECKED, CRect(0, 0, 30, 20)}}},
      {"hot", FALSE, TRUE, {{L"TOOLBAR", TP_BUTTON, TS_HOT, CRect(0, 0, 30, 20)}}},
      {"idle", FALSE, FALSE, {}},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"TOOLBAR"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolBoxPageButton page;
    page.m_bIsHighlighted = test.hot;
    if (test.checked) page.m_nStyle |= TBBS_CHECKED;
    script.calls.clear();
    ClassicCanvas canvas(40, 30);
    // The result is TRUE for an idle page too, although nothing is drawn for it, so TRUE does not
    // tell the caller that there was a border.
    EXPECT_TRUE(look.OnDrawToolBoxPageButtonBorder(canvas.DC(), CRect(0, 0, 30, 20), &page));
    ExpectThemeCalls(test.calls);
  }

  CDovoToolBoxButton item;
  // Hot but not selected: with the toolbar theme open, the look returns TRUE for such an item and
  // leaves the canvas as it was.
  item.m_bIsHot = TRUE;
  ClassicCanvas canvas(40, 30);
  EXPECT_TRUE(look.OnDrawToolBoxItemBorder(canvas.DC(), CRect(0, 0, 30, 20), &item));
  EXPECT_TRUE(canvas.IsBlank());
}

// Both the pixels and the return values have to agree. The page button is drawn in rows 0 to 20
// and the item in rows 30 to 50, so one canvas serves for both.
TEST_F(WinThemeToolBoxTest, WithoutToolbarThemeToolBoxIsOfficeXP) {
  ScriptedTheme::Current().Reset({});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  CDovoToolBoxPageButton page;
  page.m_nStyle |= TBBS_CHECKED;
  CDovoToolBoxButton item;
  item.m_bIsSelected = TRUE;
  ClassicCanvas ours(40, 60), theirs(40, 60);
  EXPECT_EQ(look.OnDrawToolBoxPageButtonBorder(ours.DC(), CRect(0, 0, 30, 20), &page),
            xp.OnDrawToolBoxPageButtonBorder(theirs.DC(), CRect(0, 0, 30, 20), &page));
  EXPECT_EQ(look.OnDrawToolBoxItemBorder(ours.DC(), CRect(0, 30, 30, 50), &item),
            xp.OnDrawToolBoxItemBorder(theirs.DC(), CRect(0, 30, 30, 50), &item));
  EXPECT_TRUE(SameCanvas(ours, theirs, 40, 60));
}

// Highlighted from the start, so a look that draws a highlight has a reason to do so. A blank
// canvas then shows that it was left out on purpose and not for want of a state.
struct HotButton : CDovoButton {
  HotButton() { m_bHighlighted = TRUE; }
};

// With the button theme an alert's caption text is the bar text and its
// buttons show the alert behind them rather than a highlight.
TEST_F(WinThemeToolBoxTest, PopupWindowButtonsWithTheButtonTheme) {
  ScriptedTheme::Current().Reset({L"BUTTON"});
  ThemedLook look;
  EXPECT_EQ(look.GetPopupWindowCaptionTextColor(nullptr, TRUE), dovoGlobalData.m_colorBarText);
  HotButton button;
  ClassicCanvas canvas(30, 30);
  // Leaving the canvas blank is what lets the alert's own background show through the button.
  look.OnErasePopupWindowButton(canvas.DC(), CRect(5, 5, 25, 25), &button);
  EXPECT_TRUE(canvas.IsBlank());

  ScriptedTheme::Current().Reset({});
  ThemedLook plain;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  EXPECT_EQ(plain.GetPopupWindowCaptionTextColor(nullptr, TRUE), xp.GetPopupWindowCaptionTextColor(nullptr, TRUE));
  ClassicCanvas ours(30, 30), theirs(30, 30);
  plain.OnErasePopupWindowButton(ours.DC(), CRect(5, 5, 25, 25), &button);
  xp.OnErasePopupWindowButton(theirs.DC(), CRect(5, 5, 25, 25), &button);
  EXPECT_TRUE(SameCanvas(ours, theirs, 30, 30));
  // The same highlighted button does leave pixels here, which gives the blank canvas in the themed
  // half its meaning.
  EXPECT_FALSE(ours.IsBlank());
}

// An alert's button as the mouse left it.
class AlertButton : public CDovoPopupWindowButton {
 public:
  // The close flag goes to the base class, which is how the look can tell the close button from
  // the others; the two mouse flags are set directly.
  AlertButton(BOOL close, BOOL pushed, BOOL highlighted) : CDovoPopupWindowButton(close) {
    m_bPushed = pushed;
    m_bHighlighted = highlighted;
  }
};

// The close button is a window's small close button, the others push
// buttons; each state as the mouse left it.
TEST_F(WinThemeToolBoxTest, PopupWindowButtonBordersAreTheThemesButtons) {
  const CRect rect(2, 2, 22, 18);
  const struct {
    const char* name;
    BOOL close, pushed, hot;
    std::vector<ScriptedThemeCall> calls;
  } cases[] = {
      {"close, idle", TRUE, FALSE, FALSE, {{L"WINDOW", WP_SMALLCLOSEBUTTON, CBS_NORMAL, rect}}},
      {"close, hot", TRUE, FALSE, TRUE, {{L"WINDOW", WP_SMALLCLOSEBUTTON, CBS_HOT, rect}}},
      {"close, pressed", TRUE, TRUE, TRUE, {{L"WINDOW", WP_SMALLCLOSEBUTTON, CBS_PUSHED, rect}}},
      {"other, idle", FALSE, FALSE, FALSE, {{L"BUTTON", BP_PUSHBUTTON, PBS_NORMAL, rect}}},
      {"other, pressed", FALSE, TRUE, FALSE, {{L"BUTTON", BP_PUSHBUTTON, PBS_PRESSED, rect}}},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"WINDOW", L"BUTTON"});
  ThemedLook look;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    AlertButton button(test.close, test.pushed, test.hot);
    // Both themes are open, so the answer depends on the button alone: TRUE for the close button
    // and FALSE for the others.
    EXPECT_EQ(look.IsPopupWindowCloseButtonThemed(&button), test.close);
    script.calls.clear();
    ClassicCanvas canvas(30, 30);
    look.OnDrawPopupWindowButtonBorder(canvas.DC(), rect, &button);
    ExpectThemeCalls(test.calls);
  }
}

// Without the window theme the close button is the Office XP one; a plain
// library button is never taken for an alert's close button.
TEST_F(WinThemeToolBoxTest, PopupWindowCloseButtonWithoutTheWindowThemeIsOfficeXP) {
  // The button theme is open but does not stand in for the missing window theme: the close button
  // goes to Office XP and not to a themed push button.
  ScriptedTheme::Current().Reset({L"BUTTON"});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  AlertButton close(TRUE, FALSE, TRUE);
  EXPECT_FALSE(look.IsPopupWindowCloseButtonThemed(&close));
  ClassicCanvas ours(30, 30), theirs(30, 30);
  look.OnDrawPopupWindowButtonBorder(ours.DC(), CRect(2, 2, 22, 18), &close);
  xp.OnDrawPopupWindowButtonBorder(theirs.DC(), CRect(2, 2, 22, 18), &close);
  EXPECT_TRUE(SameCanvas(ours, theirs, 30, 30));
  EXPECT_FALSE(ours.IsBlank());

  // Now the window theme is there, so FALSE can come from nothing but the button itself. A button
  // of the plain library class is turned down, and a null pointer is accepted and gives FALSE as
  // well.
  ScriptedTheme::Current().Reset({L"WINDOW"});
  ThemedLook windowOnly;
  HotButton plain;
  EXPECT_FALSE(windowOnly.IsPopupWindowCloseButtonThemed(&plain));
  EXPECT_FALSE(windowOnly.IsPopupWindowCloseButtonThemed(nullptr));
}

}  // namespace
