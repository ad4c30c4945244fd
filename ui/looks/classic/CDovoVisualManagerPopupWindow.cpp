#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoPopupWindow.h"

void CDovoVisualManager::OnErasePopupWindowBackground(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

COLORREF CDovoVisualManager::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CDovoPopupWindow* pPopup) {
  // A small caption is part of the window's face.
  if (pPopup != nullptr && pPopup->HasSmallCaption() && !pPopup->HasLargeCaption()) {
    OnErasePopupWindowBackground(pDC, rect);
    return dovoGlobalData.m_colorBarText;
  }
  pDC->FillRect(rect, &dovoGlobalData.m_brushActiveCaption);
  return dovoGlobalData.m_colorCaptionText;
}
