#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/shell/MailboxTreeItem.h"
#include "app/shell/ShellMessages.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "app/shell/tests/win32/SourceSamples.h"
#include "app/sources/MailboxDetection.h"
#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"

namespace {

constexpr WPARAM kRootOnly = 1;
constexpr WPARAM kScan = 2;

using source_samples::FullPath;
using source_samples::kMboxMessage;

// A folder of the test program's own, made afresh from relative paths and
// their contents.
CString MakeFolder(const wchar_t* name, const std::map<std::wstring, std::string>& files) {
  const CString base = FullPath(CString(TEST_OUTPUT_DIR) + L"\\tree-scan");
  ::CreateDirectoryW(base, nullptr);
  const CString folder = base + L"\\" + name;
  ::CreateDirectoryW(folder, nullptr);
  for (const auto& [relative, bytes] : files) {
    CString path = folder + L"\\" + relative.c_str();
    for (int slash = path.Find(L'\\', folder.GetLength() + 1); slash > 0; slash = path.Find(L'\\', slash + 1)) {
      ::CreateDirectoryW(path.Left(slash), nullptr);
    }
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
  }
  return folder;
}

// Enough folders, each with a mailbox known by its name alone, that a scan
// is still running while the test looks.
CString ManyFolders() {
  std::map<std::wstring, std::string> files;
  for (int index = 0; index < 300; ++index) files[L"f" + std::to_wstring(index) + L"\\In.mbx"] = "";
  return MakeFolder(L"many", files);
}

struct ScannedItem {
  CString text;
  const MailboxTreeItem* record;
  BOOL checked;
  HTREEITEM parent;
};

class FolderTreeFill : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    Tree().m_pRootFolder = &rootFolder_;
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->Close();
  }

  CMyNewTreeCtl& Tree() { return frame_->Tree(); }
  LRESULT Fill(WPARAM mode) { return Tree().SendMessage(UWM_FILL_TREE, mode); }
  // The scan's end asks the frame to load the tree's first item.
  bool WaitForScanEnd() {
    return wintest::pumpMessagesUntil([this] { return !frame_->loads.empty(); }, std::chrono::seconds(30));
  }
  static HWND ProgressDialog() { return ::FindWindowW(L"#32770", L"Add Folder"); }

  // Every item below the root, by its record's path.
  std::map<CString, ScannedItem> ItemsBelow(HTREEITEM item) {
    std::map<CString, ScannedItem> items;
    for (HTREEITEM child = Tree().GetChildItem(item); child != nullptr; child = Tree().GetNextSiblingItem(child)) {
      const auto* record = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(child));
      if (record == nullptr) {
        ADD_FAILURE() << "an item without a record: " << CStringA(Tree().GetItemText(child)).GetString();
        continue;
      }
      items[record->path] = {Tree().GetItemText(child), record, Tree().GetCheck(child), item};
      items.merge(ItemsBelow(child));
    }
    return items;
  }
  std::set<std::wstring> PathsBelowRoot(const CString& root) {
    std::set<std::wstring> paths;
    for (const auto& [path, item] : ItemsBelow(Tree().GetRootItem())) {
      paths.insert(path.Mid(root.GetLength()).GetString());
    }
    return paths;
  }

  void ExpandAll(HTREEITEM item) {
    for (HTREEITEM child = Tree().GetChildItem(item); child != nullptr; child = Tree().GetNextSiblingItem(child)) {
      Tree().Expand(child, TVE_EXPAND);
      ExpandAll(child);
    }
  }

  FolderViewTestFrame* frame_ = nullptr;
  CString rootFolder_;
};

TEST_F(FolderTreeFill, ModeOneInsertsTheTickedRootAndLoadsIt) {
  rootFolder_ = L"C:\\Mail";
  EXPECT_EQ(Fill(kRootOnly), 1);
  const HTREEITEM root = Tree().GetRootItem();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(Tree().GetCount(), 1u);
  EXPECT_EQ(Tree().GetItemText(root), L"C:\\Mail");
  EXPECT_TRUE(Tree().GetCheck(root));
  const auto* record = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(root));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kind, kRootFolderItem);
  EXPECT_EQ(record->path, L"C:\\Mail");
  EXPECT_EQ(frame_->loads, std::vector<HTREEITEM>{root}) << "sent, not posted";
}

