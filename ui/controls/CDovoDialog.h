#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoDlgImpl.h"

// The library's dialog: the current look may paint its background, controls and frame.
class CDovoDialog : public CDialog {
 public:
  using CDialog::CDialog;

  CDovoDlgImpl m_Impl;
};
