#pragma once
#include <afxwin.h>

#include <memory>
#include <utility>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoTabWnd.h"

// A tab window with a strip of its own: visible tabs kTabStep apart from the
// left of a top strip kStripHeight high, each kTabWidth wide, so that the
// tests know where every tab is whatever the layout does.
class FixedStripTabWnd : public CDovoTabWnd {
 public:
  static constexpr int kStripHeight = 20;
  static constexpr int kTabStep = 60;

  // Overlapping tabs reach one strip height into the next tab.
  int m_tabWidth = kTabStep;

  void RecalcLayout() override {
    if (GetSafeHwnd() == nullptr) return;
    CRect client;
    GetClientRect(client);
    SetTabsHeight(kStripHeight);
    SetTabsAreaRect(CRect(0, 0, client.right, kStripHeight));
    int x = 0;
    for (int i = 0; i < m_iTabsNum; i++) {
      CDovoTabInfo* tab = m_arTabs[i];
      tab->m_rect.SetRectEmpty();
      if (!tab->m_bVisible) continue;
      tab->m_rect = CRect(x, 0, x + m_tabWidth, kStripHeight);
      x += kTabStep;
    }
  }
  BOOL HasNewTabPlaceholder() const override { return m_placeholder; }
  CDovoTabInfo* Tab(int iTab) const { return m_arTabs[iTab]; }
  void SetMDITabs(BOOL bMDITabs) { m_bIsMDITab = bMDITabs; }
  CToolTipCtrl* TabToolTip() const { return m_pToolTip; }
  CToolTipCtrl* CloseToolTip() const { return m_pToolTipClose; }
  CDovoTabDropTarget& DropTarget() { return m_DropTarget; }
  // The last tab becomes the placeholder that asks for a new tab.
  void MakeLastTabPlaceholder() {
    m_arTabs[m_iTabsNum - 1]->m_bIsNewTab = TRUE;
    m_placeholder = TRUE;
  }

 private:
  BOOL m_placeholder = FALSE;
};

// A tab window in a parent that notes the activation messages it hears and
// may veto a change of the active tab.
class TabWndInputTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tabs forget the mouse once another window stands under it.
    m_parent.raiseAboveOthers();
    ASSERT_TRUE(m_tabs.Create(0, CRect(0, 0, 400, 200), CWnd::FromHandle(m_parent.handle()), 1));
  }
  void TearDown() override {
    m_tabs.DestroyWindow();
    AfxDeleteTempMaps();
  }

  // A child window of the tab window for a new tab.
  CWnd* NewPage(UINT id) {
    m_pages.push_back(std::make_unique<CWnd>());
    CWnd* page = m_pages.back().get();
    page->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_tabs, id);
    return page;
  }
  // The first page becomes active; the notices of that are forgotten.
  void AddPages(int count) {
    for (int i = 0; i < count; i++) m_tabs.AddTab(NewPage(100 + i), L"Page");
    m_changes.clear();
    m_changing.clear();
  }
  BOOL IsShown(int tab) { return m_tabs.GetTabWnd(tab)->IsWindowVisible(); }

  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) m_clicks.push_back({message, lParam});
    if (message == DOVO_WM_ONCHANGE_ACTIVE_TAB) m_changes.push_back(static_cast<int>(wParam));
    if (message == WM_MDIACTIVATE) m_mdiActivated.push_back(reinterpret_cast<HWND>(wParam));
    if (message == WM_SETREDRAW) m_redraws.push_back(wParam != 0);
    if (message == DOVO_WM_ON_CHANGING_ACTIVE_TAB) {
      m_changing.push_back(static_cast<int>(wParam));
      return m_veto ? 1 : 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  std::vector<int> m_changes;
  std::vector<int> m_changing;
  // Mouse messages the parent received, with their points.
  std::vector<std::pair<UINT, LPARAM>> m_clicks;
  // Windows the parent was asked to make the active MDI child.
  std::vector<HWND> m_mdiActivated;
  // The redraw switches the parent was given, in order.
  std::vector<bool> m_redraws;
  BOOL m_veto = FALSE;
  wintest::TestWindow m_parent{SIZE{420, 220},
                               [this](HWND w, UINT m, WPARAM wp, LPARAM lp) { return OnMessage(w, m, wp, lp); }};
  FixedStripTabWnd m_tabs;
  std::vector<std::unique_ptr<CWnd>> m_pages;
};

// A tab window laid out by its own layout, whose resize tracker is noted
// instead of drawn on the screen.
class LaidOutTabWnd : public CDovoTabWnd {
 public:
  struct Drawing {
    CRect rectNew;
    CRect rectOld;
  };
  void DrawResizeTracker(const CRect& rectNew, const CRect& rectOld) override {
    m_drawings.push_back({rectNew, rectOld});
  }
  std::vector<Drawing> m_drawings;
};

// A laid-out tab window with a strip at the top, in a parent that gives
// drag bounds and notes the drags completed.
class LaidOutTabWndTest : public testing::Test {
 protected:
  void TearDown() override {
    m_tabs.DestroyWindow();
    AfxDeleteTempMaps();
  }
  void Create(int style, BOOL closeButton = FALSE) {
    m_parent.raiseAboveOthers();
    ASSERT_TRUE(m_tabs.Create(style, CRect(0, 0, 400, 200), CWnd::FromHandle(m_parent.handle()), 1,
                              CDovoBaseTabWnd::LOCATION_TOP, closeButton));
  }
  // A child window of the tab window for a new tab, of the given style.
  CWnd* AddPage(const wchar_t* label, DWORD style = 0) {
    m_pages.push_back(std::make_unique<CWnd>());
    CWnd* page = m_pages.back().get();
    page->Create(_T("STATIC"), _T(""), WS_CHILD | style, CRect(0, 0, 10, 10), &m_tabs,
                 static_cast<UINT>(100 + m_pages.size()));
    m_tabs.AddTab(page, label);
    return page;
  }
  // The child window of that class, null for none.
  HWND Child(const wchar_t* windowClass) const {
    return ::FindWindowExW(m_tabs.GetSafeHwnd(), nullptr, windowClass, nullptr);
  }
  CRect ChildRect(HWND child) const {
    CRect rect;
    ::GetWindowRect(child, rect);
    m_tabs.ScreenToClient(rect);
    return rect;
  }

  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DOVO_WM_GETDRAGBOUNDS) {
      *reinterpret_cast<RECT*>(lParam) = m_bounds;
      return 1;
    }
    if (message == DOVO_WM_ON_DRAGCOMPLETE) m_completed.push_back(*reinterpret_cast<const RECT*>(lParam));
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  // Screen rectangle the parent lets a resize drag move in.
  CRect m_bounds;
  std::vector<CRect> m_completed;
  wintest::TestWindow m_parent{SIZE{420, 220},
                               [this](HWND w, UINT m, WPARAM wp, LPARAM lp) { return OnMessage(w, m, wp, lp); }};
  LaidOutTabWnd m_tabs;
  std::vector<std::unique_ptr<CWnd>> m_pages;
};
