#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

// A docking pane whose client is a tab window; each tab holds another pane.
// Every pane with a window is listed, so that a look switch restyles them all.
class CDovoTabbedControlBar : public CDovoBaseTabbedBar {
  // A layout tree's record makes it by its class name.
  DECLARE_SERIAL(CDovoTabbedControlBar)

 public:
  ~CDovoTabbedControlBar() override { delete m_tabWnd; }

  CDovoTabWnd* GetTabWnd() const { return m_tabWnd; }
  CDovoBaseTabWnd* GetUnderlyingWindow() const override { return m_tabWnd; }
  // The tab strip, at the top or the bottom by where the tabs stand.
  void GetTabArea(CRect& top, CRect& bottom) const override {
    top.SetRectEmpty();
    bottom.SetRectEmpty();
    if (m_tabWnd == nullptr || m_tabWnd->GetSafeHwnd() == nullptr) return;
    CRect strip;
    m_tabWnd->GetTabsRect(strip);
    m_tabWnd->ClientToScreen(strip);
    (m_tabWnd->GetLocation() == CDovoTabWnd::LOCATION_BOTTOM ? bottom : top) = strip;
  }

  // Gives every live pane's tab window the current look and the class-wide
  // tab settings.
  static void ResetTabs() {
    CList<HWND, HWND>& panes = GetLivePanes();
    for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
      auto* pane = dynamic_cast<CDovoTabbedControlBar*>(CWnd::FromHandlePermanent(panes.GetNext(position)));
      if (pane != nullptr && pane->m_tabWnd != nullptr) pane->ApplyLook(*pane->m_tabWnd);
    }
  }

  static inline int m_tabStyle = 0;
  static inline BOOL m_autoColors = FALSE;
  // The tab strip sits above the panes; previews of a tab docking follow it.
  static inline BOOL m_tabsOnTop = FALSE;
  static inline CArray<COLORREF, COLORREF> m_tabColors;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_DESTROY) RemoveLivePane(m_hWnd);
    const LRESULT result = CDovoBaseTabbedBar::WindowProc(message, wParam, lParam);
    if (message == WM_CREATE && result != -1) return OnCreateTabs() ? 0 : -1;
    return result;
  }

 private:
  static constexpr UINT kTabWndId = 101;

  BOOL OnCreateTabs() {
    m_tabWnd = new CDovoTabWnd;
    CRect client;
    GetClientRect(client);
    if (!m_tabWnd->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client, this,
                          kTabWndId)) {
      delete m_tabWnd;
      m_tabWnd = nullptr;
      return FALSE;
    }
    ApplyLook(*m_tabWnd);
    GetLivePanes().AddTail(m_hWnd);
    return TRUE;
  }

  static void ApplyLook(CDovoTabWnd& tabs) {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    tabs.SetTabBorderSize(look->GetDockingTabsBorderSize());
    tabs.SetDrawFrame(look->IsDockingTabFrameDrawn());
    tabs.SetFullFrameLine(look->IsTabFrameLineFull());
    tabs.SetUpperCaseLabels(look->IsTabLabelUpperCase());
    tabs.ModifyTabStyle(m_tabStyle);
    tabs.EnableAutoColor(m_autoColors);
    const CArray<COLORREF, COLORREF> builtIn;
    tabs.SetAutoColors(m_autoColors ? m_tabColors : builtIn);
  }

  static CList<HWND, HWND>& GetLivePanes() {
    static CList<HWND, HWND> panes;
    return panes;
  }
  static void RemoveLivePane(HWND pane) {
    POSITION position = GetLivePanes().Find(pane);
    if (position != nullptr) GetLivePanes().RemoveAt(position);
  }

  CDovoTabWnd* m_tabWnd = nullptr;
};
