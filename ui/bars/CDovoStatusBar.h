#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoControlBar.h"

// The frame's status bar. Its right end can be an extended area that the
// looks draw with a skin of its own.
class CDovoStatusBar : public CDovoControlBar {
 public:
  // Fills rect with the extended area, in client coordinates; FALSE when there is none.
  virtual BOOL GetExtendedArea(CRect& rect) const {
    rect.SetRectEmpty();
    return FALSE;
  }

  // Stretching panes are drawn without a border by looks that honour it.
  BOOL m_bStretchPanesBorderless = FALSE;
};
