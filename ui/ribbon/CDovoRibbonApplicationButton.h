#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoRibbonButton.h"

class CDovoRibbonBar;

// The round button at the top left of the ribbon that opens the application
// menu: a ribbon button that always shows its large image, centred, and no text.
class CDovoRibbonApplicationButton : public CDovoRibbonButton {
 public:
  explicit CDovoRibbonApplicationButton(CDovoRibbonBar* pRibbonBar = nullptr) { m_pRibbonBar = pRibbonBar; }

  BOOL IsMainButton() const override { return TRUE; }
  BOOL HasMenuImage() const override { return FALSE; }
  // It sits in the bar's caption, not on a category.
  BOOL IsWithoutParentBar() const override { return FALSE; }
};