TEST_F(FolderTreeFill, WithoutARootFolderAnswersOneAndLeavesTheTree) {
  const HTREEITEM kept = Tree().InsertItem(L"kept");
  const CString* roots[] = {nullptr, &rootFolder_};
  for (const CString* root : roots) {
    Tree().m_pRootFolder = root;
    for (WPARAM mode : {kRootOnly, kScan}) EXPECT_EQ(Fill(mode), 1);
  }
  EXPECT_EQ(Tree().GetCount(), 1u);
  EXPECT_EQ(Tree().GetRootItem(), kept);
  EXPECT_EQ(ProgressDialog(), nullptr);
  EXPECT_TRUE(frame_->loads.empty());
}

// The sample folders of several mail clients: only folders that hold a
// file with a mailbox extension or a "From " line with a date get an item.
TEST_F(FolderTreeFill, ModeTwoScansTheSampleFoldersOnAWorker) {
  rootFolder_ = FullPath(CString(TESTDATA_DIR) + L"\\shell-sources");
  EXPECT_EQ(Fill(kScan), 1);
  const HTREEITEM root = Tree().GetRootItem();
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(WaitForScanEnd());
  EXPECT_EQ(frame_->loads, std::vector<HTREEITEM>{root});
  EXPECT_FALSE(::IsWindowVisible(ProgressDialog()));

  const auto* rootRecord = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(root));
  ASSERT_NE(rootRecord, nullptr);
  EXPECT_EQ(rootRecord->kind, kRootFolderItem);
  EXPECT_EQ(rootRecord->path, rootFolder_);
  EXPECT_TRUE(Tree().GetCheck(root));
  EXPECT_EQ(Tree().GetNextSiblingItem(root), nullptr);
  EXPECT_NE(Tree().GetItemState(root, TVIS_EXPANDED) & TVIS_EXPANDED, 0u) << "the root shows what was found";

  const std::wstring local = L"\\Thunderbird\\Profiles\\k3v9x2qa.default\\Mail\\Local Folders";
  const std::set<std::wstring> expected = {local, local + L"\\Inbox.sbd", local + L"\\My.Mail", L"\\Eudora",
                                           L"\\Opera\\mail\\store\\account1\\2020\\02\\10"};
  EXPECT_EQ(PathsBelowRoot(rootFolder_), expected);
  const auto items = ItemsBelow(root);
  for (const auto& [path, item] : items) {
    SCOPED_TRACE(CStringA(path).GetString());
    EXPECT_EQ(item.record->kind, kFolderItem);
    EXPECT_EQ(item.text, L"\\" + path.Mid(path.ReverseFind(L'\\') + 1));
    EXPECT_TRUE(item.checked);
    // Below the root or below a folder item that holds it.
    const auto* parent = reinterpret_cast<const MailboxTreeItem*>(Tree().GetItemData(item.parent));
    EXPECT_EQ(path.Find(parent->path + L"\\"), 0);
  }

  ExpandAll(root);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas shot = wintest::captureWindow(frame_->m_hWnd);
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/folder-tree-scan.png"));
}

