#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/docking/CDovoSmartDockingManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/tests/FrameImplTestSupport.h"
#include "ui/frames/tests/FrameRoutingTestSupport.h"

namespace {

using frametest::FrameImplTest;
using routingtest::FrameHolder;

constexpr UINT kFullScreenCommand = 0x8123;

// The record the system would pass, filled with a value no step writes.
MINMAXINFO UntouchedInfo() {
  MINMAXINFO info = {};
  info.ptMaxSize = CPoint(7, 7);
  info.ptMaxPosition = CPoint(7, 7);
  info.ptMinTrackSize = CPoint(7, 7);
  info.ptMaxTrackSize = CPoint(7, 7);
  return info;
}

// In full screen the frame may grow past the screen to the full-screen
// rectangle; outside it the full-screen object changes nothing.
TEST(FrameFullScreenTest, TheMinMaxRecordTakesTheFullScreenSizeOnlyInFullScreen) {
  FrameHolder holder;
  CDovoFullScreenImpl& fullScreen = holder.frame().m_Impl.m_FullScreen;
  fullScreen.m_uiFullScreenCmd = kFullScreenCommand;
  fullScreen.m_rectFullScreen = CRect(-8, -31, 2992, 1969);
  const CPoint fullSize(3000, 2000);
  for (const BOOL on : {TRUE, FALSE}) {
    SCOPED_TRACE(on ? "full screen" : "normal");
    fullScreen.m_bFullScreen = on;
    MINMAXINFO info = UntouchedInfo();
    holder.frame().SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(CPoint(info.ptMaxSize) == fullSize, on);
    // Only full screen lets the frame be dragged larger.
    EXPECT_EQ(CPoint(info.ptMaxTrackSize), on ? fullSize : CPoint(7, 7));
    EXPECT_EQ(CPoint(info.ptMinTrackSize), CPoint(7, 7));
  }
  fullScreen.m_bFullScreen = FALSE;
}

// Escape leaves full screen through the full-screen command, except in
// print preview, where it is the preview's.
TEST(FrameFullScreenTest, EscapeSendsTheFullScreenCommandOutsidePrintPreview) {
  FrameHolder holder;
  CDovoFullScreenImpl& fullScreen = holder.frame().m_Impl.m_FullScreen;
  const struct {
    const char* what;
    BOOL on;
    UINT command;
    BOOL preview;
    std::vector<UINT> sent;
  } cases[] = {{"full screen", TRUE, kFullScreenCommand, FALSE, {kFullScreenCommand}},
               {"full screen in print preview", TRUE, kFullScreenCommand, TRUE, {}},
               {"normal", FALSE, kFullScreenCommand, FALSE, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fullScreen.m_bFullScreen = c.on;
    fullScreen.m_uiFullScreenCmd = c.command;
    holder.frame().GetDockManager()->m_bPrintPreviewMode = c.preview;
    holder.frame().m_commands.clear();
    MSG msg{holder.handle(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_EQ(holder.frame().PreTranslateMessage(&msg), !c.sent.empty());
    EXPECT_EQ(holder.frame().m_commands, c.sent);
  }
  holder.frame().GetDockManager()->m_bPrintPreviewMode = FALSE;
  fullScreen.m_bFullScreen = FALSE;
}

// A window that notes the times it is told to end what the mouse started.
class CancelNotingWindow : public CWnd {
 public:
  int m_cancels = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CANCELMODE) ++m_cancels;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Escape during a smart docking drag ends the drag of the frame the markers
// serve; the key still goes on to the frame's own translation.
TEST(FrameFullScreenTest, EscapeEndsASmartDockingDrag) {
  FrameHolder holder;
  CDovoDockManager& manager = *holder.frame().GetDockManager();
  manager.m_pSDManager = new CDovoSmartDockingManager;
  CancelNotingWindow dragged;
  ASSERT_TRUE(dragged.CreateEx(0, AfxRegisterWndClass(0), L"Dragged", WS_POPUP | WS_VISIBLE, CRect(300, 300, 400, 340),
                               &holder.frame(), 0));
  manager.m_pSDManager->m_pDragged = &dragged;
  // Another window holds the mouse: the cancel must still reach the dragged one.
  holder.frame().SetCapture();
  for (const BOOL started : {FALSE, TRUE}) {
    SCOPED_TRACE(started ? "markers shown" : "no smart docking");
    manager.m_pSDManager->m_bStarted = started;
    dragged.m_cancels = 0;
    MSG msg{holder.handle(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_FALSE(holder.frame().PreTranslateMessage(&msg));
    EXPECT_EQ(dragged.m_cancels, started ? 1 : 0);
  }
  manager.m_pSDManager->m_bStarted = FALSE;
  manager.m_pSDManager->m_pDragged = nullptr;
  ::ReleaseCapture();
  dragged.DestroyWindow();
}

// The state is saved with the frame where it was before full screen.
TEST_F(FrameImplTest, ClosingInFullScreenSavesTheNormalPlacement) {
  CDovoFullScreenImpl& fullScreen = impl().m_FullScreen;
  fullScreen.m_uiFullScreenCmd = kFullScreenCommand;
  fullScreen.m_rectNormal = CRect(60, 70, 560, 470);
  fullScreen.m_rectFullScreen = CRect(-8, -31, 1032, 776);
  m_frame->SetWindowPos(nullptr, -8, -31, 1040, 807, SWP_NOZORDER | SWP_NOACTIVATE);
  fullScreen.m_bFullScreen = TRUE;

  impl().HandleFrameClose();

  EXPECT_FALSE(impl().IsFullScreen());
  CRect window;
  m_frame->GetWindowRect(window);
  EXPECT_EQ(window, CRect(60, 70, 560, 470));
  CRect stored;
  int flags = 0;
  int showCmd = 0;
  ASSERT_TRUE(m_application.m_workspace->LoadWindowPlacement(stored, flags, showCmd));
  EXPECT_EQ(stored, CRect(60, 70, 560, 470));
}

// Leaving full screen loads the state saved on entering; the user's own
// toolbars stayed all along and are not made a second time.
TEST_F(FrameImplTest, LeavingFullScreenDoesNotMakeUserToolbarsTwice) {
  impl().SetUserToolbarRange(100, 101, L"UserBars");
  ASSERT_NE(m_frame->SendMessage(DOVO_WM_CREATE, 0, reinterpret_cast<LPARAM>(L"Mine")), 0);
  impl().StoreCustomToolbars(TRUE);
  CDovoWorkspace& workspace = *m_application.m_workspace;
  CDovoFullScreenImpl& fullScreen = impl().m_FullScreen;
  fullScreen.m_uiFullScreenCmd = kFullScreenCommand;
  fullScreen.m_rectNormal = CRect(40, 40, 640, 440);
  fullScreen.m_strRegSection = workspace.GetRegistryBase();
  fullScreen.m_bFullScreen = TRUE;

  fullScreen.LeaveFullScreen(m_frame);

  EXPECT_FALSE(fullScreen.IsFullScreen());
  EXPECT_EQ(impl().m_listUserDefinedToolbars.GetCount(), 1);
  EXPECT_TRUE(workspace.m_bLoadUserToolbars) << "later loads make them again";
  ASSERT_TRUE(workspace.LoadState(m_frame));
  EXPECT_GT(impl().m_listUserDefinedToolbars.GetCount(), 1);
}

// Without the full-screen command the mode is not enabled: leaving does nothing.
TEST_F(FrameImplTest, WithoutTheFullScreenCommandNothingIsLeft) {
  CDovoFullScreenImpl& fullScreen = impl().m_FullScreen;
  fullScreen.m_rectNormal = CRect(60, 70, 560, 470);
  fullScreen.m_bFullScreen = TRUE;
  fullScreen.LeaveFullScreen(m_frame);
  EXPECT_TRUE(fullScreen.IsFullScreen());
  CRect window;
  m_frame->GetWindowRect(window);
  EXPECT_EQ(window, CRect(40, 40, 640, 440));
  fullScreen.m_bFullScreen = FALSE;
}

}  // namespace
