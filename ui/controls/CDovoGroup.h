#pragma once
#include <afxwin.h>

// The library's group box; the current look draws its frame and caption.
class CDovoGroup : public CButton {
 public:
  // Set while the group box lies on glass: its caption then keeps its alpha.
  BOOL IsOnGlass() const { return m_bOnGlass; }

 protected:
  BOOL m_bOnGlass = FALSE;
};
