// The MDI client's tab groups: children shown in tab windows side by side or
// one above the other, tabs moved between groups, groups split, resized by
// their splitters and removed once empty.
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

// A full frame with caption and system menu, so the tests can see the tab group mode take these
// styles away and give them back.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW;

// Gives failure messages readable rectangles: CRect(0, 0, 10, 20) becomes "(0, 0, 10, 20)".
std::string Text(const CRect& rect) {
  return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.right) + ", " +
         std::to_string(rect.bottom) + ")";
}

// Notes which groups the client reported a tab moved between.
class GroupsFrame : public CDovoMDIFrameWnd {
 public:
  // wParam is the group the tab left and lParam the group it went to. The message ends here and
  // does not reach the base class.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == DOVO_WM_ON_MOVETOTABGROUP) {
      m_moves.push_back({reinterpret_cast<HWND>(wParam), reinterpret_cast<HWND>(lParam)});
      return 0;
    }
    return CDovoMDIFrameWnd::WindowProc(message, wParam, lParam);
  }
  BOOL OnShowMDITabContextMenu(CPoint point, DWORD allowedItems, BOOL tabDrop) override {
    // Recorded before the answer is worked out, so an empty list means that the client never asked
    // the frame for a menu.
    m_menus.push_back(allowedItems);
    // With m_showsMenu set the base class is not called and the frame reports the drop as handled,
    // which leaves the tab where it was.
    return m_showsMenu || CDovoMDIFrameWnd::OnShowMDITabContextMenu(point, allowedItems, tabDrop);
  }
  std::vector<std::pair<HWND, HWND>> m_moves;
  std::vector<DWORD> m_menus;
  BOOL m_showsMenu = FALSE;
};

// The tests drive the client area as a tab window would, by sending it the registered messages,
// and then compare window rectangles, mostly in screen coordinates. Most start from
// ArrangeTwoGroups, which itself goes through a real drop and not through a shortcut.
class MDITabGroupsTest : public testing::Test {
 protected:
  void SetUp() override {
    // MFC allows one application object per program, so one is made only when none exists; it then
    // lives as long as this fixture.
    if (AfxGetApp() == nullptr) m_ownApp = std::make_unique<CWinApp>(L"MDITabGroupsTest");
    m_frame = new GroupsFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 440)));
    m_frameHandle = m_frame->GetSafeHwnd();
    // Switched on before any child opens, so Open puts each new child straight into a group.
    client().EnableMDITabbedGroups(TRUE, CDovoMDITabOptions());
  }
  void TearDown() override {
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }
  CDovoMainClientAreaWnd& client() { return m_frame->m_wndClientArea; }
  CDovoMDIChildWnd* Open(const wchar_t* title) {
    auto* child = new CDovoMDIChildWnd;
    // EXPECT is used because ASSERT can return only from a function without a return value.
    EXPECT_TRUE(child->Create(nullptr, title, kChild, CFrameWnd::rectDefault, m_frame));
    child->MDIActivate();
    // Updating the tabs after each child makes their order the order of opening, which the
    // expected tab lists rely on.
    client().UpdateTabs(FALSE);
    return child;
  }
  std::vector<CDovoTabWnd*> Groups() {
    std::vector<CDovoTabWnd*> groups;
    const auto& list = client().GetMDITabGroups();
    for (POSITION position = list.GetHeadPosition(); position != nullptr;) groups.push_back(list.GetNext(position));
    return groups;
  }
  static std::vector<HWND> TabWindows(CDovoTabWnd* group) {
    std::vector<HWND> windows;
    // Window handles in tab order, so a comparison checks both which children the group has and
    // where their tabs stand.
    for (int i = 0; i < group->GetTabsNum(); i++) windows.push_back(group->GetTabWnd(i)->GetSafeHwnd());
    return windows;
  }
  static CRect WindowRect(CWnd* window) {
    CRect rect;
    window->GetWindowRect(rect);
    return rect;
  }
  // GetWndArea answers in the group's client coordinates. Converted to the screen, the area can be
  // compared with GetWindowRect results of the children.
  static CRect ScreenWindowArea(CDovoTabWnd* group) {
    CRect area;
    group->GetWndArea(area);
    group->ClientToScreen(area);
    return area;
  }
  // Asks the MDI client itself, so the answer does not depend on what the groups believe to be
  // active.
  HWND ActiveChild() { return reinterpret_cast<HWND>(::SendMessageW(m_frame->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0)); }
  // The group's active tab dropped at a screen point, as the group reports it.
  void DropActiveTab(CDovoTabWnd* source, CPoint screen) {
    // The message carries the point in the source group's client coordinates, whatever window lies
    // under it. Points left of or above the group become negative and are packed into 16-bit
    // halves.
    source->ScreenToClient(&screen);
    client().SendMessage(DOVO_WM_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(source), MAKELPARAM(screen.x, screen.y));
  }
  // Two groups side by side: Inbox and Sent on the left, Drafts on the right.
  void ArrangeTwoGroups() {
    m_inbox = Open(L"Inbox");
    m_sent = Open(L"Sent");
    // Opened last, Drafts is the active tab. Dropping it on the middle of its own group therefore
    // splits it off and leaves Inbox and Sent behind.
    m_drafts = Open(L"Drafts");
    DropActiveTab(Groups().front(), ScreenWindowArea(Groups().front()).CenterPoint());
    ASSERT_EQ(Groups().size(), 2u);
    // The split leaves the two groups unaligned; this layout makes their edges meet before a test
    // measures them.
    m_frame->RecalcLayout(TRUE);
  }

  std::unique_ptr<CWinApp> m_ownApp;
  GroupsFrame* m_frame = nullptr;  // deletes itself with its window
  HWND m_frameHandle = nullptr;
  CDovoMDIChildWnd* m_inbox = nullptr;
  CDovoMDIChildWnd* m_sent = nullptr;
  CDovoMDIChildWnd* m_drafts = nullptr;
};

