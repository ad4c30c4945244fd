/*
 * Paints popup windows: the background, the caption, square or rounded borders, and their buttons.
 * Square borders are two nested frames, and a pressed button reverses the colours of both. Each
 * handler draws straight into the caller's DC with the shared bar colours, and the rounded border
 * puts back the pen and brush it replaces.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/ClassicFrame.h"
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

void CDovoVisualManager::OnDrawPopupWindowBorder(CDC* pDC, CRect rect) {
  const CDovoGlobalData& data = dovoGlobalData;
  DrawClassicFrame(pDC, rect, data.m_colorBarLight, data.m_colorBarDarkShadow);
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, data.m_colorBarHighlight, data.m_colorBarShadow);
}

void CDovoVisualManager::OnDrawPopupWindowRoundedBorder(CDC* pDC, CRect rect, int nRadius) {
  CPen outer(PS_SOLID, 1, dovoGlobalData.m_colorBarShadow);
  CPen inner(PS_SOLID, 1, dovoGlobalData.m_colorBarLight);
  // RoundRect fills its inside with the current brush; the null brush keeps what the window
  // already shows.
  CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
  CPen* oldPen = pDC->SelectObject(&outer);
  // The point is the size of the corner ellipse. A radius of 6 gives 7 for the outer line and 6
  // for the inner one, which lies a pixel further in.
  pDC->RoundRect(rect, CPoint(nRadius + 1, nRadius + 1));
  rect.DeflateRect(1, 1);
  pDC->SelectObject(&inner);
  pDC->RoundRect(rect, CPoint(nRadius, nRadius));
  // The original pen must return before the two local pens are destroyed. It was saved at the
  // first selection, since the second one hands back outer.
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
}

void CDovoVisualManager::OnErasePopupWindowButton(CDC* pDC, CRect /*rect*/, CDovoButton* pButton) {
  if (pButton == nullptr) return;
  dovoGlobalData.DrawParentBackground(pButton, pDC);
}

void CDovoVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CDovoButton* pButton) {
  const CDovoGlobalData& data = dovoGlobalData;
  // Both conditions are needed: a pushed button that is no longer highlighted is drawn raised
  // again.
  const bool down = pButton != nullptr && pButton->IsPushed() && pButton->IsHighlighted();
  // In high contrast a pressed button gets a single frame in the selection colour; a raised one
  // still uses the double frame below.
  if (down && (data.m_highContrastBlack || data.m_highContrastWhite)) {
    DrawClassicFrame(pDC, rect, data.m_colorSelection, data.m_colorSelection);
    return;
  }
  DrawClassicFrame(pDC, rect, down ? data.m_colorBarDarkShadow : data.m_colorBarLight,
                   down ? data.m_colorBarLight : data.m_colorBarDarkShadow);
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, down ? data.m_colorBarShadow : data.m_colorBarHighlight,
                   down ? data.m_colorBarHighlight : data.m_colorBarShadow);
}
