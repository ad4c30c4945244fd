#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonElement.h"

// A pane of a ribbon status bar: a text or an image that may act as a button.
class CDovoRibbonStatusBarPane : public CDovoBaseRibbonElement {
 public:
  // TRUE for a pane in the bar's extended area on the right.
  BOOL IsExtended() const { return m_bIsExtended; }

 protected:
  BOOL m_bIsExtended = FALSE;
};
