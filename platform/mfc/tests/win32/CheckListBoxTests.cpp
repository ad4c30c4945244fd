/*
 * Drives a CCheckListBox in a real window with mouse messages, keys and program calls, then reads
 * back its checks, enabled states, notifications and pixels. The fixture builds a visible host
 * with a sorted list inside it, and the host counts the check changes the list reports. Click
 * points are worked out from the items' current rectangles, so a test names an item by its index
 * at that moment, which sorted inserts and deletes can shift.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"

namespace {

const UINT kListId = 41;

// A window that notes the check changes its list reports.
class CheckHost : public CWnd {
 public:
  int changes = 0;

 protected:
  // WM_COMMAND from a control carries its ID in the low word and the notification code in the high
  // word. The message still goes on to the base, so counting doesn't alter its handling.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kListId && HIWORD(wParam) == CLBN_CHKCHANGE) ++changes;
    return CWnd::OnCommand(wParam, lParam);
  }
};

class CheckListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host must exist first because it is the list's parent. LBS_NOTIFY lets the list report
    // to it, and LBS_SORT makes AddString choose the position.
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), L"Checks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 240,
                              nullptr, nullptr));
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_SORT, CRect(10, 10, 250, 190), &host, kListId));
  }
  void TearDown() override { host.DestroyWindow(); }

  // A point on the box, or on the text, of an item.
  CPoint OnBox(int nIndex) {
    CRect rect;
    list.GetItemRect(nIndex, rect);
    // Six pixels in lies on the box, whose interior the drawing test below takes as running from 4
    // to 13 pixels from the left; 80 is well past it.
    return CPoint(rect.left + 6, rect.CenterPoint().y);
  }
  CPoint OnText(int nIndex) {
    CRect rect;
    list.GetItemRect(nIndex, rect);
    return CPoint(rect.left + 80, rect.CenterPoint().y);
  }
  // The button-up follows each press because a list box captures the mouse on the press and
  // finishes the click on release. Both are sent, so the effects are in place on return.
  void Click(UINT message, CPoint point) {
    list.SendMessage(message, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    list.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }

  CheckHost host;
  CCheckListBox list;
};

TEST_F(CheckListTest, ChecksFollowTheirItemsThroughSortedInsertsAndDeletes) {
  list.AddString(L"Sent");
  list.AddString(L"Inbox");
  list.SetItemData(list.FindStringExact(-1, L"Inbox"), 7);
  list.SetCheck(list.FindStringExact(-1, L"Sent"), 1);
  list.SetCheck(list.FindStringExact(-1, L"Inbox"), 2);
  // Sorts between the two; the others' checks move with them.
  EXPECT_EQ(1, list.AddString(L"Outbox"));
  // InsertString ignores the sort order and uses the index given. The items are now Archive,
  // Inbox, Outbox and Sent, with checks 0, 2, 0 and 1.
  EXPECT_EQ(0, list.InsertString(0, L"Archive"));
  EXPECT_EQ((std::vector<int>{0, 2, 0, 1}),
            (std::vector<int>{list.GetCheck(0), list.GetCheck(1), list.GetCheck(2), list.GetCheck(3)}));
  // The caller's item data and the check are kept apart: Inbox has check 2 and still returns its
  // 7.
  EXPECT_EQ(7u, list.GetItemData(1));
  // Removing Inbox leaves Archive, Outbox and Sent, so Sent's check moves from index 3 to 2.
  list.DeleteString(1);
  EXPECT_EQ(0, list.GetCheck(1));
  EXPECT_EQ(1, list.GetCheck(2));
  list.ResetContent();
  list.AddString(L"Junk");
  EXPECT_EQ(0, list.GetCheck(0));
  // There is no item 5; the answer for an index out of range is 0.
  EXPECT_EQ(0, list.GetCheck(5));
}

TEST_F(CheckListTest, TheUserTicksWithClicksOnTheBoxAndTheSpaceBar) {
  list.AddString(L"Drafts");
  list.AddString(L"Inbox");
  BOOL bInCheck = FALSE;
  EXPECT_EQ(1, list.CheckFromPoint(OnBox(1), bInCheck));
  EXPECT_TRUE(bInCheck);
  EXPECT_EQ(1, list.CheckFromPoint(OnText(1), bInCheck));
  EXPECT_FALSE(bInCheck);
  // This point is inside the list but below its two items, so it hits neither.
  EXPECT_EQ(-1, list.CheckFromPoint(CPoint(20, 170), bInCheck));

  Click(WM_LBUTTONDOWN, OnBox(1));
  EXPECT_EQ(1, list.GetCheck(1));
  EXPECT_EQ(1, list.GetCurSel());
  EXPECT_EQ(1, host.changes);
  // A click on the text only selects.
  Click(WM_LBUTTONDOWN, OnText(0));
  EXPECT_EQ(0, list.GetCheck(0));
  EXPECT_EQ(0, list.GetCurSel());
  EXPECT_EQ(1, host.changes);
  // A double click on the box counts as a click.
  Click(WM_LBUTTONDBLCLK, OnBox(1));
  EXPECT_EQ(0, list.GetCheck(1));
  EXPECT_EQ(2, host.changes);
  // Space ticks the item with the caret.
  list.SetCurSel(0);
  list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  list.SendMessage(WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(1, list.GetCheck(0));
  EXPECT_EQ(3, host.changes);
}

TEST_F(CheckListTest, EachStyleStepsTheCheckItsOwnWay) {
  // Each entry lists the check after the first, second and third click, starting from unchecked;
  // BS_AUTO3STATE goes from 0 to 1, 2 and back to 0.
  const struct {
    UINT style;
    std::vector<int> states;
  } cases[] = {
      {BS_AUTOCHECKBOX, {1, 0, 1}}, {BS_AUTO3STATE, {1, 2, 0}}, {BS_CHECKBOX, {0, 0, 0}},  // the parent decides
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    list.ResetContent();
    list.AddString(L"Inbox");
    list.SetCheckStyle(c.style);
    host.changes = 0;
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) {
      Click(WM_LBUTTONDOWN, OnBox(0));
      states.push_back(list.GetCheck(0));
    }
    EXPECT_EQ(c.states, states);
    // With BS_CHECKBOX the check stays 0, yet each click is still reported, which gives the parent
    // its chance to act.
    EXPECT_EQ(3, host.changes);
  }
}

TEST_F(CheckListTest, DrawsATickInTheBoxOfACheckedItem) {
  list.AddString(L"Inbox");
  list.AddString(L"Sent");
  list.SetCheck(1, 1);
  CRect first;
  CRect second;
  list.GetItemRect(0, first);
  list.GetItemRect(1, second);
  EXPECT_GE(first.Height(), 17);
  wintest::MemoryCanvas canvas = wintest::captureClient(list.m_hWnd);
  ASSERT_TRUE(canvas.valid());
  // The box interiors: white when empty, with the tick's dark pixels when checked.
  const COLORREF tick = ::GetSysColor(COLOR_WINDOWTEXT);
  // The box is 13 pixels high and centred in the item. For an item 17 high it starts 2 below the
  // item's top, and the 9 by 9 area tested starts 2 further down, which keeps the box's frame out
  // of the count.
  auto inside = [](const CRect& item) {
    const int top = item.top + (item.Height() - 13) / 2;
    return RECT{item.left + 4, top + 2, item.left + 13, top + 11};
  };
  EXPECT_EQ(0, canvas.countPixels(tick, inside(first)));
  EXPECT_GT(canvas.countPixels(tick, inside(second)), 5);
}

TEST_F(CheckListTest, ADisabledItemIsGreyAndKeepsItsCheckAgainstTheUser) {
  list.AddString(L"Inbox");
  list.AddString(L"Sent");
  list.Enable(list.FindStringExact(-1, L"Sent"), FALSE);
  // A sorted insert before it moves its state along.
  EXPECT_EQ(0, list.AddString(L"Drafts"));
  EXPECT_EQ((std::vector<BOOL>{TRUE, TRUE, FALSE}),
            (std::vector<BOOL>{list.IsEnabled(0), list.IsEnabled(1), list.IsEnabled(2)}));

  // Neither a click nor a double click may change the disabled item's check, though the click does
  // select it. That also puts the caret there for the space bar below.
  Click(WM_LBUTTONDOWN, OnBox(2));
  Click(WM_LBUTTONDBLCLK, OnBox(2));
  EXPECT_EQ(0, list.GetCheck(2));
  EXPECT_EQ(2, list.GetCurSel());
  list.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  list.SendMessage(WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(0, list.GetCheck(2));
  EXPECT_EQ(0, host.changes);
  // The program still sets it.
  list.SetCheck(2, 1);
  EXPECT_EQ(1, list.GetCheck(2));
  // The second argument defaults to TRUE. Once enabled, the click takes the check from 1 to 0 and
  // is the first change reported; SetCheck itself added none.
  list.Enable(2);
  Click(WM_LBUTTONDOWN, OnBox(2));
  EXPECT_EQ(0, list.GetCheck(2));
  EXPECT_EQ(1, host.changes);

  list.Enable(0, FALSE);
  // Without a selection no row is painted in highlight colours, which would upset the pixel
  // counts.
  list.SetCurSel(-1);
  CRect disabled;
  CRect enabled;
  list.GetItemRect(0, disabled);
  list.GetItemRect(1, enabled);
  wintest::MemoryCanvas canvas = wintest::captureClient(list.m_hWnd);
  ASSERT_TRUE(canvas.valid());
  const COLORREF grey = ::GetSysColor(COLOR_GRAYTEXT);
  const COLORREF black = ::GetSysColor(COLOR_WINDOWTEXT);
  // Starts 20 pixels in, past the box, so that only the text area is counted.
  auto text = [](const CRect& item) { return RECT{item.left + 20, item.top, item.right, item.bottom}; };
  EXPECT_GT(canvas.countPixels(grey, text(disabled)), 5);
  EXPECT_EQ(0, canvas.countPixels(black, text(disabled)));
  EXPECT_EQ(0, canvas.countPixels(grey, text(enabled)));
  EXPECT_GT(canvas.countPixels(black, text(enabled)), 5);
  // The disabled state must go with its item and not stay at index 0, where Inbox now moves in.
  list.DeleteString(0);
  EXPECT_TRUE(list.IsEnabled(0));
}

}  // namespace
