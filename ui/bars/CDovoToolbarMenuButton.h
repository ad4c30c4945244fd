#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoPopupMenu;

// A toolbar button that opens a menu; on a popup menu bar it is a menu item.
class CDovoToolbarMenuButton : public CDovoToolbarButton {
  DECLARE_DYNCREATE(CDovoToolbarMenuButton)

 public:
  ~CDovoToolbarMenuButton() override;
  // A copy takes copies of the source's sub-buttons in place of its own.
  void CopyFrom(const CDovoToolbarButton& source) override;
  virtual BOOL IsDroppedDown() const { return m_pPopupMenu != nullptr; }
  // The open menu's frame meets the button's; a menu bar's system-menu button says no.
  virtual BOOL IsJoinedToMenu() const { return TRUE; }

  // The open menu, null while it is closed; the menu owns itself.
  CDovoPopupMenu* m_pPopupMenu = nullptr;
  // As a menu item: its sub-menu opens flush with this menu, their frames
  // joined where they meet. Off for a new button, kept by a copy.
  BOOL m_bJoinsSubMenu = FALSE;
  // The buttons of the sub-menu, first to last; owned. Empty: no sub-menu.
  CObList m_subButtons;

  // Paints the button as one row of a popup menu. With `bContentOnly` the
  // caller has painted the row's background and highlight.
  void DrawMenuItem(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bCustomizeMode, BOOL bHighlight,
                    BOOL bGrayDisabledButtons, BOOL bContentOnly = FALSE);
  // TRUE: a row with a sub-menu also has a command part left of its arrow.
  virtual BOOL IsSplitMenuItem() const { return FALSE; }

  // The button draws and honours a drop-down arrow.
  BOOL m_bArrow = FALSE;
  // The parent is a popup menu bar: the button is a menu row.
  BOOL m_bMenuMode = FALSE;
  // The item is its menu's default item, drawn bold.
  BOOL m_bDefaultItem = FALSE;
  // The last click hit the arrow part of a split button.
  BOOL m_bArrowClicked = FALSE;
  // The orientation given to the last size calculation.
  BOOL m_bHorzMenu = TRUE;
  // The open sub-menu waits for its delayed close.
  BOOL m_bClosePending = FALSE;
  // The button opens a popup even with a command and no sub-buttons.
  BOOL m_bAlwaysPopup = FALSE;
  // The command of the bar torn off this sub-menu, 0 for none.
  UINT m_nTearOffId = 0;
  // The check mark is a radio dot.
  BOOL m_bRadio = FALSE;
  // The window that hears the popup's commands; null for the owner.
  CWnd* m_pMessageWnd = nullptr;
  // The sub-menu opens as an image palette of `m_nPaletteColumns` columns.
  BOOL m_bPaletteMode = FALSE;
  int m_nPaletteColumns = 1;
  // A menu row shows a down arrow in place of the sub-menu arrow.
  BOOL m_bDownArrow = FALSE;
  // On a horizontal toolbar the popup opens at the top-right corner.
  BOOL m_bOpenBeside = FALSE;
  // The arrow part, and the arrow part of a split menu row, in the
  // parent's client coordinates.
  CRect m_rectArrow;
  CRect m_rectSplit;
};
