#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonEdit.h"

// The box at the left of the application menu's bottom row: what is typed
// in it searches the ribbon's commands, and while results are listed the
// arrow keys and Enter act on them.
class CDovoRibbonSearchBox : public CDovoRibbonEdit {
  DECLARE_DYNCREATE(CDovoRibbonSearchBox)

 public:
  CDovoRibbonSearchBox();

  // The application menu searches for the new text.
  BOOL OnEditChange() override;
  // Up, Down and Enter go to the results unless the box or an open popup has the keys.
  BOOL OnProcessKey(UINT nChar) override;
};
