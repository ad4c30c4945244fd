#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/export/SaveJob.h"
#include "app/export/tests/win32/DovecotOnLoopback.h"
#include "app/shell/CEmlToPstPropertySheet.h"
#include "app/shell/CMainFrame.h"
#include "app/shell/CPstDestinationSelectionPage.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellBars.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/ProgramWindowCalls.h"
#include "app/shell/tests/win32/RootInRegistry.h"
#include "app/shell/tests/win32/ProgramFrameInProcess.h"
#include "app/sources/MailboxDetection.h"
#include "mail/net/tests/LoopbackPeer.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/ModalDriver.h"

namespace {

constexpr UINT kSaveCommand = 32884;
constexpr int kNext = 12324;
constexpr int kSaveInPst = 1020;
constexpr int kExistingPst = 1113;
constexpr int kExistingPath = 1115;
constexpr int kSaveInOffice365 = 1127;
constexpr int kEmailId = 1190;
constexpr int kPassword = 1191;
constexpr int kSaveInEml = 1129;
constexpr int kDestinationPath = 1114;

// What the frame's flags were while the save start's walks let messages
// run, seen by a timer that fires during the walks.
struct SeenDuringWalks {
  bool seen = false;
  bool collectingForSave = false;
  bool listBusy = false;
  CString listedFolder;
};
SeenDuringWalks g_seen;
CMainFrame* g_frame = nullptr;

LRESULT CALLBACK LookAtTheFrame(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_APP) return ::DefWindowProcW(window, message, wParam, lParam);
  g_seen.seen = true;
  g_seen.collectingForSave = g_frame->m_bCollectingForSave;
  g_seen.listBusy = g_frame->m_bListBusyForSave;
  g_seen.listedFolder = g_frame->m_pListView->GetFolderName();
  return 0;
}

// A window of the test's whose message, posted before the save start, is
// handled while the walks let messages run.
HWND MakeLookout() {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = LookAtTheFrame;
  windowClass.hInstance = ::GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"FrameSaveStartLookout";
  ::RegisterClassW(&windowClass);
  return ::CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

void WriteFile(const CString& path, const std::string& bytes) {
  const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(file);
}

void PumpFor(DWORD milliseconds) {
  const ULONGLONG end = ::GetTickCount64() + milliseconds;
  MSG msg;
  while (::GetTickCount64() < end) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(10);
  }
}

// The program's main frame made in this process with a folder client's
// tree of two ticked folders of message files; each test closes it.
class FrameSaveStart : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = OpenProgramFrame(ownApp_, L"FrameSaveStartTests");
    ASSERT_NE(frame_, nullptr);
    g_frame = frame_;

    wchar_t full[MAX_PATH] = {};
    ::GetFullPathNameW(CString(TEST_OUTPUT_DIR) + L"\\frame-save-start", MAX_PATH, full, nullptr);
    const CString root = full;
    for (const wchar_t* folder : {L"", L"\\A", L"\\B"}) ::CreateDirectoryW(root + folder, nullptr);
    for (const wchar_t* name : {L"\\A\\1.emlx", L"\\A\\2.emlx", L"\\A\\3.emlx", L"\\B\\4.emlx", L"\\B\\5.emlx"}) {
      WriteFile(root + name, "12\nSubject: x\n\n");
      files_.push_back(std::wstring(root + name));
    }
    CMyNewTreeCtl& tree = *frame_->m_pFolderTree;
    const HTREEITEM top = Insert(tree, root, kRootFolderItem, root, TVI_ROOT);
    Insert(tree, L"A", kFolderItem, root + L"\\A", top);
    folderB_ = Insert(tree, L"B", kFolderItem, root + L"\\B", top);
    frame_->m_wizardState.CurrentClient = L"AppleMail";
    frame_->m_wizardState.SourceIsFolder = 1;
  }
  void TearDown() override {
    frame_->SendMessage(WM_CLOSE);
    AfxGetApp()->m_pMainWnd = nullptr;
    MSG quit;
    ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }

  static HTREEITEM Insert(CMyNewTreeCtl& tree, const CString& label, int kind, const CString& path, HTREEITEM parent) {
    const HTREEITEM item = tree.InsertItem(label, parent);
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(new MailboxTreeItem{kind, path}));
    tree.SetCheck(item, TRUE);
    return item;
  }

  std::vector<std::wstring> Saved() const {
    std::vector<std::wstring> paths;
    for (INT_PTR i = 0; i < frame_->m_saveJob.loadList.GetSize(); ++i) {
      paths.push_back(std::wstring(frame_->m_saveJob.loadList[i]));
    }
    return paths;
  }

  // Yes to the close question; the save's own boxes need no answer.
  wintest::MessageBoxHook boxes_{IDYES};
  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;  // deleted by its own close
  HTREEITEM folderB_ = nullptr;
  std::vector<std::wstring> files_;
};

