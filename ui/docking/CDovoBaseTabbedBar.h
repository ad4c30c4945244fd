#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/frames/CDovoBaseTabWnd.h"

// A docking pane that holds other panes as the tabs of its tab window. The
// concrete class makes the tab window and says where its tab strip is.
class CDovoBaseTabbedBar : public CDovoDockingControlBar {
  DECLARE_DYNAMIC(CDovoBaseTabbedBar)

 public:
  explicit CDovoBaseTabbedBar(BOOL autoDestroy = FALSE);
  ~CDovoBaseTabbedBar() override;

  // --- The tabs ---
  // Null before the pane's window exists.
  virtual CDovoBaseTabWnd* GetUnderlyingTabWnd() const { return m_pTabWnd; }
  virtual int GetTabsNum() const;
  virtual int GetVisibleTabsNum() const;
  // The strip hides while a single tab shows.
  virtual BOOL IsHideSingleTab() const;
  // Removing the last tab destroys the pane.
  virtual BOOL DestroyWhenEmpty() const { return TRUE; }
  // Loading the pane's registry state loads each tab pane's state too.
  virtual BOOL LoadsTabStates() const { return TRUE; }
  // The window becomes the last tab, labelled with its text. A tabbed pane
  // given here hands over all its tabs and is destroyed: FALSE then.
  virtual BOOL AddTab(CWnd* pNewBar, BOOL bVisible = TRUE, BOOL bSetActive = TRUE, BOOL bDetachable = TRUE);
  // The tab's window leaves the tabs and floats, or goes back to the frame
  // of several panes it came from. FALSE when it stays.
  virtual BOOL FloatTab(CWnd* pBar, int nTabID, int dockMethod, BOOL bHide = FALSE);
  // The tab window floats the window's tab; FALSE when it is no tab here.
  virtual BOOL DetachControlBar(CWnd* pBar, BOOL bHide = FALSE);
  // FALSE when the window is no tab here, or when the pane went with its
  // last tab.
  virtual BOOL RemoveControlBar(CWnd* pBar);
  // The pane shows while one of its tabs does. The tab window's answer.
  virtual BOOL ShowTab(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
  // The bar a tab holds with the control ID; null without one.
  virtual CDovoBaseControlBar* FindBarByID(UINT uBarID) const;
  // Null out of range; with `inner`, the window a wrapper pane holds.
  virtual CWnd* GetTab(int nIndex, BOOL inner = FALSE) const;
  // -1 and null without a visible tab.
  virtual CWnd* GetFirstVisibleTab(int& iTabNum) const;

  // --- In the record of a layout tree ---
  // The tab window's own record.
  virtual void SerializeTabWnd(CArchive& ar);
  // The tab window's saved tabs come back once the layout's panes exist;
  // with the flag their order too.
  virtual BOOL ApplyRestoredTabInfo(BOOL bUseTabIndexes = FALSE);
  // The tab count and each tab's control ID, written just before the pane;
  // the count is written even when it is 0, so a reader always finds it.
  virtual void SaveSiblingBarIDs(CArchive& ar) const;
  // Appends the IDs SaveSiblingBarIDs wrote to the list.
  static void LoadSiblingBarIDs(CArchive& ar, CList<int, int>& ids);

  // The pane's text follows the active tab's label while set.
  virtual void SetCaptionFromActiveTab(BOOL bSet) { m_bCaptionFromActiveTab = bSet; }
  virtual BOOL IsCaptionFromActiveTab() const { return m_bCaptionFromActiveTab; }
  // Appends the docking panes the tabs hold, only those of exactly the
  // filter's class when one is given. The number of tabs.
  virtual int GetControlBarList(CObList& lst, CRuntimeClass* pRTCFilter = nullptr) const;
  // Called once another tab became the active one.
  virtual void OnActivateTab(int /*iTab*/) {}

  void GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const override = 0;

  // The auto-destroy flag follows the docking pane's record.
  void Serialize(CArchive& ar) override;
  // The tab IDs in tab order, the order a reset goes back to.
  void RecordDefaultTabOrder();
  const CArray<int, int>& GetDefaultTabOrder() const { return m_arDefaultTabsOrder; }

  // --- Docking-pane operations the tabs take part in ---
  HICON GetBarIcon(BOOL large) override;
  BOOL FloatControlBar(CRect rect, int dockMethod = DM_UNKNOWN, bool show = true) override;
  void RecalcLayout() override;
  void GetMinSize(CSize& size) const override;
  void StoreRecentDockInfo() override;
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  // Back by double click, a floating pane whose tabs all know where they
  // were docked, or a docked one that never floated as a whole, splits into
  // its tabs, each going back alone. FALSE when the pane went with it.
  BOOL DockControlBar(CDovoDockingControlBar* target, LPCRECT rect, int dockMethod) override;
  // The detachable tabs pin away as a group of their own; the tabs that
  // cannot leave pin away in the pane.
  CDovoAutoHideToolBar* ChangeAutoHideMode(BOOL bMode, DWORD dwAlignment,
                                           CDovoAutoHideToolBar* pCurrAutoHideBar = nullptr,
                                           BOOL bUseTimer = TRUE) override;
  // The tab window draws as the active pane's while the caption is active.
  void OnActivated(BOOL bActive) override;
  // Tabs become MDI tabbed documents: with `activeOnly` the active tab,
  // else every visible one; a pane left with only hidden tabs hides.
  void OnShowInMDITabs(BOOL activeOnly) override;

  // Made with new by the docking code: the window's end deletes it.
  BOOL m_bAutoDestroy = FALSE;

 protected:
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnNcDestroy();
  // wParam: the new active tab.
  afx_msg LRESULT OnChangeActiveTab(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  void PostNcDestroy() override;

  // Owned; made by the concrete class when its window is created.
  CDovoBaseTabWnd* m_pTabWnd = nullptr;

 private:
  // A tab pane leaves the tabs, its caption back and its tabbed place
  // remembered, to go its own way.
  void ReleaseTab(CDovoDockingControlBar& pane, int iTab);
  // Every visible detachable tab pane, in tab order.
  void CollectDetachableTabs(CArray<CDovoDockingControlBar*, CDovoDockingControlBar*>& panes) const;
  // Tabs that stay show again under the first visible one; FALSE when
  // none is visible.
  BOOL ShowRemainingTabs();
  BOOL CanSplitByDoubleClick() const;
  // A tab pane takes the other tabbed pane's place for the state this
  // pane is not in.
  void TakeOverRecentPlace(CDovoDockingControlBar& pane, const CDovoBaseTabbedBar& donor) const;
  BOOL MergeTabbedBar(CDovoBaseTabbedBar& donor);

  BOOL m_bCaptionFromActiveTab = TRUE;
  CArray<int, int> m_arDefaultTabsOrder;
};
