/*
 * Paints smaller parts of the classic look, among them the clear button, the app bar border,
 * Outlook bar pieces and the tab area, and supplies docking marker and link colours. The painters
 * work straight on the given device context with shared brushes and colours from dovoGlobalData
 * and keep no state. Where a part has both fill and frame, the fill comes first, since it would
 * cover the lines.
 */
#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/BorderStrips.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawClearButton(CDC* pDC, CDovoButton* pButton, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  rect.DeflateRect(1, 1);
  // Sunken only while the mouse is held down over it.
  const BOOL bDown = pButton != nullptr && pButton->IsPushed() && pButton->IsHighlighted();
  pDC->DrawEdge(rect, bDown ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
}

void CDovoVisualManager::OnDrawAppBarBorder(CDC* pDC, CDovoAppBarWnd* /*pAppBar*/, CRect rectBorder,
                                            CRect rectBorderSize) {
  DrawBorderStrips(pDC, rectBorder, rectBorderSize, &dovoGlobalData.m_brushFace, &dovoGlobalData.m_brushLight);
}

void CDovoVisualManager::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
  // One pixel wider on each side, so the frame's vertical lines fall just outside the caller's
  // rectangle: 10 to 110 becomes 9 to 111.
  rect.InflateRect(1, 0);
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
  clrText = dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager::OnDrawOutlookBarFrame(CDC* pDC, CRect rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* /*pTabWnd*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

void CDovoVisualManager::OnFillAutoHideButtonBackground(CDC* pDC, CRect rect, CDovoAutoHideButton* /*pButton*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
}

void CDovoVisualManager::GetSmartDockingBaseMarkerColors(COLORREF& clrBaseBackground, COLORREF& clrBaseBorder) {
  clrBaseBackground = dovoGlobalData.m_colorBarFace;
  clrBaseBorder = dovoGlobalData.m_colorBarShadow;
}

COLORREF CDovoVisualManager::GetURLLinkColor(CDovoButton* pLinkButton, BOOL bHover) {
  // Disabled outranks hover. The handle is tested first because IsWindowEnabled needs a real
  // window; a button without one is coloured as enabled.
  if (pLinkButton != nullptr && pLinkButton->GetSafeHwnd() != nullptr && !pLinkButton->IsWindowEnabled()) {
    return dovoGlobalData.m_colorGrayText;
  }
  return bHover ? dovoGlobalData.m_colorLinkHot : dovoGlobalData.m_colorLink;
}
