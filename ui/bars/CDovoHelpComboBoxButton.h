#pragma once
#include <afxwin.h>

#include "ui/bars/CDovoToolbarComboBoxButton.h"

// The box at the menu bar's right end where the user types a help question.
class CDovoHelpComboBoxButton : public CDovoToolbarComboBoxButton {
  DECLARE_SERIAL(CDovoHelpComboBoxButton)

 public:
  CDovoHelpComboBoxButton() = default;
  CDovoHelpComboBoxButton(UINT id, int width, LPCTSTR prompt = nullptr);

  // The prompt follows the combo's fields once more.
  void Serialize(CArchive& ar) override;
  BOOL IsCustomizable() const override { return FALSE; }
};
