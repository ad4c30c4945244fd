/*
 * Paints popup window backgrounds with the style's gradient and captions with its light colour or
 * the 2003 fill, and gives the caption text one colour whether active or not.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/pickers/CDovoPopupWindow.h"

void CDovoVisualManager2007::OnErasePopupWindowBackground(CDC* pDC, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnErasePopupWindowBackground(pDC, rect);
    return;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrPopupGradientDark, m_clrPopupGradientLight, TRUE);
}

COLORREF CDovoVisualManager2007::OnFillPopupWindowCaption(CDC* pDC, CRect rect, CDovoPopupWindow* pPopup) {
  if (!CanDrawImage()) return CDovoVisualManager2003::OnFillPopupWindowCaption(pDC, rect, pPopup);
  // The plain fill is for a small caption without a large one; a null popup takes the 2003 fill.
  if (pPopup != nullptr && pPopup->HasSmallCaption() && !pPopup->HasLargeCaption()) {
    CBrush light(m_clrPopupGradientLight);
    pDC->FillRect(rect, &light);
  } else {
    // The colour returned here is dropped, because the style's own text colour applies to both
    // fills.
    CDovoVisualManager2003::OnFillPopupWindowCaption(pDC, rect, pPopup);
  }
  return m_clrOutlookCaptionTextNormal;
}

COLORREF CDovoVisualManager2007::GetPopupWindowCaptionTextColor(CDovoPopupWindow* pPopup, BOOL bActive) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetPopupWindowCaptionTextColor(pPopup, bActive);
  return m_clrOutlookCaptionTextNormal;
}
