/*
 * Lays out and prints one week as six slots in two columns, the weekend slot being split in two.
 * SetDate fixes the seven days, AdjustRects appends their rectangles in date order,
 * AdjustAppointments stacks the appointments below each caption line, and OnPrint draws the
 * result. Placing and drawing both find a day's cell by its distance from dateStart and do nothing
 * if the number of cells differs from the number of days.
 */
#include "ui/planner/CDovoPlannerPrintWeek.h"

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"

IMPLEMENT_DYNCREATE(CDovoPlannerPrintWeek, CDovoPlannerPrint)

namespace {

constexpr int kSunday = 1;
constexpr int kMonday = 2;

}  // namespace

COleDateTime CDovoPlannerPrintWeek::GetWeekStart(const COleDateTime& day, int firstDay) const {
  return GetFirstDayOfWeekDate(day, firstDay == kSunday ? kMonday : firstDay);
}

void CDovoPlannerPrintWeek::SetDate(const COleDateTime& day) {
  dateStart = DayOf(GetWeekStart(day, CDovoPlannerManagerCtrl::GetFirstDayOfWeek() + 1));
  // Six days and 23:59:59 on from midnight is the last second of the seventh day.
  dateEnd = dateStart + COleDateTimeSpan(6, 23, 59, 59);
}

// Within each branch the formats run from widest to narrowest, the last one dropping the month or,
// when compact, the weekday.
void CDovoPlannerPrintWeek::GetCaptionFormats(CStringArray& formats) {
  formats.RemoveAll();
  if (HasDrawFlag(DrawCompactCaptions)) {
    formats.Add(L"d\ndddd");
    formats.Add(L"d\nddd");
    formats.Add(L"d");
  } else if (IsLocaleDayFirst()) {
    formats.Add(L"dddd d MMMM");
    formats.Add(L"dddd d MMM");
    formats.Add(L"ddd d MMM");
    formats.Add(L"ddd d");
  } else {
    formats.Add(L"dddd MMMM d");
    formats.Add(L"dddd MMM d");
    formats.Add(L"ddd MMM d");
    formats.Add(L"ddd d");
  }
}

CString CDovoPlannerPrintWeek::GetPageHeaderText() const {
  const LPCWSTR format = IsLocaleDayFirst() ? L"d MMMM yyyy" : L"MMMM d yyyy";
  return FormatDate(dateStart, format) + L" -\r" + FormatDate(dateEnd, format);
}

// Fills the left column downwards and then the right. Rectangles are appended, so dayRects must be
// empty beforehand.
void CDovoPlannerPrintWeek::AdjustRects() {
  const int halfWidth = bodyRect.Width() / 2;
  const int thirdHeight = bodyRect.Height() / 3;
  CRect cell(bodyRect.left, bodyRect.top, bodyRect.left + halfWidth, bodyRect.top + thirdHeight);
  int first = CDovoPlannerManagerCtrl::GetFirstDayOfWeek();
  // Matches GetWeekStart, which turns a Sunday start into Monday; otherwise the cells would belong
  // to other days than the dates.
  if (first == 0) first = 1;
  for (int c = 0; c < 6; ++c) {
    // The third slot runs down to the body's bottom, which absorbs the remainder of the division
    // by three.
    if (c == 2) cell.bottom = bodyRect.bottom;
    if (c == 3)
      cell.SetRect(bodyRect.left + halfWidth + unitX, bodyRect.top, bodyRect.right, bodyRect.top + thirdHeight);
    // True for Saturday: slot 5 with a Monday start (1 + 5 - 7), slot 3 with a Wednesday start.
    // That slot adds two rectangles, so six slots give seven days.
    if (first + c - 7 == -1) {
      // A slot from 0 to 100 with unitY 1 becomes 0 to 50 for Saturday and 51 to 100 for Sunday.
      const int half = cell.Height() / 2;
      CRect upper(cell.left, cell.top, cell.right, cell.top + half);
      CRect lower(cell.left, cell.top + half + unitY, cell.right, cell.bottom);
      dayRects.Add(upper);
      dayRects.Add(lower);
    } else {
      dayRects.Add(cell);
    }
    cell.OffsetRect(0, thirdHeight + unitY);
  }
}

void CDovoPlannerPrintWeek::AdjustAppointments() {
  const int days = GetDayCount();
  if (appointments.GetSize() == 0 || dayRects.GetSize() != days) return;
  // Clears the rectangles of an earlier pass before the first day is stored.
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) appointments[i]->ResetPrint();
  const int step = rowHeight + 2 * unitY;
  for (int i = 0; i < days; ++i) {
    const COleDateTime day = dateStart + COleDateTimeSpan(i, 0, 0, 0);
    CRect area = dayRects[i];
    area.top += step;
    area.DeflateRect(unitX, 0);
    // Lines are counted afresh for each day, so an appointment over several days may sit on
    // different lines. With rowHeight 16 and unitY 1 they start 18, 36 and 54 below the cell's
    // top.
    int line = 0;
    for (INT_PTR k = 0; k < appointments.GetSize(); ++k) {
      if (!IsAppointmentInDay(appointments[k], day)) continue;
      const int top = area.top + line * step;
      appointments[k]->SetRectPrint(CRect(area.left, top, area.right, top + rowHeight), day);
      ++line;
    }
    AdjustAppointmentsVisibility(day, area, TRUE);
  }
}

void CDovoPlannerPrintWeek::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  CDovoPlannerPrint::OnPrint(pDC, pInfo);
  const int previousMode = pDC->SetBkMode(TRANSPARENT);
  CFont* previousFont = pDC->SelectObject(&font);
  OnDrawClient(pDC);
  // Comes after OnDrawClient so that appointments lie on top of the captions and lines.
  OnDrawAppointments(pDC, CRect(), COleDateTime());
  pDC->SelectObject(previousFont);
  pDC->SetBkMode(previousMode);
  CRect frame = bodyRect;
  frame.InflateRect(unitX, unitY);
  CPen* previousPen = pDC->SelectObject(&blackPen);
  // A hollow brush keeps the frame from filling over what was just printed.
  CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
  pDC->Rectangle(frame);
  pDC->SelectObject(previousBrush);
  pDC->SelectObject(previousPen);
}

void CDovoPlannerPrintWeek::OnDrawClient(CDC* pDC) {
  const int days = GetDayCount();
  if (dayRects.GetSize() != days) return;
  // Stays null when bold is off, and that tells the code below that there is no font to restore.
  CFont* previousFont = HasDrawFlag(DrawBoldCaptions) ? pDC->SelectObject(&boldFont) : nullptr;
  for (int i = 0; i < days; ++i) {
    CRect caption = dayRects[i];
    caption.bottom = caption.top + rowHeight;
    OnDrawDayCaption(pDC, caption, dateStart + COleDateTimeSpan(i, 0, 0, 0), FALSE, TRUE, &greyBrush);
  }
  if (previousFont != nullptr) pDC->SelectObject(previousFont);
  CPen* previousPen = pDC->SelectObject(&blackPen);
  pDC->MoveTo(dayRects[0].right, bodyRect.top);
  pDC->LineTo(dayRects[0].right, bodyRect.bottom);
  for (int i = 1; i < days; ++i) {
    const CRect& cell = dayRects[i];
    // Cells at the top of either column need no line, as the frame borders them. The lower weekend
    // half gets one like any other cell.
    if (cell.top == bodyRect.top) continue;
    pDC->MoveTo(cell.left, cell.top - unitY);
    pDC->LineTo(cell.right, cell.top - unitY);
  }
  pDC->SelectObject(previousPen);
}
