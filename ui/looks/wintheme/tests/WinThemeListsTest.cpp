/*
 * Checks how ThemedLook paints header items, list box items and combo box items against a scripted
 * theme. Each test names the theme classes that are open through ScriptedTheme::Reset, makes the
 * look after that, draws on a ClassicCanvas, and then checks the recorded theme calls, the
 * returned text colour or the pixels. Where the theme is absent, a CDovoVisualManager or
 * CDovoVisualManagerXP look draws the same item on a second canvas and the two must match. The
 * script and dovoGlobalData are shared state, so the order of Reset, construction and drawing
 * matters.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"

namespace {

using WinThemeListsTest = WinThemeControlsTest;

constexpr COLORREF kFill = ScriptedTheme::kFill;
constexpr COLORREF kPaper = ClassicCanvas::kPaper;

TEST_F(WinThemeListsTest, HeaderItemsAreTheThemesInTheirState) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"HEADER"});
  ThemedLook look;
  // Pressed outranks highlighted: both pressed rows expect HIS_PRESSED, and HIS_HOT needs
  // highlighted without pressed.
  const struct {
    BOOL pressed, highlighted;
    int state;
  } cases[] = {
      {FALSE, FALSE, HIS_NORMAL}, {FALSE, TRUE, HIS_HOT}, {TRUE, TRUE, HIS_PRESSED}, {TRUE, FALSE, HIS_PRESSED}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.state);
    // One look serves all four cases, so the record is emptied first; otherwise the second case
    // would be compared with two calls.
    script.calls.clear();
    ClassicCanvas canvas(60, 30);
    CRect rect(10, 5, 50, 25);
    look.OnDrawHeaderCtrlBorder(nullptr, canvas.DC(), rect, test.pressed, test.highlighted);
    ExpectThemeCalls({{L"HEADER", HP_HEADERITEM, test.state, CRect(10, 5, 50, 25)}});
  }

  script.Reset({});
  ThemedLook plain;
  ScriptedThemeLook<CDovoVisualManager> classic;
  ClassicCanvas ours(60, 30), theirs(60, 30);
  // Each look gets its own rectangle variable, so that a change made by either call is compared as
  // well as the pixels.
  CRect ourRect(10, 5, 50, 25), theirRect(10, 5, 50, 25);
  plain.OnDrawHeaderCtrlBorder(nullptr, ours.DC(), ourRect, TRUE, TRUE);
  classic.OnDrawHeaderCtrlBorder(nullptr, theirs.DC(), theirRect, TRUE, TRUE);
  EXPECT_TRUE(SameCanvas(ours, theirs, 60, 30));
  EXPECT_EQ(ourRect, theirRect);
}

// A selected or focused item is the menu theme's hot item in its text colour;
// a plain list item is left alone, a plain combo item filled with the window colour.
TEST_F(WinThemeListsTest, ListAndComboItemsTakeTheMenuHighlight) {
  constexpr COLORREF kMenuText = RGB(20, 40, 60);
  const CDovoGlobalData& data = dovoGlobalData;
  // In the second row the theme has no text colour: the item is still filled by the theme, but the
  // returned text is m_colorBarText.
  const struct {
    const char* name;
    bool combo, themeText;
    BOOL focused, selected;
    bool themed;
    COLORREF text, pixel;
  } cases[] = {
      {"list, selected", false, true, FALSE, TRUE, true, kMenuText, kFill},
      {"list, focused, no theme text", false, false, TRUE, FALSE, true, data.m_colorBarText, kFill},
      {"list, plain", false, true, FALSE, FALSE, false, data.m_colorBarText, kPaper},
      {"combo, selected", true, true, TRUE, TRUE, true, kMenuText, kFill},
      {"combo, plain", true, true, FALSE, FALSE, false, data.m_colorWindowText, data.m_colorWindow},
  };
  ScriptedTheme& script = ScriptedTheme::Current();
  CListBox list;
  CComboBox combo;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    script.Reset({L"MENU"});
    if (test.themeText) script.colors[TMT_TEXTCOLOR] = kMenuText;
    ThemedLook look;
    // Cleared after the look is made, so that only the calls of the fill itself are compared.
    script.calls.clear();
    ClassicCanvas canvas(60, 30);
    const CRect rect(0, 5, 60, 20);
    const COLORREF text = test.combo
                              ? look.OnFillComboBoxItem(canvas.DC(), &combo, 0, rect, test.focused, test.selected)
                              : look.OnFillListBoxItem(canvas.DC(), &list, 0, rect, test.focused, test.selected);
    EXPECT_EQ(text, test.text);
    EXPECT_EQ(canvas.At(30, 10), test.pixel);
    if (test.themed) {
      ExpectThemeCalls({{L"MENU", MENU_POPUPITEM, MPI_HOT, rect}});
    } else {
      ExpectThemeCalls({});
    }
  }
}

// At 8 bits per pixel, or without the menu theme, the Office XP items.
TEST_F(WinThemeListsTest, ListItemsOfficeXPWithoutTheMenuThemeOrColours) {
  CListBox list;
  CComboBox combo;
  // Variant 0 has no theme class at 32 bits, variant 1 has the menu class at 8 bits, so each pass
  // takes away one condition.
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    ScriptedTheme::Current().Reset(variant == 0 ? std::set<CString>{} : std::set<CString>{L"MENU"});
    ThemedLook look;
    ScriptedThemeLook<CDovoVisualManagerXP> xp;
    // Making a look reads the screen's depth again.
    dovoGlobalData.m_bitsPerPixel = variant == 0 ? 32 : 8;
    for (BOOL selected : {TRUE, FALSE}) {
      // The list item uses rows 0 to 9 and the combo item rows 15 to 24, so one comparison of the
      // canvases covers both.
      ClassicCanvas ours(60, 30), theirs(60, 30);
      EXPECT_EQ(look.OnFillListBoxItem(ours.DC(), &list, 0, CRect(0, 0, 60, 10), FALSE, selected),
                xp.OnFillListBoxItem(theirs.DC(), &list, 0, CRect(0, 0, 60, 10), FALSE, selected));
      EXPECT_EQ(look.OnFillComboBoxItem(ours.DC(), &combo, 0, CRect(0, 15, 60, 25), FALSE, selected),
                xp.OnFillComboBoxItem(theirs.DC(), &combo, 0, CRect(0, 15, 60, 25), FALSE, selected));
      EXPECT_TRUE(SameCanvas(ours, theirs, 60, 30));
    }
  }
}

}  // namespace
