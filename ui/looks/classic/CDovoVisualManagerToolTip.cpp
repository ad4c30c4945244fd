#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoVisualManager::GetToolTipStyle(CDovoToolTipStyle& params, UINT /*nType*/) {
  params = CDovoToolTipStyle();
  return TRUE;
}
