/*
 * Checks what a docking pane remembers of where it was. A place holds a layout node, a side, a
 * share, a rectangle and a list of windows, and a pane's record keeps one place for the docked
 * case and one for the floating case. The first tests need no windows and mostly fill the fields
 * by hand, while the fixture's tests let StoreDockInfo read real panes inside a frame or mini
 * frame. The nodes' use counts run through several tests: storing a place raises the count of its
 * node, and forgetting or replacing the place lowers it again.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "ui/docking/CDovoBarContainer.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoRecentDockInfo.h"
#include "ui/docking/CDovoSlider.h"
#include "ui/docking/tests/DockingTestFrame.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "testing/win32/win32/GeometryPrinting.h"

namespace {

constexpr DWORD kPaneStyle = WS_CHILD | WS_VISIBLE | CBRS_LEFT;
constexpr DWORD kLibraryStyle = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;

CRect WindowRectOf(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect;
}

// The message found is also taken out of the queue, so one call answers whether it was posted and
// a loop of calls empties the queue of it.
BOOL TakePosted(const CWnd& window, UINT message) {
  MSG posted;
  return ::PeekMessageW(&posted, window.GetSafeHwnd(), message, message, PM_REMOVE);
}

// Two recent places that differ in every field.
void Fill(CDovoRecentContainerInfo& info, CDovoBarContainer* node, CDovoBarContainer* tabNode, int percent, BOOL left,
          std::initializer_list<HWND> windows) {
  // The nodes are set directly, without AddRef, so filling a place leaves their use counts at 0.
  info.m_pRecentBarContainer = node;
  info.m_pRecentContainerOfTabWnd = tabNode;
  // The rectangle follows from the share: 30 gives (30, 30, 60, 90) and 70 gives (70, 70, 140,
  // 210), so two places filled with different shares can't be mistaken for each other.
  info.m_rectDockedRect = CRect(percent, percent, 2 * percent, 3 * percent);
  info.m_nRecentPercent = percent;
  info.m_bIsRecentLeftBar = left;
  info.m_lstRecentListOfBars.RemoveAll();
  for (HWND window : windows) info.m_lstRecentListOfBars.AddTail(window);
}

std::vector<HWND> Windows(const CList<HWND, HWND>& list) {
  std::vector<HWND> windows;
  for (POSITION position = list.GetHeadPosition(); position != nullptr;) windows.push_back(list.GetNext(position));
  return windows;
}

TEST(RecentDockInfoDefaultsTest, ANewBarRemembersTheDefaultPlaces) {
  CDovoControlBar bar;
  const CDovoRecentDockInfo& info = bar.m_recentDockInfo;
  EXPECT_EQ(info.m_rectRecentFloatingRect, CRect(10, 10, 110, 110));
  EXPECT_EQ(info.m_dwRecentAlignmentToFrame, static_cast<DWORD>(CBRS_ALIGN_LEFT));
  EXPECT_EQ(info.m_nRecentIndex, -1);
  EXPECT_EQ(info.m_pBar, &bar);
  // TRUE asks for the docked place and FALSE for the floating one; both start from the same
  // defaults.
  for (BOOL docked : {TRUE, FALSE}) {
    EXPECT_EQ(info.GetRecentDockedPercent(docked), 50);
    EXPECT_EQ(info.GetRecentDockedRect(docked), CRect(0, 0, 30, 30));
    EXPECT_TRUE(info.IsRecentLeftBar(docked));
    EXPECT_EQ(info.GetRecentContainer(docked), nullptr);
    EXPECT_EQ(info.GetRecentTabContainer(docked), nullptr);
    EXPECT_TRUE(info.GetRecentListOfBars(docked).IsEmpty());
  }
  EXPECT_EQ(info.GetRecentDefaultSlider(), nullptr);
}

TEST(RecentDockInfoDefaultsTest, SetInfoKeepsTheTargetsSideWhereAssignmentCopiesIt) {
  CDovoBarContainer node(nullptr);
  CDovoBarContainer tabNode(nullptr);
  // Made-up handles are enough, as this test stores and compares them and calls no window function
  // with them.
  const HWND first = reinterpret_cast<HWND>(0x1234);
  const HWND second = reinterpret_cast<HWND>(0x5678);
  CDovoRecentContainerInfo source;
  Fill(source, &node, &tabNode, 30, FALSE, {first, second});

  CDovoRecentContainerInfo target;
  Fill(target, nullptr, nullptr, 70, TRUE, {second});
  // Target and source disagree on the side, TRUE against FALSE, so the TRUE found afterwards is
  // the target's own. The rest comes from the source, and the list is replaced, not extended:
  // second alone becomes first, second.
  target.SetInfo(source);
  EXPECT_EQ(target.m_pRecentBarContainer, &node);
  EXPECT_EQ(target.m_pRecentContainerOfTabWnd, &tabNode);
  EXPECT_EQ(target.m_rectDockedRect, source.m_rectDockedRect);
  EXPECT_EQ(target.m_nRecentPercent, 30);
  EXPECT_EQ(Windows(target.m_lstRecentListOfBars), (std::vector<HWND>{first, second}));
  EXPECT_TRUE(target.m_bIsRecentLeftBar);
  EXPECT_EQ(node.m_nUseCount, 1) << "the target holds the source's nodes";
  EXPECT_EQ(tabNode.m_nUseCount, 1);

  // Assignment differs from SetInfo in this one field: the side now turns to the source's FALSE.
  target = source;
  EXPECT_FALSE(target.m_bIsRecentLeftBar);
  EXPECT_EQ(Windows(target.m_lstRecentListOfBars), (std::vector<HWND>{first, second}));
}

// A copy of a place holds its nodes as the original does, so that either
// may let go first.
TEST(RecentDockInfoDefaultsTest, ACopiedPlaceHoldsItsNodesOfItsOwn) {
  CDovoBarContainer node(nullptr);
  CDovoBarContainer other(nullptr);
  CDovoRecentContainerInfo original;
  original.StoreDockInfo(&node, nullptr);
  CDovoRecentContainerInfo copy;
  // The copy starts out holding a different node, so the assignment has two duties to show: node
  // goes from 1 to 2 and other from 1 to 0.
  copy.StoreDockInfo(&other, nullptr);
  ASSERT_EQ(node.m_nUseCount, 1);

  copy = original;
  EXPECT_EQ(copy.m_pRecentBarContainer, &node);
  EXPECT_EQ(node.m_nUseCount, 2);
  EXPECT_EQ(other.m_nUseCount, 0) << "the copy let go of what it held";
  // Storing no node is how a place lets go. The original goes first, and the copy's own hold keeps
  // the count at 1 until it lets go too.
  original.StoreDockInfo(nullptr, nullptr);
  EXPECT_EQ(node.m_nUseCount, 1);
  copy.StoreDockInfo(nullptr, nullptr);
  EXPECT_EQ(node.m_nUseCount, 0);
}

TEST(RecentDockInfoDefaultsTest, SetInfoTakesTheDockedOrTheFloatingPlaceAlone) {
  CDovoControlBar sourceBar;
  CDovoRecentDockInfo& source = sourceBar.m_recentDockInfo;
  source.m_dwRecentAlignmentToFrame = CBRS_ALIGN_BOTTOM;
  source.m_hRecentDefaultSlider = reinterpret_cast<HWND>(0x10);
  source.m_rectRecentFloatingRect = CRect(1, 2, 3, 4);
  source.m_hRecentMiniFrame = reinterpret_cast<HWND>(0x20);
  // The shares 20 and 40 differ from each other and from the default of 50, so a value that lands
  // in the wrong place shows.
  Fill(source.m_recentSliderInfo, nullptr, nullptr, 20, TRUE, {});
  Fill(source.m_recentMiniFrameInfo, nullptr, nullptr, 40, TRUE, {});

  CDovoControlBar dockedBar;
  CDovoRecentDockInfo& docked = dockedBar.m_recentDockInfo;
  // TRUE takes the frame side, the default slider and the docked place. The floating rectangle,
  // the mini frame and the floating share must keep their defaults; FALSE below is the exact
  // reverse.
  docked.SetInfo(TRUE, source);
  EXPECT_EQ(docked.m_dwRecentAlignmentToFrame, static_cast<DWORD>(CBRS_ALIGN_BOTTOM));
  EXPECT_EQ(docked.m_hRecentDefaultSlider, source.m_hRecentDefaultSlider);
  EXPECT_EQ(docked.GetRecentDockedPercent(TRUE), 20);
  EXPECT_EQ(docked.m_rectRecentFloatingRect, CRect(10, 10, 110, 110));
  EXPECT_EQ(docked.m_hRecentMiniFrame, nullptr);
  EXPECT_EQ(docked.GetRecentDockedPercent(FALSE), 50);

  CDovoControlBar floatingBar;
  CDovoRecentDockInfo& floating = floatingBar.m_recentDockInfo;
  floating.SetInfo(FALSE, source);
  EXPECT_EQ(floating.m_rectRecentFloatingRect, CRect(1, 2, 3, 4));
  EXPECT_EQ(floating.m_hRecentMiniFrame, source.m_hRecentMiniFrame);
  EXPECT_EQ(floating.GetRecentDockedPercent(FALSE), 40);
  EXPECT_EQ(floating.m_dwRecentAlignmentToFrame, static_cast<DWORD>(CBRS_ALIGN_LEFT));
  EXPECT_EQ(floating.GetRecentDockedPercent(TRUE), 50);
}

class RecentDockInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_frame = new docktest::DockingTestFrame;
    ASSERT_TRUE(m_frame->CreateWithClient(CSize(600, 400)));
    ASSERT_TRUE(m_pane.Create(L"Pane", m_frame, CRect(20, 30, 220, 230), TRUE, 101, kPaneStyle, 0, kLibraryStyle));
    ASSERT_TRUE(m_tabbed.Create(L"Tabs", m_frame, CRect(250, 30, 450, 230), TRUE, 102, kPaneStyle, 0, kLibraryStyle));
  }
  void TearDown() override {
    // The panes are children of the frame, so their windows go here, while the pane objects and
    // the node are still alive.
    if (m_frame->GetSafeHwnd() != nullptr) m_frame->DestroyWindow();
    // MFC normally drops its temporary window wrappers in idle processing, which these tests don't
    // reach.
    AfxDeleteTempMaps();
  }

  // Deletes itself with its window.
  docktest::DockingTestFrame* m_frame = nullptr;
  // Outlives the panes, whose records let go of it as their windows go.
  CDovoBarContainer m_node{nullptr};
  // Declared after the node because members are destroyed in reverse order, which is what lets the
  // node outlive both panes.
  CDovoDockingControlBar m_pane;
  CDovoDockingControlBar m_tabbed;
};

TEST_F(RecentDockInfoTest, APlaceRemembersTheNodeTheSideTheShareAndTheWindow) {
  CDovoBarContainer& node = m_node;
  node.m_pLeftBar = &m_pane;
  // Different shares tell which pane the place was read from: 35 for the pane itself, 65 for the
  // pane it was tabbed with.
  m_pane.m_nLastPercent = 35;
  m_tabbed.m_nLastPercent = 65;
  CDovoRecentContainerInfo info;

  info.StoreDockInfo(&node, &m_pane);
  EXPECT_EQ(info.m_pRecentBarContainer, &node);
  EXPECT_EQ(info.m_pRecentContainerOfTabWnd, nullptr);
  EXPECT_TRUE(info.m_bIsRecentLeftBar);
  EXPECT_EQ(info.m_nRecentPercent, 35);
  EXPECT_EQ(info.m_rectDockedRect, WindowRectOf(m_pane));
  EXPECT_EQ(node.m_nUseCount, 1);

  // As a tab: the node held the tabbed pane, on the right.
  info.StoreDockInfo(&node, &m_pane, &m_tabbed);
  EXPECT_EQ(info.m_pRecentBarContainer, nullptr);
  EXPECT_EQ(info.m_pRecentContainerOfTabWnd, &node);
  // Nothing was set as the node's right bar; the tabbed pane counts as right because it is not the
  // left one.
  EXPECT_FALSE(info.m_bIsRecentLeftBar);
  EXPECT_EQ(info.m_nRecentPercent, 65);
  EXPECT_EQ(node.m_nUseCount, 1) << "held once, as the tabbed pane's place";

  // No node forgets the old ones and keeps the side.
  info.StoreDockInfo(nullptr, &m_pane);
  EXPECT_EQ(info.m_pRecentBarContainer, nullptr);
  EXPECT_EQ(info.m_pRecentContainerOfTabWnd, nullptr);
  EXPECT_FALSE(info.m_bIsRecentLeftBar);
  EXPECT_EQ(node.m_nUseCount, 0);
}

TEST_F(RecentDockInfoTest, ADockedPaneRemembersItsSliderItsSideAndItsPlaceInTheDockSite) {
  CDovoSlider* slider = CDovoDockingControlBar::CreateDefaultSlider(CBRS_ALIGN_RIGHT, m_frame);
  ASSERT_NE(slider, nullptr);
  // The default slider is what makes the pane count as docked here. Without one, as in the next
  // test, StoreDockInfo leaves the docked place alone.
  m_pane.SetDefaultSlider(slider->GetSafeHwnd());
  CDovoBarContainer& node = m_node;
  node.m_pLeftBar = &m_pane;
  CDovoRecentDockInfo& info = m_pane.m_recentDockInfo;

  info.StoreDockInfo(&node);

  EXPECT_EQ(info.m_hRecentDefaultSlider, slider->GetSafeHwnd());
  EXPECT_EQ(info.GetRecentDefaultSlider(), slider);
  EXPECT_EQ(info.m_dwRecentAlignmentToFrame, static_cast<DWORD>(CBRS_ALIGN_RIGHT));
  EXPECT_EQ(info.GetRecentContainer(TRUE), &node);
  // The docked rectangle is kept in the frame's client coordinates, so it equals the one the pane
  // was created with, wherever the frame stands on the screen.
  EXPECT_EQ(info.GetRecentDockedRect(TRUE), m_frame->RectInClient(m_pane));
  EXPECT_EQ(info.GetRecentDockedRect(TRUE), CRect(20, 30, 220, 230));
  EXPECT_EQ(info.GetRecentContainer(FALSE), nullptr);
}

TEST_F(RecentDockInfoTest, ADockedPaneWithoutASliderForgetsItsFloatingPlace) {
  CDovoBarContainer& node = m_node;
  CDovoRecentDockInfo& info = m_pane.m_recentDockInfo;
  // Any handle other than null would do, since the test looks at whether it gets cleared.
  info.m_hRecentMiniFrame = m_frame->GetSafeHwnd();
  // Setting the field directly doesn't count the hold, so it is added by hand. When the place is
  // forgotten the count returns from 1 to 0, as the last check expects.
  node.AddRef();
  info.m_recentMiniFrameInfo.m_pRecentBarContainer = &node;

  info.StoreDockInfo(&node);

  EXPECT_EQ(info.m_hRecentMiniFrame, nullptr);
  EXPECT_EQ(info.GetRecentContainer(FALSE), nullptr);
  EXPECT_EQ(info.GetRecentDockedRect(FALSE), WindowRectOf(m_pane));
  EXPECT_EQ(info.GetRecentContainer(TRUE), nullptr) << "the docked place is left alone";
  EXPECT_EQ(info.m_hRecentDefaultSlider, nullptr);
  EXPECT_EQ(node.m_nUseCount, 0) << "the forgotten place lets go of its node";
}

TEST_F(RecentDockInfoTest, FloatingIntoAnotherFrameAsksTheFirstToCheckWhetherItIsEmpty) {
  // The frames delete themselves with their windows.
  auto* first = new CDovoMiniFrameWnd;
  auto* second = new CDovoMiniFrameWnd;
  ASSERT_TRUE(first->Create(nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(50, 60, 290, 300)));
  ASSERT_TRUE(second->Create(nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(320, 60, 560, 300)));
  CDovoRecentDockInfo& info = m_pane.m_recentDockInfo;

  m_pane.SetParent(first);
  // The pane sits at (10, 12) in the mini frame's client area, and SWP_NOSIZE makes the two zeros
  // for the size count for nothing.
  m_pane.SetWindowPos(nullptr, 10, 12, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  info.StoreDockInfo(nullptr);
  EXPECT_EQ(info.m_hRecentMiniFrame, first->GetSafeHwnd());
  EXPECT_EQ(info.m_rectRecentFloatingRect, WindowRectOf(*first));
  EXPECT_EQ(info.GetRecentDockedRect(FALSE).TopLeft(), CPoint(10, 12));
  // Empties the queue of requests from the first store, so that one found later must come from the
  // change of frame.
  while (TakePosted(*first, DOVO_WM_CHECKEMPTYMINIFRAME)) {
  }

  m_pane.SetParent(second);
  info.StoreDockInfo(nullptr);
  EXPECT_EQ(info.m_hRecentMiniFrame, second->GetSafeHwnd());
  EXPECT_EQ(info.m_rectRecentFloatingRect, WindowRectOf(*second));
  // The request goes to the frame that was left, which may now have no pane, and not to the one
  // just entered.
  EXPECT_TRUE(TakePosted(*first, DOVO_WM_CHECKEMPTYMINIFRAME));
  EXPECT_FALSE(TakePosted(*second, DOVO_WM_CHECKEMPTYMINIFRAME));

  // The pane goes back to the main frame first, because destroying a mini frame would destroy its
  // child windows with it.
  m_pane.SetParent(m_frame);
  first->DestroyWindow();
  second->DestroyWindow();
}

}  // namespace
