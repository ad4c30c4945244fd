#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "app/shell/CMainFrame.h"
#include "app/shell/EmlFolderSearch.h"
#include "app/shell/InsertRecordItem.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/sources/MailboxDetection.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/HostLinks.h"
#include "mail/net/tests/win32/HostCommand.h"
#include "app/sources/tests/TestFiles.h"
#include "resources/app/DialogResourceIds.h"
#include "resources/app/ShellResourceIds.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

constexpr UINT_PTR kWizardTimer = 3;

// A folder tree made under the test's output folder, the files given by
// their paths below the root; the root's full path, as the walk reports it.
CString MakeTree(const wchar_t* name, const std::vector<CString>& files, const std::vector<CString>& folders = {}) {
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW(test_files::PathOf(name), MAX_PATH, full, nullptr);
  const CString root = full;
  ::CreateDirectoryW(root, nullptr);
  for (const CString& folder : folders) ::CreateDirectoryW(root + L"\\" + folder, nullptr);
  for (const CString& file : files) {
    int slash = -1;
    while ((slash = file.Find(L'\\', slash + 1)) >= 0) ::CreateDirectoryW(root + L"\\" + file.Left(slash), nullptr);
    HANDLE handle = ::CreateFileW(root + L"\\" + file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(handle);
  }
  return root;
}

std::wstring Upper(CString text) {
  text.MakeUpper();
  return text.GetString();
}

// Sorted, for comparing what a walk found whatever its order.
std::vector<std::wstring> Sorted(const std::vector<CString>& texts) {
  std::vector<std::wstring> sorted;
  for (const CString& text : texts) sorted.emplace_back(text.GetString());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

// Three folders hold message files, one of them two; the others hold none.
CString MailTree() {
  return MakeTree(L"search-mail",
                  {L"Inbox\\1.eml", L"Inbox\\2.EML", L"Inbox\\notes.txt", L"Inbox\\Old\\3.emlx", L"Work\\readme.txt",
                   L"Work\\2019\\4.eml"},
                  {L"Empty"});
}

class RecordingSink : public EmlFolderSearchSink {
 public:
  void SetProgress(int position) override { progress.push_back(position); }
  bool AddFolder(const CString& folder, int position) override {
    for (const CString& listed : folders) {
      if (listed == folder) return false;
    }
    folders.push_back(folder);
    positions.push_back(position);
    return true;
  }
  std::vector<int> progress;
  std::vector<CString> folders;
  std::vector<int> positions;
};

TEST(EmlFolderSearch, ListsEveryFolderHoldingMessageFilesOnceInUpperCase) {
  const CString root = MailTree();
  WorkerControl control;
  RecordingSink sink;
  EXPECT_TRUE(EmlFolderSearch(control, sink).Walk(root));
  const std::vector<std::wstring> expected = {Upper(root + L"\\Inbox"), Upper(root + L"\\Inbox\\Old"),
                                              Upper(root + L"\\Work\\2019")};
  EXPECT_EQ(Sorted(sink.folders), expected);
  ASSERT_FALSE(sink.progress.empty());
  EXPECT_EQ(sink.progress.front(), 0);
  EXPECT_EQ(sink.progress.back(), 100);
}

// A root that ends in a backslash is walked the same way.
TEST(EmlFolderSearch, ARootWithATrailingBackslashIsWalkedAlike) {
  const CString root = MakeTree(L"search-slash", {L"a.eml"});
  WorkerControl control;
  RecordingSink sink;
  EXPECT_TRUE(EmlFolderSearch(control, sink).Walk(root + L"\\"));
  EXPECT_EQ(Sorted(sink.folders), std::vector<std::wstring>{Upper(root)});
}

// A link back up the tree is walked once: the search ends, and lists each
// folder by the one path it was first met by.
TEST(EmlFolderSearch, ALinkLoopIsWalkedOnce) {
  const CString root = MakeTree(L"search-looped", {L"Inbox\\1.eml"});
  ASSERT_TRUE(MakeHostLinks(root + L"\\Inbox", {{"back", HostCommand::unixPath(CStringA(root).GetString())}}));
  WorkerControl control;
  RecordingSink sink;
  EXPECT_TRUE(EmlFolderSearch(control, sink).Walk(root));
  EXPECT_EQ(Sorted(sink.folders), std::vector<std::wstring>{Upper(root + L"\\Inbox")});
}

TEST(EmlFolderSearch, AStoppedSearchEndsAndKeepsWhatItFound) {
  const CString root = MailTree();
  WorkerControl control;
  control.StopSearch();
  RecordingSink sink;
  EXPECT_FALSE(EmlFolderSearch(control, sink).Walk(root));
  EXPECT_TRUE(sink.folders.empty());
  EXPECT_EQ(sink.progress.back(), 100);
}

// A paused search holds at its gate until it is let go, also where it
// meets no message file.
TEST(EmlFolderSearch, APausedSearchWaitsAtItsGate) {
  for (const bool mail : {false, true}) {
    SCOPED_TRACE(mail ? "a tree with mail" : "a tree without mail");
    const CString root = mail ? MailTree() : MakeTree(L"search-paused", {L"a.txt", L"b\\c.txt"});
    WorkerControl control;
    control.PauseSearch(true);
    RecordingSink sink;
    std::atomic<bool> done{false};
    std::thread walker([&] {
      EmlFolderSearch(control, sink).Walk(root);
      done = true;
    });
    ::Sleep(200);
    EXPECT_FALSE(done);
    control.PauseSearch(false);
    walker.join();
    EXPECT_EQ(sink.folders.size(), mail ? 3u : 0u);
  }
}

// The program's frame with its search dialog shown, as the search fills it.
class FrameEmlSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AfxGetApp() == nullptr) ownApp_ = std::make_unique<CWinApp>(L"FrameEmlSearchTests");
    frame_ = static_cast<CMainFrame*>(RUNTIME_CLASS(CMainFrame)->CreateObject());
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(frame_->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr));
    frame_->KillTimer(kWizardTimer);
    ASSERT_TRUE(dialog().Create(IDD_SEARCH_EML_FOLDER, frame_));
  }
  void TearDown() override {
    if (frame_ != nullptr && frame_->GetSafeHwnd() != nullptr) frame_->DestroyWindow();
  }

  CSearchEmlContainingFolder& dialog() { return frame_->m_searchDialog; }
  // Runs a search of the folder to its end.
  bool Search(const CString& folder) {
    dialog().SetDlgItemText(IDC_SEARCH_EML_PATH, folder);
    CWnd* search = dialog().GetDlgItem(IDC_SEARCH_EML_SEARCH);
    search->EnableWindow(FALSE);
    if (frame_->SendMessage(UWM_START_EML_SEARCH, 0, 0) != 1) return false;
    return wintest::pumpMessagesUntil([&] { return search->IsWindowEnabled() != FALSE; });
  }
  std::vector<CString> Rows() {
    std::vector<CString> rows;
    for (int row = 0; row < dialog().m_resultList.GetItemCount(); ++row)
      rows.push_back(dialog().m_resultList.GetItemText(row, 0));
    return rows;
  }

  std::unique_ptr<CWinApp> ownApp_;
  CMainFrame* frame_ = nullptr;
};

