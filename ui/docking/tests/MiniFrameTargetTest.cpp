// What a floating frame answers when the dock manager names a pane to dock
// to while the frame moves.
#include <gtest/gtest.h>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/MiniFrameTestSupport.h"

namespace {

using docktest::MiniFrameTest;
using Frame = CDovoMiniFrameWnd;

// Plays the dock manager and the mouse to a floating frame: it names a pane and a docking method,
// sends button and move messages, and hosts tabbed panes with and without tabs. The checks cover
// what DockToTarget returns, when the smart docking markers start and stop, and which hosted bar
// ValidateHostedBar keeps. Frames are made on the heap because they delete themselves with their
// windows, while the docking panes live on the stack and the tests destroy their windows.
TEST_F(MiniFrameTest, ATargetThatCannotTakeTheBarLeavesTheFrameMovingOrHoldsIt) {
  CDovoDockingControlBar target;
  ASSERT_TRUE(target.Create(L"Target", m_frame, CRect(10, 10, 210, 160), TRUE, 301, WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                            0, DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE));
  // A missing method or a missing target leaves the frame free to move. Only when both are given
  // and the pane refuses the bar is the frame held.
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
    // Starts the drag and takes the mouse, so the capture check below shows that the refused
    // docking did not end it.
    frame->EnterDragMode(nullptr);
    EXPECT_EQ(frame->DockToTarget(c.method, c.target, 0), c.outcome);
    EXPECT_TRUE(frame->IsCaptured()) << "the drag goes on";
    EXPECT_EQ(frame->m_nDockTargetMethod, 0) << "nothing was to dock";
    EXPECT_EQ(m_pane->GetParent(), frame);
    // Ends the drag that is still running before the window is destroyed.
    frame->SendMessage(WM_CANCELMODE);
    frame->DestroyWindow();
  }
  target.DestroyWindow();
}

