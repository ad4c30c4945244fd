#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/tests/GridMouseFixture.h"

namespace {

class GridColumnDragScreenshotTest : public gridtest::GridMouseFixture<CDovoGridCtrl> {};

// Column a dragged over the header towards b's right edge while the
// group-by box holds b: the grid with the drag image and the arrows laid
// over it where they stand on screen.
TEST_F(GridColumnDragScreenshotTest, ADraggedHeaderOverAGroupedGridIsSavedForReview) {
  m_grid.EnableGroupByBox(TRUE);
  m_grid.InsertGroupColumn(0, 1);
  m_grid.AdjustLayout();
  CRect a;
  CRect b;
  m_grid.GetColumnsInfo().GetColumnRect(0, a);
  m_grid.GetColumnsInfo().GetColumnRect(1, b);
  const CPoint target(b.right - 10, b.CenterPoint().y);
  Press(a.CenterPoint());
  Send(WM_MOUSEMOVE, a.CenterPoint() + CPoint(12, 0));
  Send(WM_MOUSEMOVE, target);
  CWnd* image = m_grid.GetColumnDragWnd();
  CWnd* arrows = m_grid.GetColumnDropWnd();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(arrows, nullptr);

  wintest::MemoryCanvas canvas = wintest::renderClient(m_grid.GetSafeHwnd());
  const wintest::MemoryCanvas picture = wintest::captureClient(image->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  ASSERT_TRUE(picture.valid());
  CRect imageRect;
  image->GetWindowRect(imageRect);
  m_grid.ScreenToClient(imageRect);
  ::BitBlt(canvas.dc(), imageRect.left, imageRect.top, imageRect.Width(), imageRect.Height(), picture.dc(), 0, 0,
           SRCCOPY);
  CRect arrowsRect;
  arrows->GetWindowRect(arrowsRect);
  m_grid.ScreenToClient(arrowsRect);
  CRgn shape;
  shape.CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(::GetWindowRgn(arrows->GetSafeHwnd(), static_cast<HRGN>(shape.GetSafeHandle())), ERROR);
  shape.OffsetRgn(arrowsRect.TopLeft());
  CBrush red(RGB(255, 0, 0));
  ::FillRgn(canvas.dc(), static_cast<HRGN>(shape.GetSafeHandle()), static_cast<HBRUSH>(red.GetSafeHandle()));
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/grid-column-drag.png"));

  // The arrows stand at b's right edge, with the header between them.
  const CRect header = m_grid.GetHeaderRect();
  EXPECT_EQ(canvas.pixel(b.right, header.top - 3), RGB(255, 0, 0));
  EXPECT_EQ(canvas.pixel(b.right, header.bottom + 3), RGB(255, 0, 0));
  EXPECT_NE(canvas.pixel(b.right, header.CenterPoint().y), RGB(255, 0, 0));
  // The image shows the header item, pressed, not a bare face.
  const CRect inside(0, 0, imageRect.Width(), imageRect.Height());
  EXPECT_LT(picture.countPixels(::GetSysColor(COLOR_BTNFACE), inside), inside.Width() * inside.Height() / 2);
  Release(target);
}

// A group-by item dragged over the rows: its image is the column's name on
// a raised face the size of the name.
TEST_F(GridColumnDragScreenshotTest, ADraggedGroupByItemShowsItsNameOnARaisedFace) {
  m_grid.EnableGroupByBox(TRUE);
  m_grid.InsertGroupColumn(0, 1);
  m_grid.AdjustLayout();
  CClientDC dc(&m_grid);
  CFont* old = m_grid.SelectGridFont(&dc);
  CRect item;
  m_grid.GetGroupByItemRect(0, item, &dc);
  const CSize name = dc.GetTextExtent(L"b");
  dc.SelectObject(old);
  const CPoint target = m_grid.GetListRect().CenterPoint();
  Press(item.CenterPoint());
  Send(WM_MOUSEMOVE, item.CenterPoint() + CPoint(12, 0));
  Send(WM_MOUSEMOVE, target);
  CWnd* image = m_grid.GetColumnDragWnd();
  ASSERT_NE(image, nullptr);
  CRect rect;
  image->GetWindowRect(rect);
  EXPECT_EQ(rect.Size(), CSize(name.cx + 52, name.cy + 10));

  const wintest::MemoryCanvas picture = wintest::captureClient(image->GetSafeHwnd());
  ASSERT_TRUE(picture.valid());
  EXPECT_TRUE(wintest::savePng(picture, TEST_OUTPUT_DIR "/grid-groupby-item-drag.png"));
  EXPECT_EQ(picture.pixel(0, 0), ::GetSysColor(COLOR_BTNHIGHLIGHT));
  EXPECT_EQ(picture.pixel(rect.Width() - 1, rect.Height() - 1), ::GetSysColor(COLOR_BTNSHADOW));
  const CRect text(5, 0, rect.Width() - 5, rect.Height());
  EXPECT_GT(picture.countPixels(::GetSysColor(COLOR_BTNTEXT), text), 0) << "the name is written";
  Release(target);
}

}  // namespace
