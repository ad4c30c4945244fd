#pragma once
#include "ui/ribbon/CDovoRibbonButton.h"

// One item of a gallery, or one of its side buttons (indexes -1 to -3).
class CDovoRibbonPaletteIcon : public CDovoRibbonButton {
 public:
  int GetIndex() const { return m_nIndex; }

  int m_nIndex = 0;
};
