/*
 * Checks how a docked pane's rectangle is held to half the dock area. Each row builds a fresh
 * frame, lays it out so that the manager's client bounds are known, and sends a copy of the
 * rectangle through the clamp, which edits it in place and returns whether it cut.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/ui/RecordingLook.h"
#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

std::string Describe(const CRect& rect) { return wintest::RecordingLook::describe(rect); }

// A pane docked in the 400 x 300 dock area may take half of it at most.
TEST(DockManagerClampTest, ADockedPaneTakesAtMostHalfTheDockArea) {
  const struct {
    const char* name;
    // With WS_EX_LAYOUTRTL the left side lies at the high x values, so a left pane at 150 to 400
    // keeps its outer edge 400 and becomes 200 to 400.
    DWORD frameExStyle;
    CRect pane;
    DWORD alignment;
    // Reaching the limit already counts as a cut: a left pane 200 wide returns TRUE with its
    // rectangle unchanged, while a top pane 149 high returns FALSE.
    BOOL cut;
    const char* expected;
  } cases[] = {
      {"left, 250 wide", 0, CRect(0, 0, 250, 300), CBRS_ALIGN_LEFT, TRUE, "0,0,200,300"},
      {"left, 150 wide", 0, CRect(0, 0, 150, 300), CBRS_ALIGN_LEFT, FALSE, "0,0,150,300"},
      {"left, 200 wide", 0, CRect(0, 0, 200, 300), CBRS_ALIGN_LEFT, TRUE, "0,0,200,300"},
      {"right, 250 wide", 0, CRect(150, 0, 400, 300), CBRS_ALIGN_RIGHT, TRUE, "200,0,400,300"},
      {"top, 160 high", 0, CRect(0, 0, 400, 160), CBRS_ALIGN_TOP, TRUE, "0,0,400,150"},
      {"bottom, 160 high", 0, CRect(0, 140, 400, 300), CBRS_ALIGN_BOTTOM, TRUE, "0,150,400,300"},
      {"top, 149 high", 0, CRect(0, 0, 400, 149), CBRS_ALIGN_TOP, FALSE, "0,0,400,149"},
      {"no side", 0, CRect(0, 0, 390, 290), 0, FALSE, "0,0,390,290"},
      {"left, right to left", WS_EX_LAYOUTRTL, CRect(150, 0, 400, 300), CBRS_ALIGN_LEFT, TRUE, "200,0,400,300"},
      {"right, right to left", WS_EX_LAYOUTRTL, CRect(0, 0, 250, 300), CBRS_ALIGN_RIGHT, TRUE, "0,0,200,300"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    auto* frame = new DockingTestFrame;
    ASSERT_TRUE(frame->CreateWithClient(CSize(400, 300), CPoint(80, 80), test.frameExStyle));
    CDovoDockManager& manager = *frame->GetDockManager();
    manager.AdjustDockingLayout();
    ASSERT_EQ(Describe(manager.m_rectClientAreaBounds), "0,0,400,300");
    CRect pane = test.pane;
    EXPECT_EQ(manager.AdjustRectToClientArea(pane, test.alignment), test.cut);
    EXPECT_EQ(Describe(pane), test.expected);
    frame->DestroyWindow();
  }
}

}  // namespace
}  // namespace docktest
