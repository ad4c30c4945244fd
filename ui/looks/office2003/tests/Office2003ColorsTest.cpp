/*
 * Checks which colours the Office 2003 look derives for a colour scheme, for no standard theme and
 * for high contrast. SchemeLook reports a chosen scheme, and OnUpdateSystemColors then recomputes
 * the look's own fields and the shared bar colours in dovoGlobalData. Expected values are mostly
 * worked out from other colours of the same look or from dovoGlobalData, so they follow the
 * machine's settings. Because the global colours are rewritten on the way, the fixture reloads
 * them after a test.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

namespace {

// The Office 2003 look under a Windows theme of a chosen colour scheme.
class SchemeLook : public CDovoVisualManager2003 {
 public:
  // The base constructor can't reach this override, so a test sets scheme and then calls
  // OnUpdateSystemColors itself.
  int GetStandardWindowsTheme() override { return scheme; }
  int scheme = -1;
};

class Office2003ColorsTest : public ::testing::Test {
 protected:
  void SetUp() override { m_vista = dovoGlobalData.m_isVistaPlus; }
  // The looks under test write into dovoGlobalData, so the system colours are loaded again before
  // another test reads them.
  void TearDown() override {
    dovoGlobalData.m_isVistaPlus = m_vista;
    CDovoVisualManager::DestroyInstance(FALSE);
    dovoGlobalData.UpdateSysColors();
  }

  BOOL m_vista = FALSE;
};

TEST_F(Office2003ColorsTest, BlueAndSilverOnNewerWindowsKeepTheFixedBlueAccents) {
  const COLORREF hot = RGB(250, 196, 88), close = RGB(228, 93, 61), customizeDark = RGB(7, 57, 142);
  const struct {
    int scheme;
    // The share of the dark toolbar gradient colour kept in the line under a toolbar: 50 percent
    // for scheme 1, 80 for scheme 3, and 75 without a standard theme.
    int bottomLinePercent;
  } cases[] = {{1, 50}, {3, 80}};
  for (const auto& c : cases) {
    dovoGlobalData.m_isVistaPlus = TRUE;
    SchemeLook look;
    look.scheme = c.scheme;
    look.OnUpdateSystemColors();
    // The accents below hold only under a standard theme, so the test stops here if the scheme was
    // not recognised.
    ASSERT_TRUE(look.m_bIsStandardWinXPTheme) << c.scheme;
    EXPECT_EQ(look.m_clrCustomizeButtonGradientDark, customizeDark);
    EXPECT_EQ(look.m_clrCaptionBarGradientDark, customizeDark);
    EXPECT_EQ(dovoGlobalData.m_colorBarDarkShadow, customizeDark);
    EXPECT_EQ(look.m_clrToolBarBottomLine,
              CDovoDrawManager::ScaleColorPercent(look.m_clrToolBarGradientDark, c.bottomLinePercent));
    EXPECT_EQ(look.m_clrPlannerTodayCaption, RGB(249, 203, 95));
    EXPECT_EQ(look.m_clrPlannerTodayLine, RGB(187, 85, 3));
    if (c.scheme == 1) {
      EXPECT_EQ(look.m_clrHighlightMenuItem, CDovoDrawManager::SmartMixColors(hot, hot, 1.3, 1, 1));
      EXPECT_EQ(look.m_clrHighlightGradientLight, CDovoDrawManager::SmartMixColors(hot, close, 1.55, 2, 1));
      EXPECT_EQ(look.m_clrHighlightDnGradientLight, CDovoDrawManager::SmartMixColors(hot, close, 1.03, 1, 2));
    } else {
      // Silver keeps the shadow that the bar face gives.
      EXPECT_EQ(dovoGlobalData.m_colorBarShadow,
                CDovoDrawManager::ScaleColorPercent(dovoGlobalData.m_colorBarFace, 70));
    }
    // This shade is derived from the pressed gradient's light end, so a change to that colour must
    // carry through to the checked state.
    EXPECT_EQ(look.m_clrHighlightCheckedGradientDark,
              CDovoDrawManager::ScaleColorPercent(look.m_clrHighlightDnGradientLight, 120));
  }
}

TEST_F(Office2003ColorsTest, WithoutAStandardThemeTheColoursComeFromTheOfficeXPLook) {
  // Both -1 and 0 count as having no standard theme.
  for (int scheme : {-1, 0}) {
    SchemeLook look;
    look.scheme = scheme;
    look.OnUpdateSystemColors();
    EXPECT_FALSE(look.m_bIsStandardWinXPTheme);
    // The value -1 means that no separate menu-item highlight exists.
    EXPECT_EQ(look.m_clrHighlightMenuItem, static_cast<COLORREF>(-1));
    // The qualified name reads the field as the Office XP class sees it, even if a derived class
    // declares the same name.
    EXPECT_EQ(look.m_clrHighlightGradientLight, look.CDovoVisualManagerXP::m_clrHighlight);
    EXPECT_EQ(look.m_clrHighlightGradientDark, look.m_clrHighlightDn);
    EXPECT_EQ(look.m_clrCustomizeButtonGradientDark, dovoGlobalData.m_colorBarShadow);
    EXPECT_EQ(look.m_clrToolBarBottomLine, CDovoDrawManager::ScaleColorPercent(look.m_clrToolBarGradientDark, 75));
    EXPECT_EQ(look.m_clrGripper, dovoGlobalData.m_colorBarShadow);
    EXPECT_EQ(look.m_clrPlannerTodayLine, look.m_clrHighlightBorder);
    EXPECT_FALSE(look.IsHighlightFlat());
  }
}

TEST_F(Office2003ColorsTest, TheLookRewritesTheGlobalBarFaceAndItsBrush) {
  SchemeLook look;
  look.scheme = 1;
  look.OnUpdateSystemColors();
  LOGBRUSH brush = {};
  // GetLogBrush returns 0 on failure, and brush would then still hold zeros, so the colour is
  // compared only after it succeeds.
  ASSERT_NE(dovoGlobalData.m_brushBarFace.GetLogBrush(&brush), 0);
  EXPECT_EQ(brush.lbColor, dovoGlobalData.m_colorBarFace);
  EXPECT_EQ(dovoGlobalData.m_colorBarLight, CDovoDrawManager::ScaleColorPercent(dovoGlobalData.m_colorBarFace, 110));
}

// Black high contrast: a black button face under a white 3D light.
class HighContrast {
 public:
  // SetSysColors changes the whole desktop, and UpdateSysColors then brings the new values into
  // dovoGlobalData.
  HighContrast() {
    ::SetSysColors(2, m_elements, m_contrast);
    dovoGlobalData.UpdateSysColors();
  }
  // Runs when the test's scope ends, even after a failed ASSERT, and so before TearDown reloads
  // the colours.
  ~HighContrast() {
    ::SetSysColors(2, m_elements, m_saved);
    dovoGlobalData.UpdateSysColors();
  }

 private:
  const int m_elements[2] = {COLOR_BTNFACE, COLOR_3DLIGHT};
  const COLORREF m_contrast[2] = {RGB(0, 0, 0), RGB(255, 255, 255)};
  // Member initialisers run before the constructor body, so these are the colours from before the
  // switch. Their order must match m_elements.
  const COLORREF m_saved[2] = {::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_3DLIGHT)};
};

TEST_F(Office2003ColorsTest, ALookFirstMadeInHighContrastHasEveryColourAndPen) {
  HighContrast contrast;
  ASSERT_TRUE(dovoGlobalData.m_highContrastBlack);
  // Made after the switch and never told to update, so construction alone has to fill the colours,
  // pens and brushes checked below.
  CDovoVisualManager2003 look;
  for (CPen* pen : {&look.m_penToolBarBottomLine, &look.m_penSeparatorLight, &look.m_penTaskPaneGroupBorder,
                    &look.m_penGridExpandBoxLight, &look.m_penGridExpandBoxDark, &look.m_penPlannerTodayLine,
                    &look.m_penSeparator, &look.m_penHighlightBorder}) {
    EXPECT_NE(pen->GetSafeHandle(), nullptr);
  }
  for (CBrush* brush : {&look.m_brBarFace, &look.m_brToolBarGradientLight, &look.m_brTabBack}) {
    EXPECT_NE(brush->GetSafeHandle(), nullptr);
  }
  EXPECT_EQ(look.m_clrHighlightGradientLight, look.CDovoVisualManagerXP::m_clrHighlight);
  EXPECT_EQ(look.m_clrCustomizeButtonGradientDark, dovoGlobalData.m_colorBarShadow);
  EXPECT_EQ(look.m_clrTaskPaneGradientLight, dovoGlobalData.m_colorWindow);
  EXPECT_EQ(look.m_clrToolBarGradientLight, dovoGlobalData.m_colorBarLight);
  EXPECT_EQ(look.m_clrToolBarImageHighlight, dovoGlobalData.m_colorBtnHighlight);
}

}  // namespace
