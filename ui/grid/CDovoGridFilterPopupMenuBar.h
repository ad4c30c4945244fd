#pragma once
#include "ui/menus/CDovoPopupMenuBar.h"

// The items bar of a column's filter popup: as wide as its minimum width at
// least, and of no size at all without items, so that the value list below
// it starts at the top of the popup.
class CDovoGridFilterPopupMenuBar : public CDovoPopupMenuBar {
 public:
  CSize CalcSize(BOOL bVertical) const override;
  void SetMinWidth(int width) { m_nMinWidth = width; }
  // No item stays highlighted once the keyboard went to the value list.
  void RemoveHighlight();
};
