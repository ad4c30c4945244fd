#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/office2010/tests/StyledLook.h"
#include "ui/pickers/CDovoCalendarColors.h"

namespace {

constexpr COLORREF kToolBarLight = RGB(11, 12, 13);
constexpr COLORREF kEditHot = RGB(21, 22, 23);

TEST(DataViewLookTest, TreeItemsAreFilledWithTheBarColours) {
  StyledLook look;
  look.m_clrToolBarGradientLight = kToolBarLight;
  look.m_clrRibbonComboBtnStartHighlighted = kEditHot;
  const struct {
    const char* name;
    BOOL selected, focused, disabled;
    COLORREF fill;
  } cases[] = {{"idle", FALSE, TRUE, FALSE, kToolBarLight},
               {"idle in an unfocused tree", FALSE, FALSE, FALSE, kToolBarLight},
               {"selected", TRUE, TRUE, FALSE, kEditHot},
               {"selected in an unfocused tree", TRUE, FALSE, FALSE, dovoGlobalData.m_colorBarFace},
               {"selected in a disabled tree", TRUE, FALSE, TRUE, dovoGlobalData.m_colorBarFace}};
  for (const auto& c : cases) {
    EXPECT_EQ(look.GetTreeControlFillColor(nullptr, c.selected, c.focused, c.disabled), c.fill) << c.name;
  }
}

TEST(DataViewLookTest, TheSelectedDayTakesTheMenuBarsHighlightedText) {
  StyledLook look;
  look.m_clrMenuBarBtnTextHighlighted = RGB(31, 32, 33);
  CDovoCalendarColors colors;
  look.GetCalendarColors(nullptr, colors);
  EXPECT_EQ(colors.clrSelectedText, RGB(31, 32, 33));
}

TEST(DataViewLookTest, SelectedGridCellsTakeTheSelectedGroupsColoursButTheirAngle) {
  StyledLook look;
  CDovoGridColors::ColorData& group = look.m_GridColors.m_GroupSelColors;
  group.m_clrBackground = RGB(1, 1, 1);
  group.m_clrText = RGB(2, 2, 2);
  group.m_clrGradient = RGB(3, 3, 3);
  group.m_clrBorder = RGB(4, 4, 4);
  group.m_nGradientAngle = 0;
  look.m_GridColors.m_SelColors.m_nGradientAngle = 45;
  look.m_GridColors.m_SelColors.m_clrBackground = RGB(9, 9, 9);
  CDovoGridColors colors;
  EXPECT_TRUE(look.GetGridColors(nullptr, colors));
  EXPECT_EQ(colors.m_SelColors.m_clrBackground, RGB(1, 1, 1));
  EXPECT_EQ(colors.m_SelColors.m_clrText, RGB(2, 2, 2));
  EXPECT_EQ(colors.m_SelColors.m_clrGradient, RGB(3, 3, 3));
  EXPECT_EQ(colors.m_SelColors.m_clrBorder, RGB(4, 4, 4));
  EXPECT_EQ(colors.m_SelColors.m_nGradientAngle, 45);
  EXPECT_EQ(colors.m_GroupSelColors.m_nGradientAngle, 0);
}

// A selection the grid shows without the focus is written in the menu bar's text.
TEST(DataViewLookTest, AnUnfocusedGridsSelectionTakesTheMenuBarText) {
  StyledLook look;
  look.m_clrMenuBarBtnText = RGB(41, 42, 43);
  CDovoGridCtrl grid;
  wintest::MemoryCanvas canvas({40, 20});
  CDC& dc = *CDC::FromHandle(canvas.dc());
  const CRect rect(0, 0, 40, 20);
  EXPECT_EQ(look.OnFillGridItem(&grid, &dc, rect, TRUE, FALSE, FALSE), RGB(41, 42, 43));
  EXPECT_EQ(look.OnFillReportCtrlRowBackground(&grid, &dc, rect, TRUE, FALSE), RGB(41, 42, 43));
  // The active cell and unselected rows keep the base look's answers.
  EXPECT_EQ(look.OnFillGridItem(&grid, &dc, rect, TRUE, TRUE, FALSE),
            look.CDovoVisualManager2007::OnFillGridItem(&grid, &dc, rect, TRUE, TRUE, FALSE));
  EXPECT_EQ(look.OnFillReportCtrlRowBackground(&grid, &dc, rect, FALSE, TRUE),
            look.CDovoVisualManager2007::OnFillReportCtrlRowBackground(&grid, &dc, rect, FALSE, TRUE));
}

}  // namespace