// While the save start walks the ticked folders, letting messages run, the
// list is busy and the loads list nothing; a folder of EML files asked for
// meanwhile neither loads nor stops the walks, and loads once they are
// done. The save goes to an Office 365 server that is not set, so that it
// ends at once with every collected file in its list.
TEST_F(FrameSaveStart, TheWalksHoldTheListAndAFolderAskedForLoadsAfterThem) {
  ASSERT_TRUE(boxes_.installed());
  frame_->m_pSaveSheet->m_pDestinationPage->SaveType = SaveOptions::kOffice365;
  g_seen = SeenDuringWalks();
  const HWND lookout = MakeLookout();
  ::PostMessageW(lookout, WM_APP, 0, 0);
  frame_->PostMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(folderB_), 0);
  frame_->SendMessage(UWM_START_SAVE);

  ASSERT_TRUE(g_seen.seen) << "the walks let no message run";
  EXPECT_TRUE(g_seen.collectingForSave);
  EXPECT_TRUE(g_seen.listBusy);
  EXPECT_TRUE(g_seen.listedFolder.IsEmpty());
  EXPECT_FALSE(frame_->m_bCollectingForSave);
  EXPECT_FALSE(frame_->m_bListBusyForSave);
  EXPECT_TRUE(frame_->m_pListView->GetFolderName().IsEmpty()) << "the folder loaded during the walks";
  EXPECT_EQ(Saved(), files_) << "the request cut the walks short";

  PumpFor(1000);
  EXPECT_EQ(frame_->m_pListView->GetFolderName(), CString(L"B")) << "the folder asked for never loaded";
  ::DestroyWindow(lookout);
}

// Between the frame and the save thread: a Cancel clicked on the progress
// dialog while the thread waits in its word that it is done, past its last
// gate, and the outcome its finish gives, taken in place of the finish
// dialog.
struct CancelAsTheSaveEnds {
  WNDPROC frameProc = nullptr;
  bool cancelled = false;
  bool finished = false;
  SaveOutcome finish;
};
CancelAsTheSaveEnds g_cancelAtEnd;

LRESULT CALLBACK CancelAtTheSavesEnd(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == UWM_SAVE_WIZARD_DONE && SaveProgressDialog != nullptr && !g_cancelAtEnd.cancelled) {
    g_cancelAtEnd.cancelled = true;
    ::SendMessageW(SaveProgressDialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(SaveProgressDialog, IDCANCEL)));
  }
  if (message == UWM_SHOW_SAVE_FINISH) {
    g_cancelAtEnd.finished = true;
    g_cancelAtEnd.finish = *reinterpret_cast<const SaveOutcome*>(lParam);
    return 0;
  }
  return ::CallWindowProcW(g_cancelAtEnd.frameProc, window, message, wParam, lParam);
}

// A Cancel that comes once the save has passed its last gate, the save
// still finishing: no question, no word of a stop, and the finish counts
// every message saved.
TEST_F(FrameSaveStart, ACancelPastTheSavesLastGateAsksNothingAndTheFinishsCountsStand) {
  ASSERT_TRUE(boxes_.installed());
  const CString out = CString(TEST_OUTPUT_DIR) + L"\\frame-save-start-cancel";
  ::CreateDirectoryW(out, nullptr);
  g_cancelAtEnd = CancelAsTheSaveEnds();
  g_cancelAtEnd.frameProc = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(frame_->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CancelAtTheSavesEnd)));
  {
    wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND sheet) {
      ::SendMessageW(sheet, WM_COMMAND, kNext, 0);
      const HWND page = CurrentPage(sheet);
      ::SendMessageW(::GetDlgItem(page, kSaveInEml), BM_CLICK, 0, 0);
      ::SetDlgItemTextW(page, kDestinationPath, out);
      ::SendMessageW(sheet, WM_COMMAND, kNext, 0);
    });
    frame_->SendMessage(WM_COMMAND, kSaveCommand);
    ASSERT_TRUE(driver.ran());
  }
  for (int wait = 0; wait < 600 && !g_cancelAtEnd.finished; ++wait) PumpFor(50);
  ::SetWindowLongPtrW(frame_->m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_cancelAtEnd.frameProc));
  EXPECT_TRUE(g_cancelAtEnd.cancelled) << "the progress dialog was gone";
  ASSERT_TRUE(g_cancelAtEnd.finished);
  EXPECT_EQ(boxes_.calls().size(), 0u) << "Cancel asked or told " << CStringA(boxes_.calls()[0].text.c_str());
  EXPECT_FALSE(g_cancelAtEnd.finish.stopped);
  EXPECT_EQ(g_cancelAtEnd.finish.delivered, static_cast<int>(files_.size()));
}

