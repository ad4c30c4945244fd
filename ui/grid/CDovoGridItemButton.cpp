/*
 * Wraps a button click so that a changed label raises OnValueChanged.
 */
#include "ui/grid/CDovoGridItem.h"

void CDovoGridItem::DoClickButton(CPoint point) {
  const CString before = GetLabel();
  {
    CWaitCursor wait;
    OnClickButton(point);
  }
  if (GetLabel() != before) OnValueChanged();
}
