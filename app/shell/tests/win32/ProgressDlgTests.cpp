/*
 * Runs the progress dialog inside the test process and checks how it treats Escape, the Stop
 * button and its timer. The fixture creates the dialog and a hidden listener window that receives
 * its stop message, and the tests send the dialog messages directly, with a hook answering the
 * message box in a user's place.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/CProgressDlg.h"
#include "app/shell/ShellMessages.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"

namespace {

// Counts the stops it is told of.
class StopListener : public CWnd {
 public:
  int stops = 0;

 protected:
  // Counts before passing the message on, so the base class still handles everything as usual.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == UWM_STOP_SCAN) ++stops;
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class AddFolderProgress : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        listener_.CreateEx(0, AfxRegisterWndClass(0), _T("listener"), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(dialog_.Create(IDD_ADD_FOLDER_PROGRESS, nullptr));
    dialog_.m_pNotifyWnd = &listener_;
    dialog_.ShowWindow(SW_SHOWNOACTIVATE);
  }
  void TearDown() override {
    // The dialog's window goes first, since its m_pNotifyWnd points to the listener.
    dialog_.DestroyWindow();
    listener_.DestroyWindow();
  }

  CProgressDlg dialog_{nullptr};
  StopListener listener_;
};

TEST_F(AddFolderProgress, EscapeDoesNotEndTheWalk) {
  MSG escape = {dialog_.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
  // The key is handed over as a message loop would do it. True means the dialog consumed it, so it
  // is not dispatched further and cannot turn into a cancel.
  EXPECT_TRUE(dialog_.PreTranslateMessage(&escape));
  EXPECT_TRUE(dialog_.IsWindowVisible());
  EXPECT_EQ(listener_.stops, 0);
}

TEST_F(AddFolderProgress, StopAsksAndOnlyYesTellsTheNotifyWindow) {
  const struct {
    int answer;
    int stops;
  } cases[] = {{IDNO, 0}, {IDYES, 1}};
  for (const auto& stop : cases) {
    // Reset for each case, so that the expected count is that of one answer: 0 for No, 1 for Yes.
    listener_.stops = 0;
    wintest::MessageBoxHook boxes(IDCANCEL);
    ASSERT_TRUE(boxes.installed());
    boxes.answer(stop.answer);
    // The send returns after the box was answered and the listener told, so the checks need no
    // wait.
    dialog_.SendMessage(WM_COMMAND, IDOK);
    ASSERT_EQ(boxes.calls().size(), 1u);
    EXPECT_EQ(boxes.calls()[0].text, L"Do you want to stop the current process?");
    EXPECT_EQ(boxes.calls()[0].caption, L"Tavrel VAVI Duvari");
    EXPECT_EQ(listener_.stops, stop.stops) << "answer " << stop.answer;
    // The dialog neither hides nor closes itself.
    EXPECT_TRUE(dialog_.IsWindowVisible());
  }
}

TEST_F(AddFolderProgress, TheBarStepsTwoPointsAtEachTick) {
  PBRANGE range = {};
  dialog_.m_wndProgress.SendMessage(PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
  EXPECT_EQ(range.iLow, 0);
  EXPECT_EQ(range.iHigh, 100);
  const int before = static_cast<int>(dialog_.m_wndProgress.SendMessage(PBM_GETPOS));
  dialog_.SendMessage(WM_TIMER, 1);
  // The tick is sent by hand, and the result is compared with the position read just before it:
  // from 0 the bar goes to 2.
  EXPECT_EQ(static_cast<int>(dialog_.m_wndProgress.SendMessage(PBM_GETPOS)), (before + 2) % 100);
}

}  // namespace