TEST_F(MDITabGroupsTest, ChildrenGetTabsInOneGroupAndCoverItsWindowsAreaWithoutFrames) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CDovoMDIChildWnd* sent = Open(L"Sent");
  m_frame->RecalcLayout(TRUE);
  ASSERT_EQ(Groups().size(), 1u);
  CDovoTabWnd* group = Groups().front();
  EXPECT_EQ(group->GetParent(), &client()) << "a group lives inside the MDI client";
  EXPECT_EQ(TabWindows(group), (std::vector<HWND>{inbox->GetSafeHwnd(), sent->GetSafeHwnd()}));
  EXPECT_EQ(inbox->m_pTabGroupWnd, group);
  EXPECT_TRUE(group->IsActiveInGroup());
  EXPECT_EQ(group->GetActiveTab(), 1);
  CRect clientRect;
  client().GetClientRect(clientRect);
  client().ClientToScreen(clientRect);
  EXPECT_EQ(WindowRect(group), clientRect)
      << "one group takes the whole client: " << Text(WindowRect(group)) << " in " << Text(clientRect);
  for (CDovoMDIChildWnd* child : {inbox, sent}) {
    // None of the frame styles may be left: the mask covers all three, and the result must be 0.
    EXPECT_EQ(child->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0u);
    // The children fill the group's windows area, which leaves the group's tabs uncovered.
    EXPECT_EQ(WindowRect(child), ScreenWindowArea(group));
  }

  client().EnableMDITabbedGroups(FALSE, CDovoMDITabOptions());
  // The group's window is hidden, not destroyed, so it can still be asked here.
  EXPECT_FALSE(group->IsWindowVisible());
  EXPECT_EQ(inbox->GetStyle() & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU),
            DWORD{WS_CAPTION | WS_THICKFRAME | WS_SYSMENU})
      << "outside the mode the children are framed again";
}

