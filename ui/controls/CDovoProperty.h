#pragma once
#include <afxwin.h>

// One named value of a property list.
class CDovoProperty : public CObject {
 public:
  BOOL IsEnabled() const { return m_bEnabled; }
  void Enable(BOOL bEnable = TRUE) { m_bEnabled = bEnable; }

 protected:
  BOOL m_bEnabled = TRUE;
};
