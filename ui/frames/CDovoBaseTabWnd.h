#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/foundation/CDovoWnd.h"
#include "ui/frames/CDovoTabInfo.h"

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
  virtual void EnsureVisible(int /*iTab*/) {}
  virtual void SetNewTabPlaceholder(BOOL /*bSet*/) {}
  virtual BOOL HasNewTabPlaceholder() const { return FALSE; }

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

  // --- Switches ---
  void EnableWrapping(BOOL bEnable) { m_bEnableWrapping = bEnable; }
  void SetDockingBarWrapperRTC(CRuntimeClass* pRTC) { m_pDockingBarWrapperRTC = pRTC; }
  void EnableActivateOnRightClick(BOOL bEnable) { m_bActivateOnRightClick = bEnable; }
  void AutoDestroyWindow(BOOL bAutoDestroy) { m_bAutoDestroyWindow = bAutoDestroy; }
  void EnableActivateLastVisible(BOOL bLastVisible) { m_bActivateLastVisibleTab = bLastVisible; }
  void EnableActivatePrevTab(BOOL bPrevTab) { m_bActivatePrevTab = bPrevTab; }
  BOOL IsHideSingleTab() const { return m_bHideSingleTab; }
  Location GetLocation() const { return static_cast<Location>(m_location); }

 protected:
  BOOL IsTabIndex(int iTab) const { return iTab >= 0 && iTab < m_iTabsNum; }
  // The frame that hears of tab changes besides the parent.
  CWnd* GetNotificationFrame() const;
  // Sends a tab message to the parent and, when another window, the frame;
  // stops at the first non-zero answer when asked to.
  LRESULT SendToParentAndFrame(UINT message, WPARAM wParam, BOOL bStopAtNonZero) const;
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

 private:
  // Deletes the record and, when the window asks for it, the tab's window.
  void DeleteTabRecord(int iTab);
};
