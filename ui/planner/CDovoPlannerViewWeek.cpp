/*
 * Shows one week as two columns of three cells, with Saturday and Sunday sharing one cell.
 * AdjustRects builds a rectangle for each day, in date order from dateStart, and layout, hit
 * testing and painting all find a day by its index there. AdjustAppointments then stacks
 * appointments under each caption and records which ones fit, and OnPaint draws from that result.
 * Scrolling, paging and selection changes are handed to the PlannerWeekGrid helpers.
 */
#include "ui/planner/CDovoPlannerViewWeek.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/PlannerWeekGrid.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"

IMPLEMENT_DYNCREATE(CDovoPlannerViewWeek, CDovoPlannerView)

namespace {

constexpr DWORD kDrawBold = 0x400;
constexpr DWORD kDrawCompactCaptions = 0x800;
constexpr int kSunday = 1;
constexpr int kMonday = 2;
// Three cells in each of two columns; the split weekend cell brings the rectangles to seven.
constexpr int kPositions = 6;

const COleDateTimeSpan kOneDay(1, 0, 0, 0);
// Added to the first day's midnight, this gives 23:59:59 on the seventh day, so dateEnd still lies
// inside the week.
const COleDateTimeSpan kLastSecondOfWeek(6, 23, 59, 59);

}  // namespace

CDovoPlannerViewWeek::CDovoPlannerViewWeek() { dateEnd = dateStart + kLastSecondOfWeek; }

// A Sunday start is replaced by Monday, because Saturday and Sunday share a cell and have to
// follow each other within one week. AdjustRects makes the same swap, and the two must agree or
// dates land in the wrong cells.
COleDateTime CDovoPlannerViewWeek::GetWeekStart(const COleDateTime& date, int firstDay) const {
  return GetFirstDayOfWeekDate(date, firstDay == kSunday ? kMonday : firstDay);
}

// The control counts weekdays from 0 for Sunday, GetWeekStart from 1, hence the added 1.
COleDateTime CDovoPlannerViewWeek::WeekStartOf(const COleDateTime& date) const {
  return GetWeekStart(date, CDovoPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
}

COleDateTime CDovoPlannerViewWeek::CalculateDateStart(const COleDateTime& date) { return WeekStartOf(date); }

void CDovoPlannerViewWeek::SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) {
  PlannerWeekGrid::SelectWholeDays(*this, start, end, bRedraw);
}

// The week's bounds are set before the base class gets the day, so its SetDate already finds the
// new range.
void CDovoPlannerViewWeek::SetDate(const COleDateTime& date) {
  const COleDateTime day = DatePart(date);
  dateStart = CalculateDateStart(day);
  dateEnd = dateStart + kLastSecondOfWeek;
  CDovoPlannerView::SetDate(day);
}

void CDovoPlannerViewWeek::SetShowEndTime(BOOL bShow) {
  if (showEndTime == bShow) return;
  showEndTime = bShow;
  AdjustLayout(TRUE);
}

void CDovoPlannerViewWeek::SetTimeAsClocks(BOOL bClocks) {
  if (timeAsClocks == bClocks) return;
  timeAsClocks = bClocks;
  AdjustLayout(TRUE);
}

