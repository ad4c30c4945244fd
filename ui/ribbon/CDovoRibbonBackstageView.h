#pragma once
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

// The window of the ribbon's backstage (File tab) view, which hosts the
// backstage pages as dialogs.
class CDovoRibbonBackstageView : public CDovoRibbonPanelMenuBar {
 public:
  // Where the view belongs, in its parent's client coordinates (screen
  // coordinates without a parent): the ribbon's frame's client area below
  // the ribbon's caption and tab row. Empty without a ribbon window.
  void CalcViewRect(CRect& rect) const;
};
