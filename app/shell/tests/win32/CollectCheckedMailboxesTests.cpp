/*
 * Builds a real tree control with check boxes and compares the paths CollectCheckedMailboxes adds
 * to a list with the ticked items below a start item. The fixture keeps a record for each tree
 * item in a vector, and an item's data begins as the index of its record. PointItemsAtRecords
 * turns those indexes into addresses, the form set before the walk is called. Insert and PathOf
 * read the data as an index, so a test converts once and inserts nothing afterwards.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/export/ExportItemCounter.h"
#include "app/shell/CollectCheckedMailboxes.h"
#include "app/shell/MailboxTreeItem.h"
#include "app/sources/MailboxDetection.h"

namespace {

// A check-box tree of an account folder: Local Folders holds Inbox and
// Archive, Archive holds 2019 and 2020, 2020 holds Trash.
class CheckedTree : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("tree"), WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(
        m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_CHECKBOXES, CRect(0, 0, 300, 300), &m_parent, 1));
    m_root = Insert(L"Local Folders", kRootFolderItem, TVI_ROOT);
    m_inbox = Insert(L"Inbox", kMailboxFileItem, m_root);
    m_archive = Insert(L"Archive", kFolderItem, m_root);
    m_2019 = Insert(L"2019", kMailboxFileItem, m_archive);
    m_2020 = Insert(L"2020", kMailboxFileItem, m_archive);
    m_trash = Insert(L"Trash", kMailboxFileItem, m_2020);
  }
  void TearDown() override { m_parent.DestroyWindow(); }

  HTREEITEM Insert(const CString& name, int kind, HTREEITEM parent) {
    HTREEITEM item = m_tree.InsertItem(name, parent);
    // The top item has no parent record, so its path starts from a fixed base. Deeper paths build
    // on the parent's, which must be in already: 2019 under Archive becomes C:\mail\Local
    // Folders\Archive\2019.
    const CString parentPath = parent == TVI_ROOT ? CString(L"C:\\mail") : PathOf(parent);
    m_records.push_back(MailboxTreeItem{kind, parentPath + L"\\" + name});
    // An index stays right when push_back moves the vector's storage; an address taken here would
    // not.
    m_tree.SetItemData(item, m_records.size() - 1);
    return item;
  }
  CString PathOf(HTREEITEM item) const { return m_records[m_tree.GetItemData(item)].path; }
  // Item data is an index until the walk runs, then the record's address,
  // as the source wizard leaves it.
  void PointItemsAtRecords(HTREEITEM item) {
    // Converts what lies below the item, not the item itself, so TVI_ROOT can start it. A second
    // run would take addresses for indexes.
    for (HTREEITEM child = m_tree.GetChildItem(item); child != nullptr; child = m_tree.GetNextSiblingItem(child)) {
      m_tree.SetItemData(child, reinterpret_cast<DWORD_PTR>(&m_records[m_tree.GetItemData(child)]));
      PointItemsAtRecords(child);
    }
  }

  CWnd m_parent;
  CTreeCtrl m_tree;
  std::vector<MailboxTreeItem> m_records;
  HTREEITEM m_root = nullptr, m_inbox = nullptr, m_archive = nullptr, m_2019 = nullptr, m_2020 = nullptr,
            m_trash = nullptr;
};

TEST_F(CheckedTree, CollectsTickedItemsInTreeOrderAtAnyDepthBelowUntickedOnes) {
  const struct {
    const char* what;
    // The last case lists Trash, Inbox, Archive but expects Inbox, Archive, Trash, so the order
    // must come from the tree and not from the ticking.
    std::vector<HTREEITEM CheckedTree::*> ticked;
    std::vector<const wchar_t*> expected;
  } cases[] = {
      {"nothing ticked", {}, {}},
      {"a mailbox inside an unticked folder", {&CheckedTree::m_2019}, {L"C:\\mail\\Local Folders\\Archive\\2019"}},
      {"two levels below unticked folders",
       {&CheckedTree::m_trash},
       {L"C:\\mail\\Local Folders\\Archive\\2020\\Trash"}},
      {"a ticked folder and its ticked mailbox, in tree order",
       {&CheckedTree::m_trash, &CheckedTree::m_inbox, &CheckedTree::m_archive},
       {L"C:\\mail\\Local Folders\\Inbox", L"C:\\mail\\Local Folders\\Archive",
        L"C:\\mail\\Local Folders\\Archive\\2020\\Trash"}},
  };
  PointItemsAtRecords(TVI_ROOT);
  for (const auto& c : cases) {
    // The cases share one tree; without this the tick on 2019 would carry over into the next case.
    for (HTREEITEM item : {m_root, m_inbox, m_archive, m_2019, m_2020, m_trash}) m_tree.SetCheck(item, FALSE);
    for (auto member : c.ticked) ASSERT_TRUE(m_tree.SetCheck(this->*member, TRUE));
    CStringArray paths;
    CollectCheckedMailboxes(m_tree, m_root, paths);
    ASSERT_EQ(paths.GetSize(), static_cast<INT_PTR>(c.expected.size())) << c.what;
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(paths[i], CString(c.expected[i])) << c.what;
  }
}

TEST_F(CheckedTree, AppendsToWhatTheListAlreadyHolds) {
  PointItemsAtRecords(TVI_ROOT);
  m_tree.SetCheck(m_2020, TRUE);
  CStringArray paths;
  paths.Add(L"C:\\other\\Inbox");
  CollectCheckedMailboxes(m_tree, m_archive, paths);
  ASSERT_EQ(paths.GetSize(), 2);
  EXPECT_EQ(paths[0], CString(L"C:\\other\\Inbox"));
  EXPECT_EQ(paths[1], CString(L"C:\\mail\\Local Folders\\Archive\\2020"));
}

// The save that follows numbers its items from the start, not on from the
// last save; a walk that meets no item leaves the numbering alone.
TEST_F(CheckedTree, AWalkOverItemsStartsTheSavesItemNumberingAgain) {
  PointItemsAtRecords(TVI_ROOT);
  CStringArray paths;
  g_nExportItemCounter = 42;
  // Trash has no children, so this walk meets no item and 42 stays. The next one meets items, none
  // of them ticked, and that is enough to reset the counter.
  CollectCheckedMailboxes(m_tree, m_trash, paths);
  EXPECT_EQ(g_nExportItemCounter, 42);
  CollectCheckedMailboxes(m_tree, m_root, paths);
  EXPECT_EQ(g_nExportItemCounter, 0);
}

}  // namespace
