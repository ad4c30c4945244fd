#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDragFrameImpl.h"
#include "ui/docking/CDovoRecentDockInfo.h"

// How a dock or a float was asked for.
enum DovoDockMethod {
  DM_UNKNOWN = 0,
  DM_MOUSE = 1,
  DM_DBL_CLICK = 2,
  DM_RECT = 4,
  DM_STANDARD = 5,
};

// The dockable bar of the library: it lives docked in a row of a dock bar,
// floating in a mini frame, or as a tab, and moves between them by mouse.
class CDovoControlBar : public CDovoBaseControlBar {
  DECLARE_DYNCREATE(CDovoControlBar)

 public:
  CDovoControlBar();

  virtual void GetMinSize(CSize& size) const { size = m_minSize; }

  // TRUE while the bar itself is dragged with the mouse; derived bars
  // override the setter to react to the start and end of a drag.
  virtual BOOL GetDragMode() const { return m_bDragMode; }
  virtual void SetDragMode(BOOL bDragMode) { m_bDragMode = bDragMode; }

  // The bar takes the size its content asks for, and its frame lays out again.
  virtual void AdjustLayout() {}
  // Paints the bar's non-client area.
  virtual void OnDrawNonClient() {}

  // Process-wide: bars keep to their minimum sizes, a tabbed pane to that of
  // its active tab, and a change of tab lays the frame out again.
  static inline BOOL m_handleMinSize = TRUE;

  // The smallest size the bar may be given.
  CSize m_minSize{1, 1};

  // The bar's last length while it floated or stood alone.
  int m_nMRUWidth = 32767;

  // --- Place in a layout tree of docked panes ---
  // The share of its tree node the pane last had, in percent.
  int m_nLastPercent = 50;
  // Pixels a slider drag resizes the bar by at a time; -1 for any amount.
  virtual int GetResizeStep() const { return -1; }

