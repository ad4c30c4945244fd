#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <set>

#include "app/shell/CMyNewTreeCtl.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/sources/MailboxDetection.h"

// Every block freed while a test watches is noted, so that the test can
// tell which records were freed. The library's new takes its blocks from
// malloc, so free gives them back.
namespace {

const void* watchedBlocks[64];
bool freedBlocks[64];
int watchedCount = 0;

void noteFreed(void* block) {
  for (int index = 0; index < watchedCount; ++index) {
    if (watchedBlocks[index] == block) freedBlocks[index] = true;
  }
}

}  // namespace

void operator delete(void* block) noexcept {
  noteFreed(block);
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  noteFreed(block);
  std::free(block);
}

namespace {

class MailboxTreeItemRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        parent_.CreateEx(0, AfxRegisterWndClass(0), _T("tree parent"), WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(tree_.Create(CMyNewTreeCtl::kStyle, CRect(0, 0, 300, 300), &parent_, 4101));
    watchedCount = 0;
  }
  void TearDown() override {
    watchedCount = 0;
    if (parent_.GetSafeHwnd() != nullptr) parent_.DestroyWindow();
  }

  // An item carrying a record the test watches.
  HTREEITEM insert(const TCHAR* name, int kind, HTREEITEM parent) {
    auto* record = new MailboxTreeItem{kind, name};
    watchedBlocks[watchedCount] = record;
    freedBlocks[watchedCount] = false;
    ++watchedCount;
    const HTREEITEM item = tree_.InsertItem(name, parent);
    tree_.SetItemData(item, reinterpret_cast<DWORD_PTR>(record));
    return item;
  }

  bool allFreed() const {
    for (int index = 0; index < watchedCount; ++index) {
      if (!freedBlocks[index]) return false;
    }
    return watchedCount > 0;
  }

  CWnd parent_;
  CMyNewTreeCtl tree_;
};

// A mailbox folder with a collapsed sub-folder holding two mailboxes, as
// an add-folder scan leaves it: no branch was ever expanded.
TEST_F(MailboxTreeItemRecords, AreFreedWithTheTreeEvenInCollapsedBranches) {
  const HTREEITEM root = insert(_T("C:\\Mail"), kRootFolderItem, TVI_ROOT);
  const HTREEITEM folder = insert(_T("C:\\Mail\\Local Folders"), kFolderItem, root);
  insert(_T("C:\\Mail\\Local Folders\\Inbox"), kMailboxFileItem, folder);
  insert(_T("C:\\Mail\\Local Folders\\Sent"), kMailboxFileItem, folder);
  parent_.DestroyWindow();
  EXPECT_TRUE(allFreed());
}

TEST_F(MailboxTreeItemRecords, AreFreedWithTheirItemsWhenABranchIsDeleted) {
  const HTREEITEM root = insert(_T("C:\\Mail"), kRootFolderItem, TVI_ROOT);
  insert(_T("C:\\Mail\\Inbox"), kMailboxFileItem, root);
  tree_.DeleteItem(root);
  EXPECT_TRUE(allFreed());
}

}  // namespace
