// The outlook bar is a tabbed pane of outlook pages: a page added as
// detachable is wrapped in an outlook docking pane, a pane dropped onto
// such a wrapper makes another outlook bar, a page dragged off the page
// buttons floats in its wrapper and a floating page dropped onto an outlook
// bar becomes one of its pages.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <vector>

#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/DockedPaneTest.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/frames/CDovoOutlookBarDockingPane.h"

namespace {

// The docking clock, set by the test.
std::clock_t g_now = 0;
// Goes in for std::clock through CDovoDockManager::m_clockSource. Time stands still until a test
// assigns g_now, so a wait lasts exactly as long as the test says.
std::clock_t FakeClock() { return g_now; }

class OutlookBarTabbedTest : public docktest::DockedPaneTest {
 protected:
  void TearDown() override {
    // The clock source is static, so a fake left in place would reach the tests that follow.
    CDovoDockManager::m_clockSource = &std::clock;
    ::ReleaseCapture();
    // Pages go before the bars that may hold them, and one that floats has left its bar
    // altogether. The handle is checked because a window may be gone already.
    for (auto& page : m_pages) {
      if (page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    }
    for (auto& bar : m_bars) {
      if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    }
    docktest::DockedPaneTest::TearDown();
  }

  // An outlook bar placed in the frame's client area, docked nowhere.
  CDovoOutlookBar& NewBar(CRect rect, UINT id) {
    m_bars.push_back(std::make_unique<CDovoOutlookBar>());
    CDovoOutlookBar& bar = *m_bars.back();
    EXPECT_TRUE(bar.Create(L"Mail", m_frame, rect, id, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    return bar;
  }
  // A page that may float, added to the bar without being activated.
  CDovoOutlookBarPane& AddPage(CDovoOutlookBar& bar, LPCTSTR label, UINT id, BOOL detachable) {
    m_pages.push_back(std::make_unique<CDovoOutlookBarPane>());
    CDovoOutlookBarPane& page = *m_pages.back();
    // The float style and docking on any side go with each page; whether it also gets a wrapper to
    // float in depends on the last argument of AddTab. The window text is set before AddTab, which
    // is given no label and takes the tab's label from it.
    EXPECT_TRUE(page.Create(&bar, WS_CHILD | WS_VISIBLE | CBRS_LEFT, id, DOVO_CBRS_FLOAT));
    page.EnableDocking(CBRS_ALIGN_ANY);
    page.SetWindowText(label);
    EXPECT_TRUE(bar.AddTab(&page, TRUE, FALSE, detachable));
    return page;
  }
  // The centre of a page's button, in the page window's client coordinates.
  static CPoint ButtonCentre(CDovoOutlookWnd& pages, int tab) {
    CRect button;
    EXPECT_TRUE(pages.GetTabRect(tab, button));
    return button.CenterPoint();
  }
  // The mouse goes down on the page's button, then moves to the screen point.
  static void PressAndMove(CDovoOutlookWnd& pages, int tab, CPoint screenTarget) {
    // Button messages carry client coordinates and the cursor is placed in screen coordinates, so
    // each point is converted. Moving the real cursor too makes GetCursorPos agree with the
    // message, whichever the drag code asks. SendMessage returns after the move is handled, so
    // callers can look at the result at once.
    CPoint press = ButtonCentre(pages, tab);
    CPoint screenPress = press;
    pages.ClientToScreen(&screenPress);
    ::SetCursorPos(screenPress.x, screenPress.y);
    pages.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    ::SetCursorPos(screenTarget.x, screenTarget.y);
    CPoint move = screenTarget;
    pages.ScreenToClient(&move);
    pages.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(move.x, move.y));
  }
  CPoint ScreenPointOfClient(CPoint client) const {
    m_frame->ClientToScreen(&client);
    return client;
  }

  std::vector<std::unique_ptr<CDovoOutlookBarPane>> m_pages;
  std::vector<std::unique_ptr<CDovoOutlookBar>> m_bars;
};

TEST_F(OutlookBarTabbedTest, ADetachablePageIsWrappedInAnOutlookDockingPane) {
  const BOOL detachable[] = {FALSE, TRUE};
  UINT id = 401;
  for (const BOOL detach : detachable) {
    SCOPED_TRACE(detach ? "detachable page" : "fixed page");
    CDovoOutlookBar& bar = NewBar(CRect(0, 0, 160, 320), 301);
    CDovoOutlookWnd* pages = bar.GetUnderlyingWindow();
    ASSERT_NE(pages, nullptr);
    CDovoOutlookBarPane& page = AddPage(bar, L"Shortcuts", id++, detach);
    ASSERT_EQ(bar.GetTabsNum(), 1);
    EXPECT_EQ(pages->GetTabWndUnwrapped(0), &page);
    EXPECT_EQ(pages->GetTabFromHwnd(page.GetSafeHwnd()), 0);
    EXPECT_EQ(pages->IsTabDetachable(0), detach);
    CString label;
    EXPECT_TRUE(pages->GetTabLabel(0, label));
    EXPECT_EQ(label, L"Shortcuts");

    // GetTabWnd gives the window that sits directly in the tab, the wrapper if there is one, while
    // GetTabWndUnwrapped above gives the page in both cases. The parents follow suit: a wrapped
    // page is a child of its wrapper, a fixed one of the outlook window.
    auto* wrapper = dynamic_cast<CDovoOutlookBarDockingPane*>(pages->GetTabWnd(0));
    EXPECT_EQ(wrapper != nullptr, detach != FALSE);
    EXPECT_EQ(page.GetParent(), wrapper != nullptr ? static_cast<CWnd*>(wrapper) : pages);
    if (wrapper == nullptr) continue;
    EXPECT_EQ(wrapper->GetParent(), pages);
    // This class decides what a pane dropped on the wrapper makes, so it has to be the outlook bar
    // and must not be lost in the wrapper's creation.
    EXPECT_EQ(wrapper->m_pTabbedControlBarRTC, RUNTIME_CLASS(CDovoOutlookBar)) << "kept through its creation";
  }
}

TEST_F(OutlookBarTabbedTest, TheActiveWrappedPageTakesItsWidthFromTheOutlookWindow) {
  CDovoOutlookBar& bar = NewBar(CRect(0, 0, 160, 320), 301);
  CDovoOutlookBarPane& page = AddPage(bar, L"Shortcuts", 401, TRUE);
  // Wider, then narrower than at the start, so a width that can only grow, or that stays at its
  // first value, fails.
  const int widths[] = {160, 210, 120};
  for (int width : widths) {
    bar.SetWindowPos(nullptr, 0, 0, width, 320, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect area;
    bar.GetUnderlyingWindow()->GetWndArea(area);
    EXPECT_EQ(page.m_nPageWidth, area.Width()) << width;
    CRect client;
    page.GetClientRect(client);
    EXPECT_EQ(client.Width(), area.Width()) << width;
    EXPECT_FALSE(page.m_bSizedByOutlookWnd) << width;
  }
}

TEST_F(OutlookBarTabbedTest, TheTabbedStyleChoosesTheClassOfTheTabbedPaneAPaneMakes) {
  // The class set before Create and the one expected of the new pane. The value 0x40 asks for an
  // outlook bar, even together with 0x20; 0x20 alone replaces an outlook class already set; with
  // neither, the class set before stays.
  const struct {
    const char* name;
    DWORD tabbedStyle;
    CRuntimeClass* before;
    CRuntimeClass* made;
  } cases[] = {
      {"outlook style", 0x40, nullptr, RUNTIME_CLASS(CDovoOutlookBar)},
      {"both styles", 0x60, nullptr, RUNTIME_CLASS(CDovoOutlookBar)},
      {"tabbed style", 0x20, RUNTIME_CLASS(CDovoOutlookBar), RUNTIME_CLASS(CDovoTabbedControlBar)},
      {"no style", 0, RUNTIME_CLASS(CDovoOutlookBar), RUNTIME_CLASS(CDovoOutlookBar)},
  };
  // The target takes id and the pane dropped on it id + 1, so steps of 10 keep the cases apart:
  // 200 and 201, then 210 and 211.
  UINT id = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_panes.push_back(std::make_unique<CDovoDockingControlBar>());
    CDovoDockingControlBar& target = *m_panes.back();
    target.m_pTabbedControlBarRTC = c.before;
    ASSERT_TRUE(target.Create(L"Target", m_frame, CRect(0, 0, 150, 200), TRUE, id, WS_CHILD | WS_VISIBLE | CBRS_LEFT,
                              c.tabbedStyle, docktest::kPaneBehaviour));
    target.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_TRUE(target.DockToFrameWindow(CBRS_ALIGN_LEFT));
    m_frame->RecalcLayout();

    CDovoDockingControlBar* made = nullptr;
    ASSERT_NE(NewPane(id + 1).AttachToTabWnd(&target, DM_STANDARD, TRUE, &made), nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), c.made);
    EXPECT_EQ(target.GetParentTabbedBar(), made);
    id += 10;
  }
}

TEST_F(OutlookBarTabbedTest, APaneDroppedOnAnOutlookDockingPaneMakesAnOutlookBar) {
  CDovoOutlookBar& bar = NewBar(CRect(0, 0, 160, 320), 301);
  // Two pages are needed, as a bar does not let its last one float.
  AddPage(bar, L"Mail", 401, TRUE);
  CDovoOutlookBarPane& page = AddPage(bar, L"Calendar", 402, TRUE);
  auto* wrapper = dynamic_cast<CDovoOutlookBarDockingPane*>(bar.GetTab(1));
  ASSERT_NE(wrapper, nullptr);
  // Floating takes the wrapper out of the bar, page and all, and docking it makes it an ordinary
  // target for the drop below.
  ASSERT_TRUE(bar.FloatTab(wrapper, 1, DM_UNKNOWN, FALSE));
  ASSERT_TRUE(wrapper->DockToFrameWindow(CBRS_ALIGN_RIGHT));
  m_frame->RecalcLayout();

  CDovoDockingControlBar* made = nullptr;
  CDovoDockingControlBar& dropped = NewPane(210, L"Tasks");
  ASSERT_NE(dropped.AttachToTabWnd(wrapper, DM_STANDARD, TRUE, &made), nullptr);
  auto* outlook = dynamic_cast<CDovoOutlookBar*>(made);
  ASSERT_NE(outlook, nullptr);
  ASSERT_NE(dynamic_cast<CDovoOutlookWnd*>(outlook->GetUnderlyingTabWnd()), nullptr) << "its pages are outlook pages";
  ASSERT_EQ(outlook->GetTabsNum(), 2);
  EXPECT_EQ(outlook->GetTab(0), wrapper) << "the wrapper is a pane already, not wrapped again";
  EXPECT_EQ(outlook->GetTab(0, TRUE), &page);
  EXPECT_EQ(outlook->GetTab(1), &dropped);
  EXPECT_EQ(outlook->GetUnderlyingWindow()->GetActiveWnd(), &dropped);
}

TEST_F(OutlookBarTabbedTest, APageHeldOnItsButtonFloatsInItsWrapperOnceDraggedOffTheButtons) {
  // The held page is the second one: floats tells what becomes of it, and activeAfter is 0 for the
  // first page and 1 for the held one. A click without a drag activates the held page on release;
  // in neither of the drag cases does it become the active page.
  const struct {
    const char* name;
    BOOL detachable;
    bool dragOff;
    bool floats;
    int activeAfter;
  } cases[] = {
      {"dragged off", TRUE, true, true, 0},
      {"released on its button", TRUE, false, false, 1},
      {"a fixed page dragged off", FALSE, true, false, 0},
  };
  UINT id = 301;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoOutlookBar& bar = NewBar(CRect(0, 0, 160, 320), id);
    CDovoOutlookWnd& pages = *bar.GetUnderlyingWindow();
    CDovoOutlookBarPane& first = AddPage(bar, L"Mail", id + 100, c.detachable);
    CDovoOutlookBarPane& held = AddPage(bar, L"Calendar", id + 101, c.detachable);
    ASSERT_EQ(pages.GetActiveTab(), 0);

    // Client x of 400 lies well outside the bar, which is 160 wide.
    const CPoint away = ScreenPointOfClient(CPoint(400, 200));
    if (c.dragOff) {
      PressAndMove(pages, 1, away);
    } else {
      const CPoint press = ButtonCentre(pages, 1);
      // No move is sent here, so press and release fall on the same point and count as a click.
      pages.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
      EXPECT_EQ(pages.GetActiveTab(), 0) << "a page activates when its button is released";
      pages.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y));
    }
    ::ReleaseCapture();

