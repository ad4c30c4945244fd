#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"

namespace {

constexpr DWORD kDrawNoArrows = 0x1000;

void DrawIcons(CDC* pDC, HICON icon, const CArray<CRect, CRect&>& rects, const CSize& size) {
  for (INT_PTR i = 0; i < rects.GetSize(); ++i)
    ::DrawIconEx(pDC->GetSafeHdc(), rects[i].left, rects[i].top, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
}

}  // namespace

void CDovoPlannerView::OnDrawUpDownIcons(CDC* pDC) {
  if (ctrl == nullptr || pDC == nullptr || pDC->GetSafeHdc() == nullptr) return;
  if ((ctrl->GetDrawFlags() & kDrawNoArrows) != 0) return;
  const CSize size = ctrl->GetUpDownIconSize();
  if (viewRect.Height() < size.cy) return;
  for (int index = 0; index < 2; ++index) {
    HICON icon = ctrl->GetUpDownIcon(index);
    if (icon == nullptr) continue;
    DrawIcons(pDC, icon, index == 0 ? upArrowRects : downArrowRects, size);
    ::DestroyIcon(icon);
  }
}

void CDovoPlannerView::OnDrawHeader(CDC* pDC, const CRect& band, int columnWidth) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnDrawPlannerHeader(pDC, this, band);
  if (columnWidth <= 0) return;
  CRect column(band.left, band.top, band.left + columnWidth, band.bottom);
  column.DeflateRect(1, 0);
  while (column.right < band.right - 4) {
    look->OnDrawPlannerHeaderPane(pDC, this, CRect(column.right, band.top + 2, column.right + 2, band.bottom - 2));
    column.OffsetRect(columnWidth, 0);
  }
}

void CDovoPlannerView::OnDrawCaptionText(CDC* pDC, const CRect& rect, const CString& text, COLORREF clrText, int align,
                                         BOOL bHighlight) {
  CDovoVisualManager::GetInstance()->OnDrawPlannerCaptionText(pDC, this, rect, text, clrText, align, bHighlight);
}

void CDovoPlannerView::OnDrawDayCaption(CDC* pDC, const CRect& rect, const COleDateTime& day, COLORREF clrText,
                                        int align, BOOL bHighlight) {
  CString text;
  FormatDate(day, text, captionFormat);
  OnDrawCaptionText(pDC, rect, text, clrText, align, bHighlight);
}

COLORREF CDovoPlannerView::GetHourLineColor(BOOL bWorkingRow, BOOL /*bHourLine*/) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  return bWorkingRow ? look->GetPlannerViewWorkingHourLineColor(this)
                     : look->GetPlannerViewNonWorkingHourLineColor(this);
}

void CDovoPlannerView::OnFillBackground(CDC* pDC, const CRect& rect, BOOL bWorking) {
  CDovoVisualManager::GetInstance()->OnFillPlannerWorkingHours(pDC, this, rect, bWorking);
}

COLORREF CDovoPlannerView::OnFillCaption(CDC* pDC, const CRect& rect, BOOL bToday, BOOL bSelected, BOOL bNoBottomLine) {
  return CDovoVisualManager::GetInstance()->OnFillPlannerCaption(pDC, this, rect, bToday, bSelected, bNoBottomLine,
                                                                 TRUE);
}
