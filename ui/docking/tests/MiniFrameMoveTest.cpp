// A floating frame dragged by its caption: what a move does and what it
// leaves alone.
#include <gtest/gtest.h>

#include "ui/docking/tests/MiniFrameTestSupport.h"

namespace {

using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

// Sends a floating frame the mouse messages of a caption drag and checks the window rectangle,
// capture and flags that follow. The drag tests share one path: OnCaption picks the point, Press
// starts the drag, MoveTo carries it on, and a button release or Escape ends it. The docking mode
// is static in the dock manager, so the fixture saves it and puts it back. The double-click test
// skips the drag and counts calls to OnDockToRecentPos instead.
CRect WindowOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

// Sends a mouse message for the cursor at `screen` to `window`, as Windows
// would to the window under it or holding the mouse.
void SendMouse(CWnd& window, UINT message, CPoint screen) {
  // Mouse messages carry client coordinates. The caption lies above the client area, so a point on
  // it gets a negative y here, which the low 16 bits kept by MAKELPARAM still hold as a signed
  // value.
  CPoint client = screen;
  window.ScreenToClient(&client);
  // By the time of WM_LBUTTONUP the button is no longer down, so only the other messages carry
  // MK_LBUTTON.
  window.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

// Counts the double clicks that dock back.
class CountingFrame : public CDovoMiniFrameWnd {
 public:
  // Replaces the docking instead of calling the base, so the frame keeps floating and the test can
  // go on using it after the double click.
  BOOL OnDockToRecentPos() override {
    ++m_dockedBack;
    return FALSE;
  }
  int m_dockedBack = 0;
};

// The frame itself follows the cursor: the immediate docking mode.
class MiniFrameMoveTest : public MiniFrameTest {
 protected:
  void SetUp() override {
    // The mode is changed before the base SetUp and restored after the base TearDown, so the base
    // fixture is set up and torn down under the immediate mode.
    m_savedMode = CDovoDockManager::GetDockMode();
    CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
    MiniFrameTest::SetUp();
  }
  void TearDown() override {
    MiniFrameTest::TearDown();
    CDovoDockManager::SetDockMode(m_savedMode);
  }
  // A point on the caption, left of the buttons.
  static CPoint OnCaption(const Frame& frame) {
    CRect caption;
    frame.GetCaptionRect(caption);
    // GetCaptionRect answers in window coordinates, so the window's corner is added to get a
    // screen point. For a pane's frame at x = 100 with a border of 4, that is 100 + 4 + 10 = 114.
    return WindowOf(frame).TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
  }
  void Press(Frame& frame, CPoint screen) {
    // Set before the message goes out, so that the cursor position from the seam and the one in
    // the message agree.
    m_seam.setCursorPos(screen);
    SendMouse(frame, WM_LBUTTONDOWN, screen);
  }
  void MoveTo(Frame& frame, CPoint screen) {
    m_seam.setCursorPos(screen);
    SendMouse(frame, WM_MOUSEMOVE, screen);
  }

  int m_savedMode = 0;
};

TEST_F(MiniFrameMoveTest, TheFrameFollowsTheCursorOnceItsCaptionIsPressed) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250));
  const CPoint start = OnCaption(*frame);
  Press(*frame, start);
  // The frame's own flag and the system's capture are checked separately, here and after the
  // release, because one could change without the other.
  EXPECT_TRUE(frame->IsCaptured());
  EXPECT_EQ(::GetCapture(), frame->GetSafeHwnd());
  MoveTo(*frame, start + CPoint(30, 20));
  // Both corners shift by (30, 20), so the size stays 200 x 150.
  EXPECT_EQ(WindowOf(*frame), CRect(130, 120, 330, 270));
  EXPECT_TRUE(frame->m_bMovedInDrag);
  SendMouse(*frame, WM_LBUTTONUP, start + CPoint(30, 20));
  EXPECT_FALSE(frame->IsCaptured());
  EXPECT_NE(::GetCapture(), frame->GetSafeHwnd());
  frame->DestroyWindow();
}

TEST_F(MiniFrameMoveTest, APressAndReleaseWithoutAMoveLeavesTheFrameWhereItIs) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250));
  const CPoint start = OnCaption(*frame);
  Press(*frame, start);
  // A move message with no distance in it: the cursor is still at the point of the press.
  MoveTo(*frame, start);
  SendMouse(*frame, WM_LBUTTONUP, start);
  EXPECT_EQ(WindowOf(*frame), CRect(100, 100, 300, 250));
  EXPECT_FALSE(frame->IsCaptured());
  frame->DestroyWindow();
}

