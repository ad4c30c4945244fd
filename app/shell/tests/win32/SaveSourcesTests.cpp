/*
 * Checks which tree items a save takes as its sources, how the root prefix is cut from a label,
 * and which thread function a save type picks. The fixture opens a frame with a mailbox tree,
 * Insert fills it with ticked or unticked records, and Collect runs CollectSaveSources and copies
 * its list into a vector that can be compared. The SaveStart tests call their functions directly
 * and need no window.
 */
#include <afxcmn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/export/SaveThreads.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/shell/SaveSources.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"

namespace {

class SaveSources : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
  }
  void TearDown() override {
    // Runs even when the assertion in SetUp has failed, hence the null check.
    if (frame_ != nullptr) frame_->Close();
  }
  // The tree owns the record from here on.
  HTREEITEM Insert(const wchar_t* label, int kind, const wchar_t* path, bool ticked, HTREEITEM parent = TVI_ROOT) {
    CMyNewTreeCtl& tree = frame_->Tree();
    const HTREEITEM item = tree.InsertItem(label, parent);
    tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(new MailboxTreeItem{kind, path}));
    tree.SetCheck(item, ticked);
    return item;
  }
  std::vector<std::wstring> Collect(const wchar_t* client, bool addedAsFolder) {
    CStringList list;
    CollectSaveSources(frame_->Tree(), client, addedAsFolder, workers_, list);
    std::vector<std::wstring> paths;
    // GetNext returns the current entry and moves the position on, so the loop has no step of its
    // own.
    for (POSITION at = list.GetHeadPosition(); at != nullptr;) paths.push_back(std::wstring(list.GetNext(at)));
    return paths;
  }

  FolderViewTestFrame* frame_ = nullptr;
  WorkerControl workers_;
};

TEST_F(SaveSources, NothingTickedSavesTheRootLabel) {
  const HTREEITEM root = Insert(L"C:\\Mail\\Inbox", 10243, L"C:\\Mail\\Inbox", false);
  Insert(L"Sub", 10243, L"C:\\Mail\\Inbox.sbd\\Sub", false, root);
  EXPECT_EQ(Collect(L"Thunderbird", false), std::vector<std::wstring>{L"C:\\Mail\\Inbox"});
}

// From a folder, a mailbox client saves ticked mailbox files only.
TEST_F(SaveSources, AddedAsFolderTakesTickedMailboxFilesNotFolders) {
  // Four items are ticked, but only the two of kind 10243 come back: the 10241 root and the 10242
  // folder are left out, and 2020 drops out for want of a tick.
  const HTREEITEM root = Insert(L"C:\\Mail\\Profile", 10241, L"C:\\Mail\\Profile", true);
  const HTREEITEM folder = Insert(L"Archive", 10242, L"C:\\Mail\\Profile\\Archive", true, root);
  Insert(L"2019", 10243, L"C:\\Mail\\Profile\\Archive\\2019", true, folder);
  Insert(L"2020", 10243, L"C:\\Mail\\Profile\\Archive\\2020", false, folder);
  Insert(L"Inbox", 10243, L"C:\\Mail\\Profile\\Inbox", true, root);
  EXPECT_EQ(Collect(L"Thunderbird", true),
            (std::vector<std::wstring>{L"C:\\Mail\\Profile\\Archive\\2019", L"C:\\Mail\\Profile\\Inbox"}));
}

// Added as files, every ticked item's path is saved, depth first.
TEST_F(SaveSources, AddedAsFilesTakesEveryTickedItem) {
  // The ticked root is not among the expected paths. Work is, although its parent Inbox is
  // unticked, so the walk must go on below unticked items.
  const HTREEITEM root = Insert(L"C:\\Mail\\Profile", 10241, L"C:\\Mail\\Profile", true);
  const HTREEITEM inbox = Insert(L"Inbox", 10243, L"C:\\Mail\\Profile\\Inbox", false, root);
  Insert(L"Work", 10243, L"C:\\Mail\\Profile\\Inbox.sbd\\Work", true, inbox);
  Insert(L"Sent", 10243, L"C:\\Mail\\Profile\\Sent", true, root);
  EXPECT_EQ(Collect(L"Thunderbird", false),
            (std::vector<std::wstring>{L"C:\\Mail\\Profile\\Inbox.sbd\\Work", L"C:\\Mail\\Profile\\Sent"}));
}

TEST(SaveStart, RootPrefixIsTheLabelUpToItsLastBackslash) {
  // The last backslash is not part of the prefix, and a label without one gives an empty prefix.
  EXPECT_EQ(std::wstring(SourceRootPrefix(L"C:\\Mail\\Profile")), L"C:\\Mail");
  EXPECT_EQ(std::wstring(SourceRootPrefix(L"Profile")), L"");
}

// The destination's type picks the thread; MSG takes every type not known.
TEST(SaveStart, TheSaveTypeChoosesTheThread) {
  EXPECT_EQ(SaveThreadFor(SaveOptions::kPst, 0), &SaveToPstThread);
  EXPECT_EQ(SaveThreadFor(SaveOptions::kPst, 1), &SaveToPstHierarchyThread);
  EXPECT_EQ(SaveThreadFor(SaveOptions::kOffice365, 1), &SaveToOffice365HierarchyThread);
  EXPECT_EQ(SaveThreadFor(SaveOptions::kEml, 1), &SaveToEmlThread);
  EXPECT_EQ(SaveThreadFor(SaveOptions::kMsg, 0), &SaveToMsgThread);
  EXPECT_EQ(SaveThreadFor(17, 1), &SaveToMsgThread);
}

}  // namespace
