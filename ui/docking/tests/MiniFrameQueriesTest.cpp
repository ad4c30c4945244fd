// Floating frames asked where their bars may dock and moved by an offset;
// a frame of several panes that a pane leaves.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"

namespace {

using docktest::MiniFrameTest;

// Builds floating frames through the shared fixture and checks three things: the window rectangle
// after a move by an offset, whether a frame may dock to a given pane, and the caption height of a
// pane once its neighbour has floated away. Frames of several panes are filled through PaneIn,
// which needs a created frame because it reparents the pane into it. The tests destroy the frames
// themselves, while the pane objects stay in m_panes until the fixture goes.
constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT;
constexpr DWORD kBehaviour = DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE;

class MiniFrameQueriesTest : public MiniFrameTest {
 protected:
  // A pane of the dock site, moved into `frame` as one of its panes.
  CDovoDockingControlBar& PaneIn(CDovoMultiMiniFrameWnd& frame, UINT id, const CRect& rect) {
    // Each pane is a heap object of its own, so the references handed out earlier stay valid when
    // the vector grows.
    m_panes.push_back(std::make_unique<CDovoDockingControlBar>());
    CDovoDockingControlBar& pane = *m_panes.back();
    EXPECT_TRUE(pane.Create(L"Pane", m_frame, rect, TRUE, id, kPaneStyle, 0, kBehaviour));
    pane.EnableDocking(CBRS_ALIGN_ANY);
    pane.SetParent(&frame);
    // The first pane starts the frame's tree; the others join it.
    auto* first = frame.GetBarCount() == 0 ? nullptr : dynamic_cast<CDovoDockingControlBar*>(frame.GetControlBar());
    // The cast also gives null when the frame's bar is not a docking pane, and the new pane is
    // then added directly as well.
    if (first == nullptr) {
      frame.AddControlBar(&pane);
    } else {
      EXPECT_TRUE(frame.GetContainerManager().InsertControlBar(&pane, first, CBRS_ALIGN_BOTTOM));
    }
    return pane;
  }
  CDovoMultiMiniFrameWnd* NewMultiFrame(const CRect& rect) {
    auto* frame = new CDovoMultiMiniFrameWnd;
    EXPECT_TRUE(frame->Create(L"", WS_VISIBLE, rect, m_frame));
    return frame;
  }

  std::vector<std::unique_ptr<CDovoDockingControlBar>> m_panes;
};

TEST_F(MiniFrameQueriesTest, MovingByAnOffsetKeepsTheSize) {
  CDovoMiniFrameWnd* frame = FloatPane(CRect(100, 100, 300, 200));
  frame->MoveFrameBy(CSize(30, -20));
  CRect window;
  frame->GetWindowRect(window);
  // The offset is added to both corners: 100 + 30 and 100 - 20 at the top left, 300 + 30 and 200 -
  // 20 at the bottom right, still 200 by 100.
  EXPECT_EQ(window, CRect(130, 80, 330, 180));
  frame->DestroyWindow();
}

TEST_F(MiniFrameQueriesTest, OnlyFramesHoldingPanesDockToAPane) {
  CDovoDockingControlBar target;
  ASSERT_TRUE(target.Create(L"Target", m_frame, CRect(0, 0, 150, 200), TRUE, 501, kPaneStyle, 0, kBehaviour));
  CDovoMiniFrameWnd* toolBarFrame = FloatToolBar(CRect(100, 100, 300, 150));
  CDovoMultiMiniFrameWnd* panesFrame = NewMultiFrame(CRect(100, 200, 300, 350));
  PaneIn(*panesFrame, 502, CRect(0, 0, 100, 100));
  CDovoMultiMiniFrameWnd* emptyFrame = NewMultiFrame(CRect(400, 200, 500, 350));
  const struct {
    const char* name;
    CDovoMiniFrameWnd* frame;
    BOOL docks;
  } cases[] = {{"a toolbar's frame", toolBarFrame, FALSE},
               {"a frame of panes", panesFrame, TRUE},
               {"an empty frame of panes", emptyFrame, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.frame->CanBeDockedToBar(&target), c.docks);
    // Without a target the answer is no, even for the frame that holds a pane.
    EXPECT_FALSE(c.frame->CanBeDockedToBar(nullptr));
  }
  // The casts give the list one element type, which the compiler cannot deduce from mixed frame
  // pointers.
  for (CDovoMiniFrameWnd* frame :
       {toolBarFrame, static_cast<CDovoMiniFrameWnd*>(panesFrame), static_cast<CDovoMiniFrameWnd*>(emptyFrame)}) {
    frame->DestroyWindow();
  }
  target.DestroyWindow();
}

TEST_F(MiniFrameQueriesTest, APaneLeftAloneInAFrameOfSeveralGivesUpItsOwnCaption) {
  CDovoMultiMiniFrameWnd* frame = NewMultiFrame(CRect(100, 100, 320, 400));
  CDovoDockingControlBar& staying = PaneIn(*frame, 511, CRect(0, 0, 200, 140));
  CDovoDockingControlBar& leaving = PaneIn(*frame, 512, CRect(0, 140, 200, 280));
  staying.SetCaptionStyle(TRUE);
  // Both measures are taken while two panes share the frame, because the caption height is 0 once
  // the other has left.
  const int caption = staying.GetCaptionHeight();
  ASSERT_GT(caption, 0) << "two panes each show their own caption";
  const int clientTop = ClientInWindow(staying).top;

  ASSERT_TRUE(leaving.FloatControlBar(CRect(400, 100, 600, 300), DM_UNKNOWN));
  ASSERT_NE(leaving.GetParentMiniFrame(), frame);
  EXPECT_EQ(frame->GetBarCount(), 1);
  EXPECT_EQ(staying.GetCaptionHeight(), 0);
  // With a caption of 18 and a client top of 40, the client would now start at 22.
  EXPECT_EQ(ClientInWindow(staying).top, clientTop - caption) << "the client takes the caption's room";
  // The pane that left floats in a second frame, which has to be destroyed separately.
  leaving.GetParentMiniFrame()->DestroyWindow();
  frame->DestroyWindow();
}

}  // namespace
