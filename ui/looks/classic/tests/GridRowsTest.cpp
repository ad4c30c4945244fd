/*
 * Checks the fills and text colours a look gives to grid items, rows, report rows and a few grid
 * decorations. The tests are tables of cases: each case sets the flags on the shared m_grid or a
 * global colour, draws on a canvas of its own, then compares the returned text colour and some
 * pixels. Colours come from the fixture and from the constants below, so an expected value names
 * the role that was picked. Flags stay on m_grid from one case to the next, so a case has to set
 * each flag its result depends on.
 */
#include <gtest/gtest.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/looks/classic/tests/ClassicCanvas.h"
#include "ui/looks/classic/tests/ClassicLookFixture.h"

namespace {

// All bits set, which RGB() cannot produce because it leaves the high byte zero, so it cannot be
// mistaken for a real colour.
constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr COLORREF kSorted = RGB(0, 0, 66);
constexpr COLORREF kHighlightCopy = RGB(0, 0, 99);
constexpr COLORREF kHotText = RGB(0, 0, 44);
// Right and bottom are exclusive: the last pixel inside is (29, 15), and (30, 16) must stay paper.
const CRect kCell(2, 2, 30, 16);

// A grid window is not needed: the looks read only its flags.
class GridRowsTest : public ClassicLookTest {
 protected:
  // The base set-up goes first because m_look is used right after it, and so that these colours
  // are the ones in force during the test.
  void SetUp() override {
    ClassicLookTest::SetUp();
    dovoGlobalData.m_colorLink = kHotText;
    m_look->m_clrHighlightCopy = kHighlightCopy;
    m_grid.SetSortedColor(kSorted);
  }
  void TearDown() override {
    m_grid.SetControlBarColors(FALSE);
    ClassicLookTest::TearDown();
  }

  // A grid that reports the keyboard focus without a window to hold it.
  class FocusedGrid : public CDovoGridCtrl {
   public:
    void Focus(BOOL focused) { m_bFocused = focused; }
  };

  // gtest builds a new fixture for each test, so this grid is shared by the cases of one test but
  // not between tests.
  FocusedGrid m_grid;
};

TEST_F(GridRowsTest, GridItemsFillByTheirRoleInTheSelection) {
  struct Case {
    BOOL focused, barColours, selected, active, sorted;
    COLORREF fill;
    COLORREF text;
  };
  // The rows fix which role wins. Active beats selected and sorted (third row: all three set,
  // filled with kWindow), selected beats sorted (fifth row), and sorted shows only without the
  // other two. With no role the paper stays untouched. Focus and bar colours matter for the
  // selected rows: kSelection with focus, otherwise kFace or kBarFace.
  const Case cases[] = {
      {FALSE, FALSE, FALSE, FALSE, FALSE, ClassicCanvas::kPaper, kNoColor},
      {FALSE, FALSE, FALSE, FALSE, TRUE, kSorted, kNoColor},
      {TRUE, FALSE, TRUE, TRUE, TRUE, kWindow, kNoColor},
      {FALSE, FALSE, FALSE, TRUE, FALSE, kWindow, kNoColor},
      {TRUE, FALSE, TRUE, FALSE, TRUE, kSelection, kSelectionText},
      {FALSE, FALSE, TRUE, FALSE, FALSE, kFace, kBtnText},
      {FALSE, TRUE, TRUE, FALSE, FALSE, kBarFace, kBarText},
  };
  for (const Case& c : cases) {
    m_grid.Focus(c.focused);
    m_grid.SetControlBarColors(c.barColours);
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillGridItem(&m_grid, canvas.DC(), kCell, c.selected, c.active, c.sorted), c.text)
        << c.focused << c.barColours << c.selected << c.active << c.sorted;
    EXPECT_EQ(canvas.At(kCell.left, kCell.top), c.fill);
    EXPECT_EQ(canvas.At(kCell.right - 1, kCell.bottom - 1), c.fill);
    EXPECT_EQ(canvas.At(kCell.right, kCell.bottom), ClassicCanvas::kPaper);
  }
}

TEST_F(GridRowsTest, RowBackgroundsFollowFocusAndTheirTextTheGreyFlag) {
  struct Case {
    BOOL focused, barColours, grayText, selected;
    COLORREF fill;
    COLORREF text;
  };
  // Fill and text are decided apart. With focus the fill is kSelection even for the row that is
  // not selected (fourth case), while its text stays kWindowText. The grey flag overrides the text
  // of a selected row, with kShadow or, under bar colours, kBarShadow.
  const Case cases[] = {
      {TRUE, FALSE, FALSE, TRUE, kSelection, kSelectionText}, {FALSE, FALSE, FALSE, TRUE, kFace, kHotText},
      {FALSE, TRUE, FALSE, FALSE, kBarFace, kWindowText},     {TRUE, FALSE, FALSE, FALSE, kSelection, kWindowText},
      {TRUE, FALSE, TRUE, TRUE, kSelection, kShadow},         {FALSE, TRUE, TRUE, TRUE, kBarFace, kBarShadow},
  };
  for (const Case& c : cases) {
    m_grid.Focus(c.focused);
    m_grid.SetControlBarColors(c.barColours);
    m_grid.SetGrayTextRows(c.grayText);
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillGridRowBackground(&m_grid, canvas.DC(), kCell, c.selected), c.text)
        << c.focused << c.barColours << c.grayText << c.selected;
    EXPECT_EQ(canvas.At(10, 10), c.fill);
  }
  // The last case leaves the grey flag on, and TearDown resets only the bar colours.
  m_grid.SetGrayTextRows(FALSE);
}

