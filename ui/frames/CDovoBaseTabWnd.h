#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"
#include "ui/frames/CDovoRestoredTabInfo.h"
#include "ui/frames/CDovoTabDropTarget.h"
#include "ui/frames/CDovoTabInfo.h"

class CDovoBaseTabbedBar;
class CDovoDockingControlBar;

// The list of tabs every tab window keeps: each tab's label, the window it
// shows, and whether it is shown, detachable, coloured or drawn with an icon;
// which tab is active and who hears of a change. The derived windows lay the
// tabs out and draw them.
class CDovoBaseTabWnd : public CDovoWnd {
 public:
  enum Location { LOCATION_BOTTOM = 0, LOCATION_TOP = 1 };

  ~CDovoBaseTabWnd() override;

  // --- Layout, filled by the derived windows ---
  virtual BOOL IsPtInTabArea(CPoint /*point*/) const { return FALSE; }
  virtual void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
    rectTabAreaTop.SetRectEmpty();
    rectTabAreaBottom.SetRectEmpty();
  }
  virtual void GetWndArea(CRect& rect) const { rect.SetRectEmpty(); }
  virtual void RecalcLayout() {}
  // Scrolls the tab into view; FALSE here, where nothing scrolls.
  virtual BOOL EnsureVisible(int /*iTab*/) { return FALSE; }
  virtual void SetNewTabPlaceholder(BOOL /*bSet*/) {}
  virtual BOOL HasNewTabPlaceholder() const { return FALSE; }
  // The window a click off the tabs belongs to; null on a tab.
  virtual CWnd* FindTargetWnd(const CPoint& point) { return GetTabFromPoint(point) >= 0 ? nullptr : this; }
  // Queries of the derived strip's style; none holds here. Close buttons
  // on tabs are tracked under the mouse; style 4 keeps the hot tab hot
  // after a release; style 8 writes its labels with the vertical font.
  virtual BOOL IsTabCloseButtons() const { return FALSE; }
  virtual BOOL IsStyle4() const { return FALSE; }
  virtual BOOL IsStyle8() const { return FALSE; }

  // --- The tab list ---
  // The new tab's index, -1 when refused. A window that exists and has the
  // control ID -1 is refused.
  virtual int AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = static_cast<UINT>(-1),
                     BOOL bDetachable = TRUE);
  // A position out of range appends; the new-tab placeholder stays last.
  virtual int InsertTab(CWnd* pNewWnd, LPCTSTR lpszTabLabel, int nInsertBefore, UINT uiImageId = static_cast<UINT>(-1),
                        BOOL bDetachable = TRUE);
  virtual BOOL RemoveTab(int iTab, BOOL bRecalcLayout = TRUE);
  virtual void RemoveAllTabs();
  virtual BOOL ShowTab(int iTab, BOOL bShow = TRUE, BOOL bRecalcLayout = TRUE, BOOL bActivate = FALSE);
  virtual int GetTabsNum() const { return m_iTabsNum; }
  virtual int GetVisibleTabsNum() const;
  virtual CWnd* GetTabWnd(int iTab) const { return IsTabIndex(iTab) ? m_arTabs[iTab]->m_pWnd : nullptr; }
  // A wrapper pane's tab gives the window it wraps.
  virtual CWnd* GetTabWndUnwrapped(int iTab) const;
  virtual BOOL GetTabRect(int iTab, CRect& rect) const;
  virtual BOOL IsTabVisible(int iTab) const { return IsTabIndex(iTab) && m_arTabs[iTab]->m_bVisible; }
  virtual BOOL IsTabDetachable(int iTab) const { return IsTabIndex(iTab) && m_arTabs[iTab]->m_bIsDetachable; }
  virtual BOOL SetTabDetachable(int iTab, BOOL bDetachable = TRUE);
  BOOL IsNewTab(int iTab) const { return IsTabIndex(iTab) && m_arTabs[iTab]->m_bIsNewTab; }
  // Detach methods: a drag out of the strip, a double click on the tab.
  static constexpr int kDetachByMouse = 1;
  static constexpr int kDetachByDoubleClick = 2;
  // Floats the tab's docking pane out of its tabbed pane; -1 is the active
  // tab. TRUE when the tab was floated.
  virtual BOOL DetachTab(int method, int nTabNum, BOOL bHide);
  // The tab a detach of `nTabNum` means.
  virtual int GetTabNumberToDetach(int nTabNum) const { return nTabNum == -1 ? m_iActiveTab : nTabNum; }
  // The window that becomes the tab: the window itself, or a wrapper pane
  // round a plain window added as detachable while wrapping is on.
  virtual CWnd* CreateWrapper(CWnd* pWnd, LPCTSTR lpszTabLabel, BOOL bDetachable);

  // --- Per tab ---
  // Empty for a tab that shows only its icon; FALSE out of range.
  virtual BOOL GetTabLabel(int iTab, CString& strLabel) const;
  // FALSE for an empty text.
  virtual BOOL SetTabLabel(int iTab, const CString& strLabel);
  // The image index, (UINT)-1 for none.
  virtual UINT GetTabIcon(int iTab) const { return IsTabIndex(iTab) ? m_arTabs[iTab]->m_uiIcon : (UINT)-1; }
  virtual BOOL SetTabIcon(int iTab, UINT uiIcon);
  // Keeps a copy of the icon; the tab's image index is cleared.
  virtual BOOL SetTabHicon(int iTab, HICON hIcon);
  virtual HICON GetTabHicon(int iTab) const { return IsTabIndex(iTab) ? m_arTabs[iTab]->m_hIcon : nullptr; }
  virtual BOOL IsTabIconOnly(int iTab) const { return IsTabIndex(iTab) && m_arTabs[iTab]->m_bIconOnly; }
  virtual int GetTabFullWidth(int iTab) const { return IsTabIndex(iTab) ? m_arTabs[iTab]->m_nFullWidth : 0; }
  int GetTabID(int iTab) const { return IsTabIndex(iTab) ? m_arTabs[iTab]->m_iTabID : -1; }
  // Then lays the strip out again.
  virtual BOOL SetTabIconOnly(int iTab, BOOL bIconOnly = TRUE, BOOL bAlwaysShowToolTip = FALSE);

  // --- Colours ---
  // The tab's own colour; while automatic colours are on, a tab without one
  // takes the next colour of the table and keeps it. -1 for none.
  virtual COLORREF GetTabBkColor(int iTab) const;
  // Off, every tab forgets its colour.
  virtual void EnableAutoColor(BOOL bEnable = TRUE);
  // Tab tooltips are asked of the parent and the frame instead of showing
  // the label; the tabs' tools change over at once.
  void EnableCustomToolTips(BOOL bEnable = TRUE);
  // An empty list brings back the built-in table.
  virtual void SetAutoColors(const CArray<COLORREF, COLORREF>& arColors);
  // Some tab has a background colour.
  virtual BOOL IsAutoColor() const;
  // Fills the built-in table for the display's colour depth.
  virtual void InitAutoColors();
  // -1 takes the face colour.
  virtual void SetActiveTabColor(COLORREF clr);
  virtual void SetActiveTabTextColor(COLORREF clr) { m_clrActiveTabFg = clr; }
  virtual COLORREF GetActiveTabColor() const;
  virtual COLORREF GetActiveTabTextColor() const;

  // --- Heights, fonts and images ---
  // The strip's height from the label's and the image's heights.
  virtual void CalcTabsHeight();
  virtual int GetTabsHeight() const { return m_nTabsHeight; }
  // The label's height with the room kept round it, and that room.
  virtual int GetTabTextHeight(int& margin);
  // The font given by WM_SETFONT, else the library's own.
  virtual CFont* GetTabFont();
  void SetLargeTabFont(BOOL bLarge = TRUE);
  // A bitmap of images `cx` pixels wide; -1 as the transparent colour makes
  // no mask. FALSE when the bitmap cannot be loaded.
  virtual BOOL SetImageList(UINT uiBitmapResId, int cx = 15, COLORREF clrTransparent = RGB(255, 0, 255));
  // A list owned by the caller; FALSE for a handle that is not one.
  virtual BOOL SetImageList(HIMAGELIST hImageList);
  virtual void ClearImageList();
  // The window's own list, else the caller's; null for none.
  virtual const CImageList* GetImageList() const;
  // Without a list, tabs' own icons take the small icon size.
  virtual CSize GetImageSize() const {
    if (m_sizeImage.cx > 0 && m_sizeImage.cy > 0) return m_sizeImage;
    return CSize(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON));
  }
  // The tab has an icon of its own or an image of the list.
  virtual BOOL HasImage(int iTab) const;
  // -1 asks for the usual 2 pixels.
  virtual void SetTabBorderSize(int nTabBorderSize, BOOL bRepaint = TRUE);
  // No border while the strip has no height.
  virtual int GetTabBorderSize() const { return GetTabsHeight() > 0 ? m_nTabBorderSize : 0; }
  // 0 tabs at the bottom, 1 at the top.
  virtual void SetLocation(int location);
  // A single tab shows no strip.
  virtual void HideSingleTab(BOOL bHide = TRUE);
  virtual BOOL GetHideSingleTab() const { return m_bHideSingleTab; }
  // Labels show an ampersand as it is.
  void SetDrawFlag(BOOL bNoPrefix, BOOL bRedraw = TRUE);
  void SetLabelsUpperCase(BOOL bUpperCase) { m_bLabelsUpperCase = bUpperCase; }

  // --- Renaming in place ---
  // An editor over the tab's label; FALSE without one.
  virtual BOOL StartRenameTab(int iTab);
  // The edited label, unless empty or refused by OnRenameTab or the parent.
  virtual BOOL RenameTab();
  virtual BOOL OnRenameTab(int /*iTab*/, CString& /*strName*/) { return TRUE; }
  virtual void EnableInPlaceEdit(BOOL bEnable) { m_bIsInPlaceEdit = bEnable; }
  // The editor's rectangle within the tab's.
  virtual void CalcInPlaceEditRect(int /*iTab*/, CRect& /*rectEdit*/) {}
  BOOL IsInPlaceEdit() const { return m_bIsInPlaceEdit; }
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // --- Accessibility: the shown tabs are the children, from 1 in tab order ---
  // Describes the tab in the accessibility record.
  virtual void SetAccData(int iTab);
  BOOL FillAccessibleChildData(long value) override;
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;
  HRESULT accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT accDoDefaultAction(VARIANT child) override;

  // --- Activation and lookup ---
  virtual int GetActiveTab() const { return m_iActiveTab; }
  // The window of the active tab; null without one.
  virtual CWnd* GetActiveWnd() const { return GetTabWnd(m_iActiveTab); }
  virtual BOOL SetActiveTab(int iTab) = 0;
  // The first visible tab whose rectangle holds the point, -1 for none.
  virtual int GetTabFromPoint(CPoint point) const;
  // The tab whose window, or whose wrapper's window, has the handle; -1 for none.
  virtual int GetTabFromHwnd(HWND hwnd) const;
  virtual int GetTabByID(int id) const;
  // The n-th visible tab counting from 1, -1 for none.
  int GetVisibleTabByNumber(int n) const;
  // The window of the first visible tab at or after the start, searching
  // once more from 0; null and -1 for none.
  virtual CWnd* GetFirstVisibleTab(int iStartFrom, int& iTab) const;
  virtual CWnd* GetFirstVisibleTab(int& iTab) const { return GetFirstVisibleTab(0, iTab); }
  virtual CWnd* GetLastVisibleTab(int& iTab) const;
  virtual void SwapTabs(int nFisrtTabID, int nSecondTabID);
  virtual void MoveTab(int nSource, int nDest);
  // Place i takes the tab that was at order[i]; the active tab stays the
  // active one. FALSE, nothing moved, unless the order names every tab once.
  BOOL SetTabsOrder(const CArray<int, int>& order);
  virtual BOOL IsNewTabEnabled() const { return FALSE; }

  // --- Notifications ---
  virtual void OnChangeTabs() {}
  // Tells the parent and the frame; both hear -1 when no tab is left.
  virtual void FireChangeActiveTab(int nNewTab);
  // TRUE when the parent or the frame vetoes the change.
  virtual BOOL FireChangingActiveTab(int nNewTab);
  // TRUE when the parent or the frame made the new tab.
  virtual BOOL FireNewTab();
  virtual void CloseTabWnd(CWnd* pWnd) {
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr) pWnd->SendMessage(WM_CLOSE);
  }
  // The tab under the mouse changed from `iPrevious`.
  virtual void OnHighlightedTabChanged(int /*iPrevious*/) {}
  virtual void OnFontChanged() {}
  // Tabs activate on the release of the button rather than on the press.
  virtual BOOL IsActivateOnMouseUp() const { return m_bActivateOnMouseUp; }

  // --- A toolbar button dragged over the window during customization ---
  // The drop target asks these only for such a button; here nothing is taken.
  virtual DROPEFFECT OnDragEnter(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint /*point*/) {
    return DROPEFFECT_NONE;
  }
  virtual DROPEFFECT OnDragOver(COleDataObject* /*pDataObject*/, DWORD /*dwKeyState*/, CPoint /*point*/) {
    return DROPEFFECT_NONE;
  }
  virtual BOOL OnDrop(COleDataObject* /*pDataObject*/, DROPEFFECT /*dropEffect*/, CPoint /*point*/) { return FALSE; }
  virtual void OnDragLeave() {}

  // --- Switches ---
  void EnableWrapping(BOOL bEnable) { m_bEnableWrapping = bEnable; }
  void SetDockingBarWrapperRTC(CRuntimeClass* pRTC) { m_pDockingBarWrapperRTC = pRTC; }
  void EnableActivateOnRightClick(BOOL bEnable) { m_bActivateOnRightClick = bEnable; }
  void AutoDestroyWindow(BOOL bAutoDestroy) { m_bAutoDestroyWindow = bAutoDestroy; }
  void EnableActivateLastVisible(BOOL bLastVisible) { m_bActivateLastVisibleTab = bLastVisible; }
  void EnableActivatePrevTab(BOOL bPrevTab) { m_bActivatePrevTab = bPrevTab; }
  void EnableTabSwap(BOOL bSwap) { m_bTabsSwapByDrag = bSwap; }
  // The switch itself; IsAutoColor answers whether any tab is coloured.
  BOOL IsAutoColorEnabled() const { return m_bIsAutoColor; }
  BOOL IsTabSwapEnabled() const { return m_bTabsSwapByDrag; }
  void SetHideInactiveWindow(BOOL bHide) { m_bHideInactiveWindow = bHide; }
  // The tabs show MDI children.
  void SetMDITab(BOOL bMDITab) { m_bIsMDITab = bMDITab; }
  BOOL IsHideSingleTab() const { return m_bHideSingleTab; }
  Location GetLocation() const { return static_cast<Location>(m_location); }

  // --- For tabbed panes: the saved tabs of the docking layout, the active caption ---
  // Loading keeps what it read and changes no tab; a record cut short or
  // claiming more tabs than its bytes could hold throws and keeps nothing.
  void Serialize(CArchive& ar) override;
  // Pulls the saved panes in as tabs, then gives them back their labels,
  // colours, detach flags, visibility, active tab and, with the flag, their
  // order. FALSE when the window's frame has no dock manager to find them.
  virtual BOOL ApplyRestoredTabInfo(BOOL bUseTabIndexes = FALSE);
  // Labels, colours and detach flags come back with the saved tabs.
  virtual BOOL IsTabStateRestorable() const { return TRUE; }
  // The pane round the window has the active caption.
  void SetActivePane(BOOL bActive) { m_bIsActivePane = bActive; }
  BOOL IsActivePane() const { return m_bIsActivePane; }
  CList<CDovoRestoredTabInfo, const CDovoRestoredTabInfo&> m_lstRestoredTabInfo{10};
  int m_nRestoredActiveTabID = 0;
  BOOL m_bIsActivePane = FALSE;

  // --- The run-time class, per-tab colours and the label switches the looks read ---
  DECLARE_DYNAMIC(CDovoBaseTabWnd)
  // The border SetTabBorderSize (-1) gives.
  static constexpr int kDefaultBorderSize = 2;
  // -1 takes the look's colour back; FALSE out of range.
  virtual BOOL SetTabBkColor(int iTab, COLORREF color = static_cast<COLORREF>(-1));
  virtual BOOL SetTabTextColor(int iTab, COLORREF color = static_cast<COLORREF>(-1));
  // -1 for a tab without a text colour of its own.
  virtual COLORREF GetTabTextColor(int iTab) const;
  // Some tab is drawn in a colour of its own; never here.
  virtual BOOL IsColored() const { return FALSE; }
  const CArray<COLORREF, COLORREF>& GetAutoColors() const { return m_arAutoColors; }
  // Labels show an ampersand as it is.
  BOOL GetDrawFlag() const { return m_bDrawFlag; }
  BOOL IsLabelsUpperCase() const { return m_bLabelsUpperCase; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnSysColorChange();
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  BOOL IsTabIndex(int iTab) const { return iTab >= 0 && iTab < m_iTabsNum; }
  void InvalidateTab(int iTab);
  // Ends an edit in place without renaming.
  void EndRenameTab();
  // Invalidates, erases and repaints the window at once.
  void RedrawAtOnce();
  // The frame that hears of tab changes besides the parent.
  CWnd* GetNotificationFrame() const;
  // Sends a tab message to the parent and, when another window, the frame;
  // stops at the first non-zero answer when asked to.
  LRESULT SendToParentAndFrame(UINT message, WPARAM wParam, LPARAM lParam, BOOL bStopAtNonZero) const;
  // The visible tab that takes over from `iTab`: the first visible one at or
  // after it, else the nearest before it; -1 for none.
  int FindNextVisibleFrom(int iTab) const;

  BOOL m_bEnableWrapping = FALSE;
  BOOL m_bActivateLastVisibleTab = FALSE;
  BOOL m_bHighLightTabs = FALSE;
  BOOL m_bActivateOnRightClick = FALSE;
  int m_location = LOCATION_BOTTOM;
  CArray<CDovoTabInfo*, CDovoTabInfo*> m_arTabs;
  // The display order; in use only while its size equals the tab count.
  CArray<int, int> m_arTabIndexes;
  int m_iTabsNum = 0;
  int m_iActiveTab = -1;
  int m_iTabBeforeDrag = -1;
  CImageList m_Images;
  HIMAGELIST m_hImageList = nullptr;
  CImageList m_ImagesGray;
  CSize m_sizeImage = CSize(0, 0);
  CToolTipCtrl* m_pToolTip = nullptr;
  CToolTipCtrl* m_pToolTipClose = nullptr;
  BOOL m_bCustomToolTips = FALSE;
  int m_iHighlightedByDerived = -1;
  int m_nNextTabID = 1;
  int m_nTabBorderSize = 2;
  int m_nTabsHeight = 0;
  BOOL m_bAutoDestroyWindow = FALSE;
  BOOL m_bHideInactiveWindow = TRUE;
  int m_iHighlighted = -1;
  int m_iPressed = -1;
  BOOL m_bActivateOnMouseUp = FALSE;
  BOOL m_bTabsSwapByDrag = TRUE;
  BOOL m_bHideSingleTab = FALSE;
  BOOL m_bIgnoreSingleTabMouse = FALSE;
  COLORREF m_clrActiveTabBk = static_cast<COLORREF>(-1);
  COLORREF m_clrActiveTabFg = static_cast<COLORREF>(-1);
  CBrush m_brActiveTab;
  CFont m_fontFlat;
  CFont m_fontFlatBold;
  HFONT m_hFontCustom = nullptr;
  BOOL m_bLargeFont = FALSE;
  BOOL m_bDrawFlag = FALSE;
  BOOL m_bLabelsUpperCase = FALSE;
  BOOL m_bDialogControl = FALSE;
  BOOL m_bIsMDITab = FALSE;
  int m_iEditedTab = -1;
  CEdit* m_pInPlaceEdit = nullptr;
  BOOL m_bIsInPlaceEdit = FALSE;
  BOOL m_bReadyToDetach = FALSE;
  CPoint m_ptHot = CPoint(0, 0);
  int m_nOffsetFromTabLeft = 0;
  CRuntimeClass* m_pDockingBarWrapperRTC = nullptr;
  CArray<COLORREF, COLORREF> m_arAutoColors;
  BOOL m_bIsAutoColor = FALSE;
  BOOL m_bIsDefaultAutoColor = TRUE;
  int m_iPrevActiveTab = -1;
  BOOL m_bActivatePrevTab = FALSE;
  BOOL m_bActivateTabNotified = FALSE;
  BOOL m_bUserSelectedTab = FALSE;
  BOOL m_bWindowPosChanged = FALSE;
  BOOL m_bSetActiveTabByMouse = FALSE;
  // Registered at creation once the application has started OLE.
  CDovoTabDropTarget m_DropTarget;

 private:
  // Deletes the record and, when the window asks for it, the tab's window.
  void DeleteTabRecord(int iTab);

  // Mouse work.
  BOOL IsMouseIgnored() const { return m_bIgnoreSingleTabMouse && m_iTabsNum == 1; }
  // Activates as a click does; FALSE when the activation was refused.
  BOOL ActivateTabByMouse(int iTab, BOOL bRecordPrevious);
  void FocusActiveWnd();
  void RedrawCloseButton(int iTab);
  void StartTabDrag(CPoint point);
  void TrackCloseButton(CPoint point);
  void UpdateHighlight(CPoint point);
  void DragTab(CPoint point);
  void SwapActiveTabTo(CPoint point);
  void ReleaseOnPressedTab(CPoint point);
  void NotifyTabMoved();
  void ForgetTabBkColors();
  BOOL PreTranslateEditMessage(const MSG& msg);
  BOOL IsAccessibleTab(int iTab) const;
  // -1 for a child number of no tab; 0 for a tab that is no child.
  int TabOfAccessibleChild(long child) const;
  long AccessibleChildOfTab(int iTab) const;
  // Detaching from a tabbed pane.
  BOOL FloatFromTabbedBar(CDovoBaseTabbedBar& tabbedBar, CDovoDockingControlBar& pane, int iTab, int method, BOOL bHide,
                          int dockMode);
  HWND LetLastPaneReplace(CDovoBaseTabbedBar& tabbedBar);
};
