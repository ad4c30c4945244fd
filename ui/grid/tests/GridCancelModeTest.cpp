/*
 * Checks that WM_CANCELMODE makes the grid drop its passing header state, that is a highlighted
 * column or button or a column drag, and repaint at once. Each test sets the state directly, sends
 * the message while a recorder watches the grid window, and then looks at what is left of the
 * state.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// Opens the header-drag state to the test.
class DragGrid : public CDovoGridCtrl {
 public:
  // Sets the drag column and takes the mouse capture, without any mouse messages.
  void StartColumnDrag(int column) {
    m_nDragColumn = column;
    SetCapture();
  }
  int GetDragColumn() const { return m_nDragColumn; }
};

class GridCancelModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(m_host.handle(), nullptr);
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), CWnd::FromHandle(m_host.handle()), 7));
    for (int i = 0; i < 3; ++i) m_grid.InsertColumn(i, L"c", 60);
    // Laying out and painting now leaves no update pending from creation that could be mistaken
    // for a repaint later.
    m_grid.AdjustLayout();
    ::UpdateWindow(m_grid.GetSafeHwnd());
  }
  void TearDown() override {
    m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // Whether the grid painted while handling WM_CANCELMODE.
  bool PaintsOnCancelMode() {
    wintest::MessageRecorder recorder;
    recorder.watch(m_grid.GetSafeHwnd(), wintest::WindowRole::child);
    // SendMessage runs the handler without pumping queued messages, so a WM_PAINT recorded here
    // means that the grid updated itself synchronously; invalidating alone would not show.
    m_grid.SendMessage(WM_CANCELMODE);
    const auto& messages = recorder.messages();
    return std::any_of(messages.begin(), messages.end(),
                       [](const wintest::RecordedMessage& m) { return m.message == WM_PAINT; });
  }

  // Declared before the grid, so the host is destroyed after it.
  wintest::TestWindow m_host{SIZE{320, 220}};
  DragGrid m_grid;
};

TEST_F(GridCancelModeTest, AHotHeaderColumnOrButtonIsClearedAndRedrawnAtOnce) {
  // -1 means no highlight. Column 0 and button 0 are real positions and must count as highlighted;
  // with both at -1 there is nothing to redraw.
  const struct {
    int column;
    int button;
    bool painted;
  } cases[] = {{1, -1, true}, {-1, 2, true}, {0, 0, true}, {-1, -1, false}};
  for (const auto& test : cases) {
    m_grid.GetColumnsInfo().SetHighlightedColumn(test.column);
    m_grid.GetColumnsInfo().SetHighlightedColumnBtn(test.button);
    EXPECT_EQ(PaintsOnCancelMode(), test.painted) << test.column << ", " << test.button;
    EXPECT_EQ(m_grid.GetColumnsInfo().GetHighlightedColumn(), -1);
    EXPECT_EQ(m_grid.GetColumnsInfo().GetHighlightedColumnBtn(), -1);
  }
}

TEST_F(GridCancelModeTest, AHeaderDragEndsWithoutMovingTheColumn) {
  m_grid.StartColumnDrag(1);
  ASSERT_EQ(::GetCapture(), m_grid.GetSafeHwnd());
  EXPECT_TRUE(PaintsOnCancelMode());
  EXPECT_EQ(m_grid.GetDragColumn(), -1);
  EXPECT_NE(::GetCapture(), m_grid.GetSafeHwnd());
  // The cancelled drag must not act as a drop: column 1 is still at position 1.
  EXPECT_EQ(m_grid.GetColumnsInfo().GetColumnPosition(1), 1);
}

}  // namespace
