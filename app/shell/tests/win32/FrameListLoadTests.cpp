#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CMainFrame.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/InsertRecordItem.h"
#include "app/shell/PumpWaitingMessages.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/SourceSamples.h"
#include "app/shell/tests/win32/ProgramFrameInProcess.h"
#include "app/sources/BatchedLoadOutput.h"
#include "app/sources/CFile64.h"
#include "app/sources/MailboxDetection.h"
#include "app/sources/MessageLocator.h"
#include "app/sources/MessageRow.h"
#include "platform/mfc/CTestCmdUI.h"
#include "platform/mfc/tests/CStringPrinting.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

using source_samples::FullPath;
using source_samples::Sources;

CString ListLoads(const wchar_t* name) { return FullPath(CString(TESTDATA_DIR) + L"\\list-loads\\" + name); }

// What the frame is sent while it loads: preview requests with their text,
// and the empty page.
struct SentToFrame {
  HWND frame = nullptr;
  std::vector<CString> previews;
  int emptyPages = 0;
  // Whether the message copy was still there when a load reported its end.
  CString copy;
  int endsWithCopy = 0;
};
SentToFrame* g_sent = nullptr;

LRESULT CALLBACK RecordSent(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && g_sent != nullptr && message->hwnd == g_sent->frame) {
    if (message->message == UWM_SHOW_PREVIEW) g_sent->previews.push_back(reinterpret_cast<LPCWSTR>(message->lParam));
    if (message->message == UWM_SHOW_EMPTY_PAGE) ++g_sent->emptyPages;
    if (message->message == UWM_MAIL_LIST_LOADED && ::GetFileAttributesW(g_sent->copy) != INVALID_FILE_ATTRIBUTES) {
      ++g_sent->endsWithCopy;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The program's main frame made in this process, the main window of the
// application, with the start-up wizard left out.
class FrameListLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = OpenProgramFrame(ownApp_, L"FrameListLoadTests");
    ASSERT_NE(frame_, nullptr);
    sent_.frame = frame_->GetSafeHwnd();
    g_sent = &sent_;
    hook_ = ::SetWindowsHookExW(WH_CALLWNDPROC, &RecordSent, nullptr, ::GetCurrentThreadId());
    tree_ = frame_->m_pFolderTree->GetSafeHwnd();
    list_ = frame_->m_pListView;
    ASSERT_NE(list_, nullptr);
  }
  void TearDown() override {
    ::UnhookWindowsHookEx(hook_);
    g_sent = nullptr;
    AfxGetApp()->m_pMainWnd = nullptr;
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();  // deletes the frame
  }

  HTREEITEM Item(const CString& text, int kind, const CString& path) {
    return InsertRecordItem(tree_, TVI_ROOT, text, kind, path);
  }
  void Select(HTREEITEM item) { frame_->SendMessage(UWM_LOAD_MAILBOX, reinterpret_cast<WPARAM>(item), 0); }

  // Handles this thread's messages until the list is loaded and idle.
  bool WaitForLoad() {
    const WorkerControl unused;
    for (int tries = 0; tries < 20000; ++tries) {
      PumpWaitingMessages(unused);
      if (!list_->IsBusy() && !Loading()) return true;
      ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    ADD_FAILURE() << "busy " << list_->IsBusy() << " loading " << Loading() << " rows " << Rows() << " list "
                  << frame_->m_loadList.GetCount() << " temps " << frame_->m_tempFiles.GetCount() << " empty "
                  << sent_.emptyPages << " previews " << sent_.previews.size() << " stop "
                  << frame_->m_workers.StopRequested << " locators " << frame_->m_messageLocators.GetCount();
    return false;
  }
  bool Loading() { return frame_->IsListLoading(); }

  CString Caption() {
    CString text;
    list_->m_wndCaption.GetWindowText(text);
    return text;
  }
  CString Cell(int row, int column) {
    CDovoGridRow* found = list_->m_wndGrid.GetRow(row);
    CDovoGridItem* item = found != nullptr ? found->GetItem(column) : nullptr;
    return item != nullptr ? item->GetLabel() : CString(L"<none>");
  }
  int Rows() { return list_->m_wndGrid.GetRowCount(); }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
  CZephodeListView* list_ = nullptr;
  HWND tree_ = nullptr;
  HHOOK hook_ = nullptr;
  SentToFrame sent_;
};

TEST_F(FrameListLoad, AMailboxFillsTheListAndItsFirstRowIsPreviewed) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  const CString inbox = ListLoads(L"inbox.mbox");
  Select(Item(L"Inbox", kMailboxFileItem, inbox));
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 4);
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 4 )"));
  EXPECT_EQ(frame_->m_nListRowCount, 4);
  EXPECT_EQ(Cell(0, kSubjectColumn), CString(L"Quarterly figures"));
  EXPECT_EQ(Cell(3, kSubjectColumn), CString(L"Header block only"));
  EXPECT_EQ(Cell(1, kLocatorColumn), inbox + L"<POSITION>597");
  EXPECT_EQ(frame_->m_messageLocators.GetCount(), 4);
  EXPECT_EQ(frame_->m_wizardState.LoadedClient, CString(L"Thunderbird"));
  // The first row, once, by its locator; its date in the header.
  EXPECT_EQ(sent_.previews, std::vector<CString>{inbox + L"<POSITION>353"});
  EXPECT_EQ(frame_->m_strPreviewDate, Cell(0, kDateColumn));
  EXPECT_EQ(frame_->m_nPreviewImage, kMessageImage);
  EXPECT_EQ(sent_.emptyPages, 0);
  EXPECT_TRUE(frame_->m_tempFiles.Contains(frame_->m_strTempFolder + L"TavrelTextFile.eml"));
}

