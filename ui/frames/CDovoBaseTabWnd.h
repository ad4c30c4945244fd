#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"

// The list of tabs every tab window keeps: each tab's label, the window it
// shows, and whether it is shown, detachable, coloured or drawn with an icon.
// Bars that sit in a tab window ask it about their own tab.
class CDovoBaseTabWnd : public CDovoWnd {
 public:
  // The new tab's index.
  int AddTab(const CString& label) {
    Tab tab;
    tab.label = label;
    return static_cast<int>(m_tabs.Add(tab));
  }
  // A tab that shows a child window of the tab window.
  int AddTab(CWnd* pTabWnd, const CString& label) {
    Tab tab;
    tab.label = label;
    tab.wnd = pTabWnd->GetSafeHwnd();
    return static_cast<int>(m_tabs.Add(tab));
  }
  // The tab that shows the window, -1 for none.
  int GetTabFromHwnd(HWND hwnd) const {
    for (int i = 0; i < GetTabsNum(); i++) {
      if (hwnd != nullptr && m_tabs[i].wnd == hwnd) return i;
    }
    return -1;
  }
  // A detachable tab's window can be dragged out to float on its own.
  BOOL IsTabDetachable(int iTab) const { return IsTabIndex(iTab) && m_tabs[iTab].detachable; }
  BOOL EnableTabDetach(int iTab, BOOL bEnable) {
    if (!IsTabIndex(iTab)) return FALSE;
    m_tabs[iTab].detachable = bEnable;
    return TRUE;
  }
  int GetTabsNum() const { return static_cast<int>(m_tabs.GetSize()); }
  // The window the tab shows, null for none.
  HWND GetTabHwnd(int iTab) const { return IsTabIndex(iTab) ? m_tabs[iTab].wnd : nullptr; }
  void SetTabIcon(int iTab, HICON icon) {
    if (IsTabIndex(iTab)) m_tabs[iTab].icon = icon;
  }
  HICON GetTabIcon(int iTab) const { return IsTabIndex(iTab) ? m_tabs[iTab].icon : nullptr; }

  int GetActiveTab() const { return m_activeTab; }
  // The window of the active tab; null without one.
  CWnd* GetActiveWnd() const {
    return IsTabIndex(m_activeTab) ? CWnd::FromHandlePermanent(m_tabs[m_activeTab].wnd) : nullptr;
  }
  virtual BOOL SetActiveTab(int iTab) {
    if (!IsTabIndex(iTab)) return FALSE;
    m_activeTab = iTab;
    return TRUE;
  }

  // A hidden tab keeps its place in the list but shows neither itself nor
  // its window. Without `noRelayout` the window is redrawn at once.
  BOOL ShowTab(int iTab, BOOL bShow, BOOL noRelayout = FALSE) {
    if (!IsTabIndex(iTab)) return FALSE;
    m_tabs[iTab].visible = bShow;
    if (m_tabs[iTab].wnd != nullptr) ::ShowWindow(m_tabs[iTab].wnd, bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
    if (!noRelayout && GetSafeHwnd() != nullptr) RedrawWindow();
    return TRUE;
  }
  BOOL IsTabVisible(int iTab) const { return IsTabIndex(iTab) && m_tabs[iTab].visible; }
  int GetVisibleTabsNum() const {
    int count = 0;
    for (int i = 0; i < GetTabsNum(); i++) count += m_tabs[i].visible ? 1 : 0;
    return count;
  }

 protected:
  struct Tab {
    CString label;
    COLORREF textColour = static_cast<COLORREF>(-1);
    COLORREF backColour = static_cast<COLORREF>(-1);
    HWND wnd = nullptr;
    BOOL visible = TRUE;
    BOOL detachable = FALSE;
    int image = -1;
    HICON icon = nullptr;
    CRect closeButton;
    // Where the tab is drawn; empty while it is scrolled out of sight.
    CRect rect;
  };

  BOOL IsTabIndex(int iTab) const { return iTab >= 0 && iTab < GetTabsNum(); }

  CArray<Tab, const Tab&> m_tabs;
  int m_activeTab = -1;
};