TEST_F(MDITabGroupsTest, ATabDroppedOnItsOwnGroupSplitsItInHalfAlongTheAlignment) {
  // An alignment of 0 means that no direction is chosen yet; the first split then settles on side
  // by side and the field becomes 1. With 2 set beforehand the split goes top and bottom.
  const struct {
    const char* name;
    int alignment;
    BOOL sideBySide;
  } cases[] = {{"no split yet", 0, TRUE}, {"one above the other", 2, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case must start from a single group again, and closing the children removes the
    // groups of the first.
    client().CloseAllWindows(nullptr);
    CDovoMDIChildWnd* inbox = Open(L"Inbox");
    CDovoMDIChildWnd* sent = Open(L"Sent");
    m_frame->RecalcLayout(TRUE);
    client().m_nGroupAlignment = c.alignment;
    CDovoTabWnd* first = Groups().front();
    // Both rectangles are taken before the drop, as the expected halves are worked out from the
    // undivided group.
    const CRect whole = WindowRect(first);
    const CRect area = ScreenWindowArea(first);
    DropActiveTab(first, area.CenterPoint());
    ASSERT_EQ(Groups().size(), 2u);
    CDovoTabWnd* second = Groups().back();
    // The new group takes half of the windows area, from the old group's window.
    const CRect expectedSecond = c.sideBySide
                                     ? CRect(area.right - area.Width() / 2, whole.top, area.right, whole.bottom)
                                     : CRect(whole.left, area.bottom - area.Height() / 2, whole.right, area.bottom);
    EXPECT_EQ(WindowRect(second), expectedSecond) << Text(WindowRect(second)) << " " << Text(expectedSecond);
    // Both halves come from the windows area: if it is 300 wide, each calculation subtracts 150.
    // One starts from the window's right edge and the other from the area's, so the two edges
    // differ by the margin between them until the next layout.
    EXPECT_EQ(WindowRect(first), c.sideBySide
                                     ? CRect(whole.left, whole.top, whole.right - area.Width() / 2, whole.bottom)
                                     : CRect(whole.left, whole.top, whole.right, whole.bottom - area.Height() / 2));
    EXPECT_EQ(TabWindows(first), std::vector<HWND>{inbox->GetSafeHwnd()});
    EXPECT_EQ(TabWindows(second), std::vector<HWND>{sent->GetSafeHwnd()});
    EXPECT_EQ(sent->m_pTabGroupWnd, second);
    EXPECT_EQ(client().m_nGroupAlignment, c.sideBySide ? 1 : 2);
    EXPECT_EQ(first->GetResizeMode(), c.sideBySide ? CDovoTabWnd::kResizeRight : CDovoTabWnd::kResizeBottom);
    EXPECT_EQ(second->GetResizeMode(), CDovoTabWnd::kResizeNone) << "no splitter after the last group";
    // The next layout closes what the split left between the two.
    m_frame->RecalcLayout(TRUE);
    const CRect left = WindowRect(first);
    const CRect right = WindowRect(second);
    if (c.sideBySide) {
      EXPECT_EQ(left.right, right.left);
      EXPECT_EQ(right.right, whole.right);
      EXPECT_EQ(right.Height(), whole.Height());
    } else {
      EXPECT_EQ(left.bottom, right.top);
      EXPECT_EQ(right.bottom, whole.bottom);
      EXPECT_EQ(right.Width(), whole.Width());
    }
    EXPECT_EQ(ActiveChild(), sent->GetSafeHwnd()) << "the moved child is the active one";
    EXPECT_TRUE(second->IsActiveInGroup());
    EXPECT_FALSE(first->IsActiveInGroup());
    // Exactly one report per move, from the old group to the new one. The list is cleared at the
    // end so that the next case can count from zero.
    ASSERT_EQ(m_frame->m_moves.size(), 1u);
    EXPECT_EQ(m_frame->m_moves.back(), std::make_pair(first->GetSafeHwnd(), second->GetSafeHwnd()));
    m_frame->m_moves.clear();
  }
}

TEST_F(MDITabGroupsTest, ADropTheFrameTakesForItsMenuOrAOnlyTabMovesNothing) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  CDovoTabWnd* group = Groups().front();
  // With one tab in the group the split is turned down before the frame is consulted, so both the
  // group count and the menu list stay as they were.
  DropActiveTab(group, ScreenWindowArea(group).CenterPoint());
  EXPECT_EQ(Groups().size(), 1u) << "a single tab cannot split its group";
  EXPECT_TRUE(m_frame->m_menus.empty()) << "nothing to offer for it";

  Open(L"Sent");
  // From here the frame claims each drop for its own menu, so the group now has the two tabs
  // needed for a split and still stays whole.
  m_frame->m_showsMenu = TRUE;
  DropActiveTab(group, ScreenWindowArea(group).CenterPoint());
  EXPECT_EQ(Groups().size(), 1u);
  EXPECT_EQ(m_frame->m_menus, std::vector<DWORD>{3}) << "both splits offered";
  EXPECT_EQ(inbox->m_pTabGroupWnd, group);

  // Over the frame's caption no group takes the tab: no menu is offered for it.
  m_frame->m_menus.clear();
  CRect frameRect = WindowRect(m_frame);
  // Four pixels below the frame's top edge is well above the MDI client, so the drop point hits no
  // group.
  DropActiveTab(group, CPoint(frameRect.CenterPoint().x, frameRect.top + 4));
  EXPECT_TRUE(m_frame->m_menus.empty());
  EXPECT_EQ(Groups().size(), 1u);
}

TEST_F(MDITabGroupsTest, MovingTheLastTabOutRemovesTheGroupAndGivesItsSpaceToANeighbour) {
  ArrangeTwoGroups();
  CDovoTabWnd* left = Groups().front();
  CDovoTabWnd* right = Groups().back();
  CRect united;
  // The space of both groups together, measured before the moves; the remaining group must end up
  // with exactly this.
  united.UnionRect(WindowRect(left), WindowRect(right));

  // The first group emptied: its space goes to the next one.
  ASSERT_TRUE(client().MoveTabToGroup(left, right, 0));
  // After tab 0 (Inbox) has gone, Sent is the one tab left, and -1 moves it. The emptied group
  // then drops out of the list.
  ASSERT_TRUE(client().MoveTabToGroup(left, right, -1));
  ASSERT_EQ(Groups(), std::vector<CDovoTabWnd*>{right});
  EXPECT_FALSE(left->IsWindowVisible()) << "kept hidden";
  EXPECT_EQ(WindowRect(right), united) << Text(WindowRect(right)) << " " << Text(united);
  EXPECT_EQ(right->GetResizeMode(), CDovoTabWnd::kResizeNone);
  // With a single group there is no direction to keep, so the next split may choose one again.
  EXPECT_EQ(client().m_nGroupAlignment, 0);
  // Moved tabs are added at the end, so Drafts stays first, followed by Inbox and Sent in the
  // order they were moved.
  EXPECT_EQ(TabWindows(right),
            (std::vector<HWND>{m_drafts->GetSafeHwnd(), m_inbox->GetSafeHwnd(), m_sent->GetSafeHwnd()}));
  EXPECT_EQ(m_inbox->m_pTabGroupWnd, right);

  // The last group emptied: its space goes to the previous one.
  DropActiveTab(right, ScreenWindowArea(right).CenterPoint());
  ASSERT_EQ(Groups().size(), 2u);
  CDovoTabWnd* split = Groups().back();
  m_frame->RecalcLayout(TRUE);
  CRect splitUnited;
  splitUnited.UnionRect(WindowRect(right), WindowRect(split));
  EXPECT_TRUE(client().MoveTabToGroup(split, right, -1));
  EXPECT_EQ(Groups(), std::vector<CDovoTabWnd*>{right});
  EXPECT_EQ(WindowRect(right), splitUnited) << Text(WindowRect(right)) << " " << Text(splitUnited);

  // An index past the end and a tab window that is not in the group list are both answered with
  // FALSE.
  EXPECT_FALSE(client().MoveTabToGroup(right, right, 7)) << "no such tab";
  EXPECT_FALSE(client().MoveTabToGroup(right, &client().m_wndTab, 0)) << "not a group";
}