// Rows show as they come, the caption counting them, while the load goes
// on; once it ends every row is laid out.
TEST_F(FrameListLoad, RowsShowWhileTheLoadGoesOnAndAllAreLaidOutAtItsEnd) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  // Held at its first pass of the gate, after one row.
  frame_->m_workers.PauseSave(true);
  Select(Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox")));
  const WorkerControl unused;
  for (int tries = 0; tries < 20000 && Rows() == 0; ++tries) {
    PumpWaitingMessages(unused);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  ASSERT_EQ(Rows(), 1);
  EXPECT_TRUE(Loading());
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 1 )"));
  EXPECT_FALSE(list_->m_wndGrid.GetRow(0)->GetRect().IsRectEmpty());
  frame_->m_workers.PauseSave(false);
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 4);
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 4 )"));
  for (int row = 1; row < Rows(); ++row) {
    const CRect above = list_->m_wndGrid.GetRow(row - 1)->GetRect();
    const CRect rect = list_->m_wndGrid.GetRow(row)->GetRect();
    EXPECT_FALSE(rect.IsRectEmpty()) << row;
    EXPECT_EQ(rect.top, above.bottom) << row;
  }
}

// A mailbox of more messages than the worker hands over at once, made here:
// message n has the subject "message n".
CString GeneratedMailbox(const wchar_t* name, int messages) {
  std::string text;
  for (int number = 1; number <= messages; ++number) {
    text +=
        "From - Mon Jan 05 10:11:12 2015\r\nFrom: \"Sender\" <sender@example.org>\r\nTo: reader@example.net\r\n"
        "Subject: message " +
        std::to_string(number) + "\r\n\r\nBody\r\n\r\n";
  }
  const CString path = FullPath(CString(TEST_OUTPUT_DIR) + L"\\" + name);
  const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(file);
  return path;
}

// The rows come over in batches: every one arrives, once, in the mailbox's
// order, each with its own message's locator.
TEST_F(FrameListLoad, AMailboxOfMoreRowsThanOneBatchIsListedWholeAndInOrder) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  const int messages = 2 * static_cast<int>(BatchedLoadOutput::kBatchRows) + 37;
  const CString mailbox = GeneratedMailbox(L"more-than-a-batch.mbox", messages);
  Select(Item(L"Many", kMailboxFileItem, mailbox));
  ASSERT_TRUE(WaitForLoad());
  ::DeleteFileW(mailbox);
  ASSERT_EQ(Rows(), messages);
  CString caption;
  caption.Format(L"      Many ( %d )", messages);
  EXPECT_EQ(Caption(), caption);
  ASSERT_EQ(frame_->m_messageLocators.GetCount(), messages);
  LONGLONG end = 0;
  for (int row = 0; row < messages; ++row) {
    CString subject;
    subject.Format(L"message %d", row + 1);
    ASSERT_EQ(Cell(row, kSubjectColumn), subject) << row;
    MessageLocator locator;
    ASSERT_TRUE(frame_->m_messageLocators.Find(Cell(row, kLocatorColumn), locator)) << row;
    EXPECT_EQ(locator.GetStart(), end) << row;
    end = locator.GetEnd();
  }
}

