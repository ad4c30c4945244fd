#include <afxwin.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridView.h"

namespace {

// A grid that notes the rows each print job is prepared for.
class NotingGrid : public CDovoGridCtrl {
 public:
  void PreparePrinting(CPrintInfo* info, int firstRow, int lastRow) override {
    prepared.emplace_back(firstRow, lastRow);
    CDovoGridCtrl::PreparePrinting(info, firstRow, lastRow);
  }
  std::vector<std::pair<int, int>> prepared;
};

// A view whose printing steps the test runs itself.
class PrintingView : public CDovoGridView {
 public:
  using CDovoGridView::OnBeginPrinting;
  using CDovoGridView::OnEndPrinting;
  using CDovoGridView::OnPreparePrinting;
  using CDovoGridView::OnPrint;
  NotingGrid& Grid() { return *static_cast<NotingGrid*>(GetGridCtrl()); }

 protected:
  CDovoGridCtrl* CreateGrid() override { return new NotingGrid; }
};

// A view whose grid cannot be made.
class GridlessView : public CDovoGridView {
 protected:
  CDovoGridCtrl* CreateGrid() override { return nullptr; }
};

// A frame with a grid view as its pane; both delete themselves with their
// windows.
class GridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Grid view", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 440, 340)));
    m_view = new CDovoGridView;
    ASSERT_TRUE(m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), m_frame, AFX_IDW_PANE_FIRST,
                               nullptr));
    m_frame->RecalcLayout();
  }
  void TearDown() override {
    if (m_frame != nullptr && m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    AfxDeleteTempMaps();
  }

  CFrameWnd* m_frame = nullptr;
  CDovoGridView* m_view = nullptr;
};

TEST_F(GridViewTest, TheGridFillsTheViewThroughEveryResize) {
  CDovoGridCtrl* grid = m_view->GetGridCtrl();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetDlgCtrlID(), 1);
  EXPECT_TRUE(grid->IsWindowVisible());
  const CSize sizes[] = {{400, 300}, {250, 180}, {520, 410}};
  for (const CSize& size : sizes) {
    m_frame->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect view;
    m_view->GetClientRect(view);
    m_view->ClientToScreen(view);
    CRect placed;
    grid->GetWindowRect(placed);
    EXPECT_EQ(placed, view) << size.cx << " x " << size.cy;
    EXPECT_FALSE(view.IsRectEmpty());
  }
}

TEST_F(GridViewTest, TheViewPassesTheFocusToItsGrid) {
  m_frame->SetActiveView(m_view);
  m_view->SetFocus();
  EXPECT_EQ(CWnd::GetFocus(), m_view->GetGridCtrl());
}

TEST_F(GridViewTest, AViewWithoutAGridFailsToCome) {
  auto* view = new GridlessView;
  // The failed window takes the view object with it.
  EXPECT_FALSE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), m_frame, 2, nullptr));
  EXPECT_EQ(m_frame->GetDlgItem(2), nullptr);
}

// The view prepares its grid's job for every row (0 to 0 for fewer than
// two), runs it on the printer DC and gives the screen its layout back.
TEST_F(GridViewTest, TheViewHandsItsPrintJobToTheGrid) {
  auto* view = new PrintingView;
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), m_frame, 3, nullptr));
  NotingGrid& grid = view->Grid();
  grid.InsertColumn(0, L"a", 80);
  grid.AdjustLayout();
  CPrintInfo info;
  // Direct, on a machine without printers: the job stops before a dialog.
  info.m_bDirect = TRUE;
  const int rows[] = {0, 1, 3};
  const std::pair<int, int> expected[] = {{0, 0}, {0, 0}, {0, 2}};
  for (size_t index = 0; index < 3; ++index) {
    while (grid.GetRowCount() < rows[index]) grid.AddRow(grid.CreateRow(1), FALSE);
    grid.AdjustLayout();
    grid.prepared.clear();
    view->OnPreparePrinting(&info);
    ASSERT_FALSE(grid.prepared.empty());
    EXPECT_EQ(grid.prepared.front(), expected[index]) << rows[index] << " rows";
  }

  const CRect screenRect = grid.GetRow(2)->GetRect();
  CWindowDC screen(nullptr);
  CDC printer;
  printer.CreateCompatibleDC(&screen);
  CBitmap page;
  page.CreateCompatibleBitmap(&screen, 800, 1000);
  CBitmap* oldBitmap = printer.SelectObject(&page);
  printer.m_bPrinting = TRUE;
  view->OnBeginPrinting(&printer, &info);
  EXPECT_TRUE(grid.IsPrinting());
  EXPECT_EQ(grid.GetPrintDC(), &printer);
  EXPECT_EQ(info.GetMaxPage(), 1u);
  info.m_nCurPage = 1;
  view->OnPrint(&printer, &info);
  EXPECT_EQ(grid.GetRow(2)->GetRowId(), 2) << "numbered for print";
  view->OnEndPrinting(&printer, &info);
  printer.SelectObject(oldBitmap);
  EXPECT_FALSE(grid.IsPrinting());
  EXPECT_EQ(grid.GetPrintDC(), nullptr);
  EXPECT_EQ(grid.GetRow(2)->GetRect(), screenRect);
}

}  // namespace
