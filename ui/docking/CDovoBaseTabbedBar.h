#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/frames/CDovoBaseTabWnd.h"

// A docking pane that holds other bars as the tabs of its tab window.
class CDovoBaseTabbedBar : public CDovoDockingControlBar {
  DECLARE_DYNAMIC(CDovoBaseTabbedBar)

 public:
  // --- In the record of a layout tree ---
  // The tab count and each tab's control ID, written just before the pane;
  // the count is written even when it is 0, so a reader always finds it.
  void SaveSiblingBarIDs(CArchive& ar) const;
  // Appends the IDs SaveSiblingBarIDs wrote to the list.
  static void LoadSiblingBarIDs(CArchive& ar, CList<int, int>& ids);
  // The tab window's own record.
  void SerializeTabWnd(CArchive& ar);

  // The tab window the held bars sit in; null before the pane's window exists.
  virtual CDovoBaseTabWnd* GetUnderlyingWindow() const = 0;

  // The bar a tab holds with the control ID; null without one.
  CDovoBaseControlBar* FindBarByID(UINT uBarID) const;
  // Appends the bars the tabs hold, only those of exactly the filter's
  // class when one is given.
  void GetControlBarList(CObList& lst, CRuntimeClass* pRTCFilter = nullptr) const;

  // The bar moves into the tab window as a new tab labelled with its
  // text; FALSE when there is no tab window or the bar is a tab already.
  virtual BOOL AddTab(CWnd* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE, BOOL bDetachable = TRUE);

  // Tab detaching: the tab window floats a tab's bar out through here.
  // The tab leaves the tab window and its bar floats at its remembered
  // place, or docks back where it came from on a double click. FALSE for
  // a window that cannot float.
  virtual BOOL FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide);

  // Made with new by a pane that joined another as a tab: the window's end
  // deletes it.
  BOOL m_bAutoDestroy = FALSE;

  int GetTabsNum() const {
    CDovoBaseTabWnd* tabs = GetUnderlyingWindow();
    return tabs != nullptr ? tabs->GetTabsNum() : 0;
  }
  // Shows or hides the tab of a held bar, and makes it the active tab when
  // it is shown with `activate`; FALSE when the bar is not one of the tabs.
  virtual BOOL ShowTab(CWnd* bar, BOOL show, BOOL delay, BOOL activate) {
    CDovoBaseTabWnd* tabs = GetUnderlyingWindow();
    const int tab = tabs != nullptr ? tabs->GetTabFromHwnd(bar->GetSafeHwnd()) : -1;
    if (tab < 0) return FALSE;
    tabs->ShowTab(tab, show, !delay);
    if (show && activate) tabs->SetActiveTab(tab);
    return TRUE;
  }

 protected:
  void PostNcDestroy() override {
    CDovoDockingControlBar::PostNcDestroy();
    if (m_bAutoDestroy) delete this;
  }
};
