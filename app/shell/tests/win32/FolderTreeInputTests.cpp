/*
 * Feeds made-up mouse and key messages to the folder pane's tree and checks which boxes end up
 * ticked, which item is selected and which loads the frame was asked for. Every test gets a new
 * frame and the same four-item tree, with the loads list emptied. Mouse presses go straight to the
 * tree, while keys given to Key() pass the pane's filter first. A posted load reaches the list
 * only once the test has pumped its messages, so where a test pumps matters.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "app/shell/MailboxTreeItem.h"
#include "app/shell/tests/win32/FolderViewTestFrame.h"
#include "app/sources/MailboxDetection.h"
#include "testing/win32/win32/MessagePump.h"

namespace {

using TickList = std::vector<BOOL>;

// Local Folders
//   Inbox
//     Sub
//   Archive
class FolderTreeInput : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = FolderViewTestFrame::Open();
    ASSERT_NE(frame_, nullptr);
    root_ = Insert(L"Local Folders", kRootFolderItem, TVI_ROOT);
    inbox_ = Insert(L"Inbox", kMailboxFileItem, root_);
    sub_ = Insert(L"Sub", kMailboxFileItem, inbox_);
    archive_ = Insert(L"Archive", kMailboxFileItem, root_);
    Tree().Expand(root_, TVE_EXPAND);
    Tree().Expand(inbox_, TVE_EXPAND);
    // Runs whatever building the tree has posted and then drops the loads recorded, so a test sees
    // only those it causes.
    wintest::pumpPendingMessages();
    frame_->loads.clear();
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when an assertion in SetUp failed, so the frame can still be
    // null here.
    if (frame_ != nullptr) frame_->Close();
  }

  CMyNewTreeCtl& Tree() { return frame_->Tree(); }

  HTREEITEM Insert(const wchar_t* name, int kind, HTREEITEM parent) {
    const HTREEITEM item = Tree().InsertItem(name, parent);
    Tree().SetItemData(item, reinterpret_cast<DWORD_PTR>(new MailboxTreeItem{kind, CString(L"C:\\Mail\\") + name}));
    return item;
  }

  // Ticks in the order root, Inbox, Sub, Archive.
  void SetTicks(const TickList& ticks) {
    // Same order as Ticks(), so the lists can be compared directly. At most four states fit; a
    // shorter list leaves the later items as they are.
    const HTREEITEM items[] = {root_, inbox_, sub_, archive_};
    for (size_t index = 0; index < ticks.size(); ++index) Tree().SetCheck(items[index], ticks[index]);
  }
  TickList Ticks() {
    return {Tree().GetCheck(root_), Tree().GetCheck(inbox_), Tree().GetCheck(sub_), Tree().GetCheck(archive_)};
  }

  CPoint LabelOf(HTREEITEM item) {
    CRect label;
    // Gives a rectangle only for an item that is not hidden under a closed parent, which is why
    // SetUp expands root and Inbox.
    Tree().GetItemRect(item, &label, TRUE);
    return label.CenterPoint();
  }
  // Left of the label, where the hit test says the check box is.
  CPoint CheckBoxOf(HTREEITEM item) {
    const CPoint label = LabelOf(item);
    for (CPoint point(label.x, label.y); point.x >= 0; --point.x) {
      UINT flags = 0;
      if (Tree().HitTest(point, &flags) == item && flags == TVHT_ONITEMSTATEICON) return point;
    }
    ADD_FAILURE() << "no check box found";
    return label;
  }

  // A press as the mouse makes it; the release is queued first, so the
  // tree's wait for it inside the press ends at once.
  void Press(CPoint point, UINT message = WM_LBUTTONDOWN) {
    Tree().PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    Tree().SendMessage(message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  }

  // A key as the message loop hands it over: first to the pane's filter.
  BOOL Key(UINT message, WPARAM key) {
    MSG msg = {Tree().m_hWnd, message, key, 1, 0, {0, 0}};
    const BOOL taken = frame_->View()->PreTranslateMessage(&msg);
    // No TranslateMessage happens here, so a WM_KEYDOWN brings no WM_CHAR with it; a test that
    // wants one sends it itself.
    if (!taken) Tree().SendMessage(message, key, 1);
    return taken;
  }

  FolderViewTestFrame* frame_ = nullptr;
  HTREEITEM root_ = nullptr;
  HTREEITEM inbox_ = nullptr;
  HTREEITEM sub_ = nullptr;
  HTREEITEM archive_ = nullptr;
};

// The mixed states tell setting from flipping: in the first case root goes from FALSE to TRUE and
// Sub, already TRUE, must stay TRUE, where a flip would clear it.
TEST_F(FolderTreeInput, ACheckBoxPressGivesEveryDescendantTheNewState) {
  const struct {
    TickList before;
    TickList after;
  } cases[] = {
      {{FALSE, FALSE, TRUE, FALSE}, {TRUE, TRUE, TRUE, TRUE}},
      {{TRUE, FALSE, TRUE, TRUE}, {FALSE, FALSE, FALSE, FALSE}},
  };
  for (const auto& press : cases) {
    SetTicks(press.before);
    Press(CheckBoxOf(root_));
    wintest::pumpPendingMessages();
    EXPECT_EQ(Ticks(), press.after) << "root was " << press.before[0];
  }
  EXPECT_TRUE(frame_->loads.empty());
}

TEST_F(FolderTreeInput, ACheckBoxPressLeavesTheParentAlone) {
  SetTicks({TRUE, TRUE, TRUE, TRUE});
  Press(CheckBoxOf(inbox_));
  wintest::pumpPendingMessages();
  EXPECT_EQ(Ticks(), (TickList{TRUE, FALSE, FALSE, TRUE}));
}

// Were the second press to toggle as well, Inbox would go from FALSE to TRUE and back, and the
// expected ticks would not hold.
TEST_F(FolderTreeInput, ADoubleClickKeepsTheStateOfItsFirstPress) {
  SetTicks({FALSE, FALSE, FALSE, FALSE});
  const CPoint box = CheckBoxOf(inbox_);
  Press(box);
  Press(box, WM_LBUTTONDBLCLK);
  wintest::pumpPendingMessages();
  EXPECT_EQ(Ticks(), (TickList{FALSE, TRUE, TRUE, FALSE}));
}

// A label click is a look at the mailbox, not a choice of what to export.
TEST_F(FolderTreeInput, ALabelClickSelectsAndPostsALoadAndKeepsEveryTick) {
  SetTicks({TRUE, FALSE, TRUE, FALSE});
  Press(LabelOf(root_));
  EXPECT_TRUE(frame_->loads.empty()) << "the load is posted, not sent";
  wintest::pumpPendingMessages();
  EXPECT_EQ(Tree().GetSelectedItem(), root_);
  EXPECT_EQ(frame_->loads, std::vector<HTREEITEM>{root_});
  EXPECT_EQ(Ticks(), (TickList{TRUE, FALSE, TRUE, FALSE}));
}

TEST_F(FolderTreeInput, SpaceTogglesTheSubtreeAndNotTheParent) {
  const struct {
    TickList before;
    TickList after;
  } cases[] = {
      {{FALSE, FALSE, TRUE, FALSE}, {FALSE, TRUE, TRUE, FALSE}},
      {{TRUE, TRUE, TRUE, TRUE}, {TRUE, FALSE, FALSE, TRUE}},
  };
  Tree().SelectItem(inbox_);
  for (const auto& space : cases) {
    SetTicks(space.before);
    EXPECT_TRUE(Key(WM_KEYDOWN, VK_SPACE));
    EXPECT_TRUE(Key(WM_CHAR, VK_SPACE));
    EXPECT_TRUE(Key(WM_KEYUP, VK_SPACE));
    EXPECT_EQ(Ticks(), space.after) << "Inbox was " << space.before[1];
  }
  EXPECT_TRUE(frame_->loads.empty());
}

// Space sent to the tree itself, past the pane's filter: the subtree takes
// the item's state and the two levels above follow their children.
TEST_F(FolderTreeInput, SpaceSentStraightToTheTreeAlsoSettlesTheParent) {
  Tree().SelectItem(inbox_);
  SetTicks({FALSE, FALSE, TRUE, TRUE});
  Tree().SendMessage(WM_KEYDOWN, VK_SPACE, 1);
  // Read back, not fixed in advance: root, Inbox and Sub must agree on whichever state the key
  // left, and Archive must keep its tick.
  const BOOL inbox = Tree().GetCheck(inbox_);
  EXPECT_EQ(Ticks(), (TickList{inbox, inbox, inbox, TRUE}));
}

TEST_F(FolderTreeInput, UpOrDownLoadsTheSelectedItemOnRelease) {
  Tree().SelectItem(root_);
  frame_->loads.clear();
  EXPECT_FALSE(Key(WM_KEYDOWN, VK_DOWN));
  EXPECT_TRUE(frame_->loads.empty()) << "the press only moves the selection";
  const HTREEITEM moved = Tree().GetSelectedItem();
  EXPECT_EQ(moved, inbox_);
  EXPECT_TRUE(Key(WM_KEYUP, VK_DOWN));
  // Nothing is pumped before this check, so the load has to arrive during the release itself,
  // unlike the posted load of a label click.
  EXPECT_EQ(frame_->loads, std::vector<HTREEITEM>{inbox_});
  EXPECT_FALSE(Key(WM_KEYDOWN, VK_UP));
  EXPECT_TRUE(Key(WM_KEYUP, VK_UP));
  EXPECT_EQ(frame_->loads, (std::vector<HTREEITEM>{inbox_, root_}));
  EXPECT_EQ(::GetFocus(), Tree().m_hWnd);
}

TEST_F(FolderTreeInput, UpOrDownReleasedOnAnEmptyTreeSendsNothing) {
  Tree().DeleteAllItems();
  // The filter still takes the release with nothing selected; the pump afterwards would bring out
  // a load that was only posted.
  for (WPARAM key : {VK_UP, VK_DOWN}) EXPECT_TRUE(Key(WM_KEYUP, key));
  wintest::pumpPendingMessages();
  EXPECT_TRUE(frame_->loads.empty());
}

}  // namespace