TEST_F(GridRowsTest, ReportRowsFillOnlyWhenSelected) {
  struct Case {
    BOOL focused, barColours, selected, marked;
    COLORREF fill;
    COLORREF text;
  };
  // An unselected row keeps its paper, and being marked changes only its text. Once selected
  // without focus, the text is kHighlightCopy whether the row is marked or not.
  const Case cases[] = {
      {TRUE, FALSE, FALSE, FALSE, ClassicCanvas::kPaper, kNoColor},
      {TRUE, FALSE, FALSE, TRUE, ClassicCanvas::kPaper, kHighlightCopy},
      {TRUE, FALSE, TRUE, FALSE, kSelection, kSelectionText},
      {FALSE, FALSE, TRUE, FALSE, kFace, kHighlightCopy},
      {FALSE, TRUE, TRUE, TRUE, kBarFace, kHighlightCopy},
  };
  for (const Case& c : cases) {
    m_grid.Focus(c.focused);
    m_grid.SetControlBarColors(c.barColours);
    ClassicCanvas canvas;
    EXPECT_EQ(m_look->OnFillReportCtrlRowBackground(&m_grid, canvas.DC(), kCell, c.selected, c.marked), c.text)
        << c.focused << c.barColours << c.selected << c.marked;
    EXPECT_EQ(canvas.At(10, 10), c.fill);
  }
}

TEST_F(GridRowsTest, LeftOffsetIsADarkerFaceAboveEightBitsAndTheShadowAtEight) {
  struct Case {
    int bits;
    BOOL barColours;
    COLORREF expected;
  };
  const Case cases[] = {
      {32, FALSE, CDovoDrawManager::ScaleColorPercent(kFace, 94)},
      {32, TRUE, CDovoDrawManager::ScaleColorPercent(kBarFace, 94)},
      {8, FALSE, kShadow},
      {8, TRUE, kBarShadow},
  };
  for (const Case& c : cases) {
    dovoGlobalData.m_bitsPerPixel = c.bits;
    m_grid.SetControlBarColors(c.barColours);
    EXPECT_EQ(m_look->GetGridLeftOffsetColor(&m_grid), c.expected) << c.bits << c.barColours;
  }
  // If scaling to 94 percent left kFace as it was, the first case above would also pass for a look
  // that does not darken at all.
  EXPECT_NE(CDovoDrawManager::ScaleColorPercent(kFace, 94), kFace);
}

TEST_F(GridRowsTest, GroupUnderlineIsASolidShadowThatKeepsTheBackgroundColour) {
  for (BOOL barColours : {FALSE, TRUE}) {
    m_grid.SetControlBarColors(barColours);
    ClassicCanvas canvas;
    // An opaque text fill takes its colour from the DC's background colour, so a look drawing the
    // line that way must put the old value back. The odd colour set here shows whether it did.
    canvas.DC()->SetBkColor(RGB(0, 3, 3));
    m_look->OnDrawGridGroupUnderline(&m_grid, canvas.DC(), CRect(2, 10, 30, 11));
    EXPECT_EQ(canvas.At(15, 10), barColours ? kBarShadow : kShadow);
    EXPECT_EQ(canvas.At(15, 11), ClassicCanvas::kPaper);
    EXPECT_EQ(canvas.DC()->GetBkColor(), RGB(0, 3, 3));
  }
}

TEST_F(GridRowsTest, DataBarsAreLightBlueBoxesOrDarkBlueOnADarkWindow) {
  struct Case {
    COLORREF window;
    COLORREF fill;
    COLORREF frame;
  };
  // The frame stands out from the fill in opposite directions: darker on the white window (156
  // against 205 in red), lighter on the black one (76 against 20).
  const Case cases[] = {{RGB(255, 255, 255), RGB(205, 221, 249), RGB(156, 187, 243)},
                        {RGB(0, 0, 0), RGB(20, 75, 175), RGB(76, 131, 233)}};
  for (const Case& c : cases) {
    dovoGlobalData.m_colorWindow = c.window;
    ClassicCanvas canvas;
    m_look->OnFillGridDataBar(nullptr, canvas.DC(), kCell);
    EXPECT_EQ(canvas.At(kCell.left, kCell.top), c.frame);
    EXPECT_EQ(canvas.At(kCell.right - 1, kCell.bottom - 1), c.frame);
    EXPECT_EQ(canvas.At(10, 10), c.fill);
  }
}

TEST_F(GridRowsTest, GanttHeaderTextIsDrawnOnlyWhereTheCellMayPaint) {
  CDovoGanttHeaderCell cell;
  cell.m_rectCell = CRect(0, 0, 40, 24);
  struct Case {
    CRect clip;
    BOOL hilite;
    bool drawn;
  };
  // The cell covers rows 0 to 23. The third clip starts at row 30 and misses it altogether; the
  // fourth overlaps it only in column 39, and that is still too little for any text.
  const Case cases[] = {{CRect(0, 0, 40, 40), FALSE, true},
                        {CRect(0, 0, 40, 40), TRUE, true},
                        {CRect(0, 30, 40, 40), FALSE, false},
                        {CRect(39, 0, 40, 40), FALSE, false}};
  for (const Case& c : cases) {
    cell.m_rectClip = c.clip;
    ClassicCanvas canvas;
    m_look->OnDrawGanttHeaderText(nullptr, canvas.DC(), cell, L"WW", c.hilite);
    EXPECT_EQ(!canvas.IsBlank(), c.drawn) << c.clip.top << " " << c.clip.left;
    if (!c.drawn) continue;
    const COLORREF ink = m_look->GetGanttHeaderTextColor(c.hilite);
    int inked = 0;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 40; ++x) inked += canvas.At(x, y) == ink ? 1 : 0;
    }
    // Smoothing may blend the edges of letters into other colours, so one pixel of the exact text
    // colour is enough.
    EXPECT_GT(inked, 0) << c.hilite;
  }
}

}  // namespace
