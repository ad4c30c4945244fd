#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoButton.h"

// A button of a desktop alert; its close button is drawn as a window's.
class CDovoPopupWindowButton : public CDovoButton {
 public:
  explicit CDovoPopupWindowButton(BOOL bCloseButton = FALSE) : m_bCloseButton(bCloseButton) {}

  BOOL IsCloseButton() const { return m_bCloseButton; }

 private:
  BOOL m_bCloseButton;
};
