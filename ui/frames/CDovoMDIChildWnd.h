#pragma once
#include <afxwin.h>

class CDovoDockingControlBar;
class CDovoTabWnd;
class CDovoToolbarButton;

// The library's MDI child frame window.
class CDovoMDIChildWnd : public CMDIChildWnd {
 public:
  // The frame may give a toolbar button's tip text; FALSE lets the bar make its own.
  virtual BOOL GetButtonToolTipText(CDovoToolbarButton* pButton, CString& strText) {
    (void)pButton;
    (void)strText;
    return FALSE;
  }

  // The pane becomes this child's document: it leaves its docking place,
  // loses its caption and fills the client area.
  void AttachHostedBar(CDovoDockingControlBar* bar);
  // The docking pane the child shows as its document; null when it shows
  // a view. Not owned: the pane goes back to its dock site.
  CDovoDockingControlBar* m_pHostedBar = nullptr;
  // The tab group that shows the child's tab; null outside the tab groups
  // mode. Owned by the client area.
  CDovoTabWnd* m_pTabGroupWnd = nullptr;
  // Set once the MDI client has begun to destroy the child: no tab for it again.
  BOOL m_bBeingDestroyed = FALSE;
  void RecalcLayout(BOOL bNotify = TRUE) override;
  // The path of the active document, empty when there is none. A child may
  // hand out an object of the frame's document object class to be stored
  // with the path; it then belongs to the caller.
  virtual CString GetDocumentPath(CObject*& object);
  // FALSE keeps the child off the MDI tabs.
  virtual BOOL IsShownInMDITabs() { return TRUE; }

 protected:
  // The hosted pane fills the client area.
  void AdjustClientArea();
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnDestroy();
  // The child's tab becomes the active one with it.
  afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
  // A new title reaches the child's tab.
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
