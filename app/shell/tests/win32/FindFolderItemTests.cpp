/*
 * Runs FindFolderItem against a live tree control whose items carry pointers to their records,
 * three levels deep below a drive root. A table of paths is looked up, and each must lead to the
 * handle saved when its folder was inserted, or to null.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/FindFolderItem.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/sources/MailboxDetection.h"

namespace {

// A drive's root over a folder of EML folders, as a folder scan leaves it.
class FolderTree : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("tree"), WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(m_tree.Create(WS_CHILD | TVS_CHECKBOXES, CRect(0, 0, 300, 300), &m_parent, 1));
    // Each item keeps the address of its record, so the vector must not reallocate while the tree
    // is in use. Growing past the reserved capacity would leave the earlier items with dangling
    // pointers.
    m_records.reserve(8);
    m_drive = Insert(L"C:\\", kRootFolderItem, TVI_ROOT);
    m_mail = Insert(L"C:\\Mail", kFolderItem, m_drive);
    m_sent = Insert(L"C:\\Mail\\Sent Items", kFolderItem, m_mail);
    // Its item data stays zero, so the search also has to get past an item without a record.
    m_tree.InsertItem(_T("no record"), m_mail);
  }
  void TearDown() override { m_parent.DestroyWindow(); }

  HTREEITEM Insert(const wchar_t* path, int kind, HTREEITEM parent) {
    m_records.push_back(MailboxTreeItem{kind, path});
    HTREEITEM item = m_tree.InsertItem(path, parent);
    m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&m_records.back()));
    return item;
  }

  CWnd m_parent;
  CTreeCtrl m_tree;
  std::vector<MailboxTreeItem> m_records;
  HTREEITEM m_drive = nullptr, m_mail = nullptr, m_sent = nullptr;
};

TEST_F(FolderTree, FindsTheFolderWhateverItsLetterCaseAndTrailingBackslash) {
  const struct {
    const wchar_t* path;
    HTREEITEM FolderTree::*expected;  // null: not found
  } cases[] = {
      {L"C:\\Mail\\Sent Items", &FolderTree::m_sent},
      {L"c:\\mail\\SENT ITEMS", &FolderTree::m_sent},
      {L"C:\\Mail\\Sent Items\\", &FolderTree::m_sent},
      {L"C:\\Mail", &FolderTree::m_mail},
      {L"C:", &FolderTree::m_drive},
      {L"C:\\", &FolderTree::m_drive},
      {L"C:\\Mail\\Sent", nullptr},
      {L"D:\\Mail", nullptr},
      {L"", nullptr},
  };
  for (const auto& c : cases) {
    // The table holds member pointers, resolved here on the fixture that SetUp has filled.
    const HTREEITEM expected = c.expected != nullptr ? this->*c.expected : nullptr;
    EXPECT_EQ(FindFolderItem(m_tree, c.path), expected) << CStringA(c.path).GetString();
  }
}

}  // namespace
