/*
 * Draws group boxes, and the border of popup menu bars, with the frame image of ribbon button
 * groups. A caption sits on the top edge of its frame, which is left open behind the text.
 */
#include "ui/controls/CDovoGroup.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/menus/CDovoPopupMenuBar.h"

void CDovoVisualManager2007::OnDrawGroup(CDC* pDC, CDovoGroup* pGroup, CRect rect, const CString& strCaption) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawGroup(pDC, pGroup, rect, strCaption);
    return;
  }
  const CSize extent = pDC->GetTextExtent(strCaption);
  const int half = extent.cy / 2;
  const bool hasCaption = extent != CSize(0, 0);
  // The frame keeps half a text line above it even without a caption.
  CRect frame = rect;
  frame.top += hasCaption ? half : pDC->GetTextExtent(L"A").cy / 2;
  // For a text of 60 by 16 at left 0, the gap runs from 8 to 76, so centring leaves 4 pixels on
  // either side of the text.
  CRect caption(rect.left + half, rect.top, rect.left + extent.cx + 2 * half, rect.top + extent.cy);

  const int saved = pDC->SaveDC();
  // Keeps the frame out of the caption's space, so the background stays visible there. The clip
  // must be restored before the text is drawn, or the text would be cut away too.
  if (hasCaption) pDC->ExcludeClipRect(caption);
  m_ctrlRibbonBtnGroup.DrawFrame(pDC, frame, 0);
  pDC->RestoreDC(saved);
  if (!hasCaption) return;

  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
  if (pGroup != nullptr && pGroup->IsOnGlass()) {
    DrawTextOnGlass(pDC, strCaption, caption, format, 10, dovoGlobalData.m_colorBarText);
  } else {
    pDC->DrawText(strCaption, caption, format);
  }
}

void CDovoVisualManager2007::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) {
  if (!CanDrawImage() || dynamic_cast<CDovoPopupMenuBar*>(pWnd) == nullptr) {
    CDovoVisualManager2003::OnDrawControlBorder(pDC, rect, pWnd, bDrawOnGlass);
    return;
  }
  m_ctrlRibbonBtnGroup.DrawFrame(pDC, rect, 0);
}
