#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDlgImpl.h"

// The library's dialog: the current look may paint its background, controls and frame.
class CDovoDialog : public CDialog {
 public:
  using CDialog::CDialog;

  // Set while the dialog draws its background and controls in the look's style.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

  CDovoDlgImpl m_Impl;

 protected:
  BOOL m_bVisualManagerStyle = FALSE;
};
