/*
 * Draws bar borders through the XP look for classic dialog bars, or when IsFallback reports 8 bits
 * per pixel or fewer or high contrast; other bars get none.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/office2003/CDovoVisualManager2003.h"

BOOL CDovoVisualManager2003::IsFallback() {
  const CDovoGlobalData& data = dovoGlobalData;
  return data.m_bitsPerPixel <= 8 || data.m_highContrastWhite || data.m_highContrastBlack;
}

void CDovoVisualManager2003::OnDrawBarBorder(CDC* pDC, CDovoBaseControlBar* pBar, CRect& rect) {
  if (IsClassicDialogBar(pBar) || IsFallback()) CDovoVisualManagerXP::OnDrawBarBorder(pDC, pBar, rect);
}
