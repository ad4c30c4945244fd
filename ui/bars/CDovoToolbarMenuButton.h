#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoPopupMenu;

// A toolbar button that opens a menu; on a popup menu bar it is a menu item.
class CDovoToolbarMenuButton : public CDovoToolbarButton {
  DECLARE_SERIAL(CDovoToolbarMenuButton)

 public:
  CDovoToolbarMenuButton() = default;
  // A button for a command whose sub-menu is built from `menu` (may be null).
  CDovoToolbarMenuButton(UINT id, HMENU menu, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE);
  // Unlinks the open menu, which lives on until its window goes.
  ~CDovoToolbarMenuButton() override;
  CDovoToolbarMenuButton(const CDovoToolbarMenuButton&) = delete;
  CDovoToolbarMenuButton& operator=(const CDovoToolbarMenuButton&) = delete;
  // The base fields, then the tear-off command, the palette fields where the
  // data version has them and the sub-buttons with their classes.
  void Serialize(CArchive& ar) override;
  // A copy takes copies of the source's sub-buttons in place of its own.
  void CopyFrom(const CDovoToolbarButton& source) override;
  BOOL IsDroppedDown() const override { return m_pPopupMenu != nullptr; }
  // Same command and sub-buttons that compare equal, in order.
  BOOL CompareWith(const CDovoToolbarButton& other) const override;
  void ResetImageToDefault() override;
  void SetRadio() override;
  // The parent decides the mode: toolbar button, menu-bar item or menu row.
  void OnChangeParentWnd(CWnd* parent) override;
  // A split button's arrow, a menu-bar item or a menu row opens the popup.
  BOOL OnClick(CWnd* pWnd, BOOL bDelay) override;
  BOOL OnContextHelp(CWnd* pWnd) override { return OnClick(pWnd, FALSE); }
  void OnCancelMode() override;
  BOOL OnBeforeDrag() const override;
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) override;
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  // A command-list row with the sub-menu arrow of a button that has one.
  int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
  // On a toolbar or menu bar; menu rows are drawn by DrawMenuItem.
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // The look draws no border of its own around a menu button.
  BOOL HasBorder() const override { return FALSE; }
  // Moved by an Alt+drag out of a menu: the menus write their items back.
  void OnMovedByAltDrag() override;

  // Opens the sub-menu beside the button; FALSE, with no menu left behind,
  // when there is nothing to show or the window cannot be made.
  virtual BOOL OpenPopupMenu(CWnd* pWnd = nullptr);
  // The sub-buttons become the items of the menu; an invalid handle leaves none.
  virtual int CreateFromMenu(HMENU hMenu);
  // A new menu of the sub-buttons, owned by the caller; null without any.
  virtual HMENU CreateMenu() const;
  virtual CDovoPopupMenu* CreatePopupMenu();
  virtual void OnPopupMenuCreated() {}
  // TRUE: the popup opens even when there are no sub-buttons.
  virtual BOOL OpensWithoutItems() const { return FALSE; }
  virtual BOOL IsRegularMenuButton() const { return TRUE; }
  // TRUE: the row handles a click itself instead of sending its command.
  virtual BOOL HandleMenuItemClick() { return FALSE; }
  // TRUE: while the popup is open the menu bar keeps its hot item.
  virtual BOOL HoldsBarWhileDropped() const { return FALSE; }
  // TRUE: a row with a sub-menu also has a command part left of its arrow.
  virtual BOOL IsSplitMenuItem() const { return FALSE; }
  BOOL HasTearOffId() const { return m_nTearOffId != 0; }
  virtual void SetTearOffId(UINT id);

  // The style bit of an item that starts a new menu column.
  static constexpr UINT kMenuBreakStyle = 0x20000000;
  // While set, the top-level frame is asked to draw every menu item's image,
  // also over one the item drew itself.
  static inline BOOL m_bAlwaysCallOwnerDraw = FALSE;

  // The image column of a menu row, within the button rectangle.
  void GetMenuImageArea(CRect& rect) const;
  // Half the menu image width plus 3, and the width of the menu arrow glyphs.
  static void GetMenuImageMetrics(int& halfImageWidth, int& glyphWidth);
  // The icon centred in the rectangle at the small-icon size, smaller when the rectangle is.
  static void DrawDocumentIcon(CDC* pDC, const CRect& rect, HICON icon);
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

 private:
  int CreateFromMenuAtDepth(HMENU hMenu, int depth);
  // The room the arrow takes along the bar.
  int GetArrowExtra(BOOL bHorz) const;
  // A menu row shows the command's current shortcut after its tab.
  void UpdateShortcutLabel();
  // A command button whose arrow alone opens the menu.
  BOOL IsSplitButton() const;
  void DrawArrowGlyph(CDC* pDC, BOOL bHorz, BOOL bHighlight, BOOL bPushed);
  // The hot or pushed border; a split button pushed by its arrow shows the
  // command part hot and the arrow pushed.
  void DrawMenuButtonBorder(CDC* pDC, const CRect& rect, const CRect& buttonPart, BOOL bHighlight, BOOL bPushedOrOpen,
                            BOOL bFlat);
  // Where, in screen coordinates, and to which side the popup opens.
  void GetPopupAnchor(CWnd* pWnd, const CDovoPopupMenu& popup, CPoint& point, int& direction) const;
};