TEST_F(FrameEmlSearch, ASearchListsTheFoldersFoundAndOffersTheTicks) {
  const CString root = MailTree();
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(Search(root));
  EXPECT_EQ(Sorted(Rows()), (std::vector<std::wstring>{Upper(root + L"\\Inbox"), Upper(root + L"\\Inbox\\Old"),
                                                       Upper(root + L"\\Work\\2019")}));
  EXPECT_TRUE(boxes.calls().empty());
  EXPECT_TRUE(dialog().GetDlgItem(IDC_SEARCH_EML_CHECK_ALL)->IsWindowEnabled());
  EXPECT_FALSE(dialog().GetDlgItem(IDC_SEARCH_EML_STOP)->IsWindowEnabled());
  EXPECT_FALSE(dialog().GetDlgItem(IDC_PROGRESS_BAR)->GetStyle() & WS_VISIBLE);

  // A second search starts from an empty list and finds the same once more.
  ASSERT_TRUE(Search(root));
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(FrameEmlSearch, AFruitlessSearchSaysSo) {
  const CString root = MakeTree(L"search-none", {L"a.txt", L"sub\\b.mbox"});
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(Search(root));
  EXPECT_TRUE(Rows().empty());
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"No EML folder found during this search.");
  EXPECT_EQ(boxes.calls()[0].caption, L"Tavrel VAVI Duvari");
  EXPECT_EQ(boxes.calls()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
  EXPECT_FALSE(dialog().GetDlgItem(IDC_SEARCH_EML_CHECK_ALL)->IsWindowEnabled());
}

// A stop asked for while the search is paused ends it, and the next search
// runs unstopped.
TEST_F(FrameEmlSearch, AStopEndsAPausedSearchAndTheNextRunsWhole) {
  const CString root = MailTree();
  wintest::MessageBoxHook boxes(IDOK);
  frame_->SendMessage(UWM_PAUSE_EML_SEARCH, 1, 0);
  dialog().SetDlgItemText(IDC_SEARCH_EML_PATH, root);
  CWnd* search = dialog().GetDlgItem(IDC_SEARCH_EML_SEARCH);
  ASSERT_EQ(frame_->SendMessage(UWM_START_EML_SEARCH, 0, 0), 1);
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return search->IsWindowEnabled() == FALSE; }));
  frame_->SendMessage(UWM_STOP_EML_SEARCH, 0, 0);
  EXPECT_FALSE(dialog().GetDlgItem(IDC_SEARCH_EML_STOP)->IsWindowEnabled());
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return search->IsWindowEnabled() != FALSE; }));
  EXPECT_TRUE(Rows().empty());
  ASSERT_TRUE(Search(root));
  EXPECT_EQ(Rows().size(), 3u);
}

