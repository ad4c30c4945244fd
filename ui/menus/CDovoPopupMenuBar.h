#pragma once
#include "ui/bars/CDovoToolBar.h"
#include "ui/looks/core/CDovoVisualManager.h"

// The bar inside a popup menu: its buttons are the menu's items.
class CDovoPopupMenuBar : public CDovoToolBar {
 public:
  // The width of the image column at the left of the items; 0 without one.
  int GetGutterWidth() const {
    if (m_bNoGutter) return 0;
    const int width = GetMenuImageSize().cx + 2 * CDovoVisualManager::GetInstance()->GetMenuImageGutterMargin();
    return HasTwoImageColumns() ? 2 * width : width;
  }

  // The popup menu that holds the bar lists toolbars, each item with a check and an image.
  BOOL HasTwoImageColumns() const;

  // The items have no image column.
  BOOL m_bNoGutter = FALSE;
  // The separator of the image column lies inside it.
  BOOL m_bSeparatorInside = FALSE;
  // The items are laid out in columns, like a palette.
  BOOL m_bPaletteMode = FALSE;
};