// For a person to look at: the loaded list with its caption, columns and
// images.
TEST_F(FrameListLoad, ALoadedListIsSavedAsAScreenshot) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  frame_->SetWindowPos(nullptr, 0, 0, 1100, 700, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
  Select(Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox")));
  ASSERT_TRUE(WaitForLoad());
  frame_->UpdateWindow();
  const WorkerControl unused;
  PumpWaitingMessages(unused);
  EXPECT_TRUE(wintest::savePng(wintest::captureWindow(frame_->GetSafeHwnd()), TEST_OUTPUT_DIR "/list-loaded.png"));
}

// Each selection during a load stops it; only the last one waiting is
// loaded after it, and the first keeps what it had listed until then.
TEST_F(FrameListLoad, ThreeQuickSelectionsLoadOnlyTheThird) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  const CString inbox = ListLoads(L"inbox.mbox");
  const CString single = ListLoads(L"single.mbox");
  const HTREEITEM first = Item(L"Inbox", kMailboxFileItem, inbox);
  const HTREEITEM second = Item(L"Second", kMailboxFileItem, inbox);
  const HTREEITEM third = Item(L"Single", kMailboxFileItem, single);
  // Held at its first pass of the gate, after one row.
  frame_->m_workers.PauseSave(true);
  Select(first);
  Select(second);
  Select(third);
  frame_->m_workers.PauseSave(false);
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, kSubjectColumn), CString(L"Alone"));
  EXPECT_EQ(Caption(), CString(L"      Single ( 1 )"));
  ASSERT_FALSE(sent_.previews.empty());
  EXPECT_EQ(sent_.previews.back(), single + L"<POSITION>121");
  for (const CString& preview : sent_.previews) {
    EXPECT_NE(preview, inbox + L"<POSITION>597") << "the second selection was never loaded";
  }
}

TEST_F(FrameListLoad, ASplitClientsFolderItemEmptiesTheListAndLoadsNothing) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  Select(Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox")));
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 4);
  Select(Item(L"Local Folders", kFolderItem, Sources(L"Thunderbird")));
  ASSERT_TRUE(WaitForLoad());
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Caption(), CString(L"      Local Folders"));
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(frame_->m_workers.StopRequested);
}

// A stop keeps what was listed, says so with the empty page, and the end
// of the load still previews the first row.
TEST_F(FrameListLoad, AStopKeepsTheRowsAndShowsTheEmptyPage) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  const CString inbox = ListLoads(L"inbox.mbox");
  frame_->m_workers.PauseSave(true);
  Select(Item(L"Inbox", kMailboxFileItem, inbox));
  const WorkerControl unused;
  for (int tries = 0; tries < 20000 && Rows() == 0; ++tries) {
    PumpWaitingMessages(unused);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  frame_->SendMessage(UWM_STOP_SAVE, 0, 0);
  ASSERT_TRUE(WaitForLoad());
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(sent_.emptyPages, 1);
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 1 )"));
  EXPECT_EQ(sent_.previews, std::vector<CString>{inbox + L"<POSITION>353"});
}

// A mailbox whose reads fail once so many bytes are read, as a disk error
// or another program's lock leaves it.
class MailboxFailingAfter : public CFile64 {
 public:
  explicit MailboxFailingAfter(DWORD readable) : m_left(readable) {}
  DWORD Read(void* buffer, DWORD count) override {
    const DWORD read = CFile64::Read(buffer, count < m_left ? count : m_left);
    m_left -= read;
    return read;
  }

 private:
  DWORD m_left;
};

// A read that fails inside the third message: the two before it and what
// was read of it are listed, the user is told once, and the load ends.
TEST_F(FrameListLoad, AReadErrorListsWhatWasReadAndSaysTheRestCouldNotBeRead) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  const CString inbox = ListLoads(L"inbox.mbox");
  // Past the third message's header block, before its end.
  frame_->m_makeMailboxFile = [] { return std::make_unique<MailboxFailingAfter>(860); };
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(boxes.installed());
  Select(Item(L"Inbox", kMailboxFileItem, inbox));
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(0, kSubjectColumn), CString(L"Quarterly figures"));
  EXPECT_EQ(Cell(2, kSubjectColumn), CString(L"Gr\u00fc\u00dfe aus K\u00f6ln <script>alert(1)</script>"));
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 3 )"));
  EXPECT_EQ(frame_->m_nListRowCount, 3);
  EXPECT_EQ(frame_->m_messageLocators.GetCount(), 3);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"The rest of this mailbox could not be read:\r\n" +
                                       std::wstring(inbox.GetString()) +
                                       L"\r\nThe messages read before it are listed.");
  EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  EXPECT_EQ(sent_.previews, std::vector<CString>{inbox + L"<POSITION>353"});
}

