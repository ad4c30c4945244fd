#pragma once
#include <afxwin.h>

#include "ui/looks/office2010/CDovoVisualManager2010.h"

// A 2010 look whose scheme counts as loaded while the test sets the skins
// and colours it needs on the object itself.
class StyledLook : public CDovoVisualManager2010 {
 public:
  StyledLook() { m_bLoaded = TRUE; }
};
