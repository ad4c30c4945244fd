/*
 * Sends mouse messages straight to a three-tab strip and checks how the base tab window activates,
 * drags, detaches, closes and highlights tabs. The strip sits in a parent that records registered
 * messages, and the strip itself records the hooks the base calls on it. A test sends its
 * messages, then compares the tab window's state, the recorded calls and the mouse capture with
 * what it expects. SetUp clears the parent's notes last, so those made while tabs were added do
 * not count.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/frames/tests/TabBaseTestSupport.h"

namespace {

using tabbase::kTabHeight;
using tabbase::kTabWidth;
using tabbase::NotingParent;
using tabbase::StripTabWnd;

// Notes the base's calls to its derived window's hooks.
class MouseTabWnd : public StripTabWnd {
 public:
  // Answers with detachAnswer instead of detaching anything, so the test decides whether a drag
  // succeeds and the tabs stay in the strip.
  BOOL DetachTab(int method, int nTabNum, BOOL bHide) override {
    detachCalls.push_back(method);
    (void)nTabNum;
    (void)bHide;
    return detachAnswer;
  }
  void OnHighlightedTabChanged(int iPrevious) override { leftTabs.push_back(iPrevious); }
  BOOL SetActiveTab(int iTab) override {
    const BOOL activated = StripTabWnd::SetActiveTab(iTab);
    // Some strips scroll or resize themselves when a tab becomes active.
    if (activated && moveOnActivation) SetWindowPos(nullptr, 1, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return activated;
  }

  std::vector<int> detachCalls;
  BOOL detachAnswer = FALSE;
  std::vector<int> leftTabs;
  // The move goes to x = 1, y = 0 in the parent, so only the first activation of a window still at
  // x = 0 changes its position.
  BOOL moveOnActivation = FALSE;
};

// A tab window with three tabs whose windows note WM_CLOSE.
class TabBaseMouseTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tabs.Create(m_parent.Wnd()));
    for (int i = 0; i < 3; i++) {
      m_pages.push_back(std::make_unique<wintest::TestWindow>(
          m_tabs.GetSafeHwnd(), RECT{0, kTabHeight, 300, 200},
          [this, i](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Swallowing WM_CLOSE keeps the page's window alive, so later cases can close the same
            // tab again.
            if (message == WM_CLOSE) {
              m_closed.push_back(i);
              return 0;
            }
            return ::DefWindowProcW(window, message, wParam, lParam);
          }));
      m_tabs.AddTab(Page(i), kLabels[i], static_cast<UINT>(-1), FALSE);
    }
    m_parent.Clear();
  }
  void TearDown() override {
    m_tabs.DestroyWindow();
    // CWnd::FromHandle makes temporary objects that MFC frees at idle time. No message loop idles
    // here, so they are freed by hand, after the tab window that points to them has gone.
    AfxDeleteTempMaps();
  }

  // FromHandle returns the same object for a handle while the map holds it, so the result can be
  // compared with GetTabWnd by pointer.
  CWnd* Page(int i) const { return CWnd::FromHandle(m_pages[i]->handle()); }
  void Send(UINT message, CPoint point, WPARAM keys = 0) {
    // SendMessage returns after the handler has run, so checks can follow at once. MAKELPARAM
    // keeps 16 bits of each coordinate: -40 travels as 0xFFD8.
    m_tabs.SendMessage(message, keys, MAKELPARAM(point.x, point.y));
  }
  void Click(CPoint point) {
    Send(WM_LBUTTONDOWN, point, MK_LBUTTON);
    Send(WM_LBUTTONUP, point);
  }
  std::vector<WPARAM> ActivationsSent() const {
    std::vector<WPARAM> indexes;
    for (const auto& note : m_parent.Of(DOVO_WM_ONCHANGE_ACTIVE_TAB)) indexes.push_back(note.wParam);
    return indexes;
  }

  static constexpr const wchar_t* kLabels[3] = {L"Inbox", L"Sent", L"Drafts"};
  NotingParent m_parent;
  MouseTabWnd m_tabs;
  std::vector<std::unique_ptr<wintest::TestWindow>> m_pages;
  std::vector<int> m_closed;
};

TEST_F(TabBaseMouseTest, APressOrAReleaseActivatesTheTabAndTellsTheParentOnce) {
  const struct {
    const char* name;
    BOOL onMouseUp;
    int releasedOn;
    int activeAfterPress;
    int activeAfterRelease;
  } cases[] = {
      {"the press activates", FALSE, 1, 1, 1},
      {"in mouse-up mode the release over the pressed tab activates", TRUE, 1, 0, 1},
      {"in mouse-up mode a release elsewhere does not", TRUE, 2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_tabs.SetActiveTab(0);
    m_tabs.m_bActivateOnMouseUp = c.onMouseUp;
    // SetActiveTab above notified the parent too; without this its notes would count as the
    // mouse's.
    m_parent.Clear();

    Send(WM_LBUTTONDOWN, m_tabs.TabCentre(1), MK_LBUTTON);
    EXPECT_EQ(m_tabs.GetActiveTab(), c.activeAfterPress);
    Send(WM_LBUTTONUP, m_tabs.TabCentre(c.releasedOn));

    EXPECT_EQ(m_tabs.GetActiveTab(), c.activeAfterRelease);
    // Tab 0 staying active means no notification. Otherwise there is exactly one, for tab 1, so a
    // release that activated the pressed tab again would fail here.
    const std::vector<WPARAM> expected =
        c.activeAfterRelease == 0 ? std::vector<WPARAM>{} : std::vector<WPARAM>{static_cast<WPARAM>(1)};
    EXPECT_EQ(ActivationsSent(), expected);
    EXPECT_EQ(::GetCapture(), nullptr);
  }
}

TEST_F(TabBaseMouseTest, AVetoedPressKeepsTheActiveTab) {
  // A nonzero reply makes FireChangingActiveTab return true, and SetActiveTab then gives up before
  // it changes anything.
  m_parent.m_reply = 1;

  Click(m_tabs.TabCentre(2));

  EXPECT_EQ(m_tabs.GetActiveTab(), 0);
  EXPECT_EQ(m_parent.Of(DOVO_WM_ON_CHANGING_ACTIVE_TAB).size(), 1u);
  EXPECT_TRUE(ActivationsSent().empty());
  EXPECT_FALSE(m_tabs.m_bReadyToDetach);
}

TEST_F(TabBaseMouseTest, DraggingTheActiveTabAlongTheStripSwapsItAndReportsTheMove) {
  Send(WM_LBUTTONDOWN, m_tabs.TabCentre(0), MK_LBUTTON);
  ASSERT_TRUE(m_tabs.m_bReadyToDetach);
  EXPECT_EQ(::GetCapture(), m_tabs.GetSafeHwnd());

  // x = 150 is the middle of tab 2, which spans 120 to 180, so one move jumps across tab 1.
  Send(WM_MOUSEMOVE, CPoint(2 * kTabWidth + 30, kTabHeight / 2), MK_LBUTTON);

  // Pages 0 and 2 have changed places. Had the tabs shifted along instead, page 1 would now be
  // first.
  EXPECT_EQ(m_tabs.GetTabWnd(2), Page(0));
  EXPECT_EQ(m_tabs.GetTabWnd(0), Page(2));
  EXPECT_EQ(m_tabs.GetActiveTab(), 2);
  EXPECT_TRUE(m_tabs.detachCalls.empty());
  m_parent.Clear();

  Send(WM_LBUTTONUP, CPoint(2 * kTabWidth + 30, kTabHeight / 2));

  // The move is reported at the release, not during the drag: wParam holds the index where the
  // drag began and lParam the one where it ended.
  const auto moves = m_parent.Of(DOVO_WM_ON_MOVE_TAB);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].wParam, 0u);
  EXPECT_EQ(moves[0].lParam, 2);
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(TabBaseMouseTest, ADragOutOfTheStripAsksToDetachOnEveryMoveUntilItWorks) {
  Send(WM_LBUTTONDOWN, m_tabs.TabCentre(0), MK_LBUTTON);
  // y = 120 is well below the strip, which is 20 high.
  const CPoint outside(30, 120);

  Send(WM_MOUSEMOVE, outside, MK_LBUTTON);
  Send(WM_MOUSEMOVE, outside + CPoint(5, 5), MK_LBUTTON);
  // While the answer was FALSE the drag stayed armed and each move asked again; from here the next
  // request succeeds.
  m_tabs.detachAnswer = TRUE;
  Send(WM_MOUSEMOVE, outside + CPoint(9, 9), MK_LBUTTON);
  Send(WM_MOUSEMOVE, outside + CPoint(12, 12), MK_LBUTTON);

  // By mouse, three times: the third detached the tab and ended the drag.
  EXPECT_EQ(m_tabs.detachCalls, (std::vector<int>{1, 1, 1}));
  EXPECT_FALSE(m_tabs.m_bReadyToDetach);
}

TEST_F(TabBaseMouseTest, APressThatMovedTheWindowStartsNoDrag) {
  const struct {
    BOOL moves;
    BOOL dragging;
  } cases[] = {{FALSE, TRUE}, {TRUE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves ? "moved" : "in place");
    // Has to come before the flag is set: it is still FALSE here, so the window stays at x = 0 and
    // the press is what moves it to x = 1.
    m_tabs.SetActiveTab(0);
    m_tabs.moveOnActivation = c.moves;

    Send(WM_LBUTTONDOWN, m_tabs.TabCentre(1), MK_LBUTTON);

    EXPECT_EQ(m_tabs.GetActiveTab(), 1);
    EXPECT_EQ(m_tabs.m_bReadyToDetach, c.dragging);
    // Ends the first case's drag before the second case starts.
    Send(WM_LBUTTONUP, m_tabs.TabCentre(1));
  }
}

TEST_F(TabBaseMouseTest, AReleaseOnTheCloseButtonItWasPressedOnClosesTheTabsWindow) {
  // Spans x = 104 to 116, near the right edge of tab 1, which covers 60 to 120. The second case's
  // release at x = 70 is on the same tab but off the button.
  const CRect close(kTabWidth + 44, 4, kTabWidth + 56, 16);
  const struct {
    const char* name;
    CPoint release;
    std::vector<int> closed;
  } cases[] = {
      {"released on the button", close.CenterPoint(), {1}},
      {"released beside it", CPoint(kTabWidth + 10, 10), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_closed.clear();
    // StripTabWnd's layout sets no close rectangles, so the test puts one in by hand.
    m_tabs.m_arTabs[1]->m_rectClose = close;
    Send(WM_MOUSEMOVE, close.CenterPoint());
    Send(WM_LBUTTONDOWN, close.CenterPoint(), MK_LBUTTON);
    EXPECT_TRUE(m_tabs.m_arTabs[1]->m_bClosePressed);
    // A press on a close button activates nothing.
    EXPECT_EQ(m_tabs.GetActiveTab(), 0);

    Send(WM_LBUTTONUP, c.release);

    EXPECT_EQ(m_closed, c.closed);
    EXPECT_FALSE(m_tabs.m_arTabs[1]->m_bClosePressed);
  }
}

TEST_F(TabBaseMouseTest, TheMiddleButtonClosesOnlyMdiTabs) {
  for (const BOOL mdi : {FALSE, TRUE}) {
    SCOPED_TRACE(mdi ? "MDI tabs" : "other tabs");
    m_closed.clear();
    m_tabs.m_bIsMDITab = mdi;

    Send(WM_MBUTTONUP, m_tabs.TabCentre(2));

    // Tab 0 is active throughout, so this also shows that the tab under the mouse is closed, not
    // the active one.
    EXPECT_EQ(m_closed, mdi ? std::vector<int>{2} : std::vector<int>{});
  }
}

TEST_F(TabBaseMouseTest, TheRightButtonActivatesOnlyWhenAskedTo) {
  for (const BOOL activates : {FALSE, TRUE}) {
    SCOPED_TRACE(activates ? "asked" : "not asked");
    m_tabs.SetActiveTab(0);
    // Set after SetActiveTab, so that a change seen below can come only from the right click.
    m_tabs.m_iPrevActiveTab = -1;
    m_tabs.m_bActivateOnRightClick = activates;

    Send(WM_RBUTTONDOWN, m_tabs.TabCentre(2), MK_RBUTTON);

    EXPECT_EQ(m_tabs.GetActiveTab(), activates ? 2 : 0);
    // A right click leaves the previous tab as it was.
    EXPECT_EQ(m_tabs.m_iPrevActiveTab, -1);
  }
}

TEST_F(TabBaseMouseTest, ADoubleClickOnATabDetachesIt) {
  // Label editing is not turned on here; where it is, a double click on the active tab opens the
  // editor instead.
  Send(WM_LBUTTONDBLCLK, m_tabs.TabCentre(0), MK_LBUTTON);
  Send(WM_LBUTTONDBLCLK, CPoint(30, 120), MK_LBUTTON);

  // By double click, once: below the strip is no tab.
  EXPECT_EQ(m_tabs.detachCalls, std::vector<int>{2});
}

TEST_F(TabBaseMouseTest, CancelModeEndsADrag) {
  Send(WM_LBUTTONDOWN, m_tabs.TabCentre(0), MK_LBUTTON);
  ASSERT_TRUE(m_tabs.m_bReadyToDetach);

  m_tabs.SendMessage(WM_CANCELMODE);

  EXPECT_FALSE(m_tabs.m_bReadyToDetach);
  EXPECT_EQ(::GetCapture(), nullptr);
  // Had the drag survived, this move below the strip with the button down would ask to detach.
  Send(WM_MOUSEMOVE, CPoint(30, 120), MK_LBUTTON);
  EXPECT_TRUE(m_tabs.detachCalls.empty());
}

TEST_F(TabBaseMouseTest, HotTrackingFollowsTheMouseAndLetsGoOutsideTheWindow) {
  m_tabs.m_bHighLightTabs = TRUE;

  Send(WM_MOUSEMOVE, m_tabs.TabCentre(1));
  EXPECT_EQ(m_tabs.m_iHighlighted, 1);
  EXPECT_EQ(::GetCapture(), m_tabs.GetSafeHwnd());

  Send(WM_MOUSEMOVE, m_tabs.TabCentre(2));
  EXPECT_EQ(m_tabs.m_iHighlighted, 2);

  // A window holding the capture also gets moves outside itself, with coordinates that can be
  // negative.
  Send(WM_MOUSEMOVE, CPoint(-40, 10));
  EXPECT_EQ(m_tabs.m_iHighlighted, -1);
  EXPECT_EQ(::GetCapture(), nullptr);
  // Each entry is the tab highlighted before the change: none before tab 1, tab 1 before tab 2,
  // and tab 2 before the mouse left.
  EXPECT_EQ(m_tabs.leftTabs, (std::vector<int>{-1, 1, 2}));
}

}  // namespace
