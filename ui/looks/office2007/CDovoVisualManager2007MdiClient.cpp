/*
 * Fills the MDI client area and the print preview background with the one brush
 * m_brMainClientArea, when it exists.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"

BOOL CDovoVisualManager2007::OnEraseMDIClientArea(CDC* pDC, CRect rectClient) {
  if (!CanDrawImage() || m_brMainClientArea.GetSafeHandle() == nullptr) {
    return CDovoVisualManager2003::OnEraseMDIClientArea(pDC, rectClient);
  }
  pDC->FillRect(rectClient, &m_brMainClientArea);
  return TRUE;
}

// The print preview's page area takes the same background as the MDI client.
BOOL CDovoVisualManager2007::OnErasePrintPreviewBackground(CDC* pDC, CRect rect) {
  // FALSE means that nothing was painted: at 8 bits per pixel or fewer, in high contrast, or
  // without a brush.
  if (dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite ||
      m_brMainClientArea.GetSafeHandle() == nullptr) {
    return FALSE;
  }
  pDC->FillRect(rect, &m_brMainClientArea);
  return TRUE;
}
