#pragma once
#include "ui/bars/CDovoToolBar.h"

// The floating bar that full-screen mode shows, holding the button that
// leaves it. Made and deleted by the full-screen object.
class CZODIrevIradazErudido : public CDovoToolBar {
  DECLARE_DYNAMIC(CZODIrevIradazErudido)
};
