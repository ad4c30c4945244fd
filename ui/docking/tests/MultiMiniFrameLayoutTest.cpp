// The frame for several floating panes: made by the docking framework when a
// sharing pane floats, its layout tree filling the client area, and panes
// joining and leaving it.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/MultiMiniFrameTestSupport.h"

namespace {

using docktest::MultiMiniFrameTest;
using MultiMiniFrameLayoutTest = MultiMiniFrameTest;

// Panes are floated into frames for several, joined by others and taken out again, while the tests
// compare the pane rectangles with the frame's client area. A lone pane fills that area, two share
// it, and the one that stays gets all of it back. The frame also keeps two handles that must
// follow these changes: the hosted pane, which it answers for as its control bar, and the pane
// focused last, to which it returns the focus. Messages are pumped after a pane leaves, before the
// frame is examined.
TEST_F(MultiMiniFrameLayoutTest, ASharingPaneFloatsInAFrameForSeveralWhosePaneFillsTheClientArea) {
  CDovoDockingControlBar& pane = FloatingPane(301, L"Folders", CRect(200, 150, 420, 400));
  CDovoMultiMiniFrameWnd* frame = FrameOf(pane);
  ASSERT_NE(frame, nullptr) << "floated into " << pane.GetParentMiniFrame();
  EXPECT_EQ(frame->GetBarCount(), 1);
  EXPECT_EQ(frame->GetControlBars().GetHead(), &pane);
  EXPECT_EQ(frame->m_hHostedBar, pane.GetSafeHwnd());
  EXPECT_EQ(WindowOf(pane), ClientOnScreen(*frame));

  // Made by its class, as a loaded layout makes it.
  CObject* made = RUNTIME_CLASS(CDovoMultiMiniFrameWnd)->CreateObject();
  auto* loaded = dynamic_cast<CDovoMultiMiniFrameWnd*>(made);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsSerializable());
  // No pane is given here, so the tree checked next comes from creating the window and not from a
  // pane joining.
  ASSERT_TRUE(loaded->Create(L"", WS_POPUP, CRect(10, 10, 200, 200), m_frame));
  EXPECT_NE(loaded->GetContainerManager().m_pRootContainer, nullptr) << "the window makes its tree";
  EXPECT_EQ(loaded->GetContainerManager().GetDockSite(), loaded);
  loaded->DestroyWindow();
}

TEST_F(MultiMiniFrameLayoutTest, APaneDroppedNearAnEdgeOfAnotherSharesItsRoomOnThatSide) {
  const struct {
    const char* name;
    DWORD side;
  } cases[] = {{"right", CBRS_ALIGN_RIGHT}, {"bottom", CBRS_ALIGN_BOTTOM}, {"left", CBRS_ALIGN_LEFT}};
  UINT id = 310;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& first = FloatingPane(id++, L"First", CRect(200, 150, 500, 450));
    CDovoMultiMiniFrameWnd* frame = FrameOf(first);
    ASSERT_NE(frame, nullptr);
    // Measured before the second pane joins, so the later comparison also shows that joining does
    // not move or resize the frame.
    const CRect client = ClientOnScreen(*frame);
    CDovoDockingControlBar& second = JoinAt(first, id++, L"Second", c.side);

    EXPECT_EQ(second.GetParent(), frame);
    EXPECT_EQ(frame->GetBarCount(), 2);
    const CRect a = WindowOf(first);
    const CRect b = WindowOf(second);
    CRect overlap;
    // IntersectRect returns FALSE when the rectangles have no area in common; panes that merely
    // touch along an edge pass.
    EXPECT_FALSE(overlap.IntersectRect(a, b)) << "side by side, not on top of each other";
    CRect both;
    both.UnionRect(a, b);
    EXPECT_EQ(both, client) << "together they fill the client area";
    switch (c.side) {
      case CBRS_ALIGN_RIGHT:
        EXPECT_GT(b.left, a.left);
        break;
      case CBRS_ALIGN_BOTTOM:
        EXPECT_GT(b.top, a.top);
        break;
      // For the left side the order turns round: the pane that came later lies before the one it
      // was dropped on.
      default:
        EXPECT_LT(b.left, a.left);
        break;
    }
    frame->DestroyWindow();
  }
}

TEST_F(MultiMiniFrameLayoutTest, APaneThatLeavesHandsTheFrameAndItsRoomToThePaneThatStays) {
  CDovoDockingControlBar& first = FloatingPane(320, L"First", CRect(200, 150, 500, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& second = JoinAt(first, 321, L"Second", CBRS_ALIGN_BOTTOM);
  // The pane about to leave has to be the hosted one, or the hand-over to the second pane would
  // not be tested.
  ASSERT_EQ(frame->m_hHostedBar, first.GetSafeHwnd());
  EXPECT_EQ(frame->GetControlBar(), &first) << "the hosted pane, whatever child window lies on top";

  ASSERT_TRUE(first.FloatControlBar(CRect(600, 150, 800, 350), DM_UNKNOWN));
  wintest::pumpPendingMessages();

  ASSERT_TRUE(::IsWindow(frame->GetSafeHwnd())) << "a frame with a pane left stays";
  EXPECT_EQ(frame->GetBarCount(), 1);
  EXPECT_EQ(frame->m_hHostedBar, second.GetSafeHwnd()) << "the frame goes on with the pane that stays";
  EXPECT_EQ(frame->GetControlBar(), &second);
  // The room the first pane had is given up at once, without a call from the test to lay the frame
  // out again.
  EXPECT_EQ(WindowOf(second), ClientOnScreen(*frame));
  EXPECT_NE(FrameOf(first), frame);
  frame->DestroyWindow();
}

TEST_F(MultiMiniFrameLayoutTest, TheFrameGivesTheFocusBackToThePaneThatHadItLast) {
  CDovoDockingControlBar& first = FloatingPane(330, L"First", CRect(200, 150, 500, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& second = JoinAt(first, 331, L"Second", CBRS_ALIGN_RIGHT);

  second.SetFocus();
  EXPECT_EQ(frame->m_hLastFocusedPane, second.GetSafeHwnd());
  // The focus is moved out of the frame first; otherwise the second pane would still have it and
  // the next call would prove nothing.
  m_frame->SetFocus();
  frame->SetFocus();
  EXPECT_EQ(::GetFocus(), second.GetSafeHwnd());

  // A pane that left no longer takes the focus: the first shown one does.
  ASSERT_TRUE(second.FloatControlBar(CRect(600, 150, 800, 350), DM_UNKNOWN));
  wintest::pumpPendingMessages();
  m_frame->SetFocus();
  frame->SetFocus();
  EXPECT_EQ(::GetFocus(), first.GetSafeHwnd());
  // The second pane floats in a frame of its own by now, so there are two frames to destroy.
  FrameOf(second)->DestroyWindow();
  frame->DestroyWindow();
}

}  // namespace
