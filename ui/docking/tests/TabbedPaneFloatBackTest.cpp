// A tab floated back by double click returns to the frame of several panes
// it floated in before it joined the tabs, while the frame the tabbed pane
// remembers is still there; otherwise it floats in a frame of its own.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/tests/MultiMiniFrameTestSupport.h"

namespace {

class TabbedPaneFloatBackTest : public docktest::MultiMiniFrameTest {};

TEST_F(TabbedPaneFloatBackTest, ADoubleClickedTabGoesBackToTheFrameOfPanesItCameFrom) {
  UINT id = 540;
  for (const bool tabbedPaneRemembersTheFrame : {true, false}) {
    SCOPED_TRACE(tabbedPaneRemembersTheFrame);
    CDovoDockingControlBar& first = FloatingPane(id, L"First", CRect(200, 150, 500, 450));
    CDovoMultiMiniFrameWnd* frame = FrameOf(first);
    ASSERT_NE(frame, nullptr);
    CDovoDockingControlBar& second = JoinAt(first, id + 1, L"Second", CBRS_ALIGN_RIGHT);
    ASSERT_EQ(frame->GetBarCount(), 2);

    CDovoDockingControlBar& docked = DockedPane(CBRS_ALIGN_LEFT, id + 2, L"Docked");
    CDovoDockingControlBar* made = nullptr;
    // A drag out of the frame starts by remembering the place in it.
    second.StoreRecentDockInfo();
    ASSERT_NE(second.AttachToTabWnd(&docked, DM_STANDARD, TRUE, &made), nullptr);
    auto* tabbed = dynamic_cast<CDovoBaseTabbedBar*>(made);
    ASSERT_NE(tabbed, nullptr);
    wintest::pumpPendingMessages();
    ASSERT_EQ(frame->GetBarCount(), 1);
    // The tabbed pane floated once in the frame that still holds the first pane.
    tabbed->m_recentDockInfo.m_hRecentMiniFrame = tabbedPaneRemembersTheFrame ? frame->GetSafeHwnd() : nullptr;

    const int tab = tabbed->GetUnderlyingTabWnd()->GetTabFromHwnd(second.GetSafeHwnd());
    ASSERT_TRUE(tabbed->FloatTab(&second, tab, DM_DBL_CLICK, FALSE));
    wintest::pumpPendingMessages();

    EXPECT_EQ(second.GetParentTabbedBar(), nullptr);
    if (tabbedPaneRemembersTheFrame) {
      EXPECT_EQ(second.GetParent(), frame);
      EXPECT_EQ(frame->GetBarCount(), 2);
    } else {
      ASSERT_NE(second.GetParentMiniFrame(), nullptr);
      EXPECT_NE(second.GetParentMiniFrame(), frame) << "a frame of its own";
      EXPECT_EQ(frame->GetBarCount(), 1);
    }
    id += 10;
  }
}

}  // namespace
