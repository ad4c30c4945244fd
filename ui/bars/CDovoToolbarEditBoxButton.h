#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

// A toolbar button that holds a single-line edit box.
class CDovoToolbarEditBoxButton : public CDovoToolbarButton {
 public:
  // Flat edit boxes show a frame only while hot or focused.
  static BOOL IsFlatMode() { return m_bFlat; }
  static inline BOOL m_bFlat = TRUE;
};
