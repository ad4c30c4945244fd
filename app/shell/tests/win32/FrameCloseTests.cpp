#include <afxwin.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "app/export/ExportControl.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/tests/win32/ProgramFrameInProcess.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"

namespace {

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

// The program's main frame made in this process, the main window of the
// application, with the start-up wizard left out; each test closes it.
class FrameClose : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = OpenProgramFrame(ownApp_, L"FrameCloseTests");
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    AfxGetApp()->m_pMainWnd = nullptr;
    // The main window's end ends the program's message loop; not this test's.
    MSG quit;
    ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;  // deleted by its own close
};

// No to the close question leaves the save held where it was; Yes stops it
// and the frame goes only once the save's thread has ended.
TEST_F(FrameClose, NoLeavesTheSaveRunningAndYesWaitsForItsEnd) {
  CMainFrame* frame = frame_;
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
}

// The copy of the message the preview's browser showed goes with the frame.
TEST_F(FrameClose, YesDeletesThePreviewsPageFile) {
  const CString page = frame_->m_strTempFolder + L"frame-close-page.mht";
  const HANDLE file = ::CreateFileW(page, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  ::CloseHandle(file);
  frame_->m_strPreviewPage = page;
  wintest::MessageBoxHook boxes;
  boxes.answer(IDYES);
  frame_->SendMessage(WM_CLOSE);
  EXPECT_EQ(::GetFileAttributesW(page), INVALID_FILE_ATTRIBUTES);
  ::DeleteFileW(page);
}

}  // namespace
