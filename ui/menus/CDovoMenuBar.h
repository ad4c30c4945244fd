#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/bars/CDovoToolBar.h"

class CDovoToolbarSystemMenuButton;
class CDovoHelpComboBoxButton;
class CDovoMenuPage;

// The frame's menu bar: a toolbar of menu buttons, one per top-level item of
// the menu the frame shows. It keeps one customized button set per menu,
// shows a maximized MDI child's system menu and window buttons, and takes
// the keys while the frame has activated it.
class CDovoMenuBar : public CDovoToolBar {
 public:
  CDovoMenuBar();
  // Destroys the menu it shows.
  ~CDovoMenuBar() override;

  BOOL IsPlainToolbar() const override { return FALSE; }
  // Options of every menu: menus show the recently used commands first, and
  // expand to all of them after a pause.
  static inline BOOL m_bRecentlyUsedMenus = TRUE;
  static inline BOOL m_bShowAllMenusAfterDelay = TRUE;
  // Menus show every command, rarely used or not.
  static inline BOOL m_bShowAllCommands = FALSE;

  // Where the menu of the button opens while the bar floats in wrapped rows:
  // 3 (right) when the button ends its row, else 1 (below) when it follows
  // another in a later row, 2 (above) when it follows another in the first
  // row, 4 (left) when it starts its row; -1 when the bar is docked, has no
  // wrapped row, or does not hold the button.
  int GetFloatPopupDirection(const CDovoToolbarButton* pButton) const;

