#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoBaseTabbedBar.h"
#include "ui/frames/CDovoOutlookWnd.h"

// The Outlook-style bar: a tabbed pane whose tab window is an Outlook
// window, one page per tab. A plain window added as a detachable page is
// wrapped in an outlook docking pane, so that the page can be dragged out
// and floats like any pane.
class CDovoOutlookBar : public CDovoBaseTabbedBar {
  // Made by its class name when a pane is dropped onto an outlook docking pane.
  DECLARE_SERIAL(CDovoOutlookBar)

 public:
  explicit CDovoOutlookBar(BOOL autoDestroy = FALSE) : CDovoBaseTabbedBar(autoDestroy) {}
  ~CDovoOutlookBar() override;

  using CDovoDockingControlBar::Create;
  // The caption names the bar, which draws no caption of its own.
  BOOL Create(LPCTSTR caption, CWnd* parent, const RECT& rect, UINT id, DWORD style);
  // Null before the bar's window exists.
  CDovoOutlookWnd* GetUnderlyingWindow() const { return static_cast<CDovoOutlookWnd*>(m_pTabWnd); }
  // In screen coordinates. A bar that may float takes panes as pages only
  // over its page buttons; one that may not takes them anywhere on it.
  void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override;
  // Asked by the page window's scroll buttons; bars that scroll their
  // active page do it here.
  virtual void OnScroll(BOOL /*bDown*/) {}
  // Nothing in a navigation pane; panes of any kind where the bar may
  // float; else only outlook pages and bars.
  BOOL CanAcceptBar(const CDovoBaseControlBar* bar) const override;
  // A pane over the page buttons, stretched by the sensitivity, docks as a
  // page; a bar that may not float takes nothing beside it.
  DovoDockingStatus GetDockingStatus(CPoint point, int sensitivity) override;
  // A navigation pane's caption always names its page.
  BOOL IsCaptionFromActiveTab() const override {
    return m_bNavigationPaneMode || CDovoBaseTabbedBar::IsCaptionFromActiveTab();
  }

  // The caption it was created with, whichever page names the window.
  void GetBarName(CString& name) const override { name = m_strBarName; }

  // A navigation pane's pages keep no state of their own.
  BOOL LoadsTabStates() const override { return !m_bNavigationPaneMode; }

  // The last page stays: a bar without pages has nothing to show.
  BOOL FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide = FALSE) override;

  // The pane's state, then the pages the user added. Loading answers FALSE,
  // the pages as they were, when the saved pages cannot all be read.
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;

  static constexpr UINT kOutlookWndId = 101;

  // The page shows under a caption with the page buttons below a splitter;
  // pages without a large button go to a bottom toolbar.
  BOOL m_bNavigationPaneMode = FALSE;
  // The font of the page buttons; null is the usual one. Not owned.
  CFont* m_pFontButtons = nullptr;
  // The pages the user added, made by LoadState; owned.
  CObList m_lstCustomPages;
  CString m_strBarName;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  CString CustomPagesKey(LPCTSTR profileName, int id, UINT subId) const;
};
