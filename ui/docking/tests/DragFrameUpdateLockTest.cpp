// The drag frame's hold on the dock site's window updates, what stays on
// the screen when the markers take over from the outline or hand back to
// it, and where a docked pane's first outline stands.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/docking/tests/ScreenRegion.h"

namespace {

// A popup that stands in for any other window taking the update lock.
class Probe {
 public:
  Probe() { m_window.CreateEx(0, L"STATIC", L"", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
  ~Probe() { m_window.DestroyWindow(); }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  // Takes the lock and gives it back at once; FALSE while another holds it.
  BOOL MayLock() {
    if (!::LockWindowUpdate(m_window.GetSafeHwnd())) return FALSE;
    ::LockWindowUpdate(nullptr);
    return TRUE;
  }

 private:
  CWnd m_window;
};

class DragFrameUpdateLockTest : public docktest::DockedPaneTest {
 protected:
  void SetUp() override {
    DockedPaneTest::SetUp();
    CDovoDockManager::SetDockMode(CDovoDockManager::kStandard);
  }
  void TearDown() override {
    ::LockWindowUpdate(nullptr);
    DockedPaneTest::TearDown();
  }

  // The site's markers, made and started for the pane as a drag would.
  CDovoSmartDockingManager& StartMarkers(CWnd& dragged) {
    CDovoDockManager& dock = manager();
    if (dock.m_pSDManager == nullptr) {
      dock.m_pSDManager = new CDovoSmartDockingManager;
      EXPECT_TRUE(dock.m_pSDManager->Create(m_frame));
    }
    dock.m_pSDManager->Start(&dragged);
    return *dock.m_pSDManager;
  }

  static CPoint OnCaption(const CDovoDockingControlBar& pane) {
    CRect window;
    pane.GetWindowRect(window);
    return CPoint(window.left + 20, window.top + pane.GetCaptionHeight() / 2);
  }

  // Every window painted, the markers' leftovers too.
  void Settle() {
    m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    wintest::pumpPendingMessages();
  }
  static wintest::MemoryCanvas Screen() {
    return docktest::CaptureScreen(CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
  }
  // The drag takes hold of the pane's caption; the point it pressed.
  CPoint PressCaption(CDovoDragFrameImpl& drag, CDovoDockingControlBar& pane) {
    EXPECT_EQ(drag.InitFrame(&pane), &manager());
    drag.m_ptLast = OnCaption(pane);
    return drag.m_ptLast;
  }
  // One step of the drag with the cursor at the offset from the press.
  static void StepTo(CDovoDragFrameImpl& drag, CPoint press, CSize offset) {
    const CPoint cursor = press + offset;
    ::SetCursorPos(cursor.x, cursor.y);
    drag.MoveDragFrame();
  }
};

// The markers may start after the outline took the dock site's update lock;
// the end of the drag gives the lock back all the same, or no other window
// could paint until another drag came.
TEST_F(DragFrameUpdateLockTest, MarkersStartingMidDragLeaveNoLockBehind) {
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, 501);
  CDovoDragFrameImpl drag;
  const CPoint press = PressCaption(drag, pane);
  ::SetCursorPos(press.x + 200, press.y + 40);
  drag.MoveDragFrame();
  ASSERT_TRUE(drag.m_bDragging);
  Probe probe;
  EXPECT_FALSE(probe.MayLock()) << "the outline holds the lock";
  CDovoSmartDockingManager& markers = StartMarkers(pane);
  ASSERT_TRUE(markers.m_bStarted);
  drag.EndDrawDragFrame();
  markers.Stop();
  EXPECT_TRUE(probe.MayLock());
}

// An outline on the screen when the markers start is erased by their first
// step, once: the screen is as it was, and stays so at the end of the drag.
// The update lock goes with the outline.
TEST_F(DragFrameUpdateLockTest, MarkersStartingOverAnOutlineEraseItOnce) {
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, 530);
  Settle();
  const wintest::MemoryCanvas before = Screen();
  CDovoDragFrameImpl drag;
  const CPoint press = PressCaption(drag, pane);
  StepTo(drag, press, CSize(200, 40));
  ASSERT_TRUE(manager().m_bLockUpdate);
  ASSERT_FALSE(docktest::SamePixels(before, Screen())) << "the outline shows";

  CDovoSmartDockingManager& markers = StartMarkers(pane);
  StepTo(drag, press, CSize(210, 40));
  EXPECT_FALSE(manager().m_bLockUpdate);
  Probe probe;
  EXPECT_TRUE(probe.MayLock()) << "markers hold no lock";
  markers.Stop();
  Settle();
  EXPECT_TRUE(docktest::SamePixels(before, Screen())) << "the outline is gone";

  drag.EndDrawDragFrame();
  EXPECT_TRUE(docktest::SamePixels(before, Screen())) << "and the end does not draw it back";
  EXPECT_FALSE(manager().m_bLockUpdate);
  EXPECT_TRUE(probe.MayLock());
}

// Markers from the first step that stop before the end: the outline that
// follows is drawn afresh, with nothing of an earlier one to erase, and its
// lock is taken and given back once.
TEST_F(DragFrameUpdateLockTest, AnOutlineAfterTheMarkersStoppedStartsAfreshAndGivesItsLockBack) {
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, 540);
  Settle();
  const wintest::MemoryCanvas before = Screen();
  CDovoDragFrameImpl drag;
  const CPoint press = PressCaption(drag, pane);
  CDovoSmartDockingManager& markers = StartMarkers(pane);
  StepTo(drag, press, CSize(200, 40));
  Probe probe;
  EXPECT_FALSE(manager().m_bLockUpdate);
  EXPECT_TRUE(probe.MayLock()) << "markers hold no lock";
  markers.Stop();
  Settle();

