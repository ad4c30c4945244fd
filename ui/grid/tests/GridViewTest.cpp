#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridView.h"

namespace {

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

}  // namespace
