#include "ui/controls/CDovoSpinButtonCtrl.h"

#include "ui/foundation/DovoRegisteredMessages.h"

BEGIN_MESSAGE_MAP(CDovoSpinButtonCtrl, CSpinButtonCtrl)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
END_MESSAGE_MAP()

LRESULT CDovoSpinButtonCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoSpinButtonCtrl::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}