// Sends a mouse message for the cursor at `screen`, as Windows would.
void SendMouse(wintest::InputSeam& seam, CWnd& window, UINT message, CPoint screen) {
  // The seam's cursor and the message must name the same point, one in screen and the other in
  // client coordinates. A point above or left of the client area gives negative values, which have
  // to be read back as signed 16-bit halves.
  seam.setCursorPos(screen);
  CPoint client = screen;
  window.ScreenToClient(&client);
  // On release the left button is no longer down, so its flag is left out.
  window.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

TEST_F(MiniFrameTest, InTheSmartModeAPanesFirstMoveStartsTheMarkersAndTheReleaseStopsThem) {
  // The mode is static and outlasts the test, so the last line sets immediate docking alone again.
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate | CDovoDockManager::kSmartDocking);
  const struct {
    const char* name;
    bool pane;
    bool starts;
  } cases[] = {{"a docking pane", true, true}, {"a plain bar", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* frame = new Frame;
    ASSERT_TRUE(frame->Create(L"", WS_VISIBLE, CRect(300, 100, 500, 250), m_frame));
    // Declared on each pass but created only for the docking pane case, which is why the cleanup
    // asks for its handle.
    CDovoDockingControlBar pane;
    if (c.pane) {
      ASSERT_TRUE(pane.Create(L"Pane", frame, CRect(0, 0, 150, 100), TRUE, 301, WS_CHILD | WS_VISIBLE | CBRS_LEFT, 0,
                              DOVO_CBRS_FLOAT | DOVO_CBRS_CLOSE));
      pane.EnableDocking(CBRS_ALIGN_ANY);
      frame->AddControlBar(&pane);
    } else {
      m_pane = std::make_unique<docktest::FixedSizeTestBar>(120, 60);
      ASSERT_TRUE(m_pane->CreateIn(frame, 202));
      m_pane->EnableDocking(CBRS_ALIGN_ANY);
      frame->AddControlBar(m_pane.get());
    }
    CRect caption;
    frame->GetCaptionRect(caption);
    CRect window;
    frame->GetWindowRect(window);
    // The caption rectangle is relative to the window, so the window's corner is added. A caption
    // of (4, 4, 196, 24) would give the point (314, 114).
    const CPoint start = window.TopLeft() + CPoint(caption.left + 10, caption.CenterPoint().y);
    SendMouse(m_seam, *frame, WM_LBUTTONDOWN, start);
    SendMouse(m_seam, *frame, WM_MOUSEMOVE, start + CPoint(5, 5));
    CDovoSmartDockingManager* markers = manager().m_pSDManager;
    // The manager may have no marker object at all, which counts as not started.
    EXPECT_EQ(markers != nullptr && markers->m_bStarted, c.starts);
    if (c.starts) {
      EXPECT_EQ(markers->m_pDragged, frame);
    }
    SendMouse(m_seam, *frame, WM_LBUTTONUP, start + CPoint(5, 5));
    EXPECT_FALSE(markers != nullptr && markers->m_bStarted) << "the drop stops them";
    if (c.starts) {
      EXPECT_EQ(markers->m_pDragged, nullptr) << "nothing keeps the frame once the drag ends";
    }
    if (pane.GetSafeHwnd() != nullptr) pane.DestroyWindow();
    frame->DestroyWindow();
  }
  CDovoDockManager::SetDockMode(CDovoDockManager::kImmediate);
}

TEST_F(MiniFrameTest, AFloatingTabbedPaneIsFoundByItsTabsAndStaysHeldWhileItHasOne) {
  auto* frame = new Frame;
  ASSERT_TRUE(frame->Create(L"", WS_VISIBLE, CRect(300, 100, 500, 250), m_frame));
  CDovoTabbedControlBar tabbed;
  ASSERT_TRUE(tabbed.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), frame, 20, DOVO_CBRS_CLOSE));
  // Takes the pane's id away, so that having a tab is all that can keep it in the frame.
  tabbed.SetDlgCtrlID(-1);
  // The tabs of a tabbed pane are docking panes.
  CDovoDockingControlBar tab;
  ASSERT_TRUE(
      tab.Create(L"Calendar", tabbed.GetTabWnd(), CRect(0, 0, 200, 80), FALSE, 31, WS_CHILD | WS_VISIBLE, 0, 0));
  tabbed.GetTabWnd()->AddTab(&tab, L"Calendar");

  frame->AddControlBar(&tabbed);
  // The search goes past the tabbed pane, which has no usable id, and returns the tab itself.
  EXPECT_EQ(Frame::FindFloatingBarByID(31), &tab) << "a tab is found by its own id";
  frame->ValidateHostedBar();
  EXPECT_EQ(frame->m_hHostedBar, tabbed.GetSafeHwnd()) << "an id-less pane with a tab stays";

  // The counterpart differs in having no tab, and the check then clears the hosted handle.
  auto* emptyFrame = new Frame;
  ASSERT_TRUE(emptyFrame->Create(L"", WS_VISIBLE, CRect(520, 100, 720, 250), m_frame));
  CDovoTabbedControlBar empty;
  ASSERT_TRUE(empty.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), emptyFrame, 21, DOVO_CBRS_CLOSE));
  empty.SetDlgCtrlID(-1);
  emptyFrame->AddControlBar(&empty);
  emptyFrame->ValidateHostedBar();
  EXPECT_EQ(emptyFrame->m_hHostedBar, nullptr) << "an id-less pane without a tab goes";

  // FALSE takes the bar off the list. The tab's window still exists afterwards, so the failed
  // search is due to the list alone.
  Frame::AddRemoveBarFromGlobalList(&tabbed, FALSE);
  EXPECT_EQ(Frame::FindFloatingBarByID(31), nullptr) << "the tabs leave with their pane";
  // Windows go from the inside out, so each pane on the stack gives up its own before its parent's
  // is destroyed.
  tab.DestroyWindow();
  tabbed.DestroyWindow();
  empty.DestroyWindow();
  frame->DestroyWindow();
  emptyFrame->DestroyWindow();
}

}  // namespace
