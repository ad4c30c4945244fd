/*
 * Draws one appointment piece on the printed page: fill, outline, start and finish times, then the
 * description. Each step takes its room from the left of a local copy of the piece's rectangle, so
 * the description gets what the times leave. Long appointments, meaning all-day or multi-day ones,
 * get an outline and a centred description in place of times.
 */
#include "ui/planner/CDovoAppointmentDrawStruct.h"
#include "ui/planner/CDovoPlannerPrint.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"
#include "ui/planner/model/PlannerTimeText.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// The widest time text of the locale's clock.
int TimeWidth(CDC* pDC) {
  const COleDateTime lastMinute(2005, 1, 1, 23, 59, 0);
  return pDC->GetTextExtent(lastMinute.Format(IsLocale24Hours() ? L"%H:%M" : L"%H:%M%p")).cx;
}

}  // namespace

void CDovoPlannerPrint::DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pDS) {
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr) return;
  CRect rect = pDS->rect;
  const BOOL isLong = pApp->IsAllDay() || pApp->IsMultiDay();
  const bool zeroLength = pApp->GetStart() == pApp->GetFinish() && !isLong;
  CString startText = pApp->GetStartText();
  CString finishText = pApp->GetFinishText();
  // A piece that ends or begins at midnight says so in its times.
  if (!isLong && !IsSameDay(pApp->GetStart(), pApp->GetFinish())) {
    if (pDS->border == CDovoAppointmentDrawStruct::BorderStart) {
      finishText = FormatLocaleTime(DayOf(pApp->GetFinish()), TIME_NOSECONDS, FALSE);
    } else if (pDS->border == CDovoAppointmentDrawStruct::BorderFinish) {
      startText = FormatLocaleTime(DayOf(pApp->GetStart()), TIME_NOSECONDS, FALSE);
    }
  }
  rect.DeflateRect((isLong ? 3 : 5) * unitX, 0);

  const COLORREF background = pApp->GetBackgroundColor();
  // A timed appointment with the default colour is not filled, so what was drawn beneath it stays
  // visible.
  if (background != CLR_DEFAULT || isLong) pDC->FillSolidRect(rect, background != CLR_DEFAULT ? background : kWhite);
  const COLORREF foreground = pApp->GetForegroundColor();
  const COLORREF previousColor = pDC->SetTextColor(foreground != CLR_DEFAULT ? foreground : textColor);
  if (isLong) OutlinePiece(pDC, rect, pDS->border);

  if (!isLong && !startText.IsEmpty()) {
    const int width = TimeWidth(pDC);
    const int space = pDC->GetTextExtent(L" ").cx;
    // The start needs room for two time widths, and the finish needs three in what then remains,
    // so the finish drops out first. With a width of 40 and a space of 4, a rectangle 170 wide
    // leaves 126 and shows both; one 160 wide leaves 116, under 120, and shows the start alone.
    if (rect.Width() >= 2 * width) {
      CRect box(rect.left, rect.top + unitY, rect.left + width, rect.bottom);
      pDC->DrawText(startText, box, DT_RIGHT | DT_NOPREFIX);
      rect.left = box.right + space;
      if (rect.Width() >= 3 * width) {
        // A moment has no finish to show, but keeps its column of times.
        box.SetRect(rect.left, rect.top + unitY, rect.left + width, rect.bottom);
        if (!zeroLength) pDC->DrawText(finishText, box, DT_RIGHT | DT_NOPREFIX);
        rect.left = box.right + space;
      }
    }
  }

  const CString& description = pApp->GetDescription();
  if (!description.IsEmpty()) {
    CRect box(rect.left + 4 * unitX, rect.top + unitY, rect.right - unitX, rect.bottom);
    const int textWidth = pDC->GetTextExtent(description).cx;
    // Text too wide to centre keeps the left edge, so its beginning is not cut off.
    if (isLong && textWidth < box.Width()) box.left += (box.Width() - textWidth) / 2;
    pDC->DrawText(description, box, DT_NOPREFIX);
  }
  pDC->SetTextColor(previousColor);
}
