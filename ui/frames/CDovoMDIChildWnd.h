#pragma once
#include <afxwin.h>

#include "ui/frames/CDovoFrameHooks.h"
#include "ui/frames/CDovoMDITabProxyWnd.h"

class CDovoBaseControlBar;
class CDovoDockingControlBar;
class CDovoMDIFrameWnd;
class CDovoTabWnd;

// The library's MDI child frame window: bars dock inside it, and the look
// draws its caption and borders while it is an ordinary child.
class CDovoMDIChildWnd : public CDovoFrameHooks<CMDIChildWnd> {
  DECLARE_DYNCREATE(CDovoMDIChildWnd)

 public:
  // --- The child's own docking ---
  // The dock manager's bars, then the child's content in what they leave.
  virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
  BOOL AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail = TRUE);
  // A bar that may float stays inside the child unless bars may float
  // outside children; it docks where the bar id says, at no given place.
  // A bar that can neither dock nor float is only listed, at the end.
  void DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  // FALSE keeps the floating bars of every child within their child.
  static inline BOOL m_bBarsFloatOutside = FALSE;
  // TRUE leaves the content where the application put it.
  static inline BOOL m_bSkipPanePlacement = FALSE;
  BOOL m_bWasMaximized = FALSE;
  BOOL m_bIsMinimized = FALSE;
  // The last MDI activation made this child the active one.
  BOOL m_bActive = FALSE;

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
  // FALSE keeps the child off the ribbon's window list.
  virtual BOOL IsShownInWindowList() { return TRUE; }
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
  // when it is closed; the child's bars step aside for the preview.
  void OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState) override;
  // Escape ends a tab drag of the child's tab group first; an open library
  // menu takes the keys.
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  // The hosted pane, else the first pane, fills what the bars leave.
  virtual void AdjustClientArea();
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  // The non-client area, drawn by the look while the child is neither a
  // tab group's nor maximized.
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnNcPaint();
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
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
  // The look draws the non-client area: not a tab group's child, not maximized.
  BOOL LookDrawsNonClient() const;
  // The look's region follows the window while the child is an ordinary
  // one under a library MDI frame; otherwise the child keeps none.
  void UpdateWindowRegion(const WINDOWPOS& position);
  // In preview without a preview view, or in-place active: the saved or
  // first pane fills the client area.
  void PlaceSetAsidePane();
  // The tools of the item active in place in the active view take their
  // border space anew.
  void RecalcInPlaceItemLayout();
  void DestroyFloatingFrames();
  void DestroyChildWindows();
};
