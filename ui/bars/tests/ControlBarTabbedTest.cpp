/*
 * Checks when a bar counts as tabbed and what then answers for it. A bar gets there in two ways:
 * directly as a child of a tab window inside a tabbed pane, or wrapped into a docking pane that is
 * itself a child of a tab window. In the wrapped case floating and visibility go through the
 * wrapper's tab. The last test covers the map from bar IDs to windows, whose entry must go when
 * the bar's window does.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/docking/CDovoDockingBarsMap.h"
#include "ui/docking/CDovoDockingCBWrapper.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

// A tabbed pane whose tab window is the test's.
class TestTabbedBar : public CDovoBaseTabbedBar {
 public:
  // Null until a test assigns m_tabs, so the pane has no tab window before that.
  CDovoBaseTabWnd* GetUnderlyingTabWnd() const override { return m_tabs; }
  void GetTabArea(CRect& top, CRect& bottom) const override {
    top.SetRectEmpty();
    bottom.SetRectEmpty();
  }
  CDovoBaseTabWnd* m_tabs = nullptr;
};

class ControlBarTabbedTest : public testing::Test {
 protected:
  // Children go before their parents: bar, wrapper, tab window, pane. A member without a window is
  // no problem, since CWnd::DestroyWindow() then just returns FALSE.
  void TearDown() override {
    m_bar.DestroyWindow();
    m_wrapper.DestroyWindow();
    m_tabs.DestroyWindow();
    m_tabbedBar.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void CreateTabs(CWnd* parent) {
    ASSERT_TRUE(m_tabs.Create(AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 80), parent, 0x40));
  }
  void CreateBarIn(CWnd* parent, UINT id) {
    ASSERT_TRUE(m_bar.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24), parent, id, DOVO_CBRS_FLOAT));
  }
  CWnd* Host() { return CWnd::FromHandle(m_host.handle()); }
  // The bar wrapped into a pane, the pane a child of `parent`.
  void CreateWrappedBarIn(CWnd* parent) {
    // The bar starts out as a child of the host and is handed over by SetWrappedWnd(), so both
    // windows must exist before that call.
    ASSERT_TRUE(m_wrapper.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 60), parent, 0x44, 0));
    CreateBarIn(Host(), 0x41);
    ASSERT_TRUE(m_wrapper.SetWrappedWnd(&m_bar));
  }

  wintest::TestWindow m_host{SIZE{300, 200}};
  TestTabbedBar m_tabbedBar;
  CDovoTabWnd m_tabs;
  CDovoDockingCBWrapper m_wrapper;
  CDovoControlBar m_bar;
};

TEST_F(ControlBarTabbedTest, OnlyATabOfATabbedPaneIsTabbed) {
  CreateTabs(Host());
  CreateBarIn(&m_tabs, 0x41);
  EXPECT_FALSE(m_bar.IsTabbed()) << "a tab window of a plain window";
  // The same members are created again below, which requires that their old windows are gone.
  m_bar.DestroyWindow();
  m_tabs.DestroyWindow();

  ASSERT_TRUE(m_tabbedBar.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), Host(), 0x42, 0));
  // Pane and tab window are tied both ways: the pane names the tab window here, and the tab window
  // becomes its child on the next line.
  m_tabbedBar.m_tabs = &m_tabs;
  CreateTabs(&m_tabbedBar);
  CreateBarIn(&m_tabs, 0x41);
  EXPECT_TRUE(m_bar.IsTabbed());
}

TEST_F(ControlBarTabbedTest, ABarWrappedIntoAPaneIsTabbedWhileThePaneIsATab) {
  CreateTabs(Host());
  CreateWrappedBarIn(&m_tabs);
  // The tab window's parent is the plain host here too. That was not enough for a bar placed
  // directly in the tabs, but it is for a wrapped one.
  EXPECT_TRUE(m_bar.IsTabbed());
  m_bar.DestroyWindow();
  m_wrapper.DestroyWindow();

  CreateWrappedBarIn(Host());
  EXPECT_FALSE(m_bar.IsTabbed()) << "a wrapper pane of a plain window";
}

// The wrapper's tab answers for the bar: whether it may float and whether it shows.
TEST_F(ControlBarTabbedTest, AWrappedBarIsShownAndFloatedAsItsWrappersTab) {
  CreateTabs(Host());
  CreateWrappedBarIn(&m_tabs);
  // The tab holds the wrapper, not the bar, so the bar has to reach its tab by way of the wrapper.
  const int tab = m_tabs.AddTab(&m_wrapper, L"Wrapped");
  ASSERT_GE(tab, 0);
  ASSERT_TRUE(m_bar.IsVisible());

  m_tabs.SetTabDetachable(tab, FALSE);
  EXPECT_FALSE(m_bar.CanFloat());
  m_tabs.SetTabDetachable(tab, TRUE);
  EXPECT_TRUE(m_bar.CanFloat());

  // Hiding the bar must hide the wrapper's tab as well, and the index stays valid because the tab
  // is not removed.
  m_bar.ShowControlBar(FALSE, FALSE, FALSE);
  EXPECT_FALSE(m_tabs.IsTabVisible(tab));
  EXPECT_FALSE(m_bar.IsVisible());
}

TEST_F(ControlBarTabbedTest, ABarLeavesTheMapOfBarIdsWithItsWindow) {
  CreateBarIn(Host(), 0x43);
  // Entered by hand, so the check after DestroyWindow() tests only the removal. An entry left
  // behind would hand out the handle of a destroyed window.
  CDovoDockingBarsMap::SetBar(0x43, m_bar.GetSafeHwnd());
  ASSERT_EQ(CDovoDockingBarsMap::FindBar(0x43), m_bar.GetSafeHwnd());

  m_bar.DestroyWindow();

  EXPECT_EQ(CDovoDockingBarsMap::FindBar(0x43), nullptr);
}

}  // namespace
