/*
 * Fills in the tooltip settings from the current bar colours, or leaves them to the base look in
 * fallback.
 */
#include "ui/controls/CDovoToolTipStyle.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

BOOL CDovoVisualManager2003::GetToolTipStyle(CDovoToolTipStyle& params, UINT /*nType*/) {
  // The base is asked with a type of -1, whatever type the caller passed.
  if (IsFallback()) return CDovoVisualManager::GetToolTipStyle(params, static_cast<UINT>(-1));
  const CDovoGlobalData& data = dovoGlobalData;
  params.m_bDrawIcon = TRUE;
  params.m_bDrawDescription = TRUE;
  params.m_bRoundedCorners = TRUE;
  params.m_bBoldLabel = TRUE;
  params.m_bDrawSeparator = FALSE;
  params.m_clrFill = data.m_colorBarHighlight;
  params.m_clrFillGradient = data.m_colorBarFace;
  params.m_clrText = data.m_colorBarText;
  params.m_clrBorder = data.m_colorBarShadow;
  return TRUE;
}
