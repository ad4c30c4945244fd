#pragma once
#include <afxwin.h>

#include "ui/foundation/DovoRegisteredMessages.h"

// A platform control that keeps the flags its dialog tells it for its next
// painting: whether the current look draws it ("ZURE_ONSETCONTROLVMMODE")
// and whether it lies on glass ("ZURE_ONSETCONTROLAERO"); both answer 0.
template <class TBase>
class CDovoLookFlagsCtrl : public TBase {
 public:
  BOOL IsOnGlass() const { return m_bOnGlass; }
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  BOOL m_bOnGlass = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;

  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
    m_bVisualManagerStyle = static_cast<BOOL>(wParam);
    return 0;
  }
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
    m_bOnGlass = static_cast<BOOL>(wParam);
    return 0;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_TEMPLATE_MESSAGE_MAP(CDovoLookFlagsCtrl, TBase, TBase)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
END_MESSAGE_MAP()
