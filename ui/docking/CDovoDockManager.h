#pragma once
#include <afx.h>

// Docks the control bars of one frame window.
class CDovoDockManager : public CObject {
 public:
  // Set when the system colours change; a dock manager that finds it set
  // makes its smart-docking markers anew, in the new colours, and clears it.
  static inline BOOL m_refreshSmartDocking = FALSE;
};
