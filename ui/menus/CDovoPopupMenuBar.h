#pragma once
#include <memory>
#include <vector>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/core/CDovoVisualManager.h"

// The bar inside a popup menu: its buttons are the menu's items.
class CDovoPopupMenuBar : public CDovoToolBar {
 public:
  BOOL IsPlainToolbar() const override { return FALSE; }
  // The width of the image column at the left of the items; 0 without one.
  int GetGutterWidth() const {
    if (m_bNoGutter) return 0;
    const int width = GetMenuImageSize().cx + 2 * CDovoVisualManager::GetInstance()->GetMenuImageGutterMargin();
    return HasTwoImageColumns() ? 2 * width : width;
  }

  // The popup menu that holds the bar lists toolbars, each item with a check and an image.
  BOOL HasTwoImageColumns() const;
  // Takes the item over and makes the bar its parent.
  void AddItem(std::unique_ptr<CDovoToolbarMenuButton> item);
  // Null past the last item.
  CDovoToolbarMenuButton* GetItem(int index) const;
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // A new menu of the items: separators, sub-menus and commands, without
  // their check and disabled states. The caller owns it.
  HMENU ExportToMenu() const;
  // Opens the item's sub-menu after the menu delay times the factor; null only cancels.
  void StartPopupMenuTimer(CDovoToolbarMenuButton* pItem, int factor = 1);
  // The hover delay before a sub-menu opens, in milliseconds.
  static inline int m_nMenuShowDelay = 500;
  // Set while a chosen command is being delivered.
  BOOL m_bInCommand = FALSE;
  // The size the items take: their rectangles' extent, or the empty menu's size.
  virtual CSize CalcSize(BOOL bVertical) const;
  static CSize GetEmptyMenuSize() { return CSize(50, 20); }

  // The items bar of a parent menu, or else the toolbar that opened the
  // outermost menu, whose client area holds the screen point; the nearest
  // parent first. Null for none.
  CWnd* FindMenuBarAtPoint(CPoint screenPoint) const;
  // Cancels the pending opening of a sub-menu.
  void StopDelayedSubMenu();

  // The items have no image column.
  BOOL m_bNoGutter = FALSE;
  // The separator of the image column lies inside it.
  BOOL m_bSeparatorInside = FALSE;
  // The items are laid out in columns, like a palette.
  BOOL m_bPaletteMode = FALSE;
  // Drop-down list behaviour: the keys the list does not use pass on to the
  // window it serves, and a dialog lets them reach that window too.
  BOOL m_bListMode = FALSE;
  // The popup menu shows a side band beside the items.
  BOOL m_bSideBand = FALSE;
  // The toolbar whose own images the items show; not owned, may be null.
  CDovoToolBar* m_pRelatedToolBar = nullptr;
  // The command of the menu's default item, drawn bold.
  UINT m_uiDefaultCommand = 0;
  // The size the items' images are drawn at: a locked related toolbar's own
  // image size, else the menu image size.
  virtual CSize GetCurrentMenuImageSize() const {
    return m_pRelatedToolBar != nullptr && m_pRelatedToolBar->IsLocked() ? m_pRelatedToolBar->GetImageSize()
                                                                         : GetMenuImageSize();
  }
  // What the popup menu calls; the bar's import and keyboard build them out.
  // Fills the bar with the menu's items; FALSE for a handle that is no menu.
  virtual BOOL ImportFromMenu(HMENU hMenu, BOOL bShowAllCommands = FALSE);
  // A key the popup menu passes on; TRUE when the bar used it.
  virtual BOOL OnKey(UINT nChar);
  // Places an item the bar takes over at the index (-1: at the end), or
  // deletes the item; FALSE past the items.
  BOOL InsertItem(std::unique_ptr<CDovoToolbarMenuButton> item, int index);
  BOOL DeleteItem(int index);

  // The item whose sub-menu opens when the delay timer fires; not owned.
  CDovoToolbarMenuButton* m_pDelayedOpenButton = nullptr;
  static constexpr UINT_PTR kDelayedOpenTimerId = 1;

  // Set by the popup menu that holds the bar: the rows scrolled off above
  // the items area, and whether the popup is resizing or re-laying out.
  int m_nFirstVisibleRow = 0;
  BOOL m_bResizing = FALSE;

 private:
  std::vector<std::unique_ptr<CDovoToolbarMenuButton>> m_items;
};
