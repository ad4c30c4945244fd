#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

// The child id names the row as the grid's accessible children do (row id
// + 1), so that a client can ask the grid about the row it was told of.
void CDovoGridCtrl::NotifyAccessibleFocus(CDovoGridRow* row, CDovoGridItem* /*item*/) {
  if (!dovoGlobalData.m_accessibilitySupport || row == nullptr || GetSafeHwnd() == nullptr) return;
  dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, row->GetRowId() + 1);
}
