#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/docking/tests/DockBarTestSupport.h"

namespace docktest {
namespace {

using DockBarPictureTest = DockBarTest;

// A menu bar, two toolbars side by side below it and one more below them.
TEST_F(DockBarPictureTest, ThreeRowsForAPersonToLookAt) {
  FixedSizeTestBar& menu = Dock(300, 20, {0, 0}, 1, TRUE);
  FixedSizeTestBar& left = Dock(120, 26, {0, 20});
  FixedSizeTestBar& right = Dock(150, 26, {140, 20});
  FixedSizeTestBar& lower = Dock(200, 26, {30, 46});
  menu.SetWindowText(L"Menu bar");
  left.SetWindowText(L"Toolbar 1");
  right.SetWindowText(L"Toolbar 2");
  lower.SetWindowText(L"Toolbar 3");
  // The frame's width changes, and the menu bar takes the whole row.
  ResizeDockBarTo(kFrameClientWidth - 1);
  ResizeDockBarTo(kFrameClientWidth);
  ASSERT_EQ(RowCount(), 3);

  CRect dock;
  dockBar().GetWindowRect(dock);
  ASSERT_EQ(dock.Size(), CSize(kFrameClientWidth, 20 + 26 + 26));
  const wintest::MemoryCanvas canvas = wintest::captureWindow(dockBar().GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());

  // Each bar shows its face inside its frame, where the rows put it.
  const struct {
    const FixedSizeTestBar* bar;
    CRect expected;
  } cases[] = {{&menu, {0, 0, kFrameClientWidth, 20}},
               {&left, {0, 20, 120, 46}},
               {&right, {140, 20, 290, 46}},
               {&lower, {30, 46, 230, 72}}};
  for (const auto& c : cases) {
    EXPECT_EQ(InDockBar(*c.bar), c.expected);
    EXPECT_EQ(canvas.pixel(c.expected.left + 2, c.expected.top + 2), FixedSizeTestBar::kFace);
    EXPECT_EQ(canvas.pixel(c.expected.left, c.expected.top), FixedSizeTestBar::kEdge);
  }
  EXPECT_NE(canvas.pixel(130, 30), FixedSizeTestBar::kFace) << "the gap between the toolbars is the dock bar's";
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/dock-bar-three-rows.png"));
}

}  // namespace
}  // namespace docktest
