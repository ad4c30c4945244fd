/*
 * Paints an app bar's caption and the border of an auto-hide button. The caption borrows the DC
 * and hands back its font, text colour and background mode, while the border is made of up to four
 * filled strips.
 */
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawAppBarCaption(CDC* pDC, CDovoAppBarWnd* /*pAppBar*/, CRect rectCaption,
                                             const CString& strCaption) {
  pDC->FillRect(rectCaption, &dovoGlobalData.m_brushBarFace);
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColor = pDC->SetTextColor(dovoGlobalData.m_colorBarText);
  // The bold font is shared, so it is only borrowed and must leave the DC again.
  CFont* pOldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
  rectCaption.DeflateRect(2, 0);
  pDC->DrawText(strCaption, rectCaption, DT_SINGLELINE | DT_VCENTER);
  pDC->SelectObject(pOldFont);
  pDC->SetTextColor(oldColor);
  pDC->SetBkMode(oldMode);
}

void CDovoVisualManager::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rect, CRect rectBorderSize,
                                                    CDovoAutoHideButton* pButton) {
  const COLORREF color = GetDockingTabsBorderColor(pButton);
  // The strips must keep the order of widths: left, top, right, bottom. They overlap at the
  // corners, which doesn't show in a single colour.
  const CRect strips[] = {
      {rect.left, rect.top, rect.left + rectBorderSize.left, rect.bottom},
      {rect.left, rect.top, rect.right, rect.top + rectBorderSize.top},
      {rect.right - rectBorderSize.right, rect.top, rect.right, rect.bottom},
      {rect.left, rect.bottom - rectBorderSize.bottom, rect.right, rect.bottom},
  };
  const int widths[] = {rectBorderSize.left, rectBorderSize.top, rectBorderSize.right, rectBorderSize.bottom};
  for (int side = 0; side < 4; ++side) {
    // rectBorderSize holds thicknesses, not a position; a side of 0 stays open.
    if (widths[side] > 0) FillClassicSolid(pDC, strips[side], color);
  }
}