// The save start collects: the messages are cut and located, none listed.
TEST_F(FrameListLoad, CollectingForASaveListsNoRows) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  frame_->m_bCollectingForSave = true;
  Select(Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox")));
  ASSERT_TRUE(WaitForLoad());
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(frame_->m_messageLocators.GetCount(), 4);
  EXPECT_TRUE(sent_.previews.empty());
}

// A close confirmed during a load held at the pause gate: the load is
// stopped and joined before the temporary message file and the frame go.
TEST_F(FrameListLoad, ACloseDuringALoadStopsAndJoinsItThenCleansUp) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  frame_->m_workers.PauseSave(true);
  Select(Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox")));
  const WorkerControl unused;
  for (int tries = 0; tries < 20000 && Rows() == 0; ++tries) {
    PumpWaitingMessages(unused);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  ASSERT_EQ(Rows(), 1);
  const CString copy = frame_->m_strTempFolder + L"TavrelTextFile.eml";
  ASSERT_NE(::GetFileAttributesW(copy), INVALID_FILE_ATTRIBUTES);
  sent_.copy = copy;
  wintest::MessageBoxHook boxes;
  ASSERT_TRUE(boxes.installed());
  boxes.answer(IDYES);
  const HWND window = frame_->GetSafeHwnd();
  frame_->SendMessage(WM_CLOSE);
  EXPECT_FALSE(::IsWindow(window));
  frame_ = nullptr;
  // The main window's end ends the program's message loop; not this test's.
  MSG quit;
  EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(::GetFileAttributesW(copy), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(sent_.endsWithCopy, 1) << "the load ended before its files were deleted";
  ASSERT_EQ(boxes.calls().size(), 1u);
}

// The one-file-per-message clients list the folder's message files, each
// row previewed by its own file.
TEST_F(FrameListLoad, AFolderClientsFolderListsItsMessageFiles) {
  frame_->m_wizardState.CurrentClient = L"Sparrow";
  const CString inbox = Sources(L"Sparrow\\Inbox");
  Select(Item(L"Inbox", kFolderItem, inbox));
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 2 )"));
  ASSERT_EQ(sent_.previews.size(), 1u);
  EXPECT_EQ(sent_.previews[0], Cell(0, kFolderColumn));
  EXPECT_EQ(sent_.previews[0].Left(inbox.GetLength()), inbox);
}

// A folder of message files, made here.
CString EmlFolder(const wchar_t* name, std::vector<const char*> subjects) {
  const CString folder = FullPath(CString(TEST_OUTPUT_DIR) + L"\\" + name);
  ::CreateDirectoryW(folder, nullptr);
  int number = 0;
  for (const char* subject : subjects) {
    CString path;
    path.Format(L"%s\\%d.eml", folder.GetString(), ++number);
    const std::string text = std::string("From: a@example.org\r\nSubject: ") + subject + "\r\n\r\nBody\r\n";
    const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
  }
  return folder;
}

TEST_F(FrameListLoad, AnEmlFolderIsListedHereAndItsFirstRowPreviewed) {
  const CString folder = EmlFolder(L"frame-eml-two", {"one", "two"});
  frame_->SendMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(Item(L"Found", kFolderItem, folder)), 0);
  EXPECT_FALSE(frame_->IsEmlFolderLoading());
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Caption(), CString(L"      Found ( 2 )"));
  ASSERT_EQ(sent_.previews.size(), 1u);
  EXPECT_EQ(sent_.previews[0], Cell(0, kMessageFileColumn));

  sent_.previews.clear();
  const CString empty = EmlFolder(L"frame-eml-empty", {});
  frame_->SendMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(Item(L"Empty", kFolderItem, empty)), 0);
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(sent_.previews.empty());
  EXPECT_EQ(Caption(), CString(L"      Empty"));
}

std::string FileBytes(const CString& path) {
  std::string bytes;
  const HANDLE file =
      ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char block[4096];
  DWORD read = 0;
  while (::ReadFile(file, block, sizeof(block), &read, nullptr) && read > 0) bytes.append(block, read);
  ::CloseHandle(file);
  return bytes;
}

