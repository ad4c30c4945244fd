#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

class CDovoToolBar;

// An item of a toolbar's options menu. In a toolbar's "Add or Remove
// Buttons" sub-menu it stands for one button of the target toolbar: ticked
// while the button shows, a click shows or hides it at once and the menu
// stays open; an item for an original button the user removed puts it back;
// the reset item asks the toolbar to reset. In the chevron's own menu it is
// the item that puts the toolbar and its sibling on one row, or on two.
class CDovoCustomizeMenuButton : public CDovoToolbarMenuButton {
  DECLARE_DYNCREATE(CDovoCustomizeMenuButton)

 public:
  CDovoCustomizeMenuButton() = default;
  CDovoCustomizeMenuButton(UINT id, HMENU menu, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE)
      : CDovoToolbarMenuButton(id, menu, image, text, userImage) {}

  // The button the item stands for: its index in the target toolbar when
  // present, else the place it goes back to; kResetItem for the reset item.
  // The tick follows the button's visibility; the reset item of a toolbar
  // the user made is greyed.
  void SetItem(int index, BOOL present, BOOL reserved);

  // The plain button's fields and the item's own; no sub-menu.
  void CopyFrom(const CDovoToolbarButton& source) override;
  // Wide enough for the tick column, the image column and the text.
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  // The tick box, then the item as a menu row beside it.
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  // TRUE keeps the menu open and sends no command; FALSE lets the menu
  // deliver the item's command and close.
  BOOL HandleMenuItemClick() override;
  // The tick of a ticked item, in the look's menu check.
  virtual void DrawCheckBox(CDC* pDC, const CRect& rect, BOOL bHighlight);

  // The command of the items that run no command of the application.
  static constexpr UINT kItemCommand = static_cast<UINT>(-20);
  // The index that marks the reset item.
  static constexpr int kResetItem = 17016;

  int m_nIndex = -1;
  // The button is shown on the toolbar.
  BOOL m_bChecked = FALSE;
  // Kept and copied as SetItem was given it; nothing reads it.
  BOOL m_bReserved = FALSE;
  // The button is on the toolbar; TRUE for the reset item too.
  BOOL m_bPresent = FALSE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bRowsItem = FALSE;

 private:
  BOOL IsResetItem() const { return m_nIndex == kResetItem; }
  // The clicked item stays lit while the bars change under the menu.
  void BecomeHotItem();
  // The text as the menu shows it: up to its tab, or the command's tip
  // when it has none, then the command's shortcut.
  void PrepareText();
  BOOL ToggleButton(CDovoToolBar& target);
  BOOL PutButtonBack(CDovoToolBar& target);
  // Items after a button put back at `index` stand for buttons one further on.
  void ShiftItemsFrom(int index);
};

// The toolbar the options menu's items act on; set before they are built.
// Not owned.
inline CDovoToolBar* g_pCustomizeTargetToolBar = nullptr;
