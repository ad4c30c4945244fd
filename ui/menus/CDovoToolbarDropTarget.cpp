#include "ui/menus/CDovoToolbarDropTarget.h"

#include "ui/bars/CDovoToolBar.h"

BOOL CDovoToolbarDropTarget::Register(CDovoToolBar* pOwner) {
  m_pOwner = pOwner;
  return COleDropTarget::Register(pOwner);
}
