#pragma once
#include "ui/bars/CDovoToolbarButton.h"

// A combo box on a toolbar. The controls that ask the look to draw a combo
// box pass one too; its flags tell the look who is asking.
class CDovoToolbarComboBoxButton : public CDovoToolbarButton {
 public:
  // The button stands for a dialog's own combo box.
  BOOL m_bDialogCombo = FALSE;
  // Ribbon edits and combo boxes.
  BOOL m_bRibbon = FALSE;
  // Copied by a ribbon combo box from its element: the skin's own frame.
  BOOL m_bRibbonElementStyle = FALSE;
};
