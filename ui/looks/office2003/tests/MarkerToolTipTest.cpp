/*
 * Checks the docking marker colours and the tooltip style that the Office 2003 look gives, both in
 * normal drawing and in its fallback. A subclass lets a test choose the Windows theme number, and
 * SetFallback switches the drawing mode between calls on the same look.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/looks/office2003/tests/Office2003PartsFixture.h"

namespace {

using MarkerToolTipTest = Office2003PartsTest;

// Answers the theme a test sets, as the running system would after a theme change.
class ThemeSwitchingLook : public CDovoVisualManager2003 {
 public:
  int GetStandardWindowsTheme() override { return theme; }
  int theme = 1;
};

// The marker tone follows the theme asked at each call; other themes and the fallback keep the classic tone.
TEST_F(MarkerToolTipTest, MarkerToneFollowsTheThemeOfTheMoment) {
  // One look serves every case, so a tone remembered from an earlier theme would show up as a
  // failure.
  ThemeSwitchingLook look;
  CDovoVisualManager classic(TRUE);
  const COLORREF classicTone = classic.GetSmartDockingMarkerToneColor();
  const struct {
    int theme;
    bool fallback;
    COLORREF tone;
  } cases[] = {
      {1, false, RGB(61, 123, 241)}, {2, false, RGB(190, 146, 109)}, {3, false, RGB(134, 130, 169)},
      {0, false, classicTone},       {-1, false, classicTone},       {1, true, classicTone},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.theme);
    SetFallback(test.fallback);
    look.theme = test.theme;
    EXPECT_EQ(look.GetSmartDockingMarkerToneColor(), test.tone);
  }
}

TEST_F(MarkerToolTipTest, BaseMarkersAreGreyOutsideTheFallback) {
  CDovoVisualManager2003 look;
  for (bool fallback : {false, true}) {
    SCOPED_TRACE(fallback);
    SetFallback(fallback);
    // Neither expected colour is black outside the fallback, so a zero left untouched would be
    // noticed there.
    COLORREF background = 0, border = 0;
    look.GetSmartDockingBaseMarkerColors(background, border);
    EXPECT_EQ(background, fallback ? dovoGlobalData.m_colorBarFace : RGB(228, 228, 228));
    EXPECT_EQ(border, fallback ? dovoGlobalData.m_colorBarShadow : RGB(181, 181, 181));
  }
}

// Tooltips take the bar colours with rounded corners and no separator; the balloon, width and angle stay the caller's.
TEST_F(MarkerToolTipTest, ToolTipsTakeTheBarColoursAndKeepTheCallersLayout) {
  CDovoVisualManager2003 look;
  CDovoToolTipStyle style;
  // The balloon, width and angle are set to values that must survive, the icon and separator to
  // the opposite of what the look should choose.
  style.m_bBalloonTooltip = TRUE;
  style.m_nMaxDescrWidth = 321;
  style.m_nGradientAngle = 90;
  style.m_bDrawIcon = FALSE;
  style.m_bDrawSeparator = TRUE;
  EXPECT_TRUE(look.GetToolTipStyle(style));
  EXPECT_TRUE(style.m_bDrawIcon);
  EXPECT_TRUE(style.m_bDrawDescription);
  EXPECT_TRUE(style.m_bRoundedCorners);
  EXPECT_TRUE(style.m_bBoldLabel);
  EXPECT_FALSE(style.m_bDrawSeparator);
  EXPECT_EQ(style.m_clrFill, dovoGlobalData.m_colorBarHighlight);
  EXPECT_EQ(style.m_clrFillGradient, dovoGlobalData.m_colorBarFace);
  EXPECT_EQ(style.m_clrText, dovoGlobalData.m_colorBarText);
  EXPECT_EQ(style.m_clrBorder, dovoGlobalData.m_colorBarShadow);
  EXPECT_TRUE(style.m_bBalloonTooltip);
  EXPECT_EQ(style.m_nMaxDescrWidth, 321);
  EXPECT_EQ(style.m_nGradientAngle, 90);

  // In the fallback the style goes back to its defaults and the caller's layout is not kept: the
  // 321 set below must give way to the width of a fresh style.
  SetFallback(true);
  CDovoToolTipStyle fallback;
  fallback.m_bRoundedCorners = TRUE;
  fallback.m_nMaxDescrWidth = 321;
  EXPECT_TRUE(look.GetToolTipStyle(fallback));
  EXPECT_FALSE(fallback.m_bRoundedCorners);
  EXPECT_EQ(fallback.m_nMaxDescrWidth, CDovoToolTipStyle().m_nMaxDescrWidth);
  // The value -1 means that no fill colour was chosen, so the bar colours are not used here.
  EXPECT_EQ(fallback.m_clrFill, static_cast<COLORREF>(-1));
}

}  // namespace
