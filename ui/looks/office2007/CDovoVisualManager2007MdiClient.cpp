#include "ui/looks/office2007/CDovoVisualManager2007.h"

BOOL CDovoVisualManager2007::OnEraseMDIClientArea(CDC* pDC, CRect rectClient) {
  if (!CanDrawImage() || m_brMainClientArea.GetSafeHandle() == nullptr) {
    return CDovoVisualManager2003::OnEraseMDIClientArea(pDC, rectClient);
  }
  pDC->FillRect(rectClient, &m_brMainClientArea);
  return TRUE;
}
