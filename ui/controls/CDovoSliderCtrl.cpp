#include "ui/controls/CDovoSliderCtrl.h"

#include "ui/foundation/DovoRegisteredMessages.h"

BEGIN_MESSAGE_MAP(CDovoSliderCtrl, CSliderCtrl)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
END_MESSAGE_MAP()

// The look and the platform paint the channel and thumb differently.
LRESULT CDovoSliderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  RedrawWindow();
  return 0;
}

LRESULT CDovoSliderCtrl::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}