TEST_F(FolderTreeFill, ModeTwoEdgesOfTheScan) {
  const struct {
    const wchar_t* name;
    std::map<std::wstring, std::string> files;
    std::set<std::wstring> items;  // below the root, relative to it
  } cases[] = {
      // A capital ".MBOX" is a mailbox by its name: what it holds is not read.
      {L"upper", {{L"Saved.MBOX", std::string("\0\1\2 not mail", 13)}}, {L""}},
      // Mailboxes straight in the root give the root's own folder an item.
      {L"direct", {{L"Inbox", kMboxMessage}, {L"Sent", kMboxMessage}}, {L""}},
      // A folder without mailboxes gets none; its mailbox sub-folder does.
      {L"nested",
       {{L"empty\\readme.txt", "Nothing here.\r\n"},
        {L"outer\\inner\\Inbox", kMboxMessage},
        {L"outer\\notes.dat", std::string("\0\0\0\0", 4)}},
       {L"\\outer\\inner"}},
      // "From " and a date anywhere in the first block, not only at a line start.
      {L"inline", {{L"log.txt", std::string("see From - Mon Jan 06 09:15:22 2020 above\r\n")}}, {L""}},
      {L"nothing", {{L"Inbox.msf", "// <!-- <mdb:mork:z v=\"1.4\"/> -->\r\n"}}, {}},
  };
  for (const auto& scan : cases) {
    SCOPED_TRACE(CStringA(scan.name).GetString());
    rootFolder_ = MakeFolder(scan.name, scan.files);
    frame_->loads.clear();
    ASSERT_EQ(Fill(kScan), 1);
    ASSERT_TRUE(WaitForScanEnd());
    EXPECT_EQ(PathsBelowRoot(rootFolder_), scan.items);
    const auto items = ItemsBelow(Tree().GetRootItem());
    if (scan.items.count(L"") != 0) {
      EXPECT_EQ(items.at(rootFolder_).text, CString(L"\\") + scan.name);
    }
  }
}

// The walk meets entries in name order: a sub-folder met before the first
// mailbox of its folder hangs below the item current on entry, one met
// after it below that folder's new item.
TEST_F(FolderTreeFill, SubFoldersHangBelowTheItemCurrentWhenTheyAreMet) {
  rootFolder_ = MakeFolder(L"order", {{L"A\\Inbox", kMboxMessage}, {L"B.mbx", ""}, {L"C\\Inbox", kMboxMessage}});
  ASSERT_EQ(Fill(kScan), 1);
  ASSERT_TRUE(WaitForScanEnd());
  std::map<std::wstring, std::wstring> parents;
  for (const auto& [path, item] : ItemsBelow(Tree().GetRootItem())) {
    parents[item.text.GetString()] = Tree().GetItemText(item.parent).GetString();
  }
  const std::map<std::wstring, std::wstring> expected = {
      {L"\\A", rootFolder_.GetString()}, {L"\\order", rootFolder_.GetString()}, {L"\\C", L"\\order"}};
  EXPECT_EQ(parents, expected);
}

TEST_F(FolderTreeFill, DuringAScanAFillAnswersZeroAndChangesNothing) {
  rootFolder_ = ManyFolders();
  ASSERT_EQ(Fill(kScan), 1);
  const HTREEITEM root = Tree().GetRootItem();
  rootFolder_ = L"C:\\Other";
  for (WPARAM mode : {kRootOnly, kScan}) EXPECT_EQ(Fill(mode), 0);
  EXPECT_EQ(Tree().GetRootItem(), root);
  EXPECT_EQ(Tree().GetItemText(root), ManyFolders());
  ASSERT_TRUE(WaitForScanEnd());
  EXPECT_EQ(Fill(kRootOnly), 1) << "a fill is taken again once the scan is done";
}

// Stop as the progress dialog gives it, once the user said Yes.
TEST_F(FolderTreeFill, StopHidesTheProgressAtOnceAndKeepsTheItems) {
  rootFolder_ = ManyFolders();
  ASSERT_EQ(Fill(kScan), 1);
  const HWND progress = ProgressDialog();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(::IsWindowVisible(progress));
  const HTREEITEM root = Tree().GetRootItem();
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return Tree().GetCount() >= 4; }));
  std::set<CString> before;
  for (const auto& [path, item] : ItemsBelow(root)) before.insert(path);

  wintest::MessageBoxHook boxes(IDYES);
  ASSERT_TRUE(boxes.installed());
  ::SendMessageW(progress, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(::IsWindowVisible(progress));

  ASSERT_TRUE(WaitForScanEnd());
  std::set<CString> after;
  for (const auto& [path, item] : ItemsBelow(root)) after.insert(path);
  for (const CString& path : before) EXPECT_EQ(after.count(path), 1u) << CStringA(path).GetString();
  EXPECT_LT(after.size(), 300u) << "the walk ended early";
  EXPECT_EQ(Tree().GetRootItem(), root);
}

}  // namespace
