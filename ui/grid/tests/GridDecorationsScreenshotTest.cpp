/*
 * Draws a grid with icon sets, data bars, a selection border and a drop marker into a memory
 * picture, saves it as a PNG for people to look at, and checks a few telling pixels by code. The
 * grid is filled and laid out first, because the marker and the checked places are computed from
 * cell rectangles. The drag state is then set by hand, so no mouse is involved, and the picture is
 * taken last.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridDataStateIconSet.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridSelectionMode.h"
#include "ui/grid/tests/IconSetSupport.h"

namespace {

const COLORREF kLights[] = {RGB(220, 40, 40), RGB(240, 190, 0), RGB(40, 170, 60)};
const COLORREF kCellBack = RGB(255, 255, 255);

// Shows the feedback of a drag of its cells over it.
class ScreenshotGrid : public CDovoGridCtrl {
 public:
  // Sets the fields a running drag would set. Both flags are needed, since the grid paints the
  // marker only while its own drag is over it.
  void ShowDropMarker(const CRect& marker) {
    m_bDragFromGrid = TRUE;
    m_bDragOver = TRUE;
    m_rectDropMarker = marker;
  }
};

// Three round lights, red to green, for the right of the cells.
CDovoGridDataStateIconSet* TrafficLights() {
  CDovoGridDataStateIconSet* set = gridtest::MakeIconSet(3, [](CDC& dc, const CRect& image, int i) {
    CBrush brush(kLights[i]);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    dc.Ellipse(image.left + 1, image.top + 1, image.right, image.bottom);
    // The old objects go back first, because the brush is deleted at the end of the call and must
    // not be selected then.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  });
  set->m_nSide = CDovoGridDataStateIconSet::kRightSide;
  return set;
}

void Fill(ScreenshotGrid& grid) {
  const wchar_t* columns[] = {L"From", L"Size", L"Trend", L"Status"};
  const int widths[] = {80, 90, 70, 80};
  for (int i = 0; i < 4; ++i) grid.InsertColumn(i, columns[i], widths[i]);
  const struct {
    const wchar_t* from;
    int size;
    int trend;
    int status;
  } rows[] = {{L"Ann", 20, 10, 0}, {L"Bob", 90, 40, 50}, {L"Cy", 55, 60, 100},
              {L"Di", 5, 90, 30},  {L"Ed", 70, 100, 80}, {L"Flo", 35, 25, 60}};
  for (const auto& r : rows) {
    CDovoGridRow* row = grid.CreateRow(4);
    row->GetItem(0)->SetValue(COleVariant(r.from), FALSE);
    // Text and bar come from the same number: Bob's 90 gives 1080 KB and a bar of 90 per cent.
    CString size;
    size.Format(L"%d KB", r.size * 12);
    row->GetItem(1)->SetValue(COleVariant(size), FALSE);
    row->GetItem(1)->SetDataBarPercent(r.size);
    row->GetItem(2)->SetIconSetPercent(r.trend);
    CString status;
    status.Format(L"%d%%", r.status);
    row->GetItem(3)->SetValue(COleVariant(status), FALSE);
    row->GetItem(3)->SetIconSetPercent(r.status);
    grid.AddRow(row, FALSE);
  }
  // The trend column keeps the built-in arrows; the status column has lights.
  grid.SetColumnIconSet(3, TrafficLights());
  CDovoGridColors::ColorData bars;
  bars.m_clrBackground = RGB(170, 215, 170);
  bars.m_clrBorder = RGB(60, 140, 60);
  grid.SetColumnDataBarColors(1, bars);
  grid.AdjustLayout();
  grid.SetCurSel(CDovoGridItemID(1, 1), SelectionClear | SelectionItem);
  // Extends the selection from cell (1, 1) to (2, 2), so that its border goes round more than one
  // cell.
  grid.SetCurSel(CDovoGridItemID(2, 2), SelectionExtendLast | SelectionItem);
  grid.AdjustLayout();
}

TEST(GridDecorationsScreenshotTest, IconSetsDataBarsTheSelectionBorderAndADropMarkerAreSavedForReview) {
  wintest::TestWindow host{SIZE{360, 200}};
  ScreenshotGrid grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 340, 180), CWnd::FromHandle(host.handle()), 1));
  Fill(grid);
  // Where the dragged cells would go: under the fifth row, in the first column.
  const CRect under = grid.GetRow(4)->GetItem(0)->GetRect();
  // Seven pixels high, from three above the row's lower edge to four below, so its centre is the
  // edge itself and the crossbar runs there.
  const CRect marker(under.left, under.bottom - 3, under.right, under.bottom + 4);
  grid.ShowDropMarker(marker);

  const wintest::MemoryCanvas canvas = wintest::renderClient(grid.GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-decorations.png"));

  EXPECT_EQ(canvas.pixel(marker.left + 20, marker.CenterPoint().y), dovoGlobalData.m_colorBtnText);
  const CRect bar = grid.GetRow(1)->GetItem(1)->GetRect();
  // Right of the cell's text, inside the bar of 90 per cent.
  EXPECT_EQ(canvas.pixel(bar.left + 70, bar.CenterPoint().y), RGB(170, 215, 170));
  // The lights sit at the right of their cells: red for the lowest level.
  const CRect light = grid.GetRow(0)->GetItem(3)->GetRect();
  EXPECT_EQ(canvas.pixel(light.right - 3 - 7, light.CenterPoint().y + 1), kLights[0]);
  const CRect arrow = grid.GetRow(0)->GetItem(2)->GetRect();
  // An area 14 pixels wide and four less than the cell's height; fewer white pixels than its whole
  // size mean that something was drawn.
  const RECT arrowArea = {arrow.left + 3, arrow.top + 2, arrow.left + 17, arrow.bottom - 2};
  EXPECT_LT(canvas.countPixels(kCellBack, arrowArea), 14 * (arrow.Height() - 4)) << "the built-in arrow";
  grid.DestroyWindow();
  // Removes the temporary CWnd objects that FromHandle makes, which no idle loop does in a test.
  AfxDeleteTempMaps();
}

}  // namespace
