#pragma once
#include <afxtempl.h>

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/core/CDovoVisualManager.h"

class CDovoPopupMenu;

// The hover delay before a sub-menu opens, in milliseconds; -1 until the
// first bar reads the user's setting.
extern int g_nMenuShowDelay;
// The index, in its bar, of the item whose command went out last; -1 when it
// came without an item.
extern int g_nLastCommandIndex;
// Forgets the hover delay read and the last command, as at process start.
void DovoResetPopupMenuBarGlobals();

// The bar inside a popup menu: its buttons are the menu's items, each a menu
// button or a separator. It turns a menu handle into items and back, lays
// them out in columns, opens sub-menus while the mouse rests on an item, and
// sends the chosen command on.
class CDovoPopupMenuBar : public CDovoToolBar {
 public:
  CDovoPopupMenuBar();
  BOOL IsPlainToolbar() const override { return FALSE; }

  // The items.
  // Takes the item over and appends it.
  void AddItem(std::unique_ptr<CDovoToolbarMenuButton> item);
  // Null past the last item.
  CDovoToolbarMenuButton* GetItem(int index) const;
  int GetItemCount() const { return GetCount(); }
  // The rows a scroll bar beside the bar scrolls through, one per item.
  virtual int GetScrolledItemCount() const { return GetItemCount(); }
  // Fills the bar from the menu, every command shown. FALSE for a handle
  // that is no menu.
  virtual BOOL ImportFromMenu(HMENU hMenu, BOOL bShowAll = FALSE);
  // A new menu of the items: separators, sub-menus, commands, column breaks
  // and the default item, without their check and disabled states. The
  // caller owns it.
  virtual HMENU ExportToMenu() const;

  // Layout. The size the items take in columns, grown by 2 and kept between
  // the bar's limits; the empty menu's size without items.
  virtual CSize CalcSize(BOOL bVertical) const;
  void AdjustLocations() override;
  static CSize GetEmptyMenuSize() { return CSize(50, 20); }
  // The width of the image column at the left of the items; 0 without one.
  int GetGutterWidth() const {
    if (m_bNoGutter) return 0;
    const int width = GetMenuImageSize().cx + 2 * CDovoVisualManager::GetInstance()->GetMenuImageGutterMargin();
    return HasTwoImageColumns() ? 2 * width : width;
  }
  // The popup menu that holds the bar lists toolbars, each item with a check and an image.
  BOOL HasTwoImageColumns() const;
  // The size the items' images are drawn at: a locked related toolbar's own
  // image size, else the menu image size.
  virtual CSize GetCurrentMenuImageSize() const {
    return m_pRelatedToolBar != nullptr && m_pRelatedToolBar->IsLocked() ? m_pRelatedToolBar->GetImageSize()
                                                                         : GetMenuImageSize();
  }

  // Hover: sub-menus open and close after the menu delay.
  // Opens the item's sub-menu after the menu delay times the factor; null only cancels.
  void StartPopupMenuTimer(CDovoToolbarMenuButton* pItem, int factor = 1);
  // Cancels the pending opening of a sub-menu.
  void StopDelayedSubMenu() { StartPopupMenuTimer(nullptr); }
  // Closes at once the sub-menu that waits for its delayed close.
  virtual void CloseDelayedSubMenu();
  // The sub-menu that waits for its delayed close stays open and hot.
  virtual void RestoreDelayedSubMenu();
  // The hot item moved: sub-menus open and close after the delay.
  virtual void OnChangeHot(int iHot);
  void SetPopupIndex(int iIndex) override { OnChangeHot(iIndex); }
  static constexpr UINT_PTR kDelayedOpenTimerId = 1;
  static constexpr UINT_PTR kDelayedCloseTimerId = 2;

  // Commands. A chosen item's command goes to the menu's message window, a
  // user tool or the owner; the menu closes once the choosing handler has
  // returned.
  virtual BOOL OnSendCommand(CDovoToolbarButton* pButton);
  void InvokeMenuCommand(UINT uiCmdId, const CDovoToolbarButton* pMenuItem);
  // Marks this bar and the bars of all parent menus.
  void SetInCommand(BOOL bInCommand = TRUE);
  // Keys the popup forwards: arrows, Home, End and Tab move the highlight,
  // Enter chooses, letters are access keys. TRUE when the key was taken.
  virtual BOOL OnKey(UINT nChar);
  // Places an item the bar takes over at the index (-1: at the end), or
  // deletes the item; FALSE past the items.
  BOOL InsertItem(std::unique_ptr<CDovoToolbarMenuButton> item, int index);
  BOOL DeleteItem(int index);
  // Only the popup bar sends a released item's command, through OnSendCommand.
  BOOL OnReleaseButton(const CDovoToolbarButton* pButton) override;

  // The items bar of a parent menu, or else the toolbar that opened the
  // outermost menu, whose client area holds the screen point; the nearest
  // parent first. Null for none.
  CWnd* FindMenuBarAtPoint(CPoint screenPoint) const;
  // The popup menu that holds the bar, or null.
  CDovoPopupMenu* GetParentMenu() const;

