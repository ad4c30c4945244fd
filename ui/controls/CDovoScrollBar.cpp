#include "ui/controls/CDovoScrollBar.h"

#include "ui/foundation/DovoRegisteredMessages.h"

BEGIN_MESSAGE_MAP(CDovoScrollBar, CScrollBar)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
END_MESSAGE_MAP()

LRESULT CDovoScrollBar::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}