// Check All and Uncheck All reach the folder tree: each found folder's item
// is ticked and unticked, whatever the letter case of its path there.
TEST_F(FrameEmlSearch, RowsTickedInTheDialogTickTheirTreeItems) {
  const CString root = MailTree();
  CMyNewTreeCtl& tree = *frame_->m_pFolderTree;
  const HWND treeWindow = tree.GetSafeHwnd();
  const HTREEITEM top = InsertRecordItem(treeWindow, TVI_ROOT, root, kRootFolderItem, root);
  const HTREEITEM items[] = {
      InsertRecordItem(treeWindow, top, L"Inbox", kFolderItem, root + L"\\Inbox"),
      InsertRecordItem(treeWindow, top, L"Old", kFolderItem, root + L"\\Inbox\\Old\\"),
      InsertRecordItem(treeWindow, top, L"2019", kFolderItem, root + L"\\work\\2019"),
  };
  const HTREEITEM other = InsertRecordItem(treeWindow, top, L"Work", kFolderItem, root + L"\\Work");
  ASSERT_TRUE(Search(root));
  ASSERT_EQ(Rows().size(), 3u);

  for (const BOOL tick : {TRUE, FALSE}) {
    dialog().SendMessage(WM_COMMAND,
                         MAKEWPARAM(tick ? IDC_SEARCH_EML_CHECK_ALL : IDC_SEARCH_EML_UNCHECK_ALL, BN_CLICKED), 0);
    for (const HTREEITEM item : items)
      EXPECT_EQ(tree.GetCheck(item), tick) << CStringA(tree.GetItemText(item)).GetString();
    EXPECT_FALSE(tree.GetCheck(other));
    EXPECT_FALSE(tree.GetCheck(top));
  }
}

// The dialog as a person sees it after a search, one row ticked.
TEST_F(FrameEmlSearch, TheDialogAfterASearchIsSavedAsAPicture) {
  const CString root = MailTree();
  dialog().ShowWindow(SW_SHOWNOACTIVATE);
  ASSERT_TRUE(Search(root));
  dialog().m_resultList.SetCheck(1, TRUE);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas shot = wintest::captureWindow(dialog().GetSafeHwnd());
  ASSERT_TRUE(shot.valid());
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/search-eml-folder.png"));
}

// A Stop that comes once the search has ended stops no later search.
TEST_F(FrameEmlSearch, AStopAfterTheEndLeavesTheNextSearchWhole) {
  const CString root = MailTree();
  wintest::MessageBoxHook boxes(IDOK);
  ASSERT_TRUE(Search(root));
  frame_->SendMessage(UWM_STOP_EML_SEARCH, 0, 0);
  ASSERT_TRUE(Search(root));
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_TRUE(boxes.calls().empty());
}

// The frame going while a search waits at its gate ends the search and
// its thread with it.
TEST_F(FrameEmlSearch, DestroyingTheFrameEndsARunningSearch) {
  const CString root = MailTree();
  frame_->SendMessage(UWM_PAUSE_EML_SEARCH, 1, 0);
  dialog().SetDlgItemText(IDC_SEARCH_EML_PATH, root);
  CWnd* search = dialog().GetDlgItem(IDC_SEARCH_EML_SEARCH);
  ASSERT_EQ(frame_->SendMessage(UWM_START_EML_SEARCH, 0, 0), 1);
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return search->IsWindowEnabled() == FALSE; }));
  EXPECT_EQ(frame_->SendMessage(UWM_START_EML_SEARCH, 0, 0), 0) << "a second search while one runs";
  frame_->DestroyWindow();
  frame_ = nullptr;
}

}  // namespace
