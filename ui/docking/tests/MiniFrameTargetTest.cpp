// What a floating frame answers when the dock manager names a pane to dock
// to while the frame moves.
#include <gtest/gtest.h>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"

namespace {

using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

TEST_F(MiniFrameTest, ATargetThatCannotTakeTheBarLeavesTheFrameMovingOrHoldsIt) {
  CDovoDockingControlBar target;
  ASSERT_TRUE(target.Create(L"Target", m_frame, CRect(10, 10, 210, 160), TRUE, 301,
                            WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0, DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE));
  const struct {
    const char* name;
    int method;
    CDovoDockingControlBar* target;
    DovoMoveOutcome outcome;
  } cases[] = {{"no method", 0, &target, kFrameMayMove},
               {"no target", 1, nullptr, kFrameMayMove},
               {"beside a pane that refuses a plain bar", 1, &target, kFrameHeld},
               {"as a tab of a pane that refuses a plain bar", 2, &target, kFrameHeld}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame* frame = FloatPane(CRect(300, 100, 500, 250));
    frame->EnterDragMode(nullptr);
    EXPECT_EQ(frame->DockToTarget(c.method, c.target, 0), c.outcome);
    EXPECT_TRUE(frame->IsCaptured()) << "the drag goes on";
    EXPECT_EQ(frame->m_nDockTargetMethod, 0) << "nothing was to dock";
    EXPECT_EQ(m_pane->GetParent(), frame);
    frame->SendMessage(WM_CANCELMODE);
    frame->DestroyWindow();
  }
  target.DestroyWindow();
}

}  // namespace
