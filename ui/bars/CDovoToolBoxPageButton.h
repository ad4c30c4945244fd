#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

// The button that opens one page of a tool box; checked while its page is open.
class CDovoToolBoxPageButton : public CDovoToolbarButton {
 public:
  // The mouse is over the button.
  BOOL m_bIsHighlighted = FALSE;
};
