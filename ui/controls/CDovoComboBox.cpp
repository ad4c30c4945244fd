#include "ui/controls/CDovoComboBox.h"

#include "ui/foundation/DovoRegisteredMessages.h"

BEGIN_MESSAGE_MAP(CDovoComboBox, CComboBox)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
END_MESSAGE_MAP()

LRESULT CDovoComboBox::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoComboBox::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}
