/*
 * Checks the colours and fills the 2010 look gives to trees, calendars, grids, planner views and
 * shadows. Most tests put a recognisable colour into a field of the look, then ask the look for a
 * colour or let it paint, and check that the value comes through. The planner tests count pixels
 * on a small canvas, which settles both what is painted and what must be left alone. Qualified
 * calls to the 2007 base give the expected answer where the 2010 look should not differ.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/office2010/tests/StyledLook.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/CDovoPlannerViewMonth.h"
#include "ui/planner/CDovoPlannerViewMulti.h"

namespace {

// The three channels differ, so a mixed-up channel would show as well as a wrong field.
constexpr COLORREF kToolBarLight = RGB(11, 12, 13);
constexpr COLORREF kEditHot = RGB(21, 22, 23);

TEST(DataViewLookTest, TreeItemsAreFilledWithTheBarColours) {
  StyledLook look;
  look.m_clrToolBarGradientLight = kToolBarLight;
  look.m_clrRibbonComboBtnStartHighlighted = kEditHot;
  // Focus matters only for a selected item: an idle one gets the light toolbar colour either way,
  // while a selected one falls back to the bar face without focus. The disabled case is unfocused
  // too.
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
    // No tree is passed, so the answer has to come from the flags and the look's colours.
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
  // A reference into the look, so the assignments below change the look itself.
  CDovoGridColors::ColorData& group = look.m_GridColors.m_GroupSelColors;
  group.m_clrBackground = RGB(1, 1, 1);
  group.m_clrText = RGB(2, 2, 2);
  group.m_clrGradient = RGB(3, 3, 3);
  group.m_clrBorder = RGB(4, 4, 4);
  group.m_nGradientAngle = 0;
  // The angle must differ from the group's 0, or the test could not tell which of the two was
  // kept.
  look.m_GridColors.m_SelColors.m_nGradientAngle = 45;
  look.m_GridColors.m_SelColors.m_clrBackground = RGB(9, 9, 9);
  CDovoGridColors colors;
  EXPECT_TRUE(look.GetGridColors(nullptr, colors));
  EXPECT_EQ(colors.m_SelColors.m_clrBackground, RGB(1, 1, 1));
  EXPECT_EQ(colors.m_SelColors.m_clrText, RGB(2, 2, 2));
  EXPECT_EQ(colors.m_SelColors.m_clrGradient, RGB(3, 3, 3));
  EXPECT_EQ(colors.m_SelColors.m_clrBorder, RGB(4, 4, 4));
  EXPECT_EQ(colors.m_SelColors.m_nGradientAngle, 45);
  // The group's own angle stays 0, so keeping the selection's 45 must not write into the group's
  // colours.
  EXPECT_EQ(colors.m_GroupSelColors.m_nGradientAngle, 0);
}

// A selection the grid shows without the focus is written in the menu bar's text.
TEST(DataViewLookTest, AnUnfocusedGridsSelectionTakesTheMenuBarText) {
  StyledLook look;
  look.m_clrMenuBarBtnText = RGB(41, 42, 43);
  // Never created as a window, so it cannot have the focus and its selection counts as unfocused.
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

constexpr COLORREF kBlank = RGB(1, 2, 3);
constexpr COLORREF kTodayBorder = RGB(200, 0, 0);

// A blank 60 by 30 canvas. The usual rectangle (10, 5, 50, 25) leaves ten pixels free at the sides
// and five above and below, so painting outside it shows.
class PlannerCanvas {
 public:
  PlannerCanvas() : canvas_({60, 30}) { dc().FillSolidRect(0, 0, 60, 30, kBlank); }
  CDC& dc() { return *CDC::FromHandle(canvas_.dc()); }
  const wintest::MemoryCanvas& canvas() const { return canvas_; }

 private:
  wintest::MemoryCanvas canvas_;
};

// While the month view draws its header the caption is left to it.
TEST(DataViewLookTest, AMonthHeaderCaptionDrawsNothingAndAnswersTheHeaderText) {
  StyledLook look;
  look.m_clrPlannerNcText = RGB(51, 52, 53);
  CDovoPlannerViewMonth month;
  // Puts the look in the state it has while a month header is drawn, so it must come before the
  // caption call.
  look.SetPlannerDrawOption(TRUE);
  PlannerCanvas canvas;
  EXPECT_EQ(look.OnFillPlannerCaption(&canvas.dc(), &month, CRect(10, 5, 50, 25), TRUE, FALSE, FALSE, TRUE),
            RGB(51, 52, 53));
  EXPECT_EQ(canvas.canvas().countPixels(kBlank, CRect(0, 0, 60, 30)), 60 * 30);
}

// Today's caption is framed, a week's widened by a pixel each side; other days lie flat.
TEST(DataViewLookTest, PlannerCaptionsAreFramedOnlyForToday) {
  StyledLook look;
  look.m_clrPlannerTodayBorder = kTodayBorder;
  // The same colour at every stop makes the gradient flat, so a pixel in the middle can be
  // compared exactly.
  for (COLORREF& c : look.m_clrPlannerTodayCaptionGradient) c = RGB(240, 240, 200);
  CDovoPlannerViewDay day;
  // A plain CDovoPlannerView takes the week's path, being neither a day, a multi nor a month view.
  CDovoPlannerView week;
  const CRect rect(10, 5, 50, 25);
  {
    PlannerCanvas canvas;
    EXPECT_EQ(look.OnFillPlannerCaption(&canvas.dc(), &day, rect, TRUE, FALSE, FALSE, TRUE), RGB(0, 0, 0));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 10, 15, kTodayBorder));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 49, 15, kTodayBorder));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 30, 15, RGB(240, 240, 200)));
  }
  {
    PlannerCanvas canvas;
    look.OnFillPlannerCaption(&canvas.dc(), &week, rect, TRUE, FALSE, FALSE, TRUE);
    // The rectangle's outer columns are 10 and 49, and widening it by one on each side moves the
    // frame to 9 and 50.
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 9, 15, kTodayBorder));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 50, 15, kTodayBorder));
  }
  {
    PlannerCanvas canvas;
    // Differs from the first call only in the third flag, which takes away today's frame.
    look.OnFillPlannerCaption(&canvas.dc(), &day, rect, TRUE, FALSE, TRUE, TRUE);
    EXPECT_EQ(canvas.canvas().countPixels(kTodayBorder, CRect(0, 0, 60, 30)), 0);
  }
  {
    PlannerCanvas canvas;
    look.OnFillPlannerCaption(&canvas.dc(), &day, rect, FALSE, FALSE, FALSE, TRUE);
    // The look is asked for the fill colour, so the checks settle where it is painted, not which
    // colour it is.
    const COLORREF line = look.GetPlannerDerivedViewColor(&day, FALSE, TRUE);
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 10, 15, kBlank));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 11, 5, line));
    EXPECT_TRUE(wintest::pixelIs(canvas.canvas(), 49, 24, line));
    EXPECT_EQ(canvas.canvas().countPixels(kTodayBorder, CRect(0, 0, 60, 30)), 0);
  }
}

// Other days give up a line to their neighbours: a day view's on the left, a
// multi view's on the left and on top, a month view's at the bottom.
TEST(DataViewLookTest, OtherDaysCaptionsLeaveTheSharedLines) {
  StyledLook look;
  CDovoPlannerViewDay day;
  CDovoPlannerViewMulti multi;
  CDovoPlannerViewMonth month;
  CDovoPlannerView week;
  const CRect rect(10, 5, 50, 25);
  const struct {
    const char* name;
    CDovoPlannerView* view;
    // Of the rectangle's 40 * 20 = 800 pixels, the day view fills 39 * 20 = 780, the multi view 39
    // * 19 = 741, the month view 40 * 19 = 760 and the week all 800.
    CRect filled;
  } cases[] = {{"day", &day, CRect(11, 5, 50, 25)},
               {"multi", &multi, CRect(11, 6, 50, 25)},
               {"month", &month, CRect(10, 5, 50, 24)},
               {"week", &week, rect}};
  for (const auto& c : cases) {
    PlannerCanvas canvas;
    EXPECT_EQ(look.OnFillPlannerCaption(&canvas.dc(), c.view, rect, FALSE, FALSE, FALSE, TRUE), RGB(0, 0, 0));
    const COLORREF line = look.GetPlannerDerivedViewColor(c.view, FALSE, TRUE);
    EXPECT_EQ(canvas.canvas().countPixels(line, c.filled), c.filled.Width() * c.filled.Height()) << c.name;
    // Together with the count above, this rules out painting outside the filled part: for the day
    // view 1800 - 780 = 1020 pixels stay blank.
    EXPECT_EQ(canvas.canvas().countPixels(kBlank, CRect(0, 0, 60, 30)), 60 * 30 - c.filled.Width() * c.filled.Height())
        << c.name;
  }
}

// A view is filled in its own colour, a month view in the header colour; a
// day view's first column keeps the hour line at its left edge, a multi
// view's below its top row.
TEST(DataViewLookTest, APlannerViewsFirstColumnKeepsTheHourLine) {
  StyledLook look;
  look.m_clrPlannerNcArea = RGB(61, 62, 63);
  CDovoPlannerViewDay day;
  CDovoPlannerViewMulti multi;
  CDovoPlannerViewMonth month;
  CDovoPlannerView week;
  const CRect whole(10, 5, 50, 25);
  CDovoPlannerView* const views[] = {&day, &multi, &month, &week};
  // A column counts as the first when its left edge lies on that of viewRect, so the day case
  // starting at 20 expects no hour line.
  for (CDovoPlannerView* view : views) view->viewRect = whole;
  const struct {
    const char* name;
    CDovoPlannerView* view;
    CRect rect;
    // An empty rectangle means no line: its area is 0, so the whole column must have the
    // background colour.
    CRect line;
  } cases[] = {{"day at the edge", &day, whole, CRect(10, 5, 11, 25)},
               {"multi at the edge", &multi, whole, CRect(10, 6, 11, 25)},
               {"day further right", &day, CRect(20, 5, 50, 25), CRect()},
               {"week", &week, whole, CRect()},
               {"month", &month, whole, CRect()}};
  for (const auto& c : cases) {
    PlannerCanvas canvas;
    look.OnFillPlanner(&canvas.dc(), c.view, c.rect);
    const COLORREF back = c.view == &month ? RGB(61, 62, 63) : look.GetPlannerViewBackgroundColor(c.view);
    const COLORREF line = look.GetPlannerDerivedViewColor(c.view, FALSE, TRUE);
    // If both colours were equal, the counts below could not tell the line from the background.
    ASSERT_NE(back, line) << c.name;
    const int lineArea = c.line.Width() * c.line.Height();
    EXPECT_EQ(canvas.canvas().countPixels(line, c.line), lineArea) << c.name;
    // For the day view 800 - 20 = 780 pixels are background. The multi view's line is one row
    // shorter, so 800 - 19 = 781 are, including the corner at (10, 5).
    EXPECT_EQ(canvas.canvas().countPixels(back, c.rect), c.rect.Width() * c.rect.Height() - lineArea) << c.name;
    EXPECT_EQ(canvas.canvas().countPixels(kBlank, CRect(0, 0, 60, 30)), 60 * 30 - c.rect.Width() * c.rect.Height())
        << c.name;
  }
}

// The 2007 look shades with the dark shadow colour.
TEST(DataViewLookTest, ShadowsTakeTheBarShadowColour) {
  StyledLook look;
  COLORREF colour = RGB(9, 9, 9);
  // Comparing addresses shows that the look's own brush is returned, not a copy.
  EXPECT_EQ(&look.GetShadowBrush(nullptr, &colour), &look.m_brBarShadow);
  EXPECT_EQ(colour, dovoGlobalData.m_colorBarShadow);
  // The colour pointer is optional: null still gives the same brush.
  EXPECT_EQ(&look.GetShadowBrush(nullptr, nullptr), &look.m_brBarShadow);
  // Overwrites the colour, so the check of the 2010 value has to come before it.
  look.CDovoVisualManager2007::GetShadowBrush(nullptr, &colour);
  EXPECT_EQ(colour, dovoGlobalData.m_colorBarDarkShadow);
}

}  // namespace
