/*
 * Sends mouse messages to a grid window and checks what it makes of them: a delayed click, a
 * stretched selection, a column resize, a highlighted header, a drag offered to the owner. The
 * button tests press, move and release in that order and look at the grid between the steps,
 * because much of what they check holds only while the button is down. The last part captures the
 * window as pixels to check its border frame. One grid class serves both fixtures, with a draw
 * count and access to two flags of its base.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

class TrackingGrid : public CDovoGridCtrl {
 public:
  void OnDraw(CDC* dc) override {
    // Counted on entry, so a test can tell how many paints a message caused.
    ++draws;
    CDovoGridCtrl::OnDraw(dc);
  }
  void SetLiveColumnResize(BOOL live) { m_bLiveColumnResize = live; }
  BOOL IsClickPending() const { return m_bClickTimer; }
  int draws = 0;
};

class GridTrackingTest : public gridtest::GridMouseFixture<TrackingGrid> {};

TEST_F(GridTrackingTest, MovesUpToFivePixelsKeepTheDelayedClick) {
  struct Case {
    int dx;
    int dy;
    bool pending;
  };
  // The limit holds for each axis by itself: (-5, -5) keeps the click although the pointer is
  // about 7 pixels away, while (-6, 2) cancels it through its x part alone.
  const Case cases[] = {{5, 0, true}, {0, 5, true}, {-5, -5, true}, {6, 0, false}, {0, -6, false}, {-6, 2, false}};
  for (const Case& c : cases) {
    const CPoint press = CellCenter(2, 0);
    Press(press);
    Send(WM_MOUSEMOVE, press + CPoint(c.dx, c.dy));
    // The timer and the grid's own flag are checked as a pair, so that neither outlives the other.
    EXPECT_EQ(c.pending, m_seam.timerPending(m_grid.GetSafeHwnd(), 1)) << c.dx << "," << c.dy;
    EXPECT_EQ(c.pending, m_grid.IsClickPending() != FALSE) << c.dx << "," << c.dy;
    EXPECT_TRUE(m_grid.IsSelecting());
    Release(press + CPoint(c.dx, c.dy));
    EXPECT_FALSE(m_grid.IsSelecting());
  }
}

TEST_F(GridTrackingTest, DraggingPastTheThresholdExtendsTheSelection) {
  Press(CellCenter(1, 0));
  // The drag spans a block from its two corners, rows 1 to 3 and columns 0 to 1. Cell (2, 1) was
  // neither pressed nor passed to the grid, so it shows that the inside is filled, and the block
  // counts as one range.
  Send(WM_MOUSEMOVE, CellCenter(3, 1));
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(3, 1)));
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(1, 0)));
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(2, 1)));
  EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(4, 0)));
  Release(CellCenter(3, 1));
  EXPECT_EQ(1, m_grid.GetSelectionRangeCount());
}

TEST_F(GridTrackingTest, AReleaseInsideTheSelectionWithoutAMoveSelectsOnlyThatCell) {
  m_grid.EnableDragSelection(TRUE);
  // The first call drops the old selection and sets the corner from which the second extends, so
  // their order matters. Together they select rows 1 to 3 in columns 0 and 1, which puts the press
  // at (2, 1) inside.
  m_grid.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
  m_grid.SetCurSel(CDovoGridItemID(3, 1), SelectionExtendLast | SelectionItem);
  const CPoint inside = CellCenter(2, 1);
  Press(inside);
  // The press waits: it may still become a drag of the whole selection.
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(1, 0)));
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(3, 1)));
  Release(inside);

  EXPECT_EQ(CDovoGridItemID(2, 1), m_grid.GetCurSelItemID());
  EXPECT_EQ(1, m_grid.GetSelectionRangeCount());
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(2, 1)));
  EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(1, 0)));
  EXPECT_FALSE(m_grid.IsItemInSelection(CDovoGridItemID(3, 1)));
}

TEST_F(GridTrackingTest, AResizeEndsAtTheWidthOfTheLastTrackedStep) {
  m_grid.SetLiveColumnResize(FALSE);
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(1, header);
  const int minimum = m_grid.GetMinColumnWidth();
  // With a minimum of 3 or less, the case that drags to 3 would pass without any clamping.
  ASSERT_GT(minimum, 3);
  struct Case {
    // Both positions are offsets from the column's left edge, so an offset is also the width it
    // asks for.
    int moveTo;
    int releaseAt;
    int width;
  };
  const Case cases[] = {
      {60, 60, 60},
      {3, 3, minimum},
      // A release where no step was tracked leaves the width alone.
      {70, 80, 100},
  };
  for (const Case& c : cases) {
    // Each case starts again from 100. The layout has to run before the rectangle is read, or the
    // press would aim at the edge left by the case before.
    m_grid.GetColumnsInfo().SetColumnWidth(1, 100);
    m_grid.AdjustLayout();
    m_grid.GetColumnsInfo().GetColumnRect(1, header);
    Press(CPoint(header.right - 1, header.top + 3));
    ASSERT_TRUE(m_grid.IsTrackingColumn());
    Send(WM_MOUSEMOVE, CPoint(header.left + c.moveTo, header.top + 3));
    EXPECT_EQ(100, m_grid.GetColumnWidth(1)) << "the width waits for the release";
    Release(CPoint(header.left + c.releaseAt, header.top + 3));
    EXPECT_FALSE(m_grid.IsTrackingColumn());
    EXPECT_EQ(c.width, m_grid.GetColumnWidth(1)) << c.moveTo << " " << c.releaseAt;
  }
}

TEST_F(GridTrackingTest, LiveResizingNeverGoesBelowTheMinimum) {
  CRect header;
  m_grid.GetColumnsInfo().GetColumnRect(0, header);
  // Here the press is on the right edge itself, which a CRect no longer counts as inside; it must
  // still take hold of column 0. The move then asks for a width of 1, and the minimum has to apply
  // during the drag as well as after the release.
  Press(CPoint(header.right, header.top + 3));
  Send(WM_MOUSEMOVE, CPoint(header.left + 1, header.top + 3));
  EXPECT_EQ(m_grid.GetMinColumnWidth(), m_grid.GetColumnWidth(0));
  Release(CPoint(header.left + 1, header.top + 3));
  EXPECT_EQ(m_grid.GetMinColumnWidth(), m_grid.GetColumnWidth(0));
}

TEST_F(GridTrackingTest, HoveringRedrawsOncePerHeaderChange) {
  CRect first;
  CRect second;
  m_grid.GetColumnsInfo().GetColumnRect(0, first);
  m_grid.GetColumnsInfo().GetColumnRect(1, second);
  // Paints still pending from the setup are done now, so that they don't count towards the first
  // step.
  m_grid.UpdateWindow();
  struct Step {
    CPoint point;
    int hot;
    // A running total over the steps: entering a header or leaving it for a cell adds one, moving
    // within the same header or between cells adds none.
    int draws;
  };
  const Step steps[] = {
      {first.CenterPoint(), 0, 1},  {first.CenterPoint() + CPoint(3, 0), 0, 1},
      {second.CenterPoint(), 1, 2}, {second.CenterPoint() + CPoint(-4, 1), 1, 2},
      {CellCenter(2, 1), -1, 3},    {CellCenter(3, 1), -1, 3},
  };
  m_grid.draws = 0;
  for (const Step& step : steps) {
    Send(WM_MOUSEMOVE, step.point);
    EXPECT_EQ(step.hot, m_grid.GetColumnsInfo().GetHighlightedColumn()) << step.point.x << "," << step.point.y;
    EXPECT_EQ(step.draws, m_grid.draws) << step.point.x << "," << step.point.y;
  }
  // The steps ended on a cell with nothing highlighted, so a header is entered again to give the
  // leave message something to undo.
  Send(WM_MOUSEMOVE, second.CenterPoint());
  m_grid.draws = 0;
  m_grid.SendMessage(WM_MOUSELEAVE);
  EXPECT_EQ(-1, m_grid.GetColumnsInfo().GetHighlightedColumn());
  EXPECT_EQ(1, m_grid.draws);
}

TEST_F(GridTrackingTest, DraggingOntoAPartlyShownRowScrollsItIntoView) {
  CDovoGridRow* cut = AddRowsPastTheBottom();
  ASSERT_NE(nullptr, cut);
  const int id = cut->GetRowId();
  Press(CellCenter(1, 0));
  // Two pixels below its top, the row is still within its visible part.
  Send(WM_MOUSEMOVE, CPoint(50, cut->GetRect().top + 2));
  EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(id, 0)));
  EXPECT_GT(m_grid.GetVertScrollOffset(), 0);
  // The list scrolls just far enough for the row's bottom to meet its own. The row is looked up
  // again by its id, and the release below takes the cell's position after the scroll.
  EXPECT_EQ(m_grid.GetListRect().bottom, m_grid.GetRow(id)->GetRect().bottom);
  Release(CellCenter(id, 0));
}

// A drag of the selection goes to the owner; taken over or not, the press
// is spent and its release selects nothing.
TEST_F(GridTrackingTest, DraggingTheSelectionAsksTheOwner) {
  m_grid.EnableDragSelection(TRUE);
  for (LRESULT answer : {0, 1}) {
    m_owner.clear();
    m_owner.answer(DOVO_WM_GRID_BEGINDRAG, answer);
    m_grid.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
    m_grid.SetCurSel(CDovoGridItemID(3, 1), SelectionExtendLast | SelectionItem);
    const CPoint press = CellCenter(2, 1);
    Press(press);
    // Three pixels on each axis stay within the click's tolerance of five; the eight of the next
    // move exceed it.
    Send(WM_MOUSEMOVE, press + CPoint(3, 3));
    EXPECT_TRUE(m_owner.entriesOf(DOVO_WM_GRID_BEGINDRAG).empty()) << "not yet a drag";
    Send(WM_MOUSEMOVE, press + CPoint(0, 8));
    const auto drags = m_owner.entriesOf(DOVO_WM_GRID_BEGINDRAG);
    ASSERT_EQ(1u, drags.size()) << answer;
    EXPECT_EQ(7u, drags[0].wParam);
    // The owner is told where the button went down, not where the pointer was when the drag was
    // recognised.
    EXPECT_EQ(MAKELPARAM(press.x, press.y), drags[0].lParam);
    Release(press + CPoint(0, 8));
    EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(1, 0))) << answer;
    EXPECT_TRUE(m_grid.IsItemInSelection(CDovoGridItemID(3, 1))) << answer;
  }
}

class GridBorderTest : public gridtest::GridWindowFixture<TrackingGrid> {
 protected:
  void SetUp() override { CreateGrid({100, 100}, 6); }
  // The whole window as shown, after the border colour and style changed.
  wintest::MemoryCanvas Show(COLORREF border, DWORD style) {
    CDovoGridColors colours = m_grid.GetColorTheme();
    colours.m_ControlData.m_clrBorder = border;
    m_grid.SetColorTheme(colours, FALSE);
    // WS_BORDER is removed before the new style is added, so 0 leaves the window without a border.
    // SWP_FRAMECHANGED has Windows work out the client area anew.
    m_grid.ModifyStyle(WS_BORDER, style, SWP_FRAMECHANGED);
    // ModifyStyle does nothing when the style is already as asked; RDW_FRAME still repaints the
    // frame then, in the new colour, and RDW_UPDATENOW finishes the painting before the capture.
    m_grid.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return wintest::captureWindow(m_grid.GetSafeHwnd());
  }
};

TEST_F(GridBorderTest, ABorderColourDrawsATwoPixelFrame) {
  const COLORREF red = RGB(220, 20, 20);
  const wintest::MemoryCanvas framed = Show(red, WS_BORDER);
  ASSERT_TRUE(framed.valid());
  wintest::savePng(framed, TEST_OUTPUT_DIR "/grid-border-frame.png");
  const SIZE size = framed.size();
  // The points cover both the outer and the inner pixel of the frame, on corners and sides; (2, 2)
  // below is the first pixel inside it.
  const POINT ring[] = {{0, 0}, {1, 1}, {size.cx - 1, size.cy - 1}, {size.cx - 2, size.cy / 2}, {size.cx / 2, 1}};
  for (const POINT& p : ring) EXPECT_EQ(red, framed.pixel(p.x, p.y)) << p.x << "," << p.y;
  EXPECT_NE(red, framed.pixel(2, 2));
  EXPECT_NE(red, framed.pixel(size.cx / 2, 2));

  Show(red, 0);
  // A frame painted without a border would cover the client's own edge.
  m_grid.SendMessage(WM_NCPAINT, 1);
  const wintest::MemoryCanvas plain = wintest::captureWindow(m_grid.GetSafeHwnd());
  ASSERT_TRUE(plain.valid());
  EXPECT_EQ(0, plain.countPixels(red, RECT{0, 0, plain.size().cx, plain.size().cy}));
}

}  // namespace
