#include <afxwin.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "app/export/ExportControl.h"
#include "app/shell/CMainFrame.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"

namespace {

constexpr UINT_PTR kWizardTimer = 3;

// A save held at its pause gate, as a save thread passes it between
// messages; once let through it sends the frame its last report, as the
// save threads do, and ends.
struct HeldSave {
  std::atomic<bool> stopSeen{false};
  std::atomic<bool> ended{false};
  std::atomic<bool> reportReachedTheFrame{false};

  bool StartOn(CMainFrame& frame) {
    frame.m_saveControl = std::make_unique<ExportControl>(frame.m_messageLocators);
    ExportControl* control = frame.m_saveControl.get();
    control->Pause();
    const HWND window = frame.GetSafeHwnd();
    return frame.m_saveThread.Start([this, control, window] {
      stopSeen = !control->PassGate();
      // Only a frame that still stands answers with its title's length.
      reportReachedTheFrame = ::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0) > 0;
      ended = true;
    });
  }
};

// No to the close question leaves the save held where it was; Yes stops it
// and the frame goes only once the save's thread has ended.
TEST(FrameSaveClose, NoLeavesTheSaveRunningAndYesWaitsForItsEnd) {
  std::unique_ptr<CWinApp> ownApp;
  if (AfxGetApp() == nullptr) ownApp = std::make_unique<CWinApp>(L"FrameSaveCloseTests");
  auto* frame = static_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
  ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
  frame->KillTimer(kWizardTimer);
  AfxGetApp()->m_pMainWnd = frame;
  const HWND window = frame->GetSafeHwnd();
  HeldSave save;
  ASSERT_TRUE(save.StartOn(*frame));

  wintest::MessageBoxHook boxes;
  ASSERT_TRUE(boxes.installed());
  boxes.answer(IDNO);
  frame->SendMessage(WM_CLOSE);
  ASSERT_TRUE(::IsWindow(window));
  ::Sleep(200);
  EXPECT_FALSE(save.ended) << "a close answered No stopped the save";
  EXPECT_FALSE(frame->m_saveControl->SaveStopped());

  boxes.answer(IDYES);
  frame->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(window));
  EXPECT_TRUE(save.stopSeen);
  EXPECT_TRUE(save.ended);
  EXPECT_TRUE(save.reportReachedTheFrame) << "the frame went before the save's thread ended";
  EXPECT_EQ(boxes.calls().size(), 2u);
  AfxGetApp()->m_pMainWnd = nullptr;
  // The main window's end ends the program's message loop; not this test's.
  MSG quit;
  ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

}  // namespace
