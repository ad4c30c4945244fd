/*
 * Runs the program's real main frame inside the test process and checks what the list and the
 * preview show during and after a load. The fixture builds the frame anew for each test and keeps
 * plain pointers to its panes. Select starts a load by message, and PumpUntil then runs the
 * message loop until the load has ended. The mailbox is loaded before the folder, so that the
 * folder has rows and a page to clear.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "app/shell/InsertRecordItem.h"
#include "app/shell/PumpWaitingMessages.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/ShownPage.h"
#include "app/shell/tests/win32/SourceSamples.h"
#include "app/sources/MailboxDetection.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessagePump.h"

namespace {

using source_samples::FullPath;
using source_samples::Sources;

constexpr UINT_PTR kWizardTimer = 3;
const wchar_t kLoadingHeading[] = L"Loading messages";

// The program's main frame made in this process with its preview's browser,
// the main window of the application.
class FrameLoadingPage : public ::testing::Test {
 protected:
  void SetUp() override {
    // MFC allows one CWinApp per process, so ownApp_ stays null when there is one already.
    if (AfxGetApp() == nullptr) ownApp_ = std::make_unique<CWinApp>(L"FrameLoadingPageTests");
    AfxEnableControlContainer();
    frame_ = static_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
    ASSERT_TRUE(frame_->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    frame_->KillTimer(kWizardTimer);
    AfxGetApp()->m_pMainWnd = frame_;
    frame_->m_wizardState.CurrentClient = L"Thunderbird";
    list_ = frame_->m_pListView;
    preview_ = frame_->PreviewPane();
    ASSERT_NE(preview_->m_dlgPreview.m_browser.GetControlUnknown(), nullptr) << "no browser stand-in";
  }
  void TearDown() override {
    // Cleared before the window goes: MFC posts WM_QUIT when a thread's main window is destroyed,
    // and that would reach a later message loop.
    AfxGetApp()->m_pMainWnd = nullptr;
    // A CFrameWnd deletes itself with its window, so nothing here deletes frame_.
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();
  }

  void Select(const CString& text, int kind, const CString& path) {
    const HTREEITEM item = InsertRecordItem(frame_->m_pFolderTree->GetSafeHwnd(), TVI_ROOT, text, kind, path);
    frame_->SendMessage(UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(item), 0);
  }
  bool PumpUntil(const std::function<bool()>& condition) {
    const WorkerControl unused;
    return wintest::pumpMessagesUntil([&] {
      PumpWaitingMessages(unused);
      return condition();
    });
  }
  // Reads the text control's own style bit, because IsWindowVisible also needs visible parents and
  // this frame is never shown.
  bool BrowserShown() { return (preview_->m_dlgPreview.m_text.GetStyle() & WS_VISIBLE) == 0; }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
  CZephodeListView* list_ = nullptr;
  CZephodeMailPreviewView* preview_ = nullptr;
};

// A mailbox shows the loading page while it is read; a split client's
// folder below the root, which loads nothing, empties the list and the
// preview without it.
TEST_F(FrameLoadingPage, OnlyALoadThatReadsFilesShowsTheLoadingPage) {
  // Paused before the load starts and released after the checks, so that the loading page is still
  // up when they read it.
  frame_->m_workers.PauseSave(true);
  Select(L"Inbox", kMailboxFileItem, FullPath(CString(TESTDATA_DIR) + L"\\list-loads\\inbox.mbox"));
  EXPECT_TRUE(BrowserShown());
  // With position 0, rfind matches only at the start, so text may follow the heading.
  EXPECT_EQ(ShownPage(*preview_).rfind(kLoadingHeading, 0), 0u) << ShownPage(*preview_);
  frame_->m_workers.PauseSave(false);
  ASSERT_TRUE(PumpUntil([&] { return !list_->IsBusy() && !frame_->IsListLoading(); }));
  ASSERT_EQ(list_->m_wndGrid.GetRowCount(), 4);

  Select(L"Local Folders", kFolderItem, Sources(L"Thunderbird"));
  ASSERT_TRUE(PumpUntil([&] { return !frame_->IsListLoading(); }));
  EXPECT_EQ(list_->m_wndGrid.GetRowCount(), 0);
  EXPECT_FALSE(list_->IsBusy());
  EXPECT_FALSE(BrowserShown()) << "the preview shows a page";
  EXPECT_EQ(ShownPage(*preview_).find(kLoadingHeading), std::wstring::npos) << ShownPage(*preview_);
}

}  // namespace
