#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

// A Back, Forward, Home or Close button of a tasks pane's toolbar; its
// command tells which.
class CDovoTasksPaneNavigateButton : public CDovoToolbarButton {
  DECLARE_SERIAL(CDovoTasksPaneNavigateButton)

 public:
  // Locked and without an image.
  CDovoTasksPaneNavigateButton() { m_bLocked = TRUE; }
  CDovoTasksPaneNavigateButton(UINT id, int image, LPCTSTR text) : CDovoToolbarButton(id, image, text, FALSE, TRUE) {}
};
