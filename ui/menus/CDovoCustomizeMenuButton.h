#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarMenuButton.h"

class CDovoToolBar;

// An item of a toolbar's options menu: here the chevron's item that puts the
// toolbar and its sibling on one row, or on two when they share one.
class CDovoCustomizeMenuButton : public CDovoToolbarMenuButton {
  DECLARE_DYNCREATE(CDovoCustomizeMenuButton)

 public:
  CDovoCustomizeMenuButton() = default;
  CDovoCustomizeMenuButton(UINT id, HMENU menu, int image, LPCTSTR text = nullptr, BOOL userImage = FALSE)
      : CDovoToolbarMenuButton(id, menu, image, text, userImage) {}

  // The plain button's fields and the item's own; no sub-menu.
  void CopyFrom(const CDovoToolbarButton& source) override;
  // The rows item switches the rows of the target toolbar and its sibling,
  // then lets the menu close.
  BOOL HandleMenuItemClick() override;

  // The command of the items that run no command of the application.
  static constexpr UINT kItemCommand = static_cast<UINT>(-20);
  BOOL m_bRowsItem = FALSE;

 private:
  // The clicked item stays lit while the bars change under the menu.
  void BecomeHotItem();
};

// The toolbar the options menu's items act on; set before they are built.
// Not owned.
inline CDovoToolBar* g_pCustomizeTargetToolBar = nullptr;
