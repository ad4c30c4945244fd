#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessagePump.h"
#include "ui/controls/CDovoButton.h"
#include "ui/frames/tests/TabWndLayoutTestSupport.h"

namespace {

using tablayout::TabHost;

constexpr int kImageMargin = 4;
constexpr int kTextMargin = 4;

TEST(TabWndLayoutTest, OneVisibleTabWithHideSingleTabHasNoStrip) {
  struct Case {
    int style;
    // Flat tabs without a border keep a pixel on the left and on the side away from the strip.
    CRect expectedWndArea;
  };
  const Case cases[] = {{0, CRect(0, 0, 360, 140)},
                        {1, CRect(1, 1, 360, 140)},
                        {3, CRect(0, 0, 360, 140)},
                        {4, CRect(0, 0, 360, 140)},
                        {8, CRect(0, 0, 360, 140)}};
  for (const Case& c : cases) {
    TabHost host(c.style);
    ASSERT_TRUE(host.created()) << c.style;
    host.addTabs({L"Only"});
    host.tabs().HideSingleTab(TRUE);
    EXPECT_TRUE(host.tabRect(0).IsRectEmpty()) << c.style;
    EXPECT_EQ(host.tabs().GetTabsHeight(), 0) << c.style;
    EXPECT_EQ(host.wndArea(), c.expectedWndArea) << c.style;
    for (HWND button : host.children(L"Button")) EXPECT_TRUE(host.childRect(button).IsRectEmpty()) << c.style;
    // A second tab brings the strip back.
    host.addTabs({L"Second"});
    EXPECT_FALSE(host.tabRect(0).IsRectEmpty()) << c.style;
    EXPECT_LT(host.wndArea().Height(), c.expectedWndArea.Height()) << c.style;
  }
}

TEST(TabWndLayoutTest, TheSharedScrollBarNeedsRoomForTwoOfItsArrows) {
  const int arrows = 2 * ::GetSystemMetrics(SM_CXHSCROLL);
  const int reserved = 4 * ::GetSystemMetrics(SM_CXVSCROLL) + 2 * CDovoTabWnd::kDefaultBorderSize;
  struct Case {
    int width;
    bool bar;
  };
  const Case cases[] = {
      {reserved + arrows, false}, {reserved + arrows - 10, false}, {reserved + 4 * arrows, true}, {460, true}};
  for (const Case& c : cases) {
    TabHost host(2, CRect(0, 0, c.width, 120));
    ASSERT_TRUE(host.created()) << c.width;
    host.addTabs({L"One", L"Two"});
    const std::vector<HWND> bars = host.children(L"ScrollBar");
    ASSERT_EQ(bars.size(), 1u) << c.width;
    const CRect bar = host.childRect(bars[0]);
    EXPECT_EQ(!bar.IsRectEmpty(), c.bar) << c.width;
    if (!c.bar) continue;
    const int w = c.width - reserved;
    EXPECT_EQ(bar.Width(), w / 2 > arrows ? w / 2 : w) << c.width;
    // The tabs end at the 5-pixel splitter left of the bar.
    EXPECT_EQ(host.tabsArea().right, bar.left - 5) << c.width;
  }
}

TEST(TabWndLayoutTest, FlatTabsOverlapTheirRightNeighbourByHalfATabHeight) {
  for (CDovoTabWnd::Location location : {CDovoTabWnd::LOCATION_BOTTOM, CDovoTabWnd::LOCATION_TOP}) {
    TabHost host(1, CRect(0, 0, 400, 120), location);
    ASSERT_TRUE(host.created());
    host.addTabs({L"First", L"Second"});
    const int height = host.tabs().GetTabsHeight();
    ASSERT_GT(height, 0);
    const CRect first = host.tabRect(0);
    const CRect second = host.tabRect(1);
    EXPECT_EQ(first.right - second.left, height / 2 - 1) << location;
    const int text = host.textWidth(L"First", host.tabs().GetTabFont());
    EXPECT_EQ(first.Width(), kImageMargin + text + 2 * kTextMargin + height / 2) << location;
    EXPECT_EQ(first.top, location == CDovoTabWnd::LOCATION_TOP ? host.tabsArea().top + 2 : host.tabsArea().top);
  }
}

TEST(TabWndLayoutTest, HideOverflowCutsALongActiveFirstTabAndHidesOtherTabsThatPassTheEdge) {
  struct Case {
    const char* name;
    std::vector<const wchar_t*> labels;
    int active;
    bool firstCut;
  };
  const wchar_t* longLabel = L"A label far too long to stand in a strip of this width at all";
  const Case cases[] = {{"long active first", {longLabel, L"Two", L"Three"}, 0, true},
                        {"long inactive second", {L"One", longLabel, L"Three"}, 0, false}};
  for (const Case& c : cases) {
    TabHost host(3, CRect(0, 0, 300, 120));
    ASSERT_TRUE(host.created()) << c.name;
    host.addTabs(c.labels);
    host.tabs().SetActiveTab(c.active);
    host.tabs().SetHideOverflowTabs(TRUE);
    const CRect area = host.tabsArea();
    if (c.firstCut) {
      EXPECT_EQ(host.tabRect(0).right, area.right) << c.name;
      EXPECT_TRUE(host.tabRect(1).IsRectEmpty()) << c.name;
      EXPECT_TRUE(host.tabRect(2).IsRectEmpty()) << c.name;
    } else {
      EXPECT_FALSE(host.tabRect(0).IsRectEmpty()) << c.name;
      EXPECT_TRUE(host.tabRect(1).IsRectEmpty()) << c.name;
    }
  }
}

TEST(TabWndLayoutTest, WhenEveryTabFitsAgainTheTabsReturnToIndexOrder) {
  TabHost host(3, CRect(0, 0, 200, 120));
  ASSERT_TRUE(host.created());
  host.tabs().SetMDITabs(TRUE);
  host.addTabs({L"First tab", L"Second tab", L"Third tab"});
  host.tabs().SetActiveTab(0);
  host.tabs().SetHideOverflowTabs(TRUE);
  ASSERT_TRUE(host.tabRect(2).IsRectEmpty());
  // Making the hidden tab visible moves it to the front of the display order.
  host.tabs().EnsureVisible(2);
  ASSERT_FALSE(host.tabRect(2).IsRectEmpty());
  EXPECT_LT(host.tabRect(2).left, host.tabRect(0).left);
  host.resize(460, 120);
  EXPECT_LT(host.tabRect(0).left, host.tabRect(1).left);
  EXPECT_LT(host.tabRect(1).left, host.tabRect(2).left);
}

TEST(TabWndLayoutTest, Style4ScrollsByWholeTabsTheOthersBy20Pixels) {
  for (int style : {3, 8}) {
    TabHost host(style, CRect(0, 0, 220, 120));
    ASSERT_TRUE(host.created()) << style;
    host.addTabs({L"First tab", L"Second tab", L"Third tab", L"Fourth tab"});
    const int before = host.tabRect(0).left;
    host.click(host.shownButton(1));
    EXPECT_EQ(before - host.tabRect(0).left, 20) << style;
    host.click(host.shownButton(0));
    EXPECT_EQ(host.tabRect(0).left, before) << style;
  }
  for (int style : {4, 5}) {
    TabHost host(style, CRect(0, 0, 220, 120));
    ASSERT_TRUE(host.created()) << style;
    host.addTabs({L"First tab", L"Second tab", L"Third tab", L"Fourth tab"});
    const CRect area = host.tabsArea();
    ASSERT_EQ(host.tabRect(0).left, area.left) << style;
    host.click(host.shownButton(1));
    // The second tab now stands where the first stood; the first is out of the strip.
    EXPECT_EQ(host.tabRect(1).left, area.left + 1) << style;
    EXPECT_LT(host.tabRect(0).left, area.left) << style;
    host.click(host.shownButton(0));
    EXPECT_EQ(host.tabRect(0).left, area.left) << style;
  }
}

TEST(TabWndLayoutTest, AScrollButtonDisabledWhileRepeatingStopsAtOnce) {
  TabHost host(3, CRect(0, 0, 220, 120));
  ASSERT_TRUE(host.created());
  host.addTabs({L"First tab", L"Second tab", L"Third tab", L"Fourth tab", L"Fifth tab"});
  const HWND left = host.shownButton(0);
  const HWND right = host.shownButton(1);
  ASSERT_NE(left, nullptr);
  ASSERT_FALSE(::IsWindowEnabled(left));
  for (int i = 0; i < 3; i++) host.click(right);
  ASSERT_TRUE(::IsWindowEnabled(left));
  CRect rect;
  ::GetWindowRect(left, rect);
  ::SetCursorPos(rect.CenterPoint().x, rect.CenterPoint().y);
  const CPoint inside(rect.Width() / 2, rect.Height() / 2);
  ::SendMessage(left, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(inside.x, inside.y));
  // The held button repeats until there is nothing left to scroll.
  ASSERT_TRUE(wintest::pumpMessagesUntil([&] { return !::IsWindowEnabled(left); }));
  auto* button = dynamic_cast<CDovoButton*>(CWnd::FromHandlePermanent(left));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsPushed());
  EXPECT_NE(::GetCapture(), left);
  ::Sleep(150);
  MSG message;
  EXPECT_FALSE(::PeekMessage(&message, left, WM_TIMER, WM_TIMER, PM_NOREMOVE));
  ::SendMessage(left, WM_LBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
}

}  // namespace
