#include "ui/controls/CDovoSliderCtrl.h"

BEGIN_MESSAGE_MAP(CDovoSliderCtrl, CDovoLookFlagsCtrl<CSliderCtrl>)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
END_MESSAGE_MAP()

// The look and the platform paint the channel and thumb differently.
LRESULT CDovoSliderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CDovoLookFlagsCtrl<CSliderCtrl>::OnSetControlVMMode(wParam, lParam);
  RedrawWindow();
  return result;
}
