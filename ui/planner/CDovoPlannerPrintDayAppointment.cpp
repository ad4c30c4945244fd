/*
 * Draws an appointment piece for the day layout. A timed piece has a white strip at its left,
 * where DrawBar marks the exact duration, because the piece itself covers whole rows. RowsOf
 * supplies the fractional rows that place the bar and decide whether the times need printing. Long
 * pieces have no strip and no times, just a fill, an outline and a centred description where it
 * fits.
 */
#include <algorithm>
#include <cmath>

#include "ui/planner/CDovoAppointmentDrawStruct.h"
#include "ui/planner/CDovoPlannerPrintDay.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// Returns a double so that dividing by the minutes per row keeps the fraction.
double MinutesOf(const COleDateTime& time) { return time.GetHour() * 60 + time.GetMinute(); }

// Where a timed appointment starts and ends, in rows from midnight; a
// finish on a later day ends at the day's last row.
struct RowSpan {
  double start;
  double finish;
  double low() const { return std::floor(start); }
  double high() const { return std::ceil(finish); }
};

// With 30-minute rows, 09:15 to 10:00 gives 18.5 to 20, so low is 18 and high is 20: two rows,
// with the first half-row unused.
RowSpan RowsOf(const COleDateTime& start, const COleDateTime& finish, int perRow) {
  const double end = IsSameDay(start, finish) ? MinutesOf(finish) : 24.0 * 60.0;
  return {MinutesOf(start) / perRow, end / perRow};
}

}  // namespace

void CDovoPlannerPrintDay::DrawBar(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pDS,
                                   const CRect& strip) const {
  // The first day's column serves for pieces of any day, because only its top and bottom are used
  // and the columns share those.
  const CRect& column = dayRects[0];
  COleDateTime start = pApp->GetStart();
  COleDateTime finish = pApp->GetFinish();
  // Reduces an appointment that crosses midnight to the part on this piece. The first part keeps a
  // finish on the next day, which RowsOf turns into 24:00; the last part starts at the finish
  // day's midnight.
  if (!IsSameDay(start, finish)) {
    if (pDS->border == CDovoAppointmentDrawStruct::BorderStart) finish = DayOf(finish);
    if (pDS->border == CDovoAppointmentDrawStruct::BorderFinish) start = DayOf(finish);
  }
  const RowSpan rows = RowsOf(start, finish, GetTimeScaleMinutes(timeScale));
  const COLORREF duration = pApp->GetDurationColor();
  CBrush brush(duration != CLR_DEFAULT ? duration : frameColor);
  // A moment, or less than a minute on a row boundary, has no length to
  // divide the strip by: it is marked with a triangle.
  const bool moment = (pApp->GetStart() == pApp->GetFinish()) || rows.high() <= rows.low();
  if (moment) {
    POINT corners[] = {{strip.left, strip.top}, {strip.right, strip.top}, {strip.right, strip.top + strip.Width()}};
    CRgn triangle;
    triangle.CreatePolygonRgn(corners, 3, WINDING);
    pDC->FillRgn(&triangle, &brush);
    return;
  }
  // Converts the unused fractions of the first and last row to pixels. For 09:15 to 10:00 in a
  // strip 40 high, a row is 20, so the bar starts 10 below the top and ends at the bottom.
  const double rowPixels = static_cast<double>(strip.Height()) / (rows.high() - rows.low());
  CRect bar(strip.left, pDS->rect.top + static_cast<int>((rows.start - rows.low()) * rowPixels), strip.right,
            pDS->rect.bottom - static_cast<int>(rowPixels * (rows.high() - rows.finish)));
  bar.top = std::max(bar.top, column.top);
  bar.bottom = std::min(bar.bottom, column.bottom);
  pDC->FillRect(bar, &brush);
}