// Formats run from the longest to the shortest. In the compact ones the line break isn't printed:
// DrawCaption splits the text there into day number and day name.
void CDovoPlannerViewWeek::GetCaptionFormats(CStringArray& formats) {
  formats.RemoveAll();
  if (ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawCompactCaptions) != 0) {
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

void CDovoPlannerViewWeek::AdjustScrollSizes(CDC* /*pDC*/, const CRect& /*client*/) { UpdateScrollBars(); }

// Rectangles are appended, so dayRects has to be empty on entry. A 200 by 300 view at the origin
// has its left cells at 0 to 100, 101 to 201 and 202 to 300 down, and its right column from x 101.
// The one-pixel gaps are where OnDrawClient puts its lines.
void CDovoPlannerViewWeek::AdjustRects() {
  const int half = viewRect.Width() / 2;
  const int third = viewRect.Height() / 3;
  CRect cell(viewRect.left, viewRect.top, viewRect.left + half, viewRect.top + third);
  int first = CDovoPlannerManagerCtrl::GetFirstDayOfWeek();
  // With 0 no position would reach -1, so the weekend cell would never be split and only six
  // rectangles would be made.
  if (first == 0) first = 1;
  for (int position = 0; position < kPositions; ++position) {
    // -1 marks the place of the Saturday and Sunday pair.
    const int weekday = first + position - 7;
    // The last cell of a column runs to the view's bottom and so takes up the pixels lost in
    // dividing by three.
    if (position == 2 || position == 5) cell.bottom = viewRect.bottom;
    if (position == 3) cell = CRect(viewRect.left + half + 1, viewRect.top, viewRect.right, viewRect.top + third);
    if (weekday == -1) {
      CRect upper = cell;
      upper.bottom = cell.top + cell.Height() / 2;
      CRect lower(cell.left, upper.bottom + 1, cell.right, cell.bottom);
      dayRects.Add(upper);
      dayRects.Add(lower);
    } else {
      dayRects.Add(cell);
    }
    cell.OffsetRect(0, third + 1);
  }
}

void CDovoPlannerViewWeek::AdjustAppointments() {
  const auto& shown = GetVisibleAppointments();
  if ((shown.IsEmpty() && dropPreviewAppointments.IsEmpty()) || dayRects.GetSize() != GetDayCount()) {
    ClearUpDownRects();
    return;
  }
  const bool preview = IsPreviewInUse() != FALSE;
  CArray<CDovoAppointment*, CDovoAppointment*> all;
  // Preview appointments go in first, so they get the top lines of a day.
  if (preview) all.Append(dropPreviewAppointments);
  all.Append(shown);
  for (INT_PTR i = 0; i < all.GetSize(); ++i) {
    if (all[i] != nullptr) all[i]->ResetDraw();
  }
  // With a row height of 18 and a cell from 0 to 100, lines start at 19, 39, 59 and 79. A fifth
  // would run from 99 to 117, so it is marked hidden and the day gets an arrow.
  const int pitch = rowHeight + 2;
  for (int i = 0; i < dayRects.GetSize(); ++i) {
    const COleDateTime day = dateStart + COleDateTimeSpan(i, 0, 0, 0);
    CRect box = dayRects[i];
    box.top += rowHeight + 1;
    box.DeflateRect(1, 0);
    int line = 0;
    for (INT_PTR k = 0; k < all.GetSize(); ++k) {
      CDovoAppointment* appointment = all[k];
      if (appointment == nullptr || !IsAppointmentInDay(appointment, day)) continue;
      CRect rect = box;
      rect.top = box.top + line * pitch;
      rect.bottom = rect.top + rowHeight;
      ++line;
      appointment->SetRectDraw(rect, day);
    }
    AdjustAppointmentsVisibility(day, box, TRUE);
  }
  // This reads the visibility marks set in the loop above, so it has to come after it. Lines are
  // stacked downwards from the caption, so only the below arrow is asked for.
  CheckVisibleAppointments(TRUE);
  toolTipsDirty = TRUE;
}

void CDovoPlannerViewWeek::UpdateScrollBars() {
  PlannerWeekGrid::SetScrollRange(*this, 1, 50);
  CDovoPlannerView::UpdateScrollBars();
}

int CDovoPlannerViewWeek::HitTestArea(CPoint point) const {
  const int area = CDovoPlannerView::HitTestArea(point);
  if (area != HitClient) return area;
  for (INT_PTR i = 0; i < dayRects.GetSize(); ++i) {
    CRect cell = dayRects[i];
    // PtInRect leaves out the right and bottom edges, so the extra pixel gives the separator lines
    // to the cell at their left or above them.
    cell.InflateRect(0, 0, 1, 1);
    if (!cell.PtInRect(point)) continue;
    const int captionBand = std::min(dayRects[i].Height(), rowHeight);
    return point.y < dayRects[i].top + captionBand ? HitDayCaption : HitClient;
  }
  return area;
}

void CDovoPlannerViewWeek::OnPaint(CDC* pDC, const CRect& rect) {
  OnDrawClient(pDC, rect);
  // The zero date draws the whole list in one pass, not day by day. The returned bits aren't
  // needed, as layout has already placed the arrows.
  OnDrawAppointments(pDC, CRect(0, 0, 0, 0), COleDateTime());
  OnDrawUpDownIcons(pDC);
  UpdateToolTipsIfNeeded();
}

void CDovoPlannerViewWeek::DrawCaption(CDC* pDC, const CRect& caption, const COleDateTime& day, COLORREF colour,
                                       BOOL bHighlight) {
  if (ctrl == nullptr || (ctrl->GetDrawFlags() & kDrawCompactCaptions) == 0) {
    OnDrawDayCaption(pDC, caption, day, colour, DT_RIGHT, bHighlight);
    return;
  }
  CString text;
  FormatDate(day, text, captionFormat);
  const int lineBreak = text.Find(L'\n');
  if (lineBreak < 0) {
    OnDrawCaptionText(pDC, caption, text, colour, DT_LEFT, bHighlight);
    return;
  }
  // The day number at the left, the day's name in the middle.
  OnDrawCaptionText(pDC, caption, text.Left(lineBreak), colour, DT_LEFT, bHighlight);
  OnDrawCaptionText(pDC, caption, text.Mid(lineBreak + 1), colour, DT_CENTER, bHighlight);
}

void CDovoPlannerViewWeek::OnDrawClient(CDC* pDC, const CRect& rect) {
  if (dayRects.GetSize() != GetDayCount() || dayRects.IsEmpty()) return;
  const COleDateTime today = DatePart(PlannerNow());
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();

  CPen separator(PS_SOLID, 0, dovoGlobalData.m_colorWindowFrame);
  CPen* oldPen = pDC->SelectObject(&separator);
  pDC->MoveTo(dayRects[0].right, rect.top);
  pDC->LineTo(dayRects[0].right, rect.bottom);
  for (int i = 1; i < dayRects.GetSize(); ++i) {
    // Cells at the top of the view have no neighbour above, so they get no line.
    if (dayRects[i].top == viewRect.top) continue;
    pDC->MoveTo(dayRects[i].left, dayRects[i].top - 1);
    pDC->LineTo(dayRects[i].right, dayRects[i].top - 1);
  }
  // The pen has to leave the device context before the local CPen is destroyed.
  pDC->SelectObject(oldPen);

  const DWORD flags = ctrl != nullptr ? ctrl->GetDrawFlags() : 0;
  HGDIOBJ oldFont = (flags & kDrawBold) != 0 ? SelectFont(pDC, TRUE) : nullptr;
  for (int i = 0; i < dayRects.GetSize(); ++i) {
    const COleDateTime day = dateStart + COleDateTimeSpan(i, 0, 0, 0);
    const CRect& cell = dayRects[i];
    const BOOL isToday = day == today;
    const BOOL isSelected = IsDateInSelection(day);
    look->PreparePlannerBackItem(isToday, isSelected);
    OnFillBackground(pDC, cell, TRUE);
    const CRect caption(cell.left, cell.top, cell.right, cell.top + rowHeight);
    look->SetPlannerDrawOption(FALSE);
    const COLORREF colour = OnFillCaption(pDC, caption, isToday, isSelected, FALSE);
    DrawCaption(pDC, caption, day, colour, isToday && isSelected);
  }
  if (oldFont != nullptr) pDC->SelectObject(oldFont);
}

BOOL CDovoPlannerViewWeek::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  return PlannerWeekGrid::ScrollWeeks(*this, nSBCode, nPos, pScrollBar);
}