// An EML folder's row shows its own file, whatever client the sources and
// the last mailbox were of: one-file clients find a mailbox's messages by
// another cell, and the others by a locator these rows do not have.
TEST_F(FrameListLoad, AnEmlFolderRowPreviewsItsOwnFileWhateverTheClient) {
  const CString folder = EmlFolder(L"frame-eml-clients", {"one", "two"});
  int run = 0;
  for (const wchar_t* client : {L"", L"Thunderbird", L"Sparrow", L"ClawsMail"}) {
    SCOPED_TRACE(CStringA(client).GetString());
    frame_->m_wizardState.CurrentClient = client;
    frame_->m_wizardState.LoadedClient = client;
    // A new item each time: the same one twice is not listed again.
    const HTREEITEM item = Item(L"Found", kFolderItem, folder);
    frame_->SendMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(item), 0);
    ASSERT_EQ(Rows(), 2) << ++run;
    EXPECT_EQ(FileBytes(frame_->m_strPreviewPage), FileBytes(Cell(0, kMessageFileColumn)));
    EXPECT_NE(FileBytes(frame_->m_strPreviewPage).find("Subject: "), std::string::npos);
    list_->m_wndGrid.SelectRow(list_->m_wndGrid.GetRow(1));
    list_->PreviewCurrentRow();
    EXPECT_EQ(FileBytes(frame_->m_strPreviewPage), FileBytes(Cell(1, kMessageFileColumn)));
  }
}

// A second folder asked for while the first is listed ends the first, and
// is listed after it.
TEST_F(FrameListLoad, ASecondEmlFolderDuringALoadEndsTheFirstAndLoadsTheSecond) {
  const HTREEITEM first = Item(L"First", kFolderItem, EmlFolder(L"frame-eml-first", {"a", "b", "c"}));
  const HTREEITEM second = Item(L"Second", kFolderItem, EmlFolder(L"frame-eml-second", {"only"}));
  // Met by the first load's walk, before its first file.
  frame_->PostMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(second), 0);
  frame_->SendMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(first), 0);
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, kSubjectColumn), CString(L"only"));
  EXPECT_EQ(Caption(), CString(L"      Second ( 1 )"));
  // The first ended before it listed anything, so nothing of it was shown.
  EXPECT_EQ(sent_.previews, std::vector<CString>{Cell(0, kMessageFileColumn)});
}

// A row change previews the row, and a row already shown is not shown
// again, unless it is the only one.
TEST_F(FrameListLoad, ARowChangePreviewsTheRowOnceOrEveryTimeWhenAlone) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  Select(Item(L"Single", kMailboxFileItem, ListLoads(L"single.mbox")));
  ASSERT_TRUE(WaitForLoad());
  ASSERT_EQ(Rows(), 1);
  sent_.previews.clear();
  list_->PreviewCurrentRow();
  list_->PreviewCurrentRow();
  EXPECT_EQ(sent_.previews.size(), 2u);

  Select(Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox")));
  ASSERT_TRUE(WaitForLoad());
  sent_.previews.clear();
  list_->m_wndGrid.SelectRow(list_->m_wndGrid.GetRow(2));
  list_->PreviewCurrentRow();
  list_->PreviewCurrentRow();
  ASSERT_EQ(sent_.previews.size(), 1u);
  EXPECT_EQ(sent_.previews[0], Cell(2, kLocatorColumn));
}

// Keys as the program's message loop hands them over: to the window with
// the keyboard focus, through the windows' filters first.
void PressKey(WPARAM key) {
  const HWND focus = ::GetFocus();
  ::PostMessageW(focus, WM_KEYDOWN, key, 1);
  ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (AfxGetApp()->PreTranslateMessage(&msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

// A click on a mailbox, then Down twice: each mailbox below is listed in
// turn, and the keyboard stays in the tree through every load.
TEST_F(FrameListLoad, DownWalksTheTreeLoadingEachMailboxAndKeepsTheFocusThere) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  frame_->SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER);
  frame_->ShowWindow(SW_SHOW);
  ::SetForegroundWindow(frame_->GetSafeHwnd());
  const CString third = GeneratedMailbox(L"walk-third.mbox", 3);
  const HTREEITEM inbox = Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox"));
  Item(L"Single", kMailboxFileItem, ListLoads(L"single.mbox"));
  Item(L"Third", kMailboxFileItem, third);
  RECT label = {};
  *reinterpret_cast<HTREEITEM*>(&label) = inbox;
  ASSERT_TRUE(::SendMessageW(tree_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label)));
  const LPARAM point = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
  // The release is queued first, so the tree's wait for it ends at once.
  ::PostMessageW(tree_, WM_LBUTTONUP, 0, point);
  ::SendMessageW(tree_, WM_LBUTTONDOWN, MK_LBUTTON, point);
  ASSERT_TRUE(WaitForLoad());
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 4 )"));
  EXPECT_EQ(::GetFocus(), tree_);
  const struct {
    const wchar_t* caption;
    const wchar_t* firstSubject;
  } walk[] = {{L"      Single ( 1 )", L"Alone"}, {L"      Third ( 3 )", L"message 1"}};
  for (const auto& step : walk) {
    PressKey(VK_DOWN);
    ASSERT_TRUE(WaitForLoad());
    EXPECT_EQ(Caption(), CString(step.caption));
    EXPECT_EQ(Cell(0, kSubjectColumn), CString(step.firstSubject));
    EXPECT_EQ(::GetFocus(), tree_) << CStringA(step.caption).GetString();
  }
  ::DeleteFileW(third);
}

