/*
 * Compares the colours, brushes and pens the VS2005 look computes in OnUpdateSystemColors with
 * those of an Office 2003 look. A test builds a Reference for a chosen scheme, updates a
 * SchemeVS2005, and expects its fields to equal the reference's colours put through the same Scale
 * and Mix steps. The two looks share process-wide state, namely the colour depth in dovoGlobalData
 * and the static m_bUseThemeColorScheme, so the order in which looks are made, settings changed
 * and colours updated matters. The last test scripts a combo box theme instead of using a
 * reference.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/vs/tests/VS2005LookFixture.h"

namespace {

// With the bits all set, this is no RGB value, so it can stand for a colour that was not computed.
// It equals CLR_INVALID, which PenColour and BrushColour return when there is no object to read.
constexpr COLORREF kNone = static_cast<COLORREF>(-1);

COLORREF Scale(COLORREF color, int percent) { return CDovoDrawManager::ScaleColorPercent(color, percent); }
COLORREF Mix(COLORREF a, COLORREF b, double ratio, int weightA, int weightB) {
  return CDovoDrawManager::SmartMixColors(a, b, ratio, weightA, weightB);
}

// The colours of the Office 2003 look the VS2005 look starts from.
struct Reference {
  // Copies the colours out, so the Office 2003 look and its brushes are gone before the VS2005
  // look is tested.
  explicit Reference(int scheme) {
    // Making a look reads the screen's depth again; the test's own stays.
    const int bits = dovoGlobalData.m_bitsPerPixel;
    Scheme2003 look(scheme);
    // The depth goes back before the update, because the colours depend on it: with 8 bits set by
    // SetFallback the reference must compute its fallback colours too.
    dovoGlobalData.m_bitsPerPixel = bits;
    look.OnUpdateSystemColors();
    standard = look.m_bIsStandardWinXPTheme;
    toolBarDark = look.m_clrToolBarGradientDark;
    toolBarLight = look.m_clrToolBarGradientLight;
    barDark = look.m_clrBarGradientDark;
    customizeDark = look.m_clrCustomizeButtonGradientDark;
    bottomLine = look.m_clrToolBarBottomLine;
    highlightGradientDark = look.m_clrHighlightGradientDark;
    barBackground = look.m_clrBarBkgnd;
    highlightDn = look.m_clrHighlightDn;
  }
  BOOL standard;
  COLORREF toolBarDark, toolBarLight, barDark, customizeDark, bottomLine, highlightGradientDark, barBackground,
      highlightDn;
};

class VS2005ColorsTest : public VS2005Test {
 protected:
  // Expects what the look derives in true colour whichever scheme is set. The inputs are the
  // look's own finished fields, so OnUpdateSystemColors must have run first. The casts are there
  // because BrushColour and PenColour take non-const references; the objects are just read.
  static void ExpectSharedSteps(const SchemeVS2005& look) {
    const CDovoGlobalData& data = dovoGlobalData;
    EXPECT_EQ(look.m_clrToolBarImageHighlight,
              Mix(look.m_clrToolBarGradientDark, look.m_clrToolBarGradientLight, 0.92, 1, 2));
    EXPECT_EQ(look.m_clrHighlightBorderAlt, Mix(look.m_clrHighlightBorder, data.m_colorBarDarkShadow, 0.8, 1, 2));
    EXPECT_EQ(BrushColour(const_cast<SchemeVS2005&>(look).m_brMenuButtonDroppedDown), Scale(look.m_clrBarBkgnd, 107));
    EXPECT_EQ(BrushColour(const_cast<SchemeVS2005&>(look).m_brMenuItemChecked), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PenColour(const_cast<SchemeVS2005&>(look).m_penSeparator), Scale(data.m_colorBarFace, 84));
    EXPECT_EQ(look.m_clrInactiveTabText, data.m_colorDarkShadow);
    // The flag is static and shared by the looks, so an update that left it changed would alter
    // the colours of the next one.
    EXPECT_TRUE(CDovoVisualManager2003::m_bUseThemeColorScheme);
  }
};

// Silver keeps the Office 2003 theme colours; blue and olive are computed
// neutrally first, as for a theme the Office 2003 look does not know.
TEST_F(VS2005ColorsTest, OnlySilverKeepsTheOffice2003ThemeColours) {
  // Schemes 1 and 2 are held against a reference made with scheme 0, whose theme is not a standard
  // one; scheme 3 is held against itself.
  const struct {
    int scheme;
    int referenceScheme;
    BOOL standard;
  } cases[] = {{1, 0, FALSE}, {2, 0, FALSE}, {3, 3, TRUE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    const Reference reference(c.referenceScheme);
    SchemeVS2005 look(c.scheme);
    look.OnUpdateSystemColors();
    // The look still remembers the real scheme, even where its starting colours were computed as
    // if there were none.
    EXPECT_EQ(look.m_nWindowsColorScheme, c.scheme);
    EXPECT_EQ(look.m_bIsStandardWinXPTheme, c.standard);
    EXPECT_EQ(reference.standard, c.standard);
    // Compares two truth values: for scheme 3 the colour must equal the reference's, while for 1
    // and 2 it must differ from it.
    EXPECT_EQ(look.m_clrCustomizeButtonGradientDark == reference.customizeDark, c.scheme == 3);
    ExpectSharedSteps(look);
  }
}

TEST_F(VS2005ColorsTest, BlueAndOliveTurnTheToolBarsAndBarsTheirOwnWay) {
  const CDovoGlobalData& data = dovoGlobalData;
  for (int scheme : {1, 2}) {
    SCOPED_TRACE(scheme);
    const Reference reference(0);
    SchemeVS2005 look(scheme);
    look.OnUpdateSystemColors();
    // The light end comes from the system's bar face and window colours, not from the reference.
    // The bar's light end is then 95 percent of this result, so a change here moves both.
    const COLORREF toolBarLight = Mix(data.m_colorBarFace, ::GetSysColor(COLOR_WINDOW), 1.0, 3, 2);
    EXPECT_EQ(look.m_clrToolBarGradientDark, Scale(reference.toolBarDark, 83));
    EXPECT_EQ(look.m_clrToolBarGradientLight, toolBarLight);
    EXPECT_EQ(look.m_clrBarGradientLight, Scale(toolBarLight, 95));
    EXPECT_EQ(look.m_clrBarGradientDark, Scale(reference.barDark, 97));
    // Mixed from the reference's dark colour before that is scaled; the scheme's own percentage,
    // 115 or 120, is applied to the mix afterwards.
    const COLORREF customizeLight = Mix(reference.customizeDark, data.m_colorBarFace, 1.5, 1, 1);
    if (scheme == 1) {
      EXPECT_EQ(look.m_clrCustomizeButtonGradientDark, Scale(reference.customizeDark, 90));
      EXPECT_EQ(look.m_clrCustomizeButtonGradientLight, Scale(customizeLight, 115));
      EXPECT_EQ(look.m_clrToolBarBottomLine, Scale(reference.bottomLine, 85));
      EXPECT_EQ(look.m_clrHighlightGradientDark, reference.highlightGradientDark);
    } else {
      EXPECT_EQ(look.m_clrToolBarBottomLine, Scale(reference.bottomLine, 110));
      // The bottom line is already scaled to 110 percent when it is copied here, so the look must
      // compute it before the customize button's dark end.
      EXPECT_EQ(look.m_clrCustomizeButtonGradientDark, look.m_clrToolBarBottomLine);
      EXPECT_EQ(look.m_clrCustomizeButtonGradientLight, Scale(customizeLight, 120));
    }
    ExpectSharedSteps(look);
  }
}

TEST_F(VS2005ColorsTest, OliveHighlightsInTheSelectionColour) {
  SchemeVS2005 look(2);
  look.OnUpdateSystemColors();
  const COLORREF selection = dovoGlobalData.m_colorSelection;
  const COLORREF hot = Scale(selection, 124);
  // The checked colour starts from the system's active caption gradient, not from the selection
  // colour that the hot and pressed colours use.
  const COLORREF checked = Scale(::GetSysColor(COLOR_GRADIENTACTIVECAPTION), 98);
  EXPECT_EQ(look.m_clrHighlightDn, selection);
  // The qualified name reads the XP class's own member, even if a class derived from it declares
  // the same name.
  EXPECT_EQ(look.CDovoVisualManagerXP::m_clrHighlight, hot);
  EXPECT_EQ(look.m_clrHighlightChecked, checked);
  EXPECT_EQ(BrushColour(look.m_brHighlight), hot);
  EXPECT_EQ(BrushColour(look.m_brHighlightDn), selection);
  EXPECT_EQ(BrushColour(look.m_brHighlightChecked), checked);
  // Both gradient ends follow from the checked colour: it is the dark end itself, and 120 percent
  // of it is the light end.
  EXPECT_EQ(look.m_clrHighlightGradientDark, checked);
  EXPECT_EQ(look.m_clrHighlightGradientLight, Scale(checked, 120));
}

TEST_F(VS2005ColorsTest, WithoutAStandardSchemeTheToolBarsLightenAndTheBottomLineJoinsThem) {
  // Both values mean that no standard scheme is in use, and the look must treat them alike.
  for (int scheme : {-1, 0}) {
    SCOPED_TRACE(scheme);
    const Reference reference(scheme);
    SchemeVS2005 look(scheme);
    look.OnUpdateSystemColors();
    EXPECT_EQ(look.m_clrToolBarGradientDark, reference.toolBarDark);
    EXPECT_EQ(look.m_clrToolBarGradientLight,
              Mix(reference.toolBarLight, dovoGlobalData.m_colorBarHighlight, 1.05, 1, 1));
    // The bottom line takes the tool bar's dark end, so it does not stand out as a line of its
    // own.
    EXPECT_EQ(look.m_clrToolBarBottomLine, reference.toolBarDark);
    EXPECT_EQ(look.m_clrBarGradientDark, reference.barDark);
    ExpectSharedSteps(look);
  }
}

TEST_F(VS2005ColorsTest, WithTheSchemeOptionOffTheLookKeepsTheOffice2003NeutralColours) {
  // Must be set before both updates, as reference and look read the same static flag. TearDown
  // sets it to TRUE again.
  CDovoVisualManager2003::m_bUseThemeColorScheme = FALSE;
  const Reference reference(1);
  SchemeVS2005 look(1);
  look.OnUpdateSystemColors();
  EXPECT_FALSE(CDovoVisualManager2003::m_bUseThemeColorScheme);
  EXPECT_EQ(look.m_clrToolBarGradientDark, reference.toolBarDark);
  EXPECT_EQ(look.m_clrToolBarGradientLight, reference.toolBarLight);
  EXPECT_EQ(look.m_clrCustomizeButtonGradientDark, reference.customizeDark);
  // From here on the fields belong to steps that are skipped with the option off, so colours stay
  // at kNone and brushes and pen have no handle.
  EXPECT_EQ(look.m_clrHighlightBorderAlt, kNone);
  EXPECT_EQ(look.m_clrActiveTabBorder, kNone);
  EXPECT_EQ(look.m_brMenuButtonDroppedDown.GetSafeHandle(), nullptr);
  EXPECT_EQ(look.m_brMenuItemChecked.GetSafeHandle(), nullptr);
  EXPECT_EQ(look.m_penActiveTabBorder.GetSafeHandle(), nullptr);
}

TEST_F(VS2005ColorsTest, InTheFallbackTheMenuFillsAreThePlainOfficeXPColours) {
  // Made before the fallback is set, since making a look reads the screen's depth again and would
  // undo the 8 bits.
  SchemeVS2005 look(1);
  SetFallback(true);
  const Reference reference(0);
  look.OnUpdateSystemColors();
  // In true colour this brush has 107 percent of the bar background; here it has the background
  // unscaled.
  EXPECT_EQ(BrushColour(look.m_brMenuButtonDroppedDown), reference.barBackground);
  EXPECT_EQ(BrushColour(look.m_brMenuItemChecked), reference.highlightDn);
  EXPECT_EQ(look.m_clrToolBarGradientDark, reference.toolBarDark);
  EXPECT_EQ(look.m_clrHighlightBorderAlt, kNone);
  EXPECT_TRUE(CDovoVisualManager2003::m_bUseThemeColorScheme);
}

TEST_F(VS2005ColorsTest, TheActiveTabBorderIsTheComboBoxThemeBorder) {
  const COLORREF border = RGB(12, 34, 56);
  // Reset also drops scripted colours, so the border colour is set after it. The look is made
  // last, when the theme class can already be opened.
  ScriptedTheme::Current().Reset({L"COMBOBOX"});
  ScriptedTheme::Current().colors[TMT_BORDERCOLOR] = border;
  ScriptedThemeLook<SchemeVS2005> themed;
  themed.OnUpdateSystemColors();
  EXPECT_EQ(themed.m_clrActiveTabBorder, border);
  EXPECT_EQ(PenColour(themed.m_penActiveTabBorder), border);
  const auto& queries = ScriptedTheme::Current().colorQueries;
  ASSERT_FALSE(queries.empty());
  // Looks at the last query, so other colours may be asked for earlier in the update.
  EXPECT_EQ(queries.back().themeClass, L"COMBOBOX");
  EXPECT_EQ(queries.back().part, CP_BORDER);
  EXPECT_EQ(queries.back().state, 0);

  // A theme that does not answer, or no combo box theme at all, leaves no border and no pen.
  for (bool opened : {true, false}) {
    // Both arms name the set type because a conditional expression cannot take bare braced lists.
    ScriptedTheme::Current().Reset(opened ? std::set<CString>{L"COMBOBOX"} : std::set<CString>{});
    themed.Reopen();
    themed.OnUpdateSystemColors();
    EXPECT_EQ(themed.m_clrActiveTabBorder, kNone) << opened;
    // The same look held a pen after the first update, so this also shows that a later update
    // removes the old pen.
    EXPECT_EQ(themed.m_penActiveTabBorder.GetSafeHandle(), nullptr) << opened;
  }
}

}  // namespace
