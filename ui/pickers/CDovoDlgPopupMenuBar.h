#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The hidden, empty bar of a dialog popup: it only makes the popup at least
// as wide as its dialog.
class CDovoDlgPopupMenuBar : public CDovoPopupMenuBar {
 public:
  // Without items no empty menu's size: only the width of the dialog.
  CSize CalcSize(BOOL bVertical) const override;
  // The dialog alone decides how small the popup may get.
  void GetMinSize(CSize& size) const override { size = CSize(0, 0); }

  // The dialog's width; grows and shrinks as the user resizes the popup.
  int m_nMinBarWidth = 0;
};
