// A docked pane dragged by its caption in the standard mode: when its
// outline shows, where it starts, and the tab-shaped outline it shows over
// another pane's caption, as the screen shows them.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/ScreenRegion.h"
#include "ui/foundation/CDovoGlyphImages.h"

namespace {

using docktest::CaptureScreen;
using docktest::SamePixels;

class DragFrameMoveTest : public docktest::DockedPaneTest {
 protected:
  void SetUp() override {
    DockedPaneTest::SetUp();
    CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  }

  static CRect WindowRect(const CWnd& window) {
    CRect rect;
    window.GetWindowRect(rect);
    return rect;
  }

  // A point of the pane's caption, on the screen.
  static CPoint OnCaption(const CDovoDockingControlBar& pane) {
    const CRect window = WindowRect(pane);
    return CPoint(window.left + 20, window.top + pane.GetCaptionHeight() / 2);
  }

  // The mouse goes to the screen point and the pane hears it there; the
  // screen settles before the test looks at it.
  static void Send(CWnd& window, UINT message, CPoint screen) {
    ::SetCursorPos(screen.x, screen.y);
    CPoint client = screen;
    window.ScreenToClient(&client);
    window.SendMessage(message, MK_LBUTTON, MAKELPARAM(client.x, client.y));
    Settle();
  }
  static void Settle() {
    wintest::pumpPendingMessages();
    ::GdiFlush();
  }
};

TEST_F(DragFrameMoveTest, NothingShowsWithinTheDragDistanceAndTheOutlineStartsAtTheFloatingSize) {
  const CSize box(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
  ASSERT_GT(box.cx, 1);
  ASSERT_GT(box.cy, 1);
  const CPoint move(200, box.cy + 30);
  const struct {
    const char* name;
    CSize floating;
    // Where the outline stands, from the pane's corner and the cursor.
    bool followsCorner;
  } cases[] = {
      // The press lies inside the floating size: the outline keeps the
      // pane's corner and follows the cursor.
      {"press inside the floating size", {300, 130}, true},
      // Outside: the outline first takes the press 5 pixels right of its
      // left edge, then catches the cursor 5 pixels below its top edge.
      {"press outside the floating size", {10, 4}, false},
  };
  UINT id = 300;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, ++id);
    pane.m_recentDockInfo.m_rectRecentFloatingRect = CRect(CPoint(40, 40), c.floating);
    const CRect window = WindowRect(pane);
    const CPoint press = OnCaption(pane);
    CRect area = window;
    area.right += move.x + c.floating.cx;
    area.bottom += move.y;
    area.InflateRect(8, 8);

    Send(pane, WM_LBUTTONDOWN, press);
    const wintest::MemoryCanvas before = CaptureScreen(area);
    Send(pane, WM_MOUSEMOVE, press + CSize(box.cx - 1, box.cy - 1));
    EXPECT_FALSE(pane.m_dragFrameImpl.m_bDragging);
    EXPECT_TRUE(pane.m_dragFrameImpl.m_rectDrag.IsRectEmpty());
    EXPECT_TRUE(SamePixels(before, CaptureScreen(area))) << "a move within the drag distance";

    const CPoint cursor = press + move;
    Send(pane, WM_MOUSEMOVE, cursor);
    EXPECT_TRUE(pane.m_dragFrameImpl.m_bDragging);
    const CRect expected = c.followsCorner ? CRect(window.TopLeft() + move, c.floating)
                                           : CRect(cursor - CSize(c.floating.cx / 2, 5), c.floating);
    EXPECT_EQ(pane.m_dragFrameImpl.m_rectDrag, expected);
    EXPECT_FALSE(SamePixels(before, CaptureScreen(area))) << "the outline shows";

    pane.SendMessage(WM_CANCELMODE);
    Settle();
    EXPECT_FALSE(pane.m_dragFrameImpl.m_bDragging);
    EXPECT_TRUE(SamePixels(before, CaptureScreen(area))) << "the outline is gone";
    EXPECT_EQ(pane.GetParentMiniFrame(), nullptr);
    pane.DestroyWindow();
    m_frame->RecalcLayout();
  }
}

