/*
 * Checks the grid hooks of the themed look in two ways. With theme classes open, the hooks must
 * send the expected parts, states and rectangles to the scripted theme, in order. Without a usable
 * theme they must paint the same pixels as the classic or Office XP look, and the colour test
 * compares the selection colours with and without the menu class.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/looks/wintheme/tests/WinThemeControlsFixture.h"

namespace {

using WinThemeGridTest = WinThemeControlsTest;

constexpr COLORREF kFill = ScriptedTheme::kFill;

// Column, row and select-all headers are the theme's header items; the
// select-all marker is the status bar's size grip grown by the margin; an
// active selection is a hot toolbar button one pixel inside.
TEST_F(WinThemeGridTest, GridPartsAreTheThemesParts) {
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"HEADER", L"STATUS", L"TOOLBAR"});
  ThemedLook look;
  const CRect rect(10, 10, 50, 30);
  ClassicCanvas canvas(60, 40);
  EXPECT_TRUE(look.OnDrawGridHeaderItemBorder(nullptr, canvas.DC(), rect, TRUE));
  EXPECT_TRUE(look.OnDrawGridRowHeaderItemBorder(nullptr, canvas.DC(), rect, FALSE));
  EXPECT_TRUE(look.OnDrawGridSelectAllAreaBorder(nullptr, canvas.DC(), rect, TRUE));
  // The margin of 3 moves just the left and top edges: 10 - 3 = 7 for both, while right and bottom
  // stay at 50 and 30.
  look.OnDrawGridSelectAllMarker(nullptr, canvas.DC(), rect, 3, FALSE);
  look.OnDrawGridSelectionBorder(nullptr, canvas.DC(), rect, TRUE, TRUE, TRUE);
  // The FALSE stands for a selection that isn't active and must draw no theme part, so seven hook
  // calls give six entries in the list below.
  look.OnDrawGridSelectionBorder(nullptr, canvas.DC(), rect, FALSE, TRUE, TRUE);
  CDovoGanttHeaderCell cell;
  cell.m_rectCell = CRect(0, 0, 30, 12);
  look.OnDrawGanttHeaderCell(nullptr, canvas.DC(), cell, TRUE);
  ExpectThemeCalls({{L"HEADER", HP_HEADERITEM, HIS_NORMAL, rect},
                    {L"HEADER", HP_HEADERITEMLEFT, 1, rect},
                    {L"HEADER", HP_HEADERITEM, HIS_NORMAL, rect},
                    {L"STATUS", SP_GRIPPER, 0, CRect(7, 7, 50, 30)},
                    {L"TOOLBAR", TP_BUTTON, TS_HOT, CRect(11, 11, 49, 29)},
                    {L"HEADER", HP_HEADERITEM, HIS_NORMAL, CRect(0, 0, 30, 12)}});
}

// Header items keep the classic raised frame without the theme, at 8 bits
// per pixel and in high contrast; the other grid parts fall back to Office XP.
TEST_F(WinThemeGridTest, WithoutThemeGridPartsAreClassicOrOfficeXP) {
  const CDovoGlobalData& data = dovoGlobalData;
  for (int variant = 0; variant < 3; ++variant) {
    SCOPED_TRACE(variant);
    ScriptedTheme::Current().Reset(variant == 0 ? std::set<CString>{} : std::set<CString>{L"HEADER"});
    ThemedLook look;
    // The look is already built with the header class open, so it has to check colour depth and
    // high contrast when it draws, not just at construction.
    if (variant == 1) dovoGlobalData.m_bitsPerPixel = 8;
    if (variant == 2) dovoGlobalData.m_highContrastBlack = TRUE;
    // Drops calls recorded so far, so the check for none covers just the two draws below.
    ScriptedTheme::Current().calls.clear();
    ClassicCanvas canvas(60, 40);
    EXPECT_TRUE(look.OnDrawGridHeaderItemBorder(nullptr, canvas.DC(), CRect(10, 10, 50, 30), FALSE));
    EXPECT_TRUE(look.OnDrawGridRowHeaderItemBorder(nullptr, canvas.DC(), CRect(0, 0, 8, 8), FALSE));
    EXPECT_TRUE(ScriptedTheme::Current().calls.empty());
    EXPECT_EQ(canvas.At(10, 10), data.m_colorBtnHighlight);
    // Right and bottom of a rectangle are exclusive, so the last pixel of 10..50 by 10..30 is (49,
    // 29), and that of the 8 by 8 square is (7, 7).
    EXPECT_EQ(canvas.At(49, 29), data.m_colorDarkShadow);
    EXPECT_EQ(canvas.At(7, 7), data.m_colorDarkShadow);
    // Put back inside the loop, since the next variant must differ from the normal state in one
    // setting only.
    dovoGlobalData.m_bitsPerPixel = 32;
    dovoGlobalData.m_highContrastBlack = FALSE;
  }

  ScriptedTheme::Current().Reset({});
  ThemedLook look;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  ScriptedThemeLook<CDovoVisualManager> classic;
  // The three parts are drawn at rectangles that don't overlap, so one comparison of the whole
  // canvas covers them. Marker and selection are compared with Office XP, the Gantt header cell
  // with the classic look.
  ClassicCanvas ours(60, 40), theirs(60, 40);
  look.OnDrawGridSelectAllMarker(nullptr, ours.DC(), CRect(10, 10, 30, 30), 3, TRUE);
  xp.OnDrawGridSelectAllMarker(nullptr, theirs.DC(), CRect(10, 10, 30, 30), 3, TRUE);
  look.OnDrawGridSelectionBorder(nullptr, ours.DC(), CRect(30, 0, 60, 20), TRUE, FALSE, FALSE);
  xp.OnDrawGridSelectionBorder(nullptr, theirs.DC(), CRect(30, 0, 60, 20), TRUE, FALSE, FALSE);
  CDovoGanttHeaderCell cell;
  cell.m_rectCell = CRect(0, 30, 60, 40);
  look.OnDrawGanttHeaderCell(nullptr, ours.DC(), cell, FALSE);
  classic.OnDrawGanttHeaderCell(nullptr, theirs.DC(), cell, FALSE);
  EXPECT_TRUE(SameCanvas(ours, theirs, 60, 40));
}

// With the menu theme the selection and the selected group rows take the
// look's highlight and the menu's hot text; the rest stays Office XP's.
TEST_F(WinThemeGridTest, GridSelectionColoursFollowTheMenuTheme) {
  constexpr COLORREF kMenuText = RGB(12, 34, 56);
  ScriptedTheme& script = ScriptedTheme::Current();
  for (bool themeText : {true, false}) {
    SCOPED_TRACE(themeText);
    // Starts each round afresh. The second round sets no text colour and counts on the first
    // round's being gone, to show the fallback.
    script.Reset({L"MENU"});
    if (themeText) script.colors[TMT_TEXTCOLOR] = kMenuText;
    ThemedLook look;
    ScriptedThemeLook<CDovoVisualManagerXP> xp;
    CDovoGridColors ours, officeXP;
    EXPECT_TRUE(look.GetGridColors(nullptr, ours));
    xp.GetGridColors(nullptr, officeXP);
    // Selected cells and selected group rows must get the same four colours, so one set of checks
    // runs over both blocks.
    for (const CDovoGridColors::ColorData* block : {&ours.m_SelColors, &ours.m_GroupSelColors}) {
      EXPECT_EQ(block->m_clrBackground, look.m_clrHighlight);
      EXPECT_EQ(block->m_clrGradient, look.m_clrMenuLight);
      EXPECT_EQ(block->m_clrBorder, look.m_clrHighlightDn);
      // Without a colour from the theme, the group block too is held against Office XP's text
      // colour for the ordinary selection.
      EXPECT_EQ(block->m_clrText, themeText ? kMenuText : officeXP.m_SelColors.m_clrText);
    }
    EXPECT_EQ(ours.m_EvenColors.m_clrBackground, officeXP.m_EvenColors.m_clrBackground);
    EXPECT_EQ(ours.m_OddColors.m_clrBackground, officeXP.m_OddColors.m_clrBackground);
  }

  // With no class open, the selection must take its colours from Office XP as well.
  script.Reset({});
  ThemedLook plain;
  ScriptedThemeLook<CDovoVisualManagerXP> xp;
  CDovoGridColors ours, officeXP;
  EXPECT_TRUE(plain.GetGridColors(nullptr, ours));
  xp.GetGridColors(nullptr, officeXP);
  EXPECT_EQ(ours.m_SelColors.m_clrBackground, officeXP.m_SelColors.m_clrBackground);
  EXPECT_EQ(ours.m_SelColors.m_clrBorder, officeXP.m_SelColors.m_clrBorder);
  EXPECT_EQ(ours.m_GroupSelColors.m_clrBackground, officeXP.m_GroupSelColors.m_clrBackground);
}

}  // namespace