  // Customizing: items are dragged into and out of the menu, one row above
  // another, and shown with or without their images.
  int FindDropIndex(CPoint point, CRect& rectDrag) const override;
  void DrawDragMarker(CDC* pDC) override;
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  CDovoToolbarButton* CreateDroppedButton(COleDataObject* pDataObject) override;
  BOOL PrepareCustomizeMenu(CDovoToolbarButton* pButton, CMenu* pMenu) override;
  void SetButtonStyle(int index, UINT style) override;
  void AdjustLayout() override;
  // A deleted item leaves no gap: the items close up and the menu is
  // repainted at once.
  void AdjustSizeImmediate() override;
  // Tooltips, status prompts and the items' command state.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
  BOOL OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const override;
  void ShowCommandPrompt(UINT nID) override;

  // Accessibility: the bar is a toolbar in the default state, named after
  // the button that opened its menu.
  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;

  // Personalized menus: the import leaves rarely used commands out, the
  // show-all item brings them back, and the bar marks them with a band
  // behind each run of them, in a menu opened from a button.
  void OnFillBackground(CDC* pDC) override;

  // A separator is a line across the menu, as in a vertical bar, whichever
  // way the bar's alignment points.
  void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) override;
  // Alt held on an item is no customizing drag: the click chooses the item.
  BOOL AllowAltCustomization() const override { return FALSE; }

  // The items have no image column.
  BOOL m_bNoGutter = FALSE;
  // The toolbar whose own images the items show; not owned, may be null.
  CDovoToolBar* m_pRelatedToolBar = nullptr;
  // The command of the menu's default item, drawn bold.
  UINT m_uiDefaultCommand = 0;
  // The items whose sub-menus open and close when timers 1 and 2 fire; not owned.
  CDovoToolbarMenuButton* m_pDelayedOpenButton = nullptr;
  CDovoToolbarMenuButton* m_pDelayedCloseButton = nullptr;
  // No press has happened in the bar yet.
  BOOL m_bFirstClickPending = TRUE;
  // The move that follows the menu's opening is no move of the user's.
  BOOL m_bIgnoreFirstMove = TRUE;
  // The rows scrolled off above the client area.
  int m_nFirstVisibleRow = 0;
  // The indents of separator lines from the item's left and the column's right edge.
  int m_nSeparatorOffsetLeft = 0;
  int m_nSeparatorOffsetRight = 0;
  // FALSE when the import left out rarely used commands.
  BOOL m_bAllCommandsShown = TRUE;
  // Width limits; below 1 no limit.
  int m_nMaxWidth = -1;
  int m_nMinWidth = -1;
  // The right edge of each column; rebuilt by every CalcSize.
  mutable CArray<UINT, UINT> m_arColumns;
  // The upper-case access key of each left-out command, to that command.
  CMap<UINT, UINT, UINT, UINT> m_HiddenAccessKeys{10};
  // Set while a chosen command is being delivered.
  BOOL m_bInCommand = FALSE;
  // The release of the click that opened the menu chooses nothing.
  BOOL m_bAcceptButtonUp = TRUE;
  // The items are an image palette in columns.
  BOOL m_bPaletteMode = FALSE;
  int m_nPaletteColumns = 1;
  // Drop-down list behaviour: no wrap-around, paging keys, the choice goes to the list.
  BOOL m_bListMode = FALSE;
  int m_nPageSize = 0;
  BOOL m_bPaging = FALSE;
  // The popup menu shows a side band beside the items.
  BOOL m_bSideBand = FALSE;
  // The separator of the image column lies inside it.
  BOOL m_bSeparatorInside = FALSE;
  // Where the cursor was when the bar was made; moves that stay there are no moves.
  CPoint m_ptCreation{-1, -1};
  // Set by the popup menu that holds the bar: the popup is resizing or
  // re-laying out.
  BOOL m_bResizing = FALSE;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  afx_msg void OnToolbarImageAndText();
  afx_msg void OnToolbarText();
  DECLARE_MESSAGE_MAP()

 private:
  // The menu image size grown by 2, at least one text line high.
  static CSize GetDefaultItemSize();
  // Reads the user's "MenuShowDelay" once per process.
  static void ReadMenuShowDelay();
  // The window that hears the menu's messages before it opens.
  CWnd* GetMenuMessageTarget() const;
  // Adds one menu entry; a separator only between items.
  void ImportItem(HMENU hMenu, int position, int rowsPerColumn, BOOL bShowAll);
  // A mouse message outside the client area goes to the menu bar under it.
  BOOL ForwardMouseMessage(UINT message, UINT nFlags, CPoint point);
  // The bar's popup takes the keyboard and the mouse again.
  void ActivateOwnMenu();
  // Keyboard: an item qualifies for the highlight unless it is a separator,
  // hidden or inert.
  BOOL CanHighlight(int index) const;
  // The first qualifying item from `start` in steps of `step`; -1 for none.
  int FindHighlightable(int start, int step, BOOL bWrap) const;
  // Where an arrow, Home or End moves the highlight; -1 nowhere.
  int FindNavigationTarget(UINT key) const;
  void ChooseHighlightedItem();
  BOOL PageHighlight(UINT direction);
  BOOL OnAccessKey(UINT nChar);
  void MoveHighlight(int index, BOOL bNavigation);
  // Posts the command to the menu's message window, a user tool or the owner.
  void PostMenuCommand(UINT uiCmdId);
  // Personalized menus: a left-out command keeps its access key.
  void HideRarelyUsedItem(UINT command, LPCTSTR text);
};
