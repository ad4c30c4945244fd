#pragma once
#include <afxwin.h>

class CDovoToolBarImages;
class CDovoToolbarMenuButton;

// How one menu row is being drawn, as the image column needs it.
struct MenuRowState {
  BOOL highlight = FALSE;
  BOOL disabled = FALSE;
  BOOL customize = FALSE;
  BOOL grayDisabled = FALSE;
  // The caller painted the row: no fills and no highlighted frame.
  BOOL contentOnly = FALSE;
  // The image column is filled for the item's state.
  BOOL paintState = FALSE;
  // The look highlights the whole row rather than the column and the text apart.
  BOOL wholeRow = FALSE;
};

// The image column at the left of a menu row and what was drawn in it.
struct MenuItemImageColumn {
  CRect image;
  // Where the state fill and the image frame go.
  CRect frame;
  BOOL imageDrawn = FALSE;
  BOOL systemGlyphDrawn = FALSE;
};

// Where the row's image comes from.
struct MenuItemImages {
  // The strip the caller prepared for drawing; may be null.
  CDovoToolBarImages* prepared = nullptr;
  // The strip the row's menu shows, and the size its images are drawn at
  // (0 by 0 for their own).
  CDovoToolBarImages* strip = nullptr;
  CSize drawSize = CSize(0, 0);
};

// Fills and frames the column for the item's state and draws its image,
// check mark or system-command glyph.
MenuItemImageColumn DrawMenuItemImageColumn(CDC* pDC, CDovoToolbarMenuButton& item, const CRect& row,
                                            MenuItemImages images, const MenuRowState& state);