// With reuse in the options a new group takes the window of an emptied
// one; without, it gets a window of its own.
TEST_F(MDITabGroupsTest, ANewGroupTakesAnEmptiedOneWhenTheOptionsSaySo) {
  for (const BOOL reuse : {TRUE, FALSE}) {
    SCOPED_TRACE(reuse ? "reused" : "made anew");
    CDovoMDITabOptions options;
    options.m_bReuseRemovedTabGroups = reuse;
    // Applied while no children are open, so both rounds begin without groups.
    client().EnableMDITabbedGroups(TRUE, options);
    ArrangeTwoGroups();
    CDovoTabWnd* left = Groups().front();
    CDovoTabWnd* right = Groups().back();
    // The right group holds Drafts alone, so moving its active tab empties it and leaves a hidden
    // window for the next split to take.
    ASSERT_TRUE(client().MoveTabToGroup(right, left, -1));
    ASSERT_EQ(Groups(), std::vector<CDovoTabWnd*>{left});
    DropActiveTab(left, ScreenWindowArea(left).CenterPoint());
    ASSERT_EQ(Groups().size(), 2u);
    // The windows are told apart by address: the same pointer means that the emptied group was
    // taken again.
    EXPECT_EQ(Groups().back() == right, reuse != FALSE);
    client().CloseAllWindows(nullptr);
    wintest::pumpPendingMessages();
  }
}

TEST_F(MDITabGroupsTest, GroupsShareTheLengthByTheirSizesAndNoneIsSmallerThanTheMinimum) {
  ArrangeTwoGroups();
  CDovoTabWnd* third = client().CreateNewTabGroup(Groups().back(), ScreenWindowArea(Groups().back()), TRUE);
  ASSERT_NE(third, nullptr);
  // The new group starts without tabs. Giving it Inbox leaves one tab in each of the three: Sent,
  // Drafts and Inbox.
  ASSERT_TRUE(client().MoveTabToGroup(Groups().front(), third, 0));
  const std::vector<CDovoTabWnd*> groups = Groups();
  ASSERT_EQ(groups.size(), 3u);
  const int widths[] = {100, 100, 200};
  for (size_t i = 0; i < 3; i++) groups[i]->SetWindowPos(nullptr, 0, 0, widths[i], 200, SWP_NOZORDER | SWP_NOMOVE);

  // The starting widths 100, 100 and 200 add up to 400. With 800 available they double to 200, 200
  // and 400. With 60 the shares would be 15, 15 and 30, all under the minimum of 40, so each gets
  // 40 and together they reach 120, past the space given.
  const struct {
    int available;
    int expected[3];
  } cases[] = {{400, {100, 100, 200}}, {800, {200, 200, 400}}, {60, {40, 40, 40}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.available);
    // Set again for each case, because the adjustment below works from the present widths and
    // overwrites them.
    for (size_t i = 0; i < 3; i++) groups[i]->SetWindowPos(nullptr, 0, 0, widths[i], 200, SWP_NOZORDER | SWP_NOMOVE);
    client().AdjustTabGroups(CRect(0, 0, c.available, 300));
    int left = 0;
    for (size_t i = 0; i < 3; i++) {
      CRect rect = WindowRect(groups[i]);
      client().ScreenToClient(rect);
      EXPECT_EQ(rect.Width(), c.expected[i]) << "group " << i;
      EXPECT_EQ(rect.left, left) << "group " << i;
      EXPECT_EQ(rect.Height(), 300);
      // Adding up the widths checks that each group begins exactly where the one before it ends.
      left += rect.Width();
    }
  }
}

