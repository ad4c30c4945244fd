#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"

namespace {

// The looks show selected rows in the highlight colours only while the grid
// holds the keyboard focus, so the grid must know when it has it.
TEST(GridFocusTest, TracksTheKeyboardFocus) {
  wintest::TestWindow host(SIZE{300, 200});
  ASSERT_NE(host.handle(), nullptr);
  wintest::TestWindow other(host.handle(), RECT{0, 150, 300, 200});
  CDovoGridCtrl grid;
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 140), CWnd::FromHandle(host.handle()), 1));
  ::SetActiveWindow(host.handle());
  EXPECT_FALSE(grid.IsFocused());
  grid.SetFocus();
  ASSERT_EQ(::GetFocus(), grid.GetSafeHwnd());
  EXPECT_TRUE(grid.IsFocused());
  ::SetFocus(other.handle());
  EXPECT_FALSE(grid.IsFocused());
  grid.DestroyWindow();
  AfxDeleteTempMaps();
}

}  // namespace