    CDovoMiniFrameWnd* miniFrame = held.GetParentMiniFrame();
    EXPECT_EQ(miniFrame != nullptr, c.floats);
    EXPECT_EQ(pages.GetTabsNum(), c.floats ? 1 : 2);
    EXPECT_EQ(pages.GetTabWndUnwrapped(pages.GetActiveTab()), c.activeAfter == 0 ? &first : &held);
    if (miniFrame != nullptr) {
      auto* wrapper = dynamic_cast<CDovoOutlookBarDockingPane*>(held.GetParent());
      ASSERT_NE(wrapper, nullptr) << "the page floats in its wrapper";
      EXPECT_EQ(wrapper->GetParent(), miniFrame);
      EXPECT_EQ(pages.GetTabFromHwnd(held.GetSafeHwnd()), -1);
    }
    id += 10;
  }
}

TEST_F(OutlookBarTabbedTest, TheLastPageNeverFloatsOutOfItsBar) {
  CDovoOutlookBar& bar = NewBar(CRect(0, 0, 160, 320), 401);
  CDovoOutlookWnd& pages = *bar.GetUnderlyingWindow();
  CDovoOutlookBarPane& only = AddPage(bar, L"Mail", 501, TRUE);
  CWnd* wrapper = only.GetParent();
  // The refusal does not depend on how the float was asked for. One bar serves all three rounds,
  // because a refused float leaves the page as the bar's single tab.
  for (const int method : {DM_UNKNOWN, DM_MOUSE, DM_DBL_CLICK}) {
    SCOPED_TRACE(method);
    EXPECT_FALSE(bar.FloatTab(wrapper, 0, method, FALSE));
    EXPECT_EQ(pages.GetTabsNum(), 1);
    EXPECT_EQ(pages.GetTabWndUnwrapped(0), &only);
    EXPECT_EQ(only.GetParentMiniFrame(), nullptr);
  }
}