TEST_F(MDITabGroupsTest, TheSplitterMovesTheEdgeBetweenTwoGroupsWithinTheirMinimumSizes) {
  ArrangeTwoGroups();
  CDovoTabWnd* left = Groups().front();
  CDovoTabWnd* right = Groups().back();
  const CRect leftBefore = WindowRect(left);
  const CRect rightBefore = WindowRect(right);
  CRect bounds;
  ASSERT_TRUE(
      client().SendMessage(DOVO_WM_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(left), reinterpret_cast<LPARAM>(&bounds)));
  // The splitter may travel from 40 pixels inside the left group's outer edge to 40 inside the
  // right group's, so neither can be dragged below its minimum size.
  EXPECT_EQ(bounds, CRect(leftBefore.left + 40, leftBefore.top, rightBefore.right - 40, rightBefore.bottom));
  EXPECT_EQ(
      client().SendMessage(DOVO_WM_GETDRAGBOUNDS, reinterpret_cast<WPARAM>(right), reinterpret_cast<LPARAM>(&bounds)),
      0)
      << "the last group has no splitter";

  CRect resized = leftBefore;
  // The left group is asked to be 120 wide, which is inside the bounds found above.
  resized.right = leftBefore.left + 120;
  ASSERT_TRUE(client().SendMessage(DOVO_WM_ON_DRAGCOMPLETE, reinterpret_cast<WPARAM>(left),
                                   reinterpret_cast<LPARAM>(&resized)));
  EXPECT_EQ(WindowRect(left), resized);
  // Just the shared edge moves: the right group keeps its outer edge and takes up the difference.
  EXPECT_EQ(WindowRect(right), CRect(resized.right, rightBefore.top, rightBefore.right, rightBefore.bottom));
  EXPECT_EQ(WindowRect(m_drafts), ScreenWindowArea(right)) << "the children follow their group";
  EXPECT_EQ(WindowRect(m_inbox), ScreenWindowArea(left));
  // The flag is on just for the time of the resize; the message is handled before SendMessage
  // returns, so it must be off here.
  EXPECT_FALSE(client().m_bResizingGroups);
}

TEST_F(MDITabGroupsTest, TheContextMenuItemsFollowTheActiveGroupsPlace) {
  CDovoMDIChildWnd* inbox = Open(L"Inbox");
  EXPECT_EQ(client().GetMDITabsContextMenuAllowedItems(), 0u) << "one group of one tab";
  Open(L"Sent");
  // 3 is both kinds of new group together: two tabs in one undivided group can be split in either
  // direction.
  EXPECT_EQ(client().GetMDITabsContextMenuAllowedItems(), 3u);
  Open(L"Drafts");
  DropActiveTab(Groups().front(), ScreenWindowArea(Groups().front()).CenterPoint());
  EXPECT_EQ(client().GetMDITabsContextMenuAllowedItems(), CDovoMainClientAreaWnd::kMoveToPreviousGroup)
      << "the right group has one tab";
  // Inbox makes the left group active. It has two tabs, so it can split, but only along the
  // present side-by-side direction, and a group follows it but none comes before it.
  inbox->MDIActivate();
  EXPECT_EQ(client().GetMDITabsContextMenuAllowedItems(),
            CDovoMainClientAreaWnd::kNewVerticalGroup | CDovoMainClientAreaWnd::kMoveToNextGroup);
}

TEST_F(MDITabGroupsTest, ActivationAndNextChildGoAcrossGroups) {
  ArrangeTwoGroups();
  CDovoTabWnd* left = Groups().front();
  CDovoTabWnd* right = Groups().back();
  m_inbox->MDIActivate();
  EXPECT_TRUE(left->IsActiveInGroup());
  EXPECT_FALSE(right->IsActiveInGroup());
  EXPECT_EQ(left->GetActiveTab(), 0);
  EXPECT_EQ(client().FindActiveTabGroup(), left);
  EXPECT_EQ(client().GetActiveTabGroup(), left);

  // The steps build on each other: each begins at the child the previous one activated. The order
  // is Inbox, Sent, Drafts, with the group boundary after Sent. The second column is the lParam of
  // WM_MDINEXT, where 0 means the next child and nonzero the previous one.
  const struct {
    const char* step;
    LPARAM previous;
    HWND expected;
  } cases[] = {
      {"next in the group", 0, m_sent->GetSafeHwnd()},
      {"next goes to the next group", 0, m_drafts->GetSafeHwnd()},
      {"next wraps to the first group", 0, m_inbox->GetSafeHwnd()},
      {"previous wraps to the last group", 1, m_drafts->GetSafeHwnd()},
      {"previous goes to the previous group's last tab", 1, m_sent->GetSafeHwnd()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    client().SendMessage(WM_MDINEXT, reinterpret_cast<WPARAM>(ActiveChild()), c.previous);
    EXPECT_EQ(ActiveChild(), c.expected);
    // Starts at -1 so that a lookup that fills in nothing cannot match a real tab index below.
    int tab = -1;
    CDovoTabWnd* group = client().FindTabGroupByChild(c.expected, tab);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->IsActiveInGroup());
    EXPECT_EQ(group->GetActiveTab(), tab);
    EXPECT_EQ(client().GetActiveTabGroup(), group) << "one active group";
  }
}

