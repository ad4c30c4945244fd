/*
 * Paints the grid into a memory canvas and checks which rows the painting visits, which of them it
 * draws, and the color of chosen pixels. PaintGrid records the clip area and the row visits on
 * their way to the base class, and BorderLook records requests for a selection border. A test adds
 * columns and rows, runs AdjustLayout to place them, then paints with the counters freshly
 * cleared, so that the numbers belong to one painting. The expected number of rows is worked out
 * separately, from the row rectangles and the row area.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "testing/win32/win32/PaintProbe.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// Three colors that differ, so that a single pixel tells a grid line, a row's left offset and the
// plain background apart.
const COLORREF kLine = RGB(255, 0, 0);
const COLORREF kOffset = RGB(0, 0, 255);
const COLORREF kBackground = RGB(255, 255, 255);

// Counts the rows the painting visits and notes the area it paints.
class PaintGrid : public CDovoGridCtrl {
 public:
  // Every visit counts, but a row goes into drawn only if the base call asks for more, the row has
  // a rectangle, and its bottom reaches the top of the clip. The row that ends the loop thus
  // raises rowCalls and not drawn.
  BOOL OnDrawRow(CDC* dc, CDovoGridRow* row) override {
    ++rowCalls;
    const BOOL more = CDovoGridCtrl::OnDrawRow(dc, row);
    if (more && !row->GetRect().IsRectEmpty() && row->GetRect().bottom >= m_rectClip.top) drawn.insert(row);
    return more;
  }
  void OnDrawList(CDC* dc) override {
    // Noted before the base call, so this is the clip the row loop starts with.
    listClip = m_rectClip;
    CDovoGridCtrl::OnDrawList(dc);
  }
  void SetLinesAcrossTheList() { m_bLinesInRowsOnly = FALSE; }
  const CRect& SelBorder() const { return m_rectSelBorder; }
  // Sets the printing flag by hand, with no print job, and clears it again so that later paintings
  // count as screen ones.
  void DrawSelectionBorderWhilePrinting(CDC* dc) {
    m_bIsPrinting = TRUE;
    OnDrawSelectionBorder(dc);
    m_bIsPrinting = FALSE;
  }
  void ResetCounts() {
    rowCalls = 0;
    drawn.clear();
    listClip.SetRectEmpty();
  }

  int rowCalls = 0;
  std::set<CDovoGridRow*> drawn;
  CRect listClip;
};

// Notes where the grid asks for its selection border.
class BorderLook : public wintest::RecordingLook {
 public:
  void OnDrawGridSelectionBorder(CDovoGridCtrl* grid, CDC* dc, CRect rect, BOOL active, BOOL left,
                                 BOOL right) override {
    ++borders;
    lastBorder = rect;
    CDovoVisualManager::OnDrawGridSelectionBorder(grid, dc, rect, active, left, right);
  }
  int borders = 0;
  CRect lastBorder;
};

class GridPaintTest : public ::testing::Test {
 protected:
  void SetUp() override { Create(CRect(0, 0, 300, 200)); }
  void TearDown() override {
    grid_.DestroyWindow();
    // CWnd::FromHandle in Create can leave a temporary wrapper for the host window. MFC drops
    // those in its idle loop, which a test does not run.
    AfxDeleteTempMaps();
  }
  void Create(const CRect& rect) {
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(host_.handle()), 1));
    grid_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font_.handle()), FALSE);
    CDovoGridColors colors;
    colors.m_clrBackground = kBackground;
    colors.m_clrHorzLine = kLine;
    colors.m_clrVertLine = kLine;
    colors.m_LeftOffsetColors.m_clrBackground = kOffset;
    grid_.SetColorTheme(colors, FALSE, TRUE);
    grid_.SetLinesAcrossTheList();
  }
  // Adds the row without placing it. The caller runs AdjustLayout once after the last row, which
  // keeps 100,000 additions down to one layout.
  CDovoGridRow* AddRow() {
    CDovoGridRow* row = grid_.CreateRow(grid_.GetColumnCount());
    grid_.AddRow(row, FALSE);
    return row;
  }
  void Fill(int columns, int rows) {
    for (int i = 0; i < columns; ++i) grid_.InsertColumn(i, L"c", 60);
    for (int i = 0; i < rows; ++i) AddRow();
    grid_.AdjustLayout();
  }
  wintest::MemoryCanvas PaintAll() {
    CRect client;
    grid_.GetClientRect(client);
    grid_.ResetCounts();
    return wintest::printClientClipped(grid_.GetSafeHwnd(), client);
  }
  // Rows that meet the row area, top to bottom.
  int RowsInList() {
    int rows = 0;
    for (int id = 0; grid_.GetRow(id) != nullptr; ++id) {
      const CRect rect = grid_.GetRow(id)->GetRect();
      // A bottom equal to the area's top still counts, as it does in PaintGrid::OnDrawRow; a top
      // equal to the area's bottom does not. The two tests must agree, or the counts compared
      // below would differ by a row at the edge.
      rows += rect.bottom >= grid_.GetListRect().top && rect.top < grid_.GetListRect().bottom ? 1 : 0;
    }
    return rows;
  }

  wintest::TestWindow host_{SIZE{400, 300}};
  wintest::PinnedFont font_{13};
  PaintGrid grid_;
};

TEST_F(GridPaintTest, AnEmptyClipBoxPaintsTheWholeRowArea) {
  Fill(2, 30);
  grid_.ResetCounts();
  wintest::printClientClipped(grid_.GetSafeHwnd(), CRect(0, 0, 0, 0));
  EXPECT_EQ(grid_.GetListRect(), grid_.listClip);
  EXPECT_EQ(RowsInList(), static_cast<int>(grid_.drawn.size()));

  // A clip box of a few rows paints only those.
  const CRect list = grid_.GetListRect();
  grid_.ResetCounts();
  wintest::printClientClipped(grid_.GetSafeHwnd(), CRect(0, list.top, 300, list.top + 2 * grid_.GetRowHeight()));
  EXPECT_EQ(list.top + 2 * grid_.GetRowHeight(), grid_.listClip.bottom);
  // The clip box is two rows high, and a third row may still reach into its edge.
  EXPECT_LE(static_cast<int>(grid_.drawn.size()), 3);
  EXPECT_GE(static_cast<int>(grid_.drawn.size()), 2);
}

TEST_F(GridPaintTest, AHundredThousandRowsDrawOnlyTheVisibleOnes) {
  grid_.InsertColumn(0, L"c", 60);
  for (int i = 0; i < 100000; ++i) AddRow();
  grid_.AdjustLayout();
  PaintAll();
  const int visible = RowsInList();
  // Without this, an area with no rows would let the comparison below pass as 0 against 0.
  ASSERT_GT(visible, 0);
  EXPECT_EQ(visible, static_cast<int>(grid_.drawn.size()));
  EXPECT_EQ(visible + 1, grid_.rowCalls) << "the first row below the area ends the loop";
}

TEST_F(GridPaintTest, AZeroHeightRowAreaPaintsOnlyTheScrollBarCorner) {
  grid_.DestroyWindow();
  // The window is made exactly as high as a horizontal scroll bar, so the bar leaves no height for
  // rows.
  const int cy = ::GetSystemMetrics(SM_CYHSCROLL);
  const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
  Create(CRect(0, 0, 300, cy));
  grid_.EnableHeader(FALSE);
  // Three columns of 200 make 600, wider than the client's 300, which calls for the horizontal
  // scroll bar.
  for (int i = 0; i < 3; ++i) grid_.InsertColumn(i, L"c", 200);
  for (int i = 0; i < 5; ++i) AddRow();
  grid_.AdjustLayout();
  ASSERT_EQ(0, grid_.GetListRect().Height());

  const wintest::MemoryCanvas canvas = PaintAll();
  EXPECT_EQ(0, grid_.rowCalls);
  const COLORREF face = grid_.IsControlBarColors() ? dovoGlobalData.m_colorBarFace : dovoGlobalData.m_colorFace;
  const CRect corner(300 - cx, 0, 300, cy);
  EXPECT_EQ(corner.Width() * corner.Height(), canvas.countPixels(face, corner));
  // Black stands for pixels the painting left alone, so the whole strip left of the corner must
  // still be black.
  EXPECT_EQ((300 - cx) * cy, canvas.countPixels(RGB(0, 0, 0), CRect(0, 0, 300 - cx, cy))) << "nothing else";
}

TEST_F(GridPaintTest, ARowWithAnEmptyRectangleIsSkippedAndTheNextStillDraws) {
  Fill(2, 3);
  // Inserted without a layout pass, the row has no rectangle yet.
  CDovoGridRow* unplaced = grid_.CreateRow(2);
  grid_.InsertRowBefore(1, unplaced, FALSE);
  ASSERT_TRUE(unplaced->GetRect().IsRectEmpty());
  const wintest::MemoryCanvas canvas = PaintAll();
  // The three placed rows and the unplaced one are all visited: an empty rectangle must not end
  // the loop the way a row below the area does.
  EXPECT_EQ(4, grid_.rowCalls);
  EXPECT_EQ(0u, grid_.drawn.count(unplaced));
  // The rows after it (ids 1 and 2 before the insertion) still drew their
  // lines, which end with the row.
  int lastDrawn = 0;
  // The set is ordered by pointer, not by position, so the lowest row has to be searched for.
  for (CDovoGridRow* row : grid_.drawn) lastDrawn = std::max<int>(lastDrawn, row->GetRect().bottom);
  EXPECT_EQ(3u, grid_.drawn.size());
  EXPECT_TRUE(wintest::pixelIs(canvas, 100, lastDrawn, kLine));
}

TEST_F(GridPaintTest, ANarrowerRowAfterAWiderOneRepaintsTheLineAboveIt) {
  for (int i = 0; i < 2; ++i) grid_.InsertColumn(i, L"c", 80);
  CDovoGridRow* parent = AddRow();
  grid_.AdjustLayout();
  parent->AllowSubItems(TRUE);
  CDovoGridRow* child = grid_.CreateRow(2);
  parent->AddSubItem(child, FALSE);
  CDovoGridRow* next = AddRow();
  grid_.AdjustLayout();
  ASSERT_EQ(1, child->GetHierarchyLevel());

  const wintest::MemoryCanvas canvas = PaintAll();
  // One level of left offset is as wide as the base row height. With a height of 20, the probes
  // lie at left + 10, inside the offset of both rows, and at left + 30, past the 20 of the
  // top-level row but still within the child's offset.
  const int level = grid_.GetBaseRowHeight();
  const int left = grid_.GetListRect().left;
  const int y = next->GetRect().top;
  // Between the narrower row's left offset and the wider one's, the top line
  // of the narrower row covers what the wider row left there.
  EXPECT_TRUE(wintest::pixelIs(canvas, left + level + level / 2, y, kLine));
  EXPECT_TRUE(wintest::pixelIs(canvas, left + level / 2, y, kOffset)) << "the narrower row's own left offset";
  EXPECT_TRUE(wintest::pixelIs(canvas, left + level + level / 2, y - 1, kOffset)) << "the wider row's left offset";
  EXPECT_TRUE(wintest::pixelIs(canvas, left + level + level / 2, y + 1, kBackground));
}

TEST_F(GridPaintTest, OneSelectedRangeDrawsTheSelectionBorderTwoRangesOrGroupingDoNot) {
  Fill(3, 5);
  // The look is not handed to the grid; while it exists, the grid's border requests reach it.
  BorderLook look;
  grid_.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
  grid_.SetCurSel(CDovoGridItemID(2, 1), SelectionExtendLast | SelectionItem);
  grid_.AdjustLayout();
  // Cleared after the layout, so that only the requests of the painting count.
  look.borders = 0;
  PaintAll();
  EXPECT_EQ(1, look.borders);
  CRect expected;
  // The range runs from row 1, column 0 to row 2, column 1, so its two opposite corner cells span
  // it. The border lies 2 pixels outside, but only 1 at the top: a union of (10, 20, 130, 60)
  // gives (8, 19, 132, 62).
  expected.UnionRect(grid_.GetRow(1)->GetItem(0)->GetRect(), grid_.GetRow(2)->GetItem(1)->GetRect());
  expected.InflateRect(2, 1, 2, 2);
  EXPECT_EQ(expected, look.lastBorder);

  CDC printer;
  ASSERT_TRUE(printer.CreateCompatibleDC(nullptr));
  look.borders = 0;
  // The single range is still selected, so only the printing flag can hold the border back.
  grid_.DrawSelectionBorderWhilePrinting(&printer);
  EXPECT_EQ(0, look.borders) << "printing";

  grid_.SetCurSel(CDovoGridItemID(4, 2), SelectionAddRange | SelectionClick);
  ASSERT_EQ(2, grid_.GetSelectionRangeCount());
  grid_.AdjustLayout();
  look.borders = 0;
  PaintAll();
  EXPECT_EQ(0, look.borders) << "two ranges";
  EXPECT_TRUE(grid_.SelBorder().IsRectEmpty());

  grid_.SetCurSel(CDovoGridItemID(1, 0), SelectionClear | SelectionItem);
  grid_.AdjustLayout();
  // Shows that the single range has its border back, so that the zero below comes from the
  // grouping alone.
  ASSERT_FALSE(grid_.SelBorder().IsRectEmpty());
  grid_.GetColumnsInfo().InsertGroupColumn(0, 2);
  look.borders = 0;
  PaintAll();
  EXPECT_EQ(0, look.borders) << "grouped";
}

}  // namespace
