/*
 * Checks on a real tree control how ticking or unticking one folder spreads to the items below it.
 * The fixture builds the same five items for each test. Every case sets all boxes to one state,
 * calls the function on a single item, then compares all five boxes at once, so a change outside
 * the subtree fails too.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/shell/SubfolderChecks.h"

namespace {

// Local Folders holds Inbox and Archive; Archive holds 2020, which holds Trash.
class SubfolderTree : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), _T("tree"), WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(
        m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_CHECKBOXES, CRect(0, 0, 300, 300), &m_parent, 1));
    m_root = m_tree.InsertItem(_T("Local Folders"));
    m_inbox = m_tree.InsertItem(_T("Inbox"), m_root);
    m_archive = m_tree.InsertItem(_T("Archive"), m_root);
    m_2020 = m_tree.InsertItem(_T("2020"), m_archive);
    m_trash = m_tree.InsertItem(_T("Trash"), m_2020);
  }
  // Destroying the parent takes the child tree window with it.
  void TearDown() override { m_parent.DestroyWindow(); }

  void SetAll(BOOL check) {
    for (HTREEITEM item : All()) m_tree.SetCheck(item, check);
  }
  // This order fixes the meaning of every expected vector below; a new item must be added to both.
  std::vector<HTREEITEM> All() const { return {m_root, m_inbox, m_archive, m_2020, m_trash}; }
  std::vector<bool> Ticks() const {
    std::vector<bool> ticks;
    for (HTREEITEM item : All()) ticks.push_back(m_tree.GetCheck(item) != FALSE);
    return ticks;
  }

  CWnd m_parent;
  CTreeCtrl m_tree;
  HTREEITEM m_root = nullptr, m_inbox = nullptr, m_archive = nullptr, m_2020 = nullptr, m_trash = nullptr;
};

// Ticks in the order root, Inbox, Archive, 2020, Trash.
TEST_F(SubfolderTree, TickingReachesEveryDepthAndLeavesTheItemsOwnBox) {
  const struct {
    const char* what;
    // The handles exist only once SetUp has run, so a case names the member and the loop reads it
    // through this.
    HTREEITEM SubfolderTree::*item;
    std::vector<bool> expected;
  } cases[] = {
      {"the root", &SubfolderTree::m_root, {false, true, true, true, true}},
      {"a folder two levels above a mailbox", &SubfolderTree::m_archive, {false, false, false, true, true}},
      {"an item without children", &SubfolderTree::m_inbox, {false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    // The cases share one tree, so the ticks of the case before must go first.
    SetAll(FALSE);
    TickSubfolders(m_tree, this->*c.item);
    EXPECT_EQ(Ticks(), c.expected) << c.what;
  }
}

// Nothing under an unticked folder stays ticked, so nothing under it is saved.
TEST_F(SubfolderTree, UntickingClearsTheItemAndItsWholeSubtree) {
  const struct {
    const char* what;
    HTREEITEM SubfolderTree::*item;
    std::vector<bool> expected;
  } cases[] = {
      {"the root", &SubfolderTree::m_root, {false, false, false, false, false}},
      {"a folder two levels above a mailbox", &SubfolderTree::m_archive, {true, true, false, false, false}},
      {"an item without children keeps its box", &SubfolderTree::m_trash, {true, true, true, true, true}},
  };
  for (const auto& c : cases) {
    SetAll(TRUE);
    // Trash has no children, so its call must leave all five boxes ticked, its own included.
    UntickSubfolders(m_tree, this->*c.item);
    EXPECT_EQ(Ticks(), c.expected) << c.what;
  }
}

}  // namespace