TEST_F(MDITabGroupsTest, ClosingTheActiveGroupsLastChildActivatesTheNextGroupsChild) {
  const struct {
    const char* name;
    BOOL closeLeft;
  } cases[] = {{"the first group", TRUE}, {"the last group wraps to the first", FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    client().CloseAllWindows(nullptr);
    wintest::pumpPendingMessages();
    ASSERT_TRUE(Groups().empty());
    ArrangeTwoGroups();
    CDovoTabWnd* left = Groups().front();
    CDovoTabWnd* right = Groups().back();
    if (c.closeLeft) {
      // Moving Inbox out leaves Sent as the left group's one tab, so destroying Sent empties that
      // group.
      ASSERT_TRUE(client().MoveTabToGroup(left, right, 0));
      m_sent->MDIActivate();
      ASSERT_EQ(TabWindows(left), std::vector<HWND>{m_sent->GetSafeHwnd()});
      m_sent->MDIDestroy();
      EXPECT_EQ(Groups(), std::vector<CDovoTabWnd*>{right});
      EXPECT_EQ(ActiveChild(), right->GetActiveWnd()->GetSafeHwnd());
      EXPECT_TRUE(right->IsActiveInGroup());
    } else {
      // Sent is activated first so that it is the left group's active tab once Drafts takes the
      // activation. Closing Drafts must then bring back Sent, not Inbox.
      m_sent->MDIActivate();
      m_drafts->MDIActivate();
      m_drafts->MDIDestroy();
      EXPECT_EQ(Groups(), std::vector<CDovoTabWnd*>{left});
      EXPECT_EQ(ActiveChild(), m_sent->GetSafeHwnd()) << "the first group's active child";
      EXPECT_TRUE(left->IsActiveInGroup());
    }
    // Lets pending messages run before the next case. The child pointers are stale by now;
    // ArrangeTwoGroups sets them again.
    wintest::pumpPendingMessages();
  }
}

TEST_F(MDITabGroupsTest, DraggingShowsAMarkerOverTheGroupItWouldGoTo) {
  ArrangeTwoGroups();
  CDovoTabWnd* left = Groups().front();
  CDovoTabWnd* right = Groups().back();
  m_inbox->MDIActivate();
  // The move message sent below names no group: its wParam is 0 and its point is in the left
  // group's coordinates. Left is therefore made both the active group and the holder of the mouse
  // capture first.
  left->SetCapture();
  ASSERT_EQ(::GetCapture(), left->GetSafeHwnd());
  const auto moveTo = [&](CPoint screen) {
    left->ScreenToClient(&screen);
    return client().SendMessage(DOVO_WM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(screen.x, screen.y));
  };
  CRect rightTabs;
  right->GetTabsRect(rightTabs);
  right->ClientToScreen(rightTabs);
  const CRect rightWindow = WindowRect(right);
  const CRect leftWindow = WindowRect(left);
  // Over another group's tabs the marker covers the windows area the tab would join. In a
  // new-group zone it covers the right half of that group's window: 140 pixels for a width of 280.
  // An empty rectangle means that no marker is shown, although the message still counts as
  // handled.
  const struct {
    const char* name;
    CPoint at;
    LRESULT handled;
    CRect marker;
  } cases[] = {
      {"over the other group's tabs", rightTabs.CenterPoint(), TRUE, ScreenWindowArea(right)},
      {"in the other group's new-group zone", CPoint(rightWindow.right - 10, rightWindow.CenterPoint().y), TRUE,
       CRect(rightWindow.right - rightWindow.Width() / 2, rightWindow.top, rightWindow.right, rightWindow.bottom)},
      {"in the own group's windows area", ScreenWindowArea(left).CenterPoint(), TRUE, CRect()},
      {"in the own group's new-group zone", CPoint(leftWindow.right - 10, leftWindow.CenterPoint().y), TRUE,
       CRect(leftWindow.right - leftWindow.Width() / 2, leftWindow.top, leftWindow.right, leftWindow.bottom)},
      {"outside the client", CPoint(leftWindow.left - 30, leftWindow.top - 30), TRUE, CRect()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(moveTo(c.at), c.handled);
    EXPECT_EQ(client().m_rectTabMoveMarker, c.marker) << Text(client().m_rectTabMoveMarker) << " " << Text(c.marker);
    EXPECT_TRUE(client().m_bMarkerVertical);
  }

  // Dropped in the other group's zone: that group splits and takes the tab.
  moveTo(cases[1].at);
  ::ReleaseCapture();
  // Right splits and not left, because the target is the group under the point. The new group
  // comes directly after right in the list, at index 2.
  DropActiveTab(left, cases[1].at);
  EXPECT_TRUE(client().m_rectTabMoveMarker.IsRectEmpty()) << "the marker goes with the drop";
  ASSERT_EQ(Groups().size(), 3u);
  EXPECT_EQ(Groups()[1], right);
  EXPECT_EQ(TabWindows(Groups()[2]), std::vector<HWND>{m_inbox->GetSafeHwnd()});
  // The new group takes exactly the rectangle that the marker announced during the drag.
  EXPECT_EQ(WindowRect(Groups()[2]), cases[1].marker);
}

TEST_F(MDITabGroupsTest, DroppingOnAnotherGroupsTabsMovesTheTabThere) {
  ArrangeTwoGroups();
  CDovoTabWnd* left = Groups().front();
  CDovoTabWnd* right = Groups().back();
  m_inbox->MDIActivate();
  left->SetCapture();
  CRect rightTabs;
  right->GetTabsRect(rightTabs);
  right->ClientToScreen(rightTabs);
  // A copy is converted for the move message. DropActiveTab does its own conversion and so is
  // given the screen point again.
  CPoint at = rightTabs.CenterPoint();
  left->ScreenToClient(&at);
  client().SendMessage(DOVO_WM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  ::ReleaseCapture();
  DropActiveTab(left, rightTabs.CenterPoint());
  EXPECT_EQ(TabWindows(left), std::vector<HWND>{m_sent->GetSafeHwnd()});
  // The dropped tab goes to the end of the target's tabs, behind Drafts.
  EXPECT_EQ(TabWindows(right), (std::vector<HWND>{m_drafts->GetSafeHwnd(), m_inbox->GetSafeHwnd()}));
  EXPECT_EQ(WindowRect(m_inbox), ScreenWindowArea(right))
      << Text(WindowRect(m_inbox)) << " " << Text(ScreenWindowArea(right));

  // The only tab of the only group cannot go anywhere.
  client().CloseAllWindows(nullptr);
  CDovoMDIChildWnd* only = Open(L"Only");
  CDovoTabWnd* group = Groups().front();
  group->SetCapture();
  CPoint zone(WindowRect(group).right - 5, WindowRect(group).CenterPoint().y);
  group->ScreenToClient(&zone);
  // 0 means that the move was not handled. The point lies in the new-group zone, where a group
  // with more tabs would have shown a marker.
  EXPECT_EQ(client().SendMessage(DOVO_WM_ON_TABGROUPMOUSEMOVE, 0, MAKELPARAM(zone.x, zone.y)), 0);
  EXPECT_TRUE(client().m_rectTabMoveMarker.IsRectEmpty());
  ::ReleaseCapture();
  EXPECT_EQ(only->m_pTabGroupWnd, group);
}

// Notes the menus it is asked to show and chooses nothing.
class NotingMenuManager : public CDovoContextMenuManager {
 public:
  // Reads the items while the menu handle is valid and returns 0, as when a menu is closed without
  // a choice. The items of successive calls add up in m_items.
  UINT TrackPopupMenu(HMENU menu, int, int, CWnd*, BOOL) override {
    for (int i = 0; i < ::GetMenuItemCount(menu); i++) {
      wchar_t text[64] = {};
      ::GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
      const BOOL checked = (::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0;
      m_items.push_back({::GetMenuItemID(menu, i), text, checked});
    }
    return 0;
  }
  struct Item {
    UINT command;
    std::wstring text;
    BOOL checked;
    // Lets EXPECT_EQ compare whole item lists, including the check mark.
    bool operator==(const Item& other) const {
      return command == other.command && text == other.text && checked == other.checked;
    }
  };
  std::vector<Item> m_items;
};

TEST_F(MDITabGroupsTest, TheFramesTabMenuOffersOnlyTurningADocumentBackIntoAPane) {
  NotingMenuManager manager;
  // The global points at a local object and must be reset before that object goes. The checks are
  // EXPECT, not ASSERT, so a failed one still reaches the reset.
  g_pContextMenuManager = &manager;
  Open(L"Inbox");
  const CPoint at(100, 100);
  // The qualified name calls the base class directly and bypasses the override in GroupsFrame, so
  // neither m_menus nor m_showsMenu plays a part.
  EXPECT_FALSE(m_frame->CDovoMDIFrameWnd::OnShowMDITabContextMenu(at, 0xF, TRUE))
      << "the group items are the application's to offer";
  EXPECT_TRUE(manager.m_items.empty());
  EXPECT_TRUE(
      m_frame->CDovoMDIFrameWnd::OnShowMDITabContextMenu(at, CDovoMainClientAreaWnd::kTabbedDocumentToBar, TRUE));
  // The stored text keeps its ampersand, which marks the access key in the menu.
  EXPECT_EQ(manager.m_items, (std::vector<NotingMenuManager::Item>{{0xFF96, L"&Tabbed Document", TRUE}}));
  g_pContextMenuManager = nullptr;
}

// Two groups side by side: the left one's splitter on its right edge, the
// active group's tab drawn as the active one.
TEST_F(MDITabGroupsTest, TwoGroupsAreDrawnWithTheSplitterBetweenThem) {
  ArrangeTwoGroups();
  // A child's content covers its client area, which the child leaves
  // unerased: each gets a page with its name, as a document's view would.
  std::vector<std::unique_ptr<CEdit>> pages;
  for (CDovoMDIChildWnd* child : {m_inbox, m_sent, m_drafts}) {
    CString name;
    child->GetWindowText(name);
    pages.push_back(std::make_unique<CEdit>());
    // The id matters: RecalcLayout of an MFC frame stretches the child window with
    // AFX_IDW_PANE_FIRST over the space left in its client area. The size of 10 by 10 given here
    // is just a start.
    ASSERT_TRUE(pages.back()->Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY, CRect(0, 0, 10, 10), child,
                                     AFX_IDW_PANE_FIRST));
    pages.back()->SetWindowText(L"The " + name + L" mailbox");
    child->RecalcLayout();
  }
  m_inbox->MDIActivate();
  // Paints the frame, its border and all its children at once, so the picture below does not catch
  // windows still waiting for WM_PAINT.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  wintest::pumpPendingMessages();
  const wintest::MemoryCanvas shot = wintest::captureWindow(m_frameHandle);
  EXPECT_TRUE(wintest::savePng(shot, TEST_OUTPUT_DIR "/mdi-tab-groups.png"));
  CDovoTabWnd* left = Groups().front();
  EXPECT_EQ(left->GetResizeMode(), CDovoTabWnd::kResizeRight);
  // The splitter strip lies between the left group's windows area and its right edge.
  EXPECT_GT(WindowRect(left).right, ScreenWindowArea(left).right);
  // Each group shows its active child's page over the whole windows area,
  // painted: the picture holds the page's own drawing, its text among it,
  // not what was drawn there before.
  const CRect frame = WindowRect(m_frame);
  for (CDovoTabWnd* group : Groups()) {
    CWnd* page = group->GetActiveWnd()->GetDlgItem(AFX_IDW_PANE_FIRST);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_EQ(WindowRect(page), ScreenWindowArea(group));
    // The page is captured on its own as the reference for the same area in the picture of the
    // whole frame.
    const wintest::MemoryCanvas own = wintest::captureClient(page->GetSafeHwnd());
    ASSERT_TRUE(own.valid());
    const CRect band(0, 0, own.size().cx, 20);
    // Rules out a blank reference: two empty pictures would match too. More than 20 pixels in the
    // text colour within the top 20 rows show that the name was drawn.
    EXPECT_GT(own.countPixels(::GetSysColor(COLOR_WINDOWTEXT), band), 20) << "the page's text";
    // The frame's picture starts at the window's top left corner, so the page's screen position is
    // taken relative to it.
    const CPoint origin(WindowRect(page).left - frame.left, WindowRect(page).top - frame.top);
    int differing = 0;
    // Every third row is compared over its full width, which cuts the pixel reads to a third.
    for (int y = 0; y < own.size().cy; y += 3) {
      for (int x = 0; x < own.size().cx; x++) differing += shot.pixel(origin.x + x, origin.y + y) != own.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
  }
}

// Each group shows its children's icons from images of its own, one per
// distinct icon; without tab icons no tab shows one.
TEST_F(MDITabGroupsTest, AGroupsTabsShowTheChildrensIconsEachDistinctIconOnce) {
  // Icons loaded without a module belong to the system and are shared, so the test does not
  // destroy them.
  const HICON letter = ::LoadIcon(nullptr, IDI_APPLICATION);
  const HICON warning = ::LoadIcon(nullptr, IDI_WARNING);
  for (const auto& [title, icon] : {std::pair{L"Inbox", letter}, {L"Sent", warning}, {L"Drafts", letter}}) {
    // FALSE sets the small icon. Inbox and Drafts are given the same handle, Sent a different one.
    Open(title)->SetIcon(icon, FALSE);
  }
  CDovoMDITabOptions withIcons;
  withIcons.m_bTabIcons = TRUE;
  // Enabling the mode again with children open applies the new options to the group that is
  // already there.
  client().EnableMDITabbedGroups(TRUE, withIcons);
  ASSERT_EQ(Groups().size(), 1u);
  CDovoTabWnd* group = Groups().front();
  ASSERT_EQ(group->GetTabsNum(), 3);
  ASSERT_NE(group->GetImageList(), nullptr);
  // Three tabs but two distinct icons, so two images are enough.
  EXPECT_EQ(group->GetImageList()->GetImageCount(), 2);
  // Checked first, because two tabs without an icon would both report -1 and count as equal
  // further down.
  EXPECT_NE(group->GetTabIcon(0), static_cast<UINT>(-1));
  EXPECT_NE(group->GetTabIcon(0), group->GetTabIcon(1));
  EXPECT_EQ(group->GetTabIcon(0), group->GetTabIcon(2)) << "the same icon shares its image";

  // Tab icons are off in default options, so the group must give up its image list and the tabs
  // their indices into it.
  client().EnableMDITabbedGroups(TRUE, CDovoMDITabOptions());
  EXPECT_EQ(group->GetImageList(), nullptr);
  for (int i = 0; i < group->GetTabsNum(); i++) EXPECT_EQ(group->GetTabIcon(i), static_cast<UINT>(-1)) << i;
}

}  // namespace
