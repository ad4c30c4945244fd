/*
 * Checks the colours the VS2008 look holds or hands out, without drawing: its palette under a
 * scripted theme, the smart docking theme and the grid colours. A themed test first scripts the
 * theme and makes the look, then sets the screen values in dovoGlobalData, and last runs
 * OnUpdateSystemColors, which works from both. The theme script and dovoGlobalData are shared
 * between tests, so a value the base fixture does not restore has to be put back by the test that
 * changed it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <memory>

#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/vs/tests/VS2008LookFixture.h"

namespace {

constexpr COLORREF kThemeLight = RGB(230, 235, 245);
constexpr COLORREF kThemeDark = RGB(150, 170, 210);

COLORREF Scale(COLORREF colour, int percent) { return CDovoDrawManager::ScaleColorPercent(colour, percent); }

using ThemedLook = ScriptedThemeLook<SchemeVS2008Look>;

class VS2008ColorsTest : public VS2008LookTest {
 protected:
  void SetUp() override {
    // The base saves m_isVistaPlus here, so it must run before the value is overwritten, or
    // TearDown would restore TRUE instead of the real one.
    VS2008LookTest::SetUp();
    dovoGlobalData.m_isVistaPlus = TRUE;
  }

  // A look made under a scripted theme whose EXPLORERBAR class answers the
  // given colours. Its colours are updated for the screen the test sets up
  // afterwards: the update itself reads the real screen again.
  static std::unique_ptr<ThemedLook> MakeLook(std::set<CString> classes, BOOL light = TRUE, BOOL dark = TRUE) {
    ScriptedTheme::Current().Reset(std::move(classes));
    // With a flag FALSE no entry is written, which is how a test plays a theme that does not give
    // that colour.
    if (light) ScriptedTheme::Current().colors[TMT_EDGEHIGHLIGHTCOLOR] = kThemeLight;
    if (dark) ScriptedTheme::Current().colors[TMT_GRADIENTCOLOR2] = kThemeDark;
    return std::make_unique<ThemedLook>();
  }

  // Sets the screen values after the look exists and right before the update, so the outcome does
  // not hang on the machine that runs the test.
  static void UpdateColors(ThemedLook& look) {
    dovoGlobalData.m_isVistaPlus = TRUE;
    dovoGlobalData.m_bitsPerPixel = 32;
    look.OnUpdateSystemColors();
  }
};

TEST_F(VS2008ColorsTest, MadeByItsRunTimeClassWithoutMenusJoinedToTheirButtons) {
  std::unique_ptr<CObject> object(RUNTIME_CLASS(CDovoVisualManagerVS2008)->CreateObject());
  auto* look = dynamic_cast<CDovoVisualManagerVS2008*>(object.get());
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->m_bConnectMenuToParentButton);
  EXPECT_FALSE(look->m_bDroppedButtonShadow);
  EXPECT_TRUE(look->IsKindOf(RUNTIME_CLASS(CDovoVisualManagerVS2005)));
}

// From Vista, with the EXPLORERBAR theme, bars, menus and toolbars take
// their colours from the theme.
TEST_F(VS2008ColorsTest, ThemedColoursComeFromTheExplorerBarTheme) {
  const auto look = MakeLook({L"EXPLORERBAR"});
  UpdateColors(*look);
  ASSERT_TRUE(look->m_bThemedColors);
  // The bottom line is derived from the theme's dark colour and is itself the base for the two
  // grid expand box pens, which scale it again.
  const COLORREF bottomLine = Scale(kThemeDark, 85);
  const COLORREF barDark = CDovoDrawManager::SmartMixColors(kThemeDark, kThemeLight, 1.0, 2, 1);
  EXPECT_EQ(look->m_clrMenuLight, ::GetSysColor(COLOR_MENU));
  EXPECT_EQ(BrushColour(look->m_brMenuLight), ::GetSysColor(COLOR_MENU));
  EXPECT_EQ(look->m_clrToolBarGradientLight, kThemeLight);
  EXPECT_EQ(look->m_clrToolBarGradientDark, kThemeDark);
  EXPECT_EQ(look->m_clrBarGradientDark, barDark);
  EXPECT_EQ(look->m_clrBarGradientLight, kThemeLight);
  EXPECT_EQ(look->m_clrToolBarGradientVertLight, kThemeLight);
  EXPECT_EQ(look->m_clrToolBarGradientVertDark, Scale(kThemeDark, 98));
  EXPECT_EQ(look->m_clrCustomizeButtonGradientLight, kThemeDark);
  EXPECT_EQ(look->m_clrCustomizeButtonGradientDark, barDark);
  EXPECT_EQ(look->m_clrToolBarBottomLine, bottomLine);
  EXPECT_EQ(look->m_clrToolBarGradientDarkShade, kThemeDark);
  EXPECT_EQ(BrushColour(look->m_brTabBack), kThemeLight);
  EXPECT_EQ(BrushColour(look->m_brToolBarGradientLight), kThemeLight);
  EXPECT_EQ(look->m_clrToolBarImageHighlight, CDovoDrawManager::SmartMixColors(kThemeDark, kThemeLight, 0.92, 1, 1));
  EXPECT_EQ(PenColour(look->m_penToolBarBottomLine), bottomLine);
  EXPECT_EQ(PenColour(look->m_penGridExpandBoxLight), Scale(bottomLine, 210));
  EXPECT_EQ(PenColour(look->m_penGridExpandBoxDark), Scale(bottomLine, 75));
}

// A colour the theme does not give keeps the value it had.
TEST_F(VS2008ColorsTest, AColourTheThemeDoesNotGiveIsLeftAsItWas) {
  // Gives the reference value: what the dark colour is when the theme supplies nothing.
  const auto neither = MakeLook({L"EXPLORERBAR"}, FALSE, FALSE);
  UpdateColors(*neither);
  const auto lightOnly = MakeLook({L"EXPLORERBAR"}, TRUE, FALSE);
  UpdateColors(*lightOnly);
  ASSERT_TRUE(lightOnly->m_bThemedColors);
  EXPECT_EQ(lightOnly->m_clrToolBarGradientLight, kThemeLight);
  EXPECT_EQ(lightOnly->m_clrToolBarGradientDark, neither->m_clrToolBarGradientDark);
  // Without this the check above would also pass if both looks held the theme's dark colour.
  EXPECT_NE(lightOnly->m_clrToolBarGradientDark, kThemeDark);
}

TEST_F(VS2008ColorsTest, WithoutVistaTheThemeOrTrueColourTheColoursAreTheVS2005Looks) {
  // Each row breaks one condition for themed colours and keeps the others. MakeLook scripts the
  // theme's two colours in every case, so they are there to be taken by mistake.
  const struct {
    const char* name;
    BOOL vista;
    int bits;
    BOOL highContrast;
    std::set<CString> classes;
  } cases[] = {
      {"before Vista", FALSE, 32, FALSE, {L"EXPLORERBAR"}},
      {"256 colours", TRUE, 8, FALSE, {L"EXPLORERBAR"}},
      {"high contrast", TRUE, 32, TRUE, {L"EXPLORERBAR"}},
      {"no explorer bar theme", TRUE, 32, FALSE, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const auto look = MakeLook(test.classes);
    // Set directly, since UpdateColors would force Vista and 32 bits and undo the case.
    dovoGlobalData.m_isVistaPlus = test.vista;
    dovoGlobalData.m_bitsPerPixel = test.bits;
    dovoGlobalData.m_highContrastBlack = test.highContrast;
    look->OnUpdateSystemColors();
    EXPECT_FALSE(look->m_bThemedColors);
    EXPECT_NE(look->m_clrToolBarGradientLight, kThemeLight);
    EXPECT_NE(look->m_clrToolBarGradientDark, kThemeDark);
  }
}

TEST_F(VS2008ColorsTest, SmartDockingMarkersFadeInOnlyFromVistaWithLayeredWindows) {
  // The base fixture does not save this pointer, so the test keeps it and puts it back itself.
  const auto layered = dovoGlobalData.m_pfnSetLayeredWindowAttributes;
  // Theme 2 is expected where the four conditions hold together, as in the first row; each later
  // row breaks one of them and expects 1.
  const struct {
    BOOL vista;
    int bits;
    BOOL highContrast;
    BOOL layeredWindows;
    int theme;
  } cases[] = {
      {TRUE, 32, FALSE, TRUE, 2}, {FALSE, 32, FALSE, TRUE, 1}, {TRUE, 8, FALSE, TRUE, 1},
      {TRUE, 32, TRUE, TRUE, 1},  {TRUE, 32, FALSE, FALSE, 1},
  };
  SchemeVS2008Look look;
  for (const auto& test : cases) {
    dovoGlobalData.m_isVistaPlus = test.vista;
    dovoGlobalData.m_bitsPerPixel = test.bits;
    dovoGlobalData.m_highContrastWhite = test.highContrast;
    dovoGlobalData.m_pfnSetLayeredWindowAttributes = test.layeredWindows ? layered : nullptr;
    EXPECT_EQ(look.GetSmartDockingTheme(), test.theme)
        << test.vista << " " << test.bits << " " << test.highContrast << " " << test.layeredWindows;
  }
  // An ASSERT in the loop would return past these lines and could leave the pointer null for later
  // tests, so the loop uses EXPECT.
  dovoGlobalData.m_pfnSetLayeredWindowAttributes = layered;
  dovoGlobalData.m_highContrastWhite = FALSE;
}

// Even rows in the window colours, lines in the group rows' colour; the
// rest as in the Office XP look.
TEST_F(VS2008ColorsTest, GridRowsAndLinesTakeTheWindowAndGroupColours) {
  SchemeVS2008Look look;
  dovoGlobalData.m_colorWindow = RGB(250, 251, 252);
  dovoGlobalData.m_colorWindowText = RGB(3, 4, 5);
  CDovoGridColors ours;
  CDovoGridColors xp;
  EXPECT_TRUE(look.GetGridColors(nullptr, ours));
  look.CDovoVisualManagerXP::GetGridColors(nullptr, xp);
  EXPECT_EQ(ours.m_EvenColors.m_clrBackground, RGB(250, 251, 252));
  EXPECT_EQ(ours.m_EvenColors.m_clrText, RGB(3, 4, 5));
  // The value -1 is no RGB colour; ruling it out keeps the line checks below from passing on two
  // unset values.
  EXPECT_NE(ours.m_GroupColors.m_clrBackground, static_cast<COLORREF>(-1));
  EXPECT_EQ(ours.m_clrHorzLine, ours.m_GroupColors.m_clrBackground);
  EXPECT_EQ(ours.m_clrVertLine, ours.m_GroupColors.m_clrBackground);
  EXPECT_EQ(ours.m_OddColors.m_clrBackground, xp.m_OddColors.m_clrBackground);
  EXPECT_EQ(ours.m_SelColors.m_clrBackground, xp.m_SelColors.m_clrBackground);
  EXPECT_EQ(ours.m_SelColors.m_clrText, xp.m_SelColors.m_clrText);
  EXPECT_EQ(ours.m_SelColors.m_clrBorder, xp.m_SelColors.m_clrBorder);

  // At 256 colours the even rows and the lines are expected to be the XP look's, although the
  // window colours set above are still in place.
  dovoGlobalData.m_bitsPerPixel = 8;
  CDovoGridColors fallback;
  CDovoGridColors xpFallback;
  look.GetGridColors(nullptr, fallback);
  look.CDovoVisualManagerXP::GetGridColors(nullptr, xpFallback);
  EXPECT_EQ(fallback.m_EvenColors.m_clrBackground, xpFallback.m_EvenColors.m_clrBackground);
  EXPECT_EQ(fallback.m_clrHorzLine, xpFallback.m_clrHorzLine);
}

}  // namespace