// The Office 365 choice filled in and Save pressed, against the server at
// the host and port: the page reads the password and tries the login.
void SaveToOffice365(CMainFrame& frame, HWND sheet, const wchar_t* password, const wchar_t* host, int port) {
  frame.m_saveOptions.Office365Host = host;
  frame.m_saveOptions.Office365Port = port;
  ::SendMessageW(sheet, WM_COMMAND, kNext, 0);
  const HWND page = CurrentPage(sheet);
  ::SendMessageW(::GetDlgItem(page, kSaveInOffice365), BM_CLICK, 0, 0);
  ::SetDlgItemTextW(page, kEmailId, CString(dovecot_on_loopback::kUser));
  ::SetDlgItemTextW(page, kPassword, password);
  ::SendMessageW(sheet, WM_COMMAND, kNext, 0);
}

// Whatever way the save ends, no copy of the password stays in the page,
// the frame's options or the save's job.
void ExpectPasswordGone(CMainFrame& frame) {
  EXPECT_TRUE(frame.m_pSaveSheet->m_pDestinationPage->GetPassword().IsEmpty()) << "the page keeps it";
  EXPECT_TRUE(frame.m_saveOptions.Office365Password.IsEmpty()) << "the frame's options keep it";
  EXPECT_TRUE(frame.m_saveJob.options == nullptr || frame.m_saveJob.options->Office365Password.IsEmpty());
}

// A whole Office 365 save against the tests' Dovecot: the page's test
// login succeeds (and logs out), the save runs to its end, and the
// password goes with it.
TEST_F(FrameSaveStart, AFinishedSaveLeavesNoPassword) {
  ASSERT_TRUE(dovecot_on_loopback::EnsureRunning()) << "the test Dovecot did not start";
  const RootInRegistry root(dovecot_on_loopback::ReadFile(dovecot_on_loopback::kServerDir + "/ca.der"));
  ASSERT_TRUE(root.trusted()) << "the test root is not trusted";
  const CString password(dovecot_on_loopback::kPassword);
  bool held = false;
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND sheet) {
    SaveToOffice365(*frame_, sheet, password, L"localhost", dovecot_on_loopback::Port());
    held = frame_->m_saveOptions.Office365Password == password;
    // A login that failed leaves the wizard up: it ends, and the test fails.
    if (!frame_->m_bSaveRunning) frame_->SendMessage(UWM_STOP_SAVE);
  });
  frame_->SendMessage(WM_COMMAND, kSaveCommand);
  ASSERT_TRUE(driver.ran());
  EXPECT_TRUE(held) << "the save never had the password";
  for (int wait = 0; wait < 600 && frame_->m_bSaveRunning; ++wait) PumpFor(50);
  ASSERT_FALSE(frame_->m_bSaveRunning);
  EXPECT_EQ(frame_->m_saveOutcome.delivered, static_cast<int>(files_.size()));
  EXPECT_TRUE(frame_->m_saveOutcome.destinationReady);
  ExpectPasswordGone(*frame_);
}

// A save that fails: the page holds the password from a test login that
// could not connect, then the save goes to an existing store that is no
// store and ends at once; the password goes all the same.
TEST_F(FrameSaveStart, AFailedSaveLeavesNoPassword) {
  const CString notAStore = CString(files_[0].c_str()) + L".pst";
  WriteFile(notAStore, "not a store");
  bool held = false;
  wintest::ModalDriver driver(wintest::ModalDriver::Awaited::dialog, [&](HWND sheet) {
    SaveToOffice365(*frame_, sheet, L"Secret-Word-1", L"127.0.0.1", LoopbackPeer::unusedPort());
    const HWND page = CurrentPage(sheet);
    held = frame_->m_pSaveSheet->m_pDestinationPage->GetPassword() == L"Secret-Word-1";
    ::SendMessageW(::GetDlgItem(page, kSaveInPst), BM_CLICK, 0, 0);
    ::SendMessageW(::GetDlgItem(page, kExistingPst), BM_CLICK, 0, 0);
    ::SetDlgItemTextW(page, kExistingPath, notAStore);
    ::SendMessageW(sheet, WM_COMMAND, kNext, 0);
  });
  frame_->SendMessage(WM_COMMAND, kSaveCommand);
  ASSERT_TRUE(driver.ran());
  EXPECT_TRUE(held) << "the page never had the password";
  for (int wait = 0; wait < 600 && frame_->m_bSaveRunning; ++wait) PumpFor(50);
  ASSERT_FALSE(frame_->m_bSaveRunning);
  EXPECT_FALSE(frame_->m_saveOutcome.destinationReady) << "the save did not fail";
  ExpectPasswordGone(*frame_);
}

}  // namespace
