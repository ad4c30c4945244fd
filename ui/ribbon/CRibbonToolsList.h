#pragma once
#include <afxwin.h>

#include "ui/menus/CToolsList.h"

// The ribbon Tools page's list of user tools, the Tools page's list over the
// page's copy of the manager.
class CRibbonToolsList : public CToolsList {
 public:
  using CToolsList::CToolsList;
};
