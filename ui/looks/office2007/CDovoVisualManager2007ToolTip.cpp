/*
 * Hands out the style's tooltip parameters when they are present, else the 2003 look's.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"

BOOL CDovoVisualManager2007::GetToolTipStyle(CDovoToolTipStyle& params, UINT /*nType*/) {
  if (CanDrawImage() && m_bToolTipParams) {
    params = m_ToolTipParams;
    return TRUE;
  }
  return CDovoVisualManager2003::GetToolTipStyle(params, static_cast<UINT>(-1));
}
