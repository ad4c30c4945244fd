#pragma once
#include "ui/foundation/CDovoToolBarImages.h"

// The icons that show a cell's icon-set level in the columns it is set for:
// the level picks one image of the strip, from the first (lowest levels) to
// the last.
class CDovoGridDataStateIconSet {
 public:
  enum Side { kLeftSide = 0, kRightSide = 1 };

  CDovoToolBarImages m_Images;
  // The last image for the lowest levels.
  BOOL m_bReverseOrder = FALSE;
  // Which edge of the cell the icon goes to.
  int m_nSide = kLeftSide;
};