BOOL CDovoPlannerViewWeek::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  if (PlannerWeekGrid::CancelCapture(*this)) return TRUE;
  const int paged = PlannerWeekGrid::OnPageKey(*this, nChar, WeekStartOf(currentDate));
  // A negative result means the key wasn't a paging key and is handled below.
  if (paged >= 0) return paged;
  COleDateTime target = selection[1];
  const COleDateTime seventh = dateStart + COleDateTimeSpan(6, 0, 0, 0);
  switch (nChar) {
    case VK_UP:
      target -= kOneDay;
      break;
    case VK_DOWN:
      target += kOneDay;
      break;
    case VK_LEFT:
    case VK_RIGHT:
      // Across the columns is three days, and one more where the step
      // passes the shared weekend cell at the week's border.
      if (target == seventh) target -= kOneDay;
      // In a week from Monday, right from Wednesday gives Saturday. Right from Friday gives index
      // 7, past the seventh day, so one more day makes it next Tuesday, in the same row. Sunday
      // counts as Saturday first, so left from it gives Wednesday.
      target += COleDateTimeSpan(nChar == VK_LEFT ? -3 : 3, 0, 0, 0);
      if (target < dateStart) {
        target -= kOneDay;
      } else if (target > seventh) {
        target += kOneDay;
      }
      break;
    default:
      return FALSE;
  }
  PlannerWeekGrid::MoveSelectionEnd(*this, target);
  return TRUE;
}

// Takes over the previous view's date and selection, widened to whole days by SetSelection. The
// base class then gets no previous view, as that state has already been carried over here.
void CDovoPlannerViewWeek::OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) {
  if (active || pCtrl == nullptr) return;
  if (pPrevious != nullptr) currentDate = pPrevious->currentDate;
  dateStart = CalculateDateStart(DatePart(currentDate));
  dateEnd = dateStart + kLastSecondOfWeek;
  const COleDateTime first = pPrevious != nullptr ? pPrevious->selection[0] : currentDate;
  const COleDateTime second = pPrevious != nullptr ? pPrevious->selection[1] : currentDate;
  SetSelection(first, second, FALSE);
  CDovoPlannerView::OnActivate(pCtrl, nullptr);
}

BOOL CDovoPlannerViewWeek::CanResize(int hitCode) const { return PlannerWeekGrid::CanResize(*this, hitCode); }

// CheckVisibleAppointments calls this for a day with hidden appointments; as AdjustAppointments
// asks for below only, flags is then 2.
void CDovoPlannerViewWeek::AddUpDownRect(int flags, const CRect& day) {
  PlannerWeekGrid::AddCornerMark(*this, flags, day);
}