  StepTo(drag, press, CSize(230, 60));
  EXPECT_TRUE(manager().m_bLockUpdate);
  EXPECT_FALSE(probe.MayLock()) << "the outline holds the lock";
  EXPECT_FALSE(docktest::SamePixels(before, Screen())) << "the outline shows";
  drag.EndDrawDragFrame();
  EXPECT_FALSE(manager().m_bLockUpdate);
  EXPECT_TRUE(probe.MayLock());
  EXPECT_TRUE(docktest::SamePixels(before, Screen())) << "nothing of either step is left";
}

// A tab-shaped outline drawn before the markers started is erased as drawn
// when its preview goes, though the markers now stand in for outlines.
TEST_F(DragFrameUpdateLockTest, ATabShapedOutlineFromBeforeTheMarkersIsErasedWhenItsPreviewGoes) {
  CDovoDockingControlBar& target = DockedPane(CBRS_ALIGN_LEFT, 550);
  CDovoDockingControlBar& dragged = DockedPane(CBRS_ALIGN_RIGHT, 551);
  Settle();
  const wintest::MemoryCanvas before = Screen();
  CDovoDragFrameImpl drag;
  ASSERT_EQ(drag.InitFrame(&dragged), &manager());
  drag.PlaceTabPreviewAt(&target);
  ASSERT_TRUE(drag.m_bTabOutlineDrawn);
  ASSERT_FALSE(docktest::SamePixels(before, Screen())) << "the outline shows";

  CDovoSmartDockingManager& markers = StartMarkers(dragged);
  drag.RemoveTabPreview();
  EXPECT_FALSE(drag.m_bTabOutlineDrawn);
  markers.Stop();
  Settle();
  EXPECT_TRUE(docktest::SamePixels(before, Screen())) << "the outline is gone";
}

// A docked pane's first outline has its floating size; a press outside that
// size puts the outline's left edge 5 pixels left of the press, its top
// where the pane's top is.
TEST_F(DragFrameUpdateLockTest, TheFirstOutlineOfAPressOutsideTheFloatingSizeStandsJustLeftOfIt) {
  CDovoDockingControlBar& pane = DockedPane(CBRS_ALIGN_LEFT, 520);
  pane.m_recentDockInfo.m_rectRecentFloatingRect = CRect(0, 0, 12, 100);
  CRect window;
  pane.GetWindowRect(window);
  const CPoint press = OnCaption(pane);
  ASSERT_GT(press.x - window.left, 12);
  pane.m_dragFrameImpl.InitFrame(&pane);
  pane.m_dragFrameImpl.ResetState();
  pane.m_dragFrameImpl.m_ptLast = press;
  ::SetCursorPos(press.x, press.y);
  pane.m_dragFrameImpl.MoveDragFrame(TRUE);
  EXPECT_EQ(pane.m_dragFrameImpl.m_rectDrag, CRect(press.x - 5, window.top, press.x + 7, window.top + 100));
  pane.m_dragFrameImpl.EndDrawDragFrame();
  EXPECT_TRUE(Probe().MayLock());
}

}  // namespace