TEST_F(MiniFrameMoveTest, TheFirstMoveAfterATearOffIsIgnored) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250));
  const CPoint start = OnCaption(*frame);
  Press(*frame, start);
  // Set by hand after the press, in place of a real tear-off. It is used up by one move, as the
  // check after the next move shows.
  frame->m_bIgnoreNextMove = TRUE;
  MoveTo(*frame, start + CPoint(40, 0));
  EXPECT_EQ(WindowOf(*frame), CRect(100, 100, 300, 250));
  EXPECT_FALSE(frame->m_bIgnoreNextMove);
  MoveTo(*frame, start + CPoint(50, 0));
  // The ignored move must not shift the drag's start: 100 + 50 = 150. Had the start advanced with
  // it, only the last 10 pixels would count and the left edge would be at 110.
  EXPECT_EQ(WindowOf(*frame), CRect(150, 100, 350, 250)) << "the next move goes the whole way";
  SendMouse(*frame, WM_LBUTTONUP, start);
  frame->DestroyWindow();
}

TEST_F(MiniFrameMoveTest, AMaximizedFrameDraggedIsRestoredUnderTheCursor) {
  manager().m_bMaximizeFloatingBars = TRUE;
  Frame* frame = FloatPane(CRect(100, 100, 300, 250));
  frame->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonMaximize);
  frame->Maximize();
  ASSERT_TRUE(frame->IsMaximized());
  // Taken after Maximize, because the caption has moved with the window.
  const CPoint start = OnCaption(*frame);
  Press(*frame, start);
  MoveTo(*frame, start + CPoint(5, 5));
  EXPECT_FALSE(frame->IsMaximized());
  // The frame returns to its old rectangle exactly; the 5 pixels of this move are not added to it.
  EXPECT_EQ(WindowOf(*frame), CRect(100, 100, 300, 250));
  // The middle of the restored frame is (100 + 300) / 2 = 200. Going on from the old press point
  // instead would make the next move jump by the distance between the two captions.
  EXPECT_EQ(frame->m_dragStartPoint, CPoint(200, 100 + frame->GetCaptionHeight() / 2))
      << "the drag goes on from the middle of the restored caption";
  SendMouse(*frame, WM_LBUTTONUP, start);
  frame->DestroyWindow();
}

TEST_F(MiniFrameMoveTest, ADoubleClickDocksBackOrMaximizesWithBothSwitchesOn) {
  // The four combinations of the two switches. Either one alone still docks back, so a check of
  // just one of them would fail a row here.
  const struct {
    const char* name;
    BOOL maximizeFloating;
    BOOL byDoubleClick;
    bool maximizes;
  } cases[] = {{"no switch", FALSE, FALSE, false},
               {"floating frames only", TRUE, FALSE, false},
               {"double click only", FALSE, TRUE, false},
               {"both", TRUE, TRUE, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    manager().m_bMaximizeFloatingBars = c.maximizeFloating;
    manager().m_bMaximizeFloatingBarsByDblClick = c.byDoubleClick;
    auto* frame = new CountingFrame;
    ASSERT_TRUE(frame->Create(L"", WS_VISIBLE, CRect(100, 100, 300, 250), m_frame));
    // Assigning to m_pane destroys the pane of the previous case, whose frame was already
    // destroyed at the end of the loop body.
    m_pane = std::make_unique<docktest::FixedSizeTestBar>(120, 80);
    ASSERT_TRUE(m_pane->CreateIn(frame, 202));
    m_pane->SetBehaviourStyle(DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE);
    frame->AddControlBar(m_pane.get());
    frame->SetCaptionButtons(Frame::kButtonClose | Frame::kButtonMaximize);

    SendMouse(*frame, WM_LBUTTONDBLCLK, OnCaption(*frame));
    EXPECT_EQ(frame->IsMaximized() != FALSE, c.maximizes);
    // Exactly one of the two outcomes may happen: a frame that maximizes must not also dock back.
    EXPECT_EQ(frame->m_dockedBack, c.maximizes ? 0 : 1);
    if (c.maximizes) {
      // On a maximized frame the same double click restores, which also brings the frame back to
      // its normal size for the button check below.
      SendMouse(*frame, WM_LBUTTONDBLCLK, OnCaption(*frame));
      EXPECT_FALSE(frame->IsMaximized());
    }
    // A double click on a button is the button's.
    ASSERT_NE(frame->FindButton(Frame::kHitClose), nullptr);
    // Looked up only now, so that the rectangle belongs to the frame's present width. It is in
    // window coordinates, like the caption's.
    const CRect close = frame->FindButton(Frame::kHitClose)->GetRect();
    SendMouse(*frame, WM_LBUTTONDBLCLK, WindowOf(*frame).TopLeft() + close.CenterPoint());
    EXPECT_EQ(frame->m_dockedBack, c.maximizes ? 0 : 1);
    frame->DestroyWindow();
  }
}

TEST_F(MiniFrameMoveTest, EscapeEndsTheDragWhereTheFrameIs) {
  Frame* frame = FloatPane(CRect(100, 100, 300, 250));
  const CPoint start = OnCaption(*frame);
  Press(*frame, start);
  MoveTo(*frame, start + CPoint(10, 10));
  // Sent straight to the frame while it holds the capture, with no button release, so the key
  // alone has to end the drag.
  frame->SendMessage(WM_CHAR, VK_ESCAPE);
  EXPECT_FALSE(frame->IsCaptured());
  EXPECT_NE(::GetCapture(), frame->GetSafeHwnd());
  frame->DestroyWindow();
}

}  // namespace