TEST_F(DragFrameMoveTest, ReleasedOverOpenSpaceThePaneFloatsWhereItsOutlineWas) {
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, 301);
  CRect client;
  m_frame->GetClientRect(client);
  CPoint open = client.CenterPoint();
  m_frame->ClientToScreen(&open);
  Send(pane, WM_LBUTTONDOWN, OnCaption(pane));
  Send(pane, WM_MOUSEMOVE, open);
  ASSERT_TRUE(pane.m_dragFrameImpl.m_bDragging);
  ASSERT_TRUE(pane.m_dragFrameImpl.m_rectExpectedDocked.IsRectEmpty()) << "nothing to dock at there";
  const CRect outline = pane.m_dragFrameImpl.m_rectDrag;
  Send(pane, WM_LBUTTONUP, open);

  CDovoMiniFrameWnd* frame = pane.GetParentMiniFrame();
  ASSERT_NE(frame, nullptr) << "the pane floats";
  EXPECT_EQ(manager().GetControlBars().Find(&pane), nullptr);
  EXPECT_TRUE(CRect().IntersectRect(WindowRect(*frame), outline));
  EXPECT_TRUE(WindowRect(*frame).PtInRect(open));
}

TEST_F(DragFrameMoveTest, OverAnotherPanesCaptionATabShapedOutlineShowsUntilTheCursorLeavesOrTheDragEnds) {
  CDovoDockingControlBar& dragged = DockedPane(CBRS_ALIGN_LEFT, 401);
  CDovoDockingControlBar& target = DockedPane(CBRS_ALIGN_RIGHT, 402);
  const CRect targetWindow = WindowRect(target);
  enum class Ending { leaveThenCancel, cancel, release };
  const struct {
    const char* name;
    Ending ending;
  } cases[] = {
      {"the cursor leaves the caption", Ending::leaveThenCancel},
      {"the drag is cancelled on the caption", Ending::cancel},
      {"the button goes up on the caption", Ending::release},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Send(dragged, WM_LBUTTONDOWN, OnCaption(dragged));
    const wintest::MemoryCanvas before = CaptureScreen(targetWindow);

    Send(dragged, WM_MOUSEMOVE, OnCaption(target));
    CDovoDragFrameImpl& drag = dragged.m_dragFrameImpl;
    EXPECT_EQ(drag.m_nTabPreviewIndex, 1);
    EXPECT_EQ(drag.m_pTargetBar, &target);
    EXPECT_TRUE(drag.m_bTabOutlineDrawn);
    EXPECT_FALSE(SamePixels(before, CaptureScreen(targetWindow))) << "the tab-shaped outline shows";

    const bool onCaption = c.ending != Ending::leaveThenCancel;
    if (!onCaption) {
      // To the middle of the view: the bar would float there.
      Send(dragged, WM_MOUSEMOVE, CPoint((WindowRect(dragged).right + targetWindow.left) / 2, targetWindow.top + 40));
      EXPECT_EQ(drag.m_nTabPreviewIndex, -1);
      EXPECT_FALSE(drag.m_bTabOutlineDrawn);
      EXPECT_TRUE(drag.m_bDragging) << "the floating outline took its place";
    }
    if (c.ending == Ending::release) {
      Send(dragged, WM_LBUTTONUP, OnCaption(target));
    } else {
      dragged.SendMessage(WM_CANCELMODE);
      Settle();
    }
    EXPECT_FALSE(drag.m_bTabOutlineDrawn);
    EXPECT_EQ(drag.m_bDroppedOnTab != FALSE, onCaption);
    EXPECT_EQ(drag.m_pFinalTarget, onCaption ? &target : nullptr);
    if (c.ending == Ending::release) {
      // The drop made the two panes tabs of one pane, which draws itself anew.
      EXPECT_NE(dragged.GetParentTabbedBar(), nullptr);
      EXPECT_EQ(dragged.GetParentTabbedBar(), target.GetParentTabbedBar());
    } else {
      EXPECT_TRUE(SamePixels(before, CaptureScreen(targetWindow))) << "nothing is left over the pane";
    }
    drag.ResetState();
  }
}

}  // namespace
