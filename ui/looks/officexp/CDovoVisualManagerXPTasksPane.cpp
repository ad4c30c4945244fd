#include "ui/docking/CDovoTasksPaneTask.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/TaskParts.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"

void CDovoVisualManagerXP::OnDrawTask(CDC* pDC, CDovoTasksPaneTask* pTask, CImageList* pIcons, BOOL bIsHighlighted,
                                      BOOL /*bIsSelected*/) {
  if (pTask->m_bIsSeparator) {
    DrawTaskSeparator(pDC, *pTask, &dovoGlobalData.m_penBarShadow);
    return;
  }
  DrawTaskIconAndName(*this, pDC, *pTask, pIcons, bIsHighlighted, m_clrTaskHotText);
}

void CDovoVisualManagerXP::OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL /*bSpecial*/) {
  CPen* oldPen = pDC->SelectObject(&dovoGlobalData.m_penBarShadow);
  const CPoint oldPosition = pDC->MoveTo(rect.left, rect.top);
  pDC->LineTo(rect.right, rect.top);
  pDC->MoveTo(oldPosition);
  pDC->SelectObject(oldPen);
}

void CDovoVisualManagerXP::OnDrawScrollButtons(CDC* pDC, const CRect& rect, int nBorderSize, int iImage,
                                               BOOL bHilited) {
  CRect fill = rect;
  fill.top -= nBorderSize;
  pDC->FillRect(fill, &dovoGlobalData.m_brushWindow);
  int variant = CDovoGlyphImages::kBase;
  if (bHilited) {
    pDC->FillRect(rect, &m_brHighlight);
    DrawClassicFrame(pDC, rect, m_clrHighlightBorder, m_clrHighlightBorder);
    variant = CDovoGlyphImages::GetStateByColor(m_clrHighlight, TRUE);
  }
  CDovoGlyphImages::DrawCentered(pDC, iImage, rect, variant);
}