  // Creation, layout, dragging, docking and floating.
  using CDovoBaseControlBar::Create;
  virtual BOOL Create(LPCTSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id, DWORD behaviourStyle,
                      CCreateContext* context = nullptr);
  using CDovoBaseControlBar::CreateEx;
  // A null class name takes the library's class for bars.
  virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        DWORD behaviourStyle, CCreateContext* context = nullptr);

  void SetBorders(int left, int top, int right, int bottom, BOOL transparent = FALSE);
  void SetBorders(LPCRECT borders, BOOL transparent = FALSE);
  // Shrinks a rectangle to the part inside the bar's borders and gripper.
  void CalcInsideRect(CRect& rect, BOOL horizontal) const;

  // The stored rectangle is in the parent's client coordinates.
  void UpdateStoredRect();
  void SetStoredRectSize(int cx, int cy);
  void OffsetStoredRect(int dx, int dy);
  void GetStoredRectInParent(CRect& rect) const;
  void StoreRecentDockedRect();
  BOOL IsLeftOf(CPoint point, BOOL pointInScreen = TRUE) const;
  BOOL MoveWithRow(DWORD alignment, int offset);

  // Sizing inside a dock row; a length runs along the bar.
  virtual int GetDockSpacing() const { return 10; }
  virtual int GetIndexHint() const { return -1; }
  virtual int GetMissingLength() const;
  virtual int GetAvailableLength() const;
  virtual void EnableStretch(BOOL stretch) { m_bStretch = stretch; }
  virtual BOOL IsStretched() const { return m_bStretch; }
  virtual CSize CalcSize(BOOL vertical) {
    (void)vertical;
    return CSize(0, 0);
  }
  virtual int StretchBar(int stretch, HDWP deferred);
  virtual CSize MoveBarToRect(const CRect& screenRect, BOOL noMinimum, BOOL spare = FALSE);
  virtual CSize CalcDeltaToRect(int left, int top, int right, int bottom) const;
  virtual void AdjustSizeToLayout(BOOL relayout);
  virtual void OnBeforeStretch(int& stretch) { (void)stretch; }
  virtual void OnAfterStretch(int stretch) { (void)stretch; }
  virtual void RecalcLayout();

  void CopyState(CDovoBaseControlBar* other) override;
  virtual void GetBarName(CString& name) const;
  // Listed in the frame's bars menu, by its bar name.
  virtual BOOL IsShownInBarsMenu() const { return TRUE; }
  virtual void EnableAutoHideText(BOOL enable) { m_bAutoHideText = enable; }

  // Dragging.
  virtual void EnterDragMode(BOOL changeHotPoint);
  virtual void ReEnterDragMode() { EnterDragMode(FALSE); }
  virtual void StoreRecentDockInfo();
  // Whether a drag should float the docked bar, or dock the floating one
  // into the dock bar it answers.
  virtual BOOL NeedsStateChange(int sensitivity, CDovoDockBar*& dockBar);
  // The standard mode has no docking of its own: the bar answers itself.
  virtual CDovoBaseControlBar* DockByDragFrame(BOOL& docked) {
    docked = FALSE;
    return this;
  }
  virtual void OnBeforeDblClk();

  // Floating.
  virtual BOOL FloatControlBar(CRect rect, int dockMethod = DM_UNKNOWN, bool show = true);
  virtual BOOL OnBeforeFloat(CRect& rect, int dockMethod) {
    (void)rect;
    (void)dockMethod;
    return TRUE;
  }
  virtual void OnAfterFloat();
  virtual CDovoMiniFrameWnd* CreateDefaultMiniframe(CRect rect);

  // Docking.
  virtual BOOL DockToBar(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod);
  virtual BOOL DockByMouse(CDovoDockBar* dockBar) { return DockToBar(dockBar, nullptr, DM_MOUSE); }
  virtual BOOL OnBeforeDock(CDovoDockBar*& dockBar, LPCRECT rect, int dockMethod);
  virtual BOOL PerformDock(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod);
  virtual void OnAfterDock(CDovoDockBar* dockBar, LPCRECT rect, int dockMethod) {
    (void)dockBar;
    (void)rect;
    (void)dockMethod;
  }
  virtual void AttachToDockBar(CDovoDockBar* dockBar, int dockMethod);
  virtual void ReparentToDockBar(CDovoDockBar* dockBar, int dockMethod);
  virtual void RemoveFromDockBar();
  virtual void OnAfterUndock();
  virtual void UnDockControlBar(BOOL delay = FALSE);
  virtual BOOL CanBeDocked(CDovoDockBar* dockBar) const;
  // A bar about to move to another parent leaves its dock bar first.
  void OnBeforeChangeParent(CWnd* newParent, BOOL delay = FALSE) override;

  // Set by the dock bar while it moves the bar during a drag.
  bool m_bRowMoved = false;
  // Read by the docking framework and the auto-hide button; the last one
  // has the auto-hide button show the bar's text whatever the look says.
  BOOL m_bFirstDockingSwitch = TRUE;
  BOOL m_bSecondDockingSwitch = TRUE;
  BOOL m_bAutoHideText = TRUE;
  // Clear for an auto-hide toolbar that continues the group of the one
  // before it in its row.
  BOOL m_bFirstInGroup = TRUE;

  // --- State in the registry, non-client area and docking menu ---
  // Where the bar was docked or floating, its last length and pin state,
  // under "DOVOControlBar-<index>" (or "-<index><id in hex>") of the bars'
  // section; the base part's visibility follows under its own key.
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;

  // The docking menu: Floating, Docking, Tabbed Document, Auto Hide and
  // Hide; FALSE when the bar has nothing to offer or no menu can be shown.
  virtual BOOL ShowDockingContextMenu(CPoint screenPoint);
  // The last look at the menu before it shows; FALSE shows nothing.
  virtual BOOL OnBeforeShowDockingMenu(CMenu* menu) {
    (void)menu;
    return TRUE;
  }
  virtual BOOL IsDockingMenuCommandAllowed(UINT command) {
    (void)command;
    return TRUE;
  }
  // A tabbed pane asks the bar of its active tab.
  virtual BOOL LoadBarString(UINT stringId, CString& text) const;
  virtual BOOL IsAutoHideMode() const { return FALSE; }
  virtual void ToggleAutoHide() {}
  // The bar's mini frame closes, when it may.
  virtual void OnHideCommand();
  // Only in an MDI frame whose client shows tabs, and not while auto-hidden.
  virtual BOOL CanBeTabbedDocument() const;
  virtual void ConvertToTabbedDocument(BOOL activate = TRUE) { (void)activate; }
  // The bar is a document of an MDI frame with tabs.
  virtual BOOL IsMDITabbed() const;
  // Greys the item, or removes it while the menus are set to remove.
  void RemoveOrDisableMenuItem(CMenu* menu, UINT command) const;
  static inline BOOL m_removeDockingMenuItems = FALSE;

  int m_nLeftBorder = 6;
  int m_nRightBorder = 6;
  int m_nTopBorder = 2;
  int m_nBottomBorder = 2;
  // The non-client area takes the parent's background.
  BOOL m_bTransparentBorders = FALSE;
  // Screen rectangle of the bar while it is dragged immediately.
  CRect m_rectDrag;
  // The bar holds the capture and follows the mouse.
  bool m_bDragging = false;
  int m_nID = 0;
  // Where the mouse took hold of the bar, in client coordinates.
  CPoint m_ptHot;
  // Set by a double click: the next button-up stays with the bar.
  bool m_bDblClickGuard = false;
  // The frame class the bar floats in.
  CRuntimeClass* m_pMiniFrameRTC = nullptr;
  CDovoDragFrameImpl m_dragFrameImpl;
  // The mini frame a drag took the bar out of; destroyed when the drag ends.
  HWND m_hwndMiniFrameToBeClosed = nullptr;
  // The bar wants a row of its own, all of whose length it takes.
  BOOL m_bStretch = FALSE;
  // The pin state carried between the bar and its mini frame.
  int m_nPinState = 0;
  CDovoRecentDockInfo m_recentDockInfo{this};
  // The last button-down went to the bar's mini frame.
  BOOL m_bMouseDownForwarded = FALSE;
  // "RectRecentDocked" and "IsFloating" as loaded, kept for RestoreLoadedDockState.
  CRect m_rectSavedDockedRect;
  BOOL m_bRecentFloatingState = FALSE;

  // --- Loaded state, tabs and layout direction ---
  // After the dock manager loaded the bars: a bar saved floating shows as it
  // was saved (its frame is the dock manager's to restore); a docked one
  // docks again where it was and shows or hides there.
  virtual void RestoreLoadedDockState(CDovoDockManager* dockManager);
  // Only the tabs of a tabbed pane or of a tabbed toolbar count as tabbed.
  BOOL IsTabbed() const override;
  // Tells the looks the new direction; a docked horizontal bar takes its
  // stored place again, which the mirrored parent has moved.
  void OnFrameMove(BOOL rightToLeft) override;

 protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnChar(UINT key, UINT repeat, UINT flags);
  afx_msg void OnNcDestroy();
  afx_msg void OnContextMenu(CWnd* window, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // Ends the drag without moving the bar.
  void CancelDrag();
  void DestroyOldMiniFrame();
  CDovoDockManager* DockSiteManager() const;

  BOOL m_bDragMode = FALSE;
};
