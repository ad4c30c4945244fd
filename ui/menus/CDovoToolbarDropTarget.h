#pragma once
#include <afxole.h>

class CDovoToolBar;

// The OLE drop target every toolbar registers for its window, so that
// buttons can be dragged onto it while the toolbars are customized.
class CDovoToolbarDropTarget : public COleDropTarget {
 public:
  // Registers the bar's window with OLE; FALSE when OLE refuses it.
  BOOL Register(CDovoToolBar* pOwner);

 protected:
  // The toolbar the drops go to; not owned.
  CDovoToolBar* m_pOwner = nullptr;
};
