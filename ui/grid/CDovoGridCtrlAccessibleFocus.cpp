#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

// The child id is the screen point of the cell's top-left (the row's without
// a cell), x in the low word and y in the high word.
void CDovoGridCtrl::NotifyAccessibleFocus(CDovoGridRow* row, CDovoGridItem* item) {
  if (!dovoGlobalData.m_accessibilitySupport || row == nullptr || GetSafeHwnd() == nullptr) return;
  CPoint corner = item != nullptr ? item->GetRect().TopLeft() : row->GetRect().TopLeft();
  ClientToScreen(&corner);
  dovoGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, MAKELONG(corner.x, corner.y));
}
