#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoMDITabProxyWnd.h"

class CDovoDockingControlBar;
class CDovoMDIFrameWnd;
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
  // What the child's MDI tab shows: the window text, the small icon, and
  // -1 for the tab window's own colours.
  virtual CString GetTabLabel();
  virtual HICON GetTabIcon();
  virtual COLORREF GetTabBackColor() { return static_cast<COLORREF>(-1); }
  virtual COLORREF GetTabForeColor() { return static_cast<COLORREF>(-1); }

  // The library MDI frame the child lives in; null under a plain MDI frame.
  CDovoMDIFrameWnd* GetTopLevelMDIFrame() const;

  // --- The child's own tab in the frame's taskbar button ---
  // A tabbed child (no system menu) gets one, when allowed, on Windows 7
  // and later, unless the workspace has taskbar interaction off.
  BOOL IsTaskbarTabActive();
  virtual BOOL IsTaskbarTabAllowed() { return TRUE; }
  // Registers the proxy as a tab before `childBefore`'s, or before the next
  // tabbed child's, or last.
  virtual void AddTaskbarTab(CDovoMDIChildWnd* childBefore = nullptr);
  // Unregisters and destroys the proxy; with the flag, the frame's
  // thumbnail clip goes with the last tab.
  virtual void RemoveTaskbarTab(BOOL clearClipWhenLast = TRUE);
  // The frame's thumbnail clip follows the child, and the taskbar is told
  // its images are out of date.
  BOOL UpdateTaskbarPreview();
  // The screen rectangle the frame's thumbnail is clipped to while the
  // child is active; empty removes the clip. Only for the active child.
  virtual BOOL SetTaskbarClipRect(const CRect& rect);
  virtual CRect GetTaskbarClipRect();
  virtual void SetTaskbarTabIcon(HICON icon);
  void SetTaskbarTabProperties(STPFLAG flags, BOOL refresh);
  // The taskbar shows this child's tab as the frame's active one.
  void SetTaskbarTabActive();
  // The taskbar tab stands before `other`'s, or last when `other` has none.
  void MoveTaskbarTabBefore(CDovoMDIChildWnd* other);
  // The window the taskbar's images show: the first pane, or its splitter.
  virtual CWnd* GetPreviewSourceWnd();
  // The application's own images; null lets the library render the source.
  virtual HBITMAP CreateThumbnailBitmap(int cx, int cy) {
    (void)cx;
    (void)cy;
    return nullptr;
  }
  virtual HBITMAP CreateLivePreviewBitmap(BOOL active, CPoint& offset) {
    (void)active;
    (void)offset;
    return nullptr;
  }
  // The taskbar tab was chosen: the child, then the frame, come forward.
  virtual void ActivateFromTaskbar();
  virtual void OnTaskbarTabActivate(UINT state, CWnd* other, BOOL minimized);
  virtual int OnTaskbarTabMouseActivate(CWnd* desktop, UINT hitTest, UINT message);
  // The taskbar tab's close button: a child with unsaved changes comes
  // forward first, to be asked in sight.
  virtual void OnTaskbarTabClose();

  // The proxy window of the taskbar tab; its window exists while the tab does.
  CDovoMDITabProxyWnd m_wndTaskbarTab;
  BOOL m_bClipTaskbarThumbnail = TRUE;

  // Where the child stood, in MDI client coordinates, before it became
  // tabbed; it goes back there when it is an ordinary child again. Empty
  // when it was maximized or minimized then.
  CRect m_rectNormal;

  // With the frame's redraw lock on, the MDI client draws once, after the
  // activation.
  void ActivateFrame(int nCmdShow = -1) override;
  // The main frame knows which child shows print preview, to end it first
  // when it is closed.
  void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
  // Escape ends a tab drag of the child's tab group first.
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  // The hosted pane fills the client area.
  void AdjustClientArea();
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  afx_msg LRESULT OnSetIcon(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  // The child's tab becomes the active one with it.
  afx_msg void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);
  // A new title reaches the child's tab.
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // The taskbar tab's title: the child's text with the frame's title, in
  // the order the frame's title style asks.
  CString TaskbarTabTitle(const CString& text) const;
  // A tabbed child's client area covers the MDI client's; its frame lies
  // outside.
  void FitOverClientArea();
  BOOL InTabGroups() const;
};