void CDovoPlannerPrintDay::DrawAppointment(CDC* pDC, CDovoAppointment* pApp, CDovoAppointmentDrawStruct* pDS) {
  if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pApp == nullptr || pDS == nullptr || dayRects.GetSize() == 0)
    return;
  CRect rect = pDS->rect;
  const CRect& column = dayRects[0];
  const BOOL isLong = pApp->IsAllDay() || pApp->IsMultiDay();
  const bool zeroLength = pApp->GetStart() == pApp->GetFinish() && !isLong;
  bool showTimes = !isLong;
  if (isLong) {
    rect.DeflateRect(4 * unitX, 0);
  } else {
    rect.top = std::max(rect.top, column.top);
    rect.bottom = std::min(rect.bottom, column.bottom);
    const CRect strip(rect.left, rect.top, rect.left + 6 * unitX, rect.bottom);
    pDC->FillSolidRect(strip, kWhite);
    DrawBar(pDC, pApp, pDS, strip);
    // Times are printed only where the rows do not tell them.
    const RowSpan rows = RowsOf(pApp->GetStart(), pApp->GetFinish(), GetTimeScaleMinutes(timeScale));
    // With 30-minute rows, 09:00 to 10:00 fills rows 18 and 19 exactly and prints no times, while
    // 09:15 to 10:00 does.
    showTimes = rows.low() != rows.start || rows.high() != rows.finish;
    CPen framePen(PS_SOLID, 0, frameColor);
    CPen* previousPen = pDC->SelectObject(&framePen);
    pDC->MoveTo(strip.right, strip.top);
    pDC->LineTo(strip.right, strip.bottom);
    pDC->SelectObject(previousPen);
    rect.left = strip.right + unitX;
  }

  const COLORREF background = pApp->GetBackgroundColor();
  // The fill is unconditional, since the row lines are already on the page and would run through
  // the text.
  pDC->FillSolidRect(rect, background != CLR_DEFAULT ? background : kWhite);
  const COLORREF foreground = pApp->GetForegroundColor();
  const COLORREF previousColor = pDC->SetTextColor(foreground != CLR_DEFAULT ? foreground : textColor);

  bool timesShown = false;
  if (showTimes) {
    CString times = pApp->GetStartText();
    if (!pApp->GetFinishText().IsEmpty() && !zeroLength) times += L"-" + pApp->GetFinishText();
    if (!times.IsEmpty()) {
      CRect box(rect.left + 4 * unitX, rect.top + unitY, rect.right - unitX, rect.bottom);
      pDC->DrawText(times, box, DT_NOPREFIX);
      rect.left += pDC->GetTextExtent(times).cx + pDC->GetTextExtent(L" ").cx;
      timesShown = true;
    }
  }

  const CString& description = pApp->GetDescription();
  if (!description.IsEmpty()) {
    CRect box = rect;
    const int textWidth = pDC->GetTextExtent(description).cx;
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    // The width left here is already less the times, so the test below asks whether the
    // description fits beside them.
    if (isLong && textWidth < rect.Width()) {
      box.left += (rect.Width() - textWidth) / 2;
    } else if (timesShown && rect.Width() < textWidth + 4 * unitX && rect.Height() > 2 * metrics.tmHeight) {
      // No room beside the times: the text goes below them.
      box.left = pDS->rect.left + 7 * unitX;
      box.OffsetRect(0, metrics.tmHeight);
    }
    box.left += 4 * unitX;
    box.top += unitY;
    box.right -= unitX;
    pDC->DrawText(description, box, DT_NOPREFIX);
  }

  // Takes the strip back in, so the outline encloses it with the text. Timed pieces are closed at
  // both ends, even when cut at midnight; long ones pass on their own border.
  if (!isLong) rect.left = pDS->rect.left;
  OutlinePiece(
      pDC, rect,
      isLong ? pDS->border : CDovoAppointmentDrawStruct::BorderStart | CDovoAppointmentDrawStruct::BorderFinish);
  pDC->SetTextColor(previousColor);
}