// A found folder ticked or opened from the search dialog while a mailbox
// load is held at its gate leaves the tree alone; once the load is over
// the same request ticks the folder.
TEST_F(FrameListLoad, FoundFoldersAreRefusedWhileALoadRuns) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  const CString folder = EmlFolder(L"frame-eml-found", {"one"});
  const HTREEITEM found = Item(L"Found", kFolderItem, folder);
  const HTREEITEM inbox = Item(L"Inbox", kMailboxFileItem, ListLoads(L"inbox.mbox"));
  frame_->m_searchDialog.m_strCurrentFolder = folder;
  frame_->m_workers.PauseSave(true);
  Select(inbox);
  const WorkerControl unused;
  for (int tries = 0; tries < 20000 && Rows() == 0; ++tries) {
    PumpWaitingMessages(unused);
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
  }
  ASSERT_TRUE(Loading());
  TreeView_SetCheckState(tree_, found, FALSE);
  ::SendMessageW(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(inbox));
  EXPECT_EQ(frame_->SendMessage(UWM_CHECK_FOUND_EML_FOLDER, reinterpret_cast<WPARAM>(folder.GetString()), 1), 0);
  EXPECT_EQ(frame_->SendMessage(UWM_OPEN_FOUND_EML_FOLDER, 0, 1), 0);
  EXPECT_FALSE(TreeView_GetCheckState(tree_, found));
  EXPECT_EQ(TreeView_GetSelection(tree_), inbox);
  EXPECT_EQ(Caption(), CString(L"      Inbox ( 1 )"));
  frame_->m_workers.PauseSave(false);
  ASSERT_TRUE(WaitForLoad());
  EXPECT_EQ(frame_->SendMessage(UWM_CHECK_FOUND_EML_FOLDER, reinterpret_cast<WPARAM>(folder.GetString()), 1), 1);
  EXPECT_TRUE(TreeView_GetCheckState(tree_, found));
  EXPECT_EQ(TreeView_GetSelection(tree_), found);
}

// An EML folder lists itself on this thread, taking the frame's messages as
// it goes: a found folder met there is refused too.
TEST_F(FrameListLoad, FoundFoldersAreRefusedWhileAnEmlFolderIsListed) {
  const CString folder = EmlFolder(L"frame-eml-met", {"one"});
  const HTREEITEM found = Item(L"Met", kFolderItem, folder);
  const HTREEITEM listed = Item(L"Listed", kFolderItem, EmlFolder(L"frame-eml-listed", {"a", "b"}));
  TreeView_SetCheckState(tree_, found, FALSE);
  // Met by the load's walk, before its first file.
  frame_->PostMessage(UWM_CHECK_FOUND_EML_FOLDER, reinterpret_cast<WPARAM>(folder.GetString()), 1);
  frame_->SendMessage(UWM_LOAD_EML_FOLDER, reinterpret_cast<WPARAM>(listed), 0);
  ASSERT_EQ(Rows(), 2);
  EXPECT_FALSE(TreeView_GetCheckState(tree_, found));
}

TEST_F(FrameListLoad, TheReportCommandIsEnabledOnlyWithRows) {
  frame_->m_wizardState.CurrentClient = L"Thunderbird";
  auto enabled = [&] {
    CTestCmdUI state;
    state.m_nID = ID_SAVE_LIST_HTML;
    frame_->OnCmdMsg(ID_SAVE_LIST_HTML, CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state.m_bEnabled;
  };
  EXPECT_FALSE(enabled());
  Select(Item(L"Single", kMailboxFileItem, ListLoads(L"single.mbox")));
  ASSERT_TRUE(WaitForLoad());
  EXPECT_TRUE(enabled());
}

}  // namespace
