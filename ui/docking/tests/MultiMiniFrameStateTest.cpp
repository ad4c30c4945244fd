// The record of a frame for several panes: the frame's own record, then its
// layout tree's, which finds the floating panes again by their ids once a
// saved layout is applied.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/MultiMiniFrameTestSupport.h"
#include "ui/docking/tests/SerializedRecord.h"

namespace {

using docktest::MultiMiniFrameTest;
using MultiMiniFrameStateTest = MultiMiniFrameTest;

void PumpPosted() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
}

TEST_F(MultiMiniFrameStateTest, ASavedFrameTakesItsPlaceAndItsPanesBackFromWhereTheCodeDockedThem) {
  CDovoDockingControlBar& first = FloatingPane(601, L"First", CRect(200, 150, 500, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& second = JoinAt(first, 602, L"Second", CBRS_ALIGN_RIGHT);
  const CRect place = WindowOf(*frame);
  const int nodes = frame->GetContainerManager().GetNodeCount();
  const docktest::Bytes saved = docktest::Store(manager());
  // The next start's code docks both panes.
  ASSERT_TRUE(first.DockToFrameWindow(CBRS_ALIGN_LEFT));
  ASSERT_TRUE(second.DockToFrameWindow(CBRS_ALIGN_BOTTOM));
  PumpPosted();
  ASSERT_EQ(FrameOf(first), nullptr);

  ASSERT_EQ(docktest::Load(manager(), saved), -1);
  manager().SetDockState();
  PumpPosted();

  CDovoMultiMiniFrameWnd* loaded = FrameOf(first);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(FrameOf(second), loaded);
  EXPECT_EQ(WindowOf(*loaded), place);
  const CObList& panes = loaded->GetControlBars();
  ASSERT_EQ(panes.GetCount(), 2);
  EXPECT_EQ(panes.GetHead(), &first);
  EXPECT_EQ(panes.GetTail(), &second);
  EXPECT_EQ(loaded->GetContainerManager().GetNodeCount(), nodes);
  EXPECT_EQ(manager().m_lstMiniFrames.GetCount(), 1);
  EXPECT_TRUE(first.IsWindowVisible() && second.IsWindowVisible());
}

}  // namespace
