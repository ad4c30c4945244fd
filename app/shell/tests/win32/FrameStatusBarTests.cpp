/*
 * Opens the program's main frame inside the test process and toggles its status bar twice by
 * command. The bar must show at the start, and its rectangle then is the reference for the round
 * that brings it back. All rectangles are compared in the frame's client coordinates.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/shell/CMainFrame.h"
#include "app/shell/tests/win32/ProgramFrameInProcess.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

// One number is both the command that toggles the bar and the bar's own child id, so GetDlgItem
// finds the bar by it.
constexpr UINT kStatusBarCommand = 59393;

// Maps both corners at once, hence the 2, from screen to parent coordinates.
CRect ChildRect(HWND parent, HWND child) {
  CRect rect;
  ::GetWindowRect(child, rect);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// View > Status Bar on the program's main frame: the panes take the bar's
// strip at once when it goes, and give it back when it comes.
TEST(FrameStatusBar, ThePanesFillTheFrameWhetherOrNotTheBarShows) {
  std::unique_ptr<CWinApp> ownApp;
  CMainFrame* frame = OpenProgramFrame(ownApp, L"FrameStatusBarTests");
  ASSERT_NE(frame, nullptr);
  frame->SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER);
  frame->ShowWindow(SW_SHOW);
  frame->RecalcLayout();
  wintest::pumpPendingMessages();
  const HWND window = frame->GetSafeHwnd();
  const HWND bar = ::GetDlgItem(window, kStatusBarCommand);
  const HWND panes = ::GetDlgItem(window, AFX_IDW_PANE_FIRST);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(panes, nullptr);
  CRect client;
  ::GetClientRect(window, client);
  ASSERT_TRUE(::IsWindowVisible(bar));
  const CRect shownBar = ChildRect(window, bar);
  EXPECT_EQ(shownBar.bottom, client.bottom);
  EXPECT_EQ(ChildRect(window, panes).bottom, shownBar.top);

  // The command only toggles, so the order counts: from a visible bar the first send hides it and
  // the second shows it.
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "shown again" : "hidden");
    frame->SendMessage(WM_COMMAND, kStatusBarCommand, 0);
    EXPECT_EQ(::IsWindowVisible(bar) != FALSE, shown);
    // Read before any message is handled: the layout happens in the command.
    const CRect paneRect = ChildRect(window, panes);
    EXPECT_EQ(paneRect.bottom, shown ? shownBar.top : client.bottom);
    if (shown) {
      EXPECT_EQ(ChildRect(window, bar), shownBar);
    }
  }
  wintest::pumpPendingMessages();
  frame->UpdateWindow();
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(window), TEST_OUTPUT_DIR "/status-bar-shown-again.png"));
  // MFC posts a quit message when the thread's main window is destroyed; clearing the pointer
  // first keeps that out of the test process's queue.
  AfxGetApp()->m_pMainWnd = nullptr;
  frame->DestroyWindow();
}

}  // namespace
