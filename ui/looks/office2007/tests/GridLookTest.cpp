/*
 * Checks the pixels and colours the 2007 look gives to grid and Gantt parts. The fixture makes the
 * look current through the frame oracle and replaces its header colours with flat, distinct ones,
 * so that a sampled pixel tells which colour set drew it. Drawing goes through Drawn, which
 * supplies a prepared canvas and checks the state of the DC around the call. Results that are not
 * pixels come back through variables the lambdas capture.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/FrameOracle.h"

namespace {

constexpr SIZE kCanvas = {60, 30};
// Fills the canvas before each drawing, so a pixel still of this colour was not painted. The
// canvas leaves 5 pixels of it on each side of kCell.
constexpr COLORREF kPaper = RGB(1, 2, 3);
constexpr COLORREF kNormalFace = RGB(100, 100, 100);
constexpr COLORREF kPressedFace = RGB(150, 150, 150);
constexpr COLORREF kNormalBorder = RGB(0, 0, 200);
constexpr COLORREF kPressedBorder = RGB(200, 0, 0);
constexpr COLORREF kSeparator = RGB(0, 200, 0);
// Its height 20 keeps the usual separator 4 pixels off each end.
const CRect kCell(5, 5, 55, 25);

class GridLookTest : public testing::Test {
 protected:
  void SetUp() override {
    look_ = oracle_.MakeCurrent();
    // A fatal failure in SetUp keeps the test body from running, so the tests use look_ without
    // checking it for null.
    ASSERT_NE(look_, nullptr);
    // One colour per gradient, so each pixel says which set drew it.
    look_->m_clrGridHeaderNormalStart = look_->m_clrGridHeaderNormalFinish = kNormalFace;
    look_->m_clrGridHeaderPressedStart = look_->m_clrGridHeaderPressedFinish = kPressedFace;
    look_->m_clrGridHeaderNormalBorder = kNormalBorder;
    look_->m_clrGridHeaderPressedBorder = kPressedBorder;
    // A pen's colour is fixed when it is made, so another separator colour takes a new pen and not
    // just an assignment.
    CDovoVisualManager2007::RemakePen(look_->m_penGridSeparator, kSeparator);
  }

  // Runs draw on a fresh canvas and returns the canvas for sampling. Whatever the look itself
  // returns is lost here unless the caller's lambda stores it.
  template <typename Draw>
  wintest::MemoryCanvas Drawn(Draw draw) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    // FillSolidRect changes the DC's background colour, so it has to come before the check of the
    // DC's state begins.
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    ExpectDcKept(dc, [&] { draw(dc); });
    return canvas;
  }

  FrameOracle oracle_;
  CDovoVisualManager2007* look_ = nullptr;
};

TEST_F(GridLookTest, ColumnHeaderTakesItsSetAndFlagsAndAnswersFalse) {
  const struct {
    const char* name;
    BOOL pressed;
    // Only bit 0x100 bears on the separator's height: 0xFF sets the eight bits below it and leaves
    // the separator short, 0x1FF sets it as well and gives the full height.
    DWORD flags;
    COLORREF face, border;
    bool fullHeight;
  } cases[] = {
      {"normal", FALSE, 0, kNormalFace, kNormalBorder, false},
      {"pressed", TRUE, 0, kPressedFace, kPressedBorder, false},
      {"full-height separators", FALSE, 0x100, kNormalFace, kNormalBorder, true},
      {"other flags", FALSE, 0xFF, kNormalFace, kNormalBorder, false},
      {"pressed, full-height separators", TRUE, 0x1FF, kPressedFace, kPressedBorder, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoGridCtrl grid;
    grid.EnableHeader(TRUE, test.flags);
    // Starts as TRUE so that the FALSE expected below has to come from the call.
    BOOL result = TRUE;
    const auto canvas =
        Drawn([&](CDC& dc) { result = look_->OnDrawGridHeaderItemBorder(&grid, &dc, kCell, test.pressed); });
    EXPECT_FALSE(result);
    EXPECT_EQ(canvas.pixel(30, 15), test.face);
    EXPECT_EQ(canvas.pixel(30, kCell.top), test.border);
    EXPECT_EQ(canvas.pixel(30, kCell.bottom - 1), test.border);
    EXPECT_EQ(canvas.pixel(kCell.right - 1, 15), kSeparator);
    // Row 6 is above a shortened separator.
    EXPECT_EQ(canvas.pixel(kCell.right - 1, kCell.top + 1), test.fullHeight ? kSeparator : test.face);
    // The cell's top is 5, so row 9 is the first of a shortened separator and row 8 the last above
    // it. Together the two checks fix where it begins.
    EXPECT_EQ(canvas.pixel(kCell.right - 1, kCell.top + 4), kSeparator);
    EXPECT_EQ(canvas.pixel(kCell.right - 1, kCell.top + 3), test.fullHeight ? kSeparator : test.face);
  }
}

// A row header keeps its top pixel row for the row above and draws its
// separator on the first pixel row below it.
TEST_F(GridLookTest, RowHeaderTakesItsSetAndAnswersFalse) {
  for (const BOOL pressed : {FALSE, TRUE}) {
    SCOPED_TRACE(pressed ? "pressed" : "normal");
    const COLORREF face = pressed ? kPressedFace : kNormalFace;
    const COLORREF border = pressed ? kPressedBorder : kNormalBorder;
    BOOL result = TRUE;
    const auto canvas =
        Drawn([&](CDC& dc) { result = look_->OnDrawGridRowHeaderItemBorder(nullptr, &dc, kCell, pressed); });
    EXPECT_FALSE(result);
    EXPECT_EQ(canvas.pixel(30, kCell.top), kPaper);
    EXPECT_EQ(canvas.pixel(30, kCell.top + 1), face);
    // The rectangle covers rows 5 to 24, but the header is drawn one row lower. Row 25, which is
    // outside the cell by the usual rule for rectangles, therefore holds the separator.
    EXPECT_EQ(canvas.pixel(30, kCell.bottom), kSeparator);
    // Unlike the face, the left border is present at both ends, on row 5 as well as on row 25.
    EXPECT_EQ(canvas.pixel(kCell.left, kCell.top), border);
    EXPECT_EQ(canvas.pixel(kCell.left, kCell.bottom), border);
    EXPECT_EQ(canvas.pixel(kCell.right - 1, 15), border);
    // Column 55 is still paper: the drawing goes past the rectangle at the bottom but not at the
    // right.
    EXPECT_EQ(canvas.pixel(kCell.right, 15), kPaper);
  }
}

TEST_F(GridLookTest, SelectAllCornerTakesItsSet) {
  constexpr COLORREF kNormalSign = RGB(10, 60, 10), kPressedSign = RGB(60, 10, 10);
  constexpr COLORREF kLight = RGB(250, 250, 0), kShadow = RGB(0, 90, 90);
  look_->m_clrGridHeaderAllNormalSignStart = look_->m_clrGridHeaderAllNormalSignFinish = kNormalSign;
  look_->m_clrGridHeaderAllPressedSignStart = look_->m_clrGridHeaderAllPressedSignFinish = kPressedSign;
  look_->m_clrGridHeaderAllPressedBorderHighlighted = kLight;
  look_->m_clrGridHeaderAllPressedBorderShadow = kShadow;
  for (const BOOL pressed : {FALSE, TRUE}) {
    SCOPED_TRACE(pressed ? "pressed" : "normal");
    const auto marker = Drawn([&](CDC& dc) { look_->OnDrawGridSelectAllMarker(nullptr, &dc, kCell, 0, pressed); });
    // The sign fills the half below the diagonal from the bottom left to the top right.
    EXPECT_EQ(marker.pixel(kCell.right - 2, kCell.bottom - 2), pressed ? kPressedSign : kNormalSign);
    // The two samples, (53,23) and (7,7), sit near opposite corners, one on each side of the
    // diagonal. The paper here shows that the marker paints no background of its own.
    EXPECT_EQ(marker.pixel(kCell.left + 2, kCell.top + 2), kPaper);
  }
  BOOL result = TRUE;
  const auto border = Drawn([&](CDC& dc) { result = look_->OnDrawGridSelectAllAreaBorder(nullptr, &dc, kCell, TRUE); });
  EXPECT_FALSE(result);
  // From the outside in, column 5 has the pressed border and column 6 the highlight. The highlight
  // also runs along row 6, the shadow along column 53 and row 23, and the centre stays paper
  // because this call fills no face.
  EXPECT_EQ(border.pixel(kCell.left, 15), kPressedBorder);
  EXPECT_EQ(border.pixel(kCell.left + 1, 15), kLight);
  EXPECT_EQ(border.pixel(30, kCell.top + 1), kLight);
  EXPECT_EQ(border.pixel(kCell.right - 2, 15), kShadow);
  EXPECT_EQ(border.pixel(30, kCell.bottom - 2), kShadow);
  EXPECT_EQ(border.pixel(30, 15), kPaper);
}

TEST_F(GridLookTest, GroupByItemIsNeverPressed) {
  const auto normal = Drawn([&](CDC& dc) { look_->OnDrawGridGroupByBoxItemBorder(nullptr, &dc, kCell, FALSE); });
  const auto pressed = Drawn([&](CDC& dc) { look_->OnDrawGridGroupByBoxItemBorder(nullptr, &dc, kCell, TRUE); });
  for (const POINT at : {POINT{30, 15}, POINT{kCell.left, 15}, POINT{30, kCell.bottom - 1}}) {
    EXPECT_EQ(pressed.pixel(at.x, at.y), normal.pixel(at.x, at.y)) << at.x << "," << at.y;
  }
  // The comparison above would also hold if both drawings used the pressed set, so these two
  // checks tie them to the normal one.
  EXPECT_EQ(pressed.pixel(30, 15), kNormalFace);
  EXPECT_EQ(pressed.pixel(kCell.left, 15), kNormalBorder);
}

// A header row that asks for it gets the line along the cells' bottom.
TEST_F(GridLookTest, GanttHeaderCellLineFollowsItsRow) {
  // The rows differ only in this value; TRUE asks for the line at the bottom.
  const CDovoGanttHeaderRow bottomRow{TRUE}, topRow{FALSE};
  const struct {
    const char* name;
    const CDovoGanttHeaderRow* row;
    bool atBottom;
  } cases[] = {{"no row", nullptr, false}, {"top row", &topRow, false}, {"bottom row", &bottomRow, true}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoGanttHeaderCell cell;
    cell.m_rectCell = cell.m_rectClip = kCell;
    cell.m_pHeaderRow = test.row;
    const auto canvas = Drawn([&](CDC& dc) { look_->OnDrawGanttHeaderCell(nullptr, &dc, cell, TRUE); });
    // The line moves and is not doubled: it is on row 5 or on row 24, and the other row shows the
    // face. A cell without a row is drawn like one in the top row.
    EXPECT_EQ(canvas.pixel(30, kCell.top), test.atBottom ? kNormalFace : kNormalBorder);
    EXPECT_EQ(canvas.pixel(30, kCell.bottom - 1), test.atBottom ? kNormalBorder : kNormalFace);
    // Row 6 shows the face and row 15 the separator, so the separator stops short of the cell's
    // top wherever the line lies.
    EXPECT_EQ(canvas.pixel(kCell.right - 1, kCell.top + 1), kNormalFace);
    EXPECT_EQ(canvas.pixel(kCell.right - 1, 15), kSeparator);
  }
}

// Allows one step in each channel, for rounding when a colour is computed from its lightness. The
// BYTE values are promoted to int, so the differences can be negative before abs.
bool Near(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= 1 && std::abs(GetGValue(a) - GetGValue(b)) <= 1 &&
         std::abs(GetBValue(a) - GetBValue(b)) <= 1;
}

// The default set is the planner default colour's, but for days off, which
// take the bars' face.
TEST_F(GridLookTest, DefaultGanttSetTakesThePlannerDefaultColour) {
  // Fills both arrays beforehand, so that an entry GetGanttColors does not write can be
  // recognised, as index 4 is below.
  constexpr COLORREF kUntouched = RGB(9, 8, 7);
  look_->m_clrPlannerDefault = RGB(120, 160, 210);
  COLORREF byDefault[12], explicitBase[12];
  for (COLORREF& colour : byDefault) colour = kUntouched;
  for (COLORREF& colour : explicitBase) colour = kUntouched;
  // The same base colour is given once by CLR_DEFAULT and once by value, so the two sets must
  // agree except at index 7.
  look_->GetGanttColors(nullptr, byDefault, CLR_DEFAULT);
  look_->GetGanttColors(nullptr, explicitBase, look_->m_clrPlannerDefault);
  for (int index = 0; index < 12; ++index) {
    if (index == 7) continue;
    EXPECT_EQ(byDefault[index], explicitBase[index]) << "index " << index;
  }
  EXPECT_EQ(byDefault[7], dovoGlobalData.m_colorBarFace);
  // Shows that index 7 really depends on how the base was given, which is why the loop leaves it
  // out.
  EXPECT_NE(explicitBase[7], dovoGlobalData.m_colorBarFace);
  EXPECT_EQ(byDefault[4], kUntouched);
  EXPECT_EQ(byDefault[0], dovoGlobalData.m_colorWindow);
  EXPECT_EQ(byDefault[1], RGB(255, 255, 255));
  EXPECT_EQ(byDefault[9], look_->m_clrPopupShadow);
  EXPECT_EQ(byDefault[10], byDefault[6]);
  EXPECT_EQ(byDefault[11], byDefault[8]);
  // Pure blue and green at lightness 0.55.
  EXPECT_TRUE(Near(byDefault[3], RGB(26, 26, 255))) << std::hex << byDefault[3];
  // At full saturation the high channel is 1 and the low ones are 2 * 0.55 - 1 = 0.1, or 25.5 of
  // 255. Near accepts that rounded either way.
  EXPECT_TRUE(Near(byDefault[5], RGB(26, 255, 26))) << std::hex << byDefault[5];
  // Index 8 is a deep shade of the base, index 2 a pale one.
  EXPECT_LT(GetRValue(byDefault[8]), GetRValue(look_->m_clrPlannerDefault));
  // The base is (120,160,210), so index 8 needs a red below 120 and index 2 a green above 160. The
  // exact shades are left open.
  EXPECT_GT(GetGValue(byDefault[2]), GetGValue(look_->m_clrPlannerDefault));
}

TEST_F(GridLookTest, RowTextColourFollowsTheGridFlags) {
  // Bar colours count only together with grey text: alone they leave the window's text colour, and
  // with grey text they replace the shadow colour with the bars' text colour.
  const struct {
    const char* name;
    BOOL grayText, barColours, selected;
    COLORREF text;
  } cases[] = {
      {"plain", FALSE, FALSE, FALSE, dovoGlobalData.m_colorWindowText},
      {"plain selected", FALSE, FALSE, TRUE, dovoGlobalData.m_colorWindowText},
      {"bar colours", FALSE, TRUE, FALSE, dovoGlobalData.m_colorWindowText},
      {"grey text", TRUE, FALSE, FALSE, dovoGlobalData.m_colorShadow},
      {"grey text, bar colours", TRUE, TRUE, TRUE, dovoGlobalData.m_colorBarText},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoGridCtrl grid;
    grid.SetGrayTextRows(test.grayText);
    grid.SetControlBarColors(test.barColours);
    COLORREF text = 0;
    // The returned canvas is dropped. Going through Drawn still provides a DC to fill and checks
    // that its state is kept.
    Drawn([&](CDC& dc) { text = look_->OnFillGridRowBackground(&grid, &dc, kCell, test.selected); });
    EXPECT_EQ(text, test.text);
  }
}

TEST_F(GridLookTest, DataBarIsAGreenGradientInAGreenFrame) {
  const auto canvas = Drawn([&](CDC& dc) { look_->OnFillGridDataBar(nullptr, &dc, kCell); });
  EXPECT_EQ(canvas.pixel(kCell.left, 15), RGB(99, 195, 132));
  EXPECT_EQ(canvas.pixel(30, kCell.top), RGB(99, 195, 132));
  // Columns 6 and 53 lie just inside the frame. Only the direction of the gradient is checked,
  // with red rising from left to right.
  const COLORREF nearLeft = canvas.pixel(kCell.left + 1, 15), nearRight = canvas.pixel(kCell.right - 2, 15);
  EXPECT_LT(GetRValue(nearLeft), GetRValue(nearRight));
}

TEST_F(GridLookTest, GridColoursAreTheStyles) {
  // One colour is a direct member and the other is nested in the even rows' set, so the checks
  // cover both levels of the structure that GetGridColors fills.
  look_->m_GridColors.m_clrHorzLine = RGB(1, 1, 1);
  look_->m_GridColors.m_EvenColors.m_clrBackground = RGB(2, 2, 2);
  CDovoGridColors colours;
  EXPECT_TRUE(look_->GetGridColors(nullptr, colours));
  EXPECT_EQ(colours.m_clrHorzLine, RGB(1, 1, 1));
  EXPECT_EQ(colours.m_EvenColors.m_clrBackground, RGB(2, 2, 2));
}

}  // namespace
