#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

// A push button in a state its mouse and keyboard handling would leave it
// in; a backstage one draws as the backstage view's buttons do.
class LookButton : public CDovoButton {
 public:
  explicit LookButton(BOOL backstage = FALSE) { m_bBackstageMode = backstage; }
  void SetState(BOOL hot, BOOL pushed, BOOL checked, BOOL isDefault = FALSE) {
    m_bHighlighted = hot;
    m_bPushed = pushed;
    m_bChecked = checked;
    m_bDefaultButton = isDefault;
  }
};
