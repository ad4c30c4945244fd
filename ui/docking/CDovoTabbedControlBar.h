#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/frames/CDovoTabWnd.h"

// The tabbed pane the docking code makes when one pane joins another as a
// tab: its client is a tab window whose strip the class-wide settings shape.
// Every pane with a window is listed, so that a look switch restyles them all.
class CDovoTabbedControlBar : public CDovoBaseTabbedBar {
  // A layout tree's record makes it by its class name.
  DECLARE_SERIAL(CDovoTabbedControlBar)

 public:
  explicit CDovoTabbedControlBar(BOOL autoDestroy = FALSE) : CDovoBaseTabbedBar(autoDestroy) {}

  CDovoTabWnd* GetTabWnd() const { return static_cast<CDovoTabWnd*>(m_pTabWnd); }

  // The last tab never floats out of its pane.
  BOOL FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide = FALSE) override;
  BOOL DetachControlBar(CWnd* pBar, BOOL bHide = FALSE) override;
  // The frame may keep the active tab; the only visible tab closes with
  // the pane.
  BOOL OnPressCloseButton() override;
  // The tab strip, at the top or the bottom by where the tabs stand.
  void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
  BOOL AreTabsAtBottom() const;

  // Gives every live pane's tab window the current look and the class-wide
  // tab settings.
  static void ResetTabs();

  // The class of the tab window each pane makes; derives from CDovoTabWnd.
  static inline CRuntimeClass* m_tabWndClass = nullptr;
  static inline int m_tabStyle = 0;
  static inline BOOL m_autoColors = FALSE;
  // The tab strip sits above the panes; previews of a tab docking follow it.
  static inline BOOL m_tabsOnTop = FALSE;
  // Empty for the tab window's own colours.
  static inline CArray<COLORREF, COLORREF> m_tabColors;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  static constexpr UINT kTabWndId = 101;

  CDovoTabWnd* CreateTabWnd(CSize size);
  static void ApplyLook(CDovoTabWnd& tabs);
  static CList<HWND, HWND>& GetLivePanes();
};
