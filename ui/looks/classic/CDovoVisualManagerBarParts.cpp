#include "ui/controls/CDovoButton.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Strips of a border whose four sides have widths of their own.
void PatStrips(CDC* pDC, const CRect& rect, const CRect& widths, int inset) {
  const int width = rect.Width();
  const int height = rect.Height();
  pDC->PatBlt(rect.left, rect.top + inset, widths.left, height - 2 * inset, PATCOPY);
  pDC->PatBlt(rect.left + inset, rect.top, width - 2 * inset, widths.top, PATCOPY);
  pDC->PatBlt(rect.right - widths.right, rect.top + inset, widths.right, height - 2 * inset, PATCOPY);
  pDC->PatBlt(rect.left + inset, rect.bottom - widths.bottom, width - 2 * inset, widths.bottom, PATCOPY);
}

}  // namespace

void CDovoVisualManager::OnDrawClearButton(CDC* pDC, CDovoButton* pButton, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  rect.DeflateRect(1, 1);
  // Sunken only while the mouse is held down over it.
  const BOOL bDown = pButton != nullptr && pButton->IsPushed() && pButton->IsHighlighted();
  pDC->DrawEdge(rect, bDown ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
}

void CDovoVisualManager::OnDrawAppBarBorder(CDC* pDC, CDovoAppBarWnd* /*pAppBar*/, CRect rectBorder,
                                            CRect rectBorderSize) {
  CBrush* pOldBrush = pDC->SelectObject(&dovoGlobalData.m_brushFace);
  PatStrips(pDC, rectBorder, rectBorderSize, 0);
  rectBorderSize.DeflateRect(2, 2);
  rectBorder.DeflateRect(2, 2);
  pDC->SelectObject(&dovoGlobalData.m_brushLight);
  PatStrips(pDC, rectBorder, rectBorderSize, 1);
  pDC->SelectObject(pOldBrush);
}

void CDovoVisualManager::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushBarFace);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarHighlight, dovoGlobalData.m_colorBarShadow);
}

void CDovoVisualManager::OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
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
  if (pLinkButton != nullptr && pLinkButton->GetSafeHwnd() != nullptr && !pLinkButton->IsWindowEnabled()) {
    return dovoGlobalData.m_colorGrayText;
  }
  return bHover ? dovoGlobalData.m_colorLinkHot : dovoGlobalData.m_colorLink;
}