TEST_F(OutlookBarTabbedTest, AFloatingPageDroppedOnAnOutlookBarBecomesItsPage) {
  CDovoOutlookBar& source = NewBar(CRect(0, 0, 160, 320), 301);
  CDovoOutlookWnd& sourcePages = *source.GetUnderlyingWindow();
  AddPage(source, L"Mail", 401, TRUE);
  CDovoOutlookBarPane& moved = AddPage(source, L"Calendar", 402, TRUE);
  CDovoOutlookBar& target = NewBar(CRect(0, 0, 160, 320), 302);
  AddPage(target, L"Notes", 403, TRUE);
  ASSERT_TRUE(target.DockToFrameWindow(CBRS_ALIGN_RIGHT));
  m_frame->RecalcLayout();

  PressAndMove(sourcePages, 1, ScreenPointOfClient(CPoint(300, 200)));
  ::ReleaseCapture();
  CDovoMiniFrameWnd* miniFrame = moved.GetParentMiniFrame();
  ASSERT_NE(miniFrame, nullptr);

  CRect targetRect;
  // The rectangle is read once the layout has settled, and the cursor is put in its middle, since
  // the drop goes to the bar under the cursor.
  target.GetWindowRect(targetRect);
  ::SetCursorPos(targetRect.CenterPoint().x, targetRect.CenterPoint().y);
  // The drop needs the cursor to rest over the bar for a while. The first call at 1000 starts the
  // wait and answers TRUE; the second, 1000 ticks later, one second by the Microsoft runtime's
  // CLOCKS_PER_SEC, finds it over and docks the page. With the real clock the two calls would come
  // too close together.
  CDovoDockManager::m_clockSource = &FakeClock;
  g_now = 1000;
  EXPECT_TRUE(manager().OnMoveMiniFrame(miniFrame)) << "the wait over the bar starts";
  g_now = 2000;
  manager().OnMoveMiniFrame(miniFrame);

  CDovoOutlookWnd& targetPages = *target.GetUnderlyingWindow();
  EXPECT_EQ(moved.GetParentMiniFrame(), nullptr);
  ASSERT_EQ(targetPages.GetTabsNum(), 2);
  EXPECT_EQ(targetPages.GetTabWndUnwrapped(1), &moved);
  EXPECT_NE(dynamic_cast<CDovoOutlookBarDockingPane*>(targetPages.GetTabWnd(1)), nullptr);
  EXPECT_EQ(sourcePages.GetTabsNum(), 1);
  // RDW_UPDATENOW paints before the call returns, so the picture shows the bar after the drop and
  // not a pending repaint.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  const wintest::MemoryCanvas canvas = wintest::captureWindow(m_frame->GetSafeHwnd());
  ASSERT_TRUE(canvas.valid());
  EXPECT_TRUE(wintest::savePng(canvas, TEST_OUTPUT_DIR "/outlook-bar-page-dropped.png"));
}

}  // namespace
