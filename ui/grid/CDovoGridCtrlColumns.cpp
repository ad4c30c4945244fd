#include "ui/grid/CDovoGridCtrl.h"

void CDovoGridCtrl::EnableColumnAutoSize(BOOL stretch) {
  m_Columns.EnableAutoSize(stretch);
  AdjustLayout();
}
