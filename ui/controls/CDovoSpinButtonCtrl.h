#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "ui/controls/CDovoLookFlagsCtrl.h"

// The library's up-down control, painted through the current look.
class CDovoSpinButtonCtrl : public CDovoLookFlagsCtrl<CSpinButtonCtrl> {
 public:
  // The ribbon's spin control answers TRUE, and is then drawn without the Windows theme.
  virtual BOOL IsRibbonControl() const { return FALSE; }
};
