#pragma once
#include <afxwin.h>

#include "ui/menus/CDovoPopupMenuBar.h"

// The calculator's bar of keys, in a popup or standing alone.
class CDovoCalculator : public CDovoPopupMenuBar {
 public:
  // Set when the calculator stands in a dialog.
  BOOL IsDialogControl() const { return m_bIsDlgControl; }
  // Set when it draws in the look's style rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  BOOL m_bIsDlgControl = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
};
