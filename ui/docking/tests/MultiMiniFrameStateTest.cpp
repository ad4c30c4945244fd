// The record of a frame for several panes: the frame's own record, then its
// layout tree's, which finds the floating panes again by their ids.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/MultiMiniFrameTestSupport.h"

namespace {

using docktest::MultiMiniFrameTest;
using MultiMiniFrameStateTest = MultiMiniFrameTest;

TEST_F(MultiMiniFrameStateTest, ALoadedFrameTakesItsPlaceAndATreeOfTheSamePanes) {
  CDovoDockingControlBar& first = FloatingPane(601, L"First", CRect(200, 150, 500, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& second = JoinAt(first, 602, L"Second", CBRS_ALIGN_RIGHT);
  const CRect place = WindowOf(*frame);

  CMemFile file;
  {
    CArchive store(&file, CArchive::store);
    frame->Serialize(store);
  }
  file.SeekToBegin();
  CDovoMiniFrameWnd::m_pSerializeParent = m_frame;
  auto* loaded = new CDovoMultiMiniFrameWnd;
  {
    CArchive load(&file, CArchive::load);
    loaded->Serialize(load);
  }
  CDovoMiniFrameWnd::m_pSerializeParent = nullptr;

  ASSERT_NE(loaded->GetSafeHwnd(), nullptr);
  EXPECT_EQ(WindowOf(*loaded), place);
  const CObList& panes = loaded->GetControlBars();
  ASSERT_EQ(panes.GetCount(), 2);
  EXPECT_EQ(panes.GetHead(), &first);
  EXPECT_EQ(panes.GetTail(), &second);
  EXPECT_EQ(loaded->GetContainerManager().GetNodeCount(), frame->GetContainerManager().GetNodeCount());
  EXPECT_EQ(file.GetPosition(), file.GetLength()) << "the whole record was read";
  loaded->DestroyWindow();
  frame->DestroyWindow();
}

}  // namespace