  // Creation: the parent frame is the one whose menu the bar shows.
  static constexpr UINT kMenuBarId = 0xE806;
  using CDovoToolBar::Create;
  using CDovoToolBar::CreateEx;
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = kMenuBarId) override;
  BOOL CreateEx(CWnd* parent, DWORD toolBarStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                CRect borders = CRect(1, 1, 1, 1), UINT id = kMenuBarId) override;

  // Shows the menu's top-level items, from the set kept for the menu unless
  // `force`. An invalid handle changes nothing.
  virtual void CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu = FALSE, BOOL bForceUpdate = FALSE);
  // The resource's items as the original items; FALSE without resource
  // tracking, for ID 0 or a menu resource that does not load.
  virtual BOOL BuildOrigItems(UINT uiMenuResID);
  void SetDefaultMenuResId(UINT uiResId) { m_uiDefaultMenuResId = uiResId; }
  HMENU GetMenu() const { return m_hMenu; }
  HMENU GetDefaultMenu() const { return m_hDefaultMenu; }

  // The MDI child's buttons: the system menu first, the window buttons last.
  // Virtual so that the frames, built below the menus, can call it.
  virtual void SetMaximizeMode(BOOL bMax, CWnd* pWnd = nullptr, BOOL bRecalcLayout = TRUE);
  void RestoreMaximizeMode(BOOL bRecalcLayout);
  BOOL IsMaximizeMode() const { return m_bMaximizeMode; }
  // The item at the menu position, not counting the system-menu button.
  CDovoToolbarButton* GetMenuItem(int iItem) const;
  CDovoToolbarSystemMenuButton* GetSystemMenuButton() const;
  CDovoHelpComboBoxButton* GetHelpComboButton() const;
  // Sends the window buttons' commands to the active MDI child; FALSE lets
  // the toolbar deliver the command.
  virtual BOOL OnSendCommand(const CDovoToolbarButton* pButton);
  BOOL OnReleaseButton(const CDovoToolbarButton* pButton) override { return OnSendCommand(pButton); }

  // The text of the item with the command in the menu or its sub-menus,
  // searched depth first; FALSE for no menu, command 0 or -1, or no match.
  static BOOL FindMenuItemText(HMENU hMenu, UINT nItemID, CString& strOutText);
  // The font menu titles are written in: the regular menu font across a
  // horizontal bar, the vertical font down a vertical one.
  static CFont* GetMenuFont(BOOL bHorz);
  // Raises the focus event for the hot item when tools are listening.
  void NotifyAccessibleFocus();

  // Auto-hide: the bar stays hidden until an access key shows it.
  void SetAutoHideMode(BOOL bHide);
  BOOL IsAutoHideMode() const override { return m_bAutoHideMode; }
  void HideTemporarilyShown();

  // Layout.
  CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
  CSize CalcLayout(DWORD dwMode, int nLength = -1) override;
  int GetMissingLength() const override;
  int GetRowHeight() const override;
  int GetColumnWidth() const override;
  BOOL AllowLookButtonPadding() const override { return FALSE; }
  BOOL AllowChangeTextLabels() const override { return FALSE; }
  int CalcMaxButtonHeight() override;
  void AdjustLocations() override;
  void CalcSysButtonSize();

  // Keys, focus, the hot item and tooltips.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void SetPopupIndex(int iIndex) override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  BOOL OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const override;
  BOOL CanBeClosed() const override { return FALSE; }
  void ResetAllButtonStates(BOOL bCustomizing) override;
  int FindDropIndex(CPoint point, CRect& rectDrag) const override;

  // State: one button set per document template menu and the default menu,
  // under the menu bar's own section.
  BOOL LoadState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCTSTR profileName = nullptr, int id = -1, UINT subId = static_cast<UINT>(-1)) override;
  BOOL CanBeRestored() const override { return TRUE; }
  void ResetAllImages() override;
  // The Customize dialog's reset: every document template's menu and the
  // default menu are loaded anew from their resources and shown as built
  // from them; the menus they replace are destroyed.
  BOOL RestoreOriginalState() override;
  // The MDI children of the template's documents take its shared menu and
  // accelerators.
  static void UpdateMDIChildrenMenus(CMultiDocTemplate* pTemplate);
  // Receives a default menu loaded anew, before the bar is built from it.
  virtual void OnDefaultMenuLoaded(HMENU hMenu) { (void)hMenu; }

  // The show-all timer of an open menu.
  static constexpr UINT_PTR kShowAllTimerId = 1;
  static constexpr UINT kShowAllDelay = 5000;

  // Also keep one button set per document template menu.
  BOOL m_bMultiDocTemplateMenus = TRUE;
  // The destructor also drops the shown menu's set from the menu hash.
  BOOL m_bRemoveMenuOnDestroy = FALSE;
  // The frame whose menu the bar shows; not owned.
  CFrameWnd* m_pParentFrame = nullptr;
  // The Customize dialog's open Menu page, which a reset shows the menus
  // anew; not owned.
  CDovoMenuPage* m_pMenuPage = nullptr;
  BOOL m_bMaximizeMode = FALSE;
  BOOL m_bAutoHideMode = FALSE;
  // Auto-hide is off for a customization and comes back after it.
  BOOL m_bAutoHideSuspended = FALSE;
  // An access key showed the auto-hidden bar.
  BOOL m_bTemporarilyShown = FALSE;
  // The menu shown now; the bar destroys it.
  HMENU m_hMenu = nullptr;
  HMENU m_hDefaultMenu = nullptr;
  // The maximized MDI child's system menu and small icon; not owned.
  HMENU m_hSysMenu = nullptr;
  HICON m_hSysIcon = nullptr;
  UINT m_uiDefaultMenuResId = 0;
  // The MDI child's window buttons at the end of the bar, and their count
  // while they are taken out.
  int m_nSystemButtonsCount = 0;
  int m_nSystemButtonsCountSaved = 0;
  // Some top-level item shows an image.
  BOOL m_bHaveButtonImages = FALSE;
  // One window button.
  CSize m_szSystemButton{0, 0};
  // The command of the help combo box, 0 for none, its width and prompt.
  UINT m_uiHelpComboId = 0;
  int m_nHelpComboWidth = 0;
  CString m_strHelpComboPrompt;
  // The class of the buttons made for sub-menus.
  CRuntimeClass* m_pMenuButtonRTC = nullptr;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnCancelMode();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  DECLARE_MESSAGE_MAP()

  // The buttons of the menu's top-level items replace the bar's.
  void BuildFromMenu(HMENU hMenu);
  // A new button of the menu-button class for a sub-menu.
  CDovoToolbarMenuButton* NewMenuButton(HMENU hSubMenu, LPCTSTR text) const;
  // The index after the last menu item: the window buttons and the
  // chevron come after it.
  int GetMenuItemsEnd() const;
  // Takes the child's system menu and icon and inserts its buttons.
  void InsertMaximizeButtons(CWnd* pChild);
  // The system-menu button first and the window buttons the child's styles
  // ask for last; answers the number of window buttons.
  int InsertWindowButtons(CWnd& child);
  void RemoveMaximizeButtons();
  // The active MDI child of the parent frame, or null.
  CWnd* GetActiveMDIChild() const;
  // Keys while the bar has the focus; TRUE when handled.
  BOOL OnMenuKey(const MSG& msg);
  void MoveHighlight(BOOL bForward);
  // The state of one menu's set under its key; ID 0 is the default menu.
  BOOL LoadMenuState(LPCTSTR path, int index, UINT menuResId, HMENU hMenu, BOOL bDefault);
  BOOL SaveMenuState(LPCTSTR path, int index, UINT menuResId, HMENU hMenu);
  // The resource ID of the default menu, asked of the owner when unset.
  UINT GetDefaultMenuResource() const;
  // Loads the shown menu's set again, with the MDI child's buttons when the
  // bar had them, and lays the frame out; FALSE when no set was kept.
  BOOL ReloadShownMenu(BOOL bWasMaximized);
  // The reset of the template menus and of the default menu: each new menu
  // is built and kept in the menu hash, each replaced one is added to
  // `replaced`. Answer the active template's menu, or null.
  HMENU RestoreTemplateMenus(std::vector<HMENU>& replaced);
  void RestoreDefaultMenu(std::vector<HMENU>& replaced);
  // The frame takes the new default menu and the MDI client the shown
  // menu's Window popup, before the replaced menus go.
  void HandNewMenusToFrame();
  // The chevron survives a rebuild of the buttons as a copy put back last.
  std::unique_ptr<CDovoToolbarButton> CopyChevron() const;
  void PutBackChevron(std::unique_ptr<CDovoToolbarButton> chevron);
};
