/*
 * Shows the planner as rows of whole weeks and handles their range, layout, hit tests, keys and
 * painting. A range is set by its first day and daysShown, from which dateEnd follows. Layout then
 * runs in steps that build on each other: AdjustScrollSizes takes the weekday strip and the week
 * bar off viewRect, AdjustRects cuts the rest into dayRects and weekRects, and AdjustAppointments
 * stacks appointments in those cells. Painting and hit tests read the same rectangles, so they
 * depend on a finished layout. Selection, paging and scrolling go through PlannerWeekGrid.
 */
#include "ui/planner/CDovoPlannerViewMonth.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/PlannerWeekGrid.h"
#include "ui/planner/model/AppointmentOrder.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerClock.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"

IMPLEMENT_DYNCREATE(CDovoPlannerViewMonth, CDovoPlannerView)

namespace {

constexpr DWORD kDrawWeekBar = 0x200;
constexpr DWORD kDrawBold = 0x400;
constexpr DWORD kDrawCompactCaptions = 0x800;
constexpr int kSunday = 1;
constexpr int kMonday = 2;
constexpr int kSaturday = 7;
constexpr int kShortestRange = 14;
constexpr int kLongestRange = 42;

const COleDateTimeSpan kOneDay(1, 0, 0, 0);
// Added to the midnight of the last day, this makes dateEnd inclusive: 35 days end on the 35th day
// at 23:59:59, hence daysShown - 1 wherever dateEnd is set.
const COleDateTimeSpan kLastSecondOfDay(0, 23, 59, 59);

bool IsLong(const CDovoAppointment* appointment) { return appointment->IsAllDay() || appointment->IsMultiDay(); }

COleDateTimeSpan Days(int count) { return COleDateTimeSpan(count, 0, 0, 0); }

int TextWidth(CDC* pDC, const CString& text) {
  CSize extent(0, 0);
  HDC dc = pDC->m_hAttribDC != nullptr ? pDC->m_hAttribDC : pDC->GetSafeHdc();
  ::GetTextExtentPoint32W(dc, text, text.GetLength(), &extent);
  return extent.cx;
}

}  // namespace

CDovoPlannerViewMonth::CDovoPlannerViewMonth() { dateEnd = dateStart + Days(daysShown - 1) + kLastSecondOfDay; }

CDovoPlannerViewMonth::~CDovoPlannerViewMonth() { weekRects.RemoveAll(); }

// Range.

COleDateTime CDovoPlannerViewMonth::GetWeekStart(const COleDateTime& date, int firstDay) const {
  // Saturday and Sunday share a column when compressed, Saturday above Sunday, so a week can't
  // open with Sunday. AdjustRects makes the same change from Sunday to Monday; the two must agree
  // or dates land in the wrong cells.
  if (compressWeekend && firstDay == kSunday) firstDay = kMonday;
  return GetFirstDayOfWeekDate(date, firstDay);
}

COleDateTime CDovoPlannerViewMonth::WeekStartOf(const COleDateTime& date) const {
  return GetWeekStart(date, CDovoPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
}

void CDovoPlannerViewMonth::SetRangeFrom(const COleDateTime& start) {
  dateStart = start;
  dateEnd = dateStart + Days(daysShown - 1) + kLastSecondOfDay;
}

COleDateTime CDovoPlannerViewMonth::CalculateDateStart(const COleDateTime& date) {
  return WeekStartOf(COleDateTime(date.GetYear(), date.GetMonth(), 1, 0, 0, 0));
}

void CDovoPlannerViewMonth::OnActivate(CDovoPlannerManagerCtrl* pCtrl, const CDovoPlannerView* pPrevious) {
  if (active || pCtrl == nullptr) return;
  if (pPrevious != nullptr) currentDate = pPrevious->currentDate;
  daysShown = 35;
  SetRangeFrom(CalculateDateStart(DatePart(currentDate)));
  // Five weeks can miss the end of a long month. With weeks from Monday and the 1st on a Saturday,
  // five cells go to the month before and the grid ends on the 30th, so a current date of the 31st
  // falls back to dateStart.
  if (currentDate > dateEnd || currentDate < dateStart) currentDate = dateStart;
  const COleDateTime first = pPrevious != nullptr ? pPrevious->selection[0] : currentDate;
  const COleDateTime second = pPrevious != nullptr ? pPrevious->selection[1] : currentDate;
  SetSelection(first, second, FALSE);
  CDovoPlannerView::OnActivate(pCtrl, nullptr);
}

void CDovoPlannerViewMonth::SetDate(const COleDateTime& date) {
  COleDateTime day = DatePart(date);
  if (day < dateStart || dateEnd < day) {
    // Only a day outside the grid moves it, and then its week becomes the top row with daysShown
    // unchanged. The test is repeated because dateStart is the fallback if the new range doesn't
    // hold the day either.
    SetRangeFrom(WeekStartOf(day));
    if (day < dateStart || dateEnd < day) day = dateStart;
  }
  CDovoPlannerView::SetDate(day);
}

void CDovoPlannerViewMonth::SetDateInterval(const COleDateTime& start, const COleDateTime& end) {
  const int days = WholeDays(start, end);
  // Rounds up to whole weeks, then clamps: 30 days give 28 and then 35, 28 stay 28, 8 become 14,
  // and 50 are cut from 56 to 42.
  daysShown = days / 7 * 7;
  if (days > daysShown) daysShown += 7;
  daysShown = std::max(kShortestRange, std::min(daysShown, kLongestRange));
  COleDateTime first = start;
  // WeekStartOf counts from Monday here, so a Sunday would fall in the week that began six days
  // earlier. One day more takes it to the Monday that follows; a start on another day stays in its
  // week, as even Saturday only moves to Sunday.
  if (compressWeekend && CDovoPlannerManagerCtrl::GetFirstDayOfWeek() == 0) first += kOneDay;
  SetRangeFrom(WeekStartOf(first));
  // currentDate is brought into the range first; otherwise SetDate would see a day outside it and
  // move the range just set.
  if (dateEnd < currentDate || currentDate < dateStart) currentDate = dateStart;
  SetDate(currentDate);
}

void CDovoPlannerViewMonth::SetCompressWeekend(BOOL bCompress) {
  if (compressWeekend == bCompress) return;
  compressWeekend = bCompress;
  // 1 is Monday. GetWeekStart replaces only Sunday, so with Monday first the week start is the
  // same either way and a new layout is enough.
  if (CDovoPlannerManagerCtrl::GetFirstDayOfWeek() == 1) {
    AdjustLayout(TRUE);
    return;
  }
  SetRangeFrom(WeekStartOf(dateStart));
  SetDate(currentDate);
}

void CDovoPlannerViewMonth::SetShowEndTime(BOOL bShow) {
  if (showEndTime == bShow) return;
  showEndTime = bShow;
  AdjustLayout(TRUE);
}

void CDovoPlannerViewMonth::SetTimeAsClocks(BOOL bClocks) {
  if (timeAsClocks == bClocks) return;
  timeAsClocks = bClocks;
  AdjustLayout(TRUE);
}

void CDovoPlannerViewMonth::SetSelection(const COleDateTime& start, const COleDateTime& end, BOOL bRedraw) {
  PlannerWeekGrid::SelectWholeDays(*this, start, end, bRedraw);
}

void CDovoPlannerViewMonth::GetCaptionFormats(CStringArray& formats) {
  formats.RemoveAll();
  formats.Add(L"dddd");
  formats.Add(L"ddd");
}

// Layout.

void CDovoPlannerViewMonth::AdjustScrollSizes(CDC* /*pDC*/, const CRect& /*client*/) {
  captionHeight = rowHeight;
  const bool weekBar = ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawWeekBar) != 0;
  // The three extra pixels stay free to the left of the captions, which AdjustRects makes
  // rowHeight wide. A width of 0 stands for no bar in layout, painting and hit tests.
  weekCaptionWidth = weekBar ? captionHeight + 3 : 0;
  viewRect.left += weekCaptionWidth;
  UpdateScrollBars();
  viewRect.top += captionHeight;
}

void CDovoPlannerViewMonth::AdjustRects() {
  const int days = GetDayCount();
  const int rows = days / 7;
  if (rows <= 0) return;
  const double columns = compressWeekend ? 6.0 : 7.0;
  // One pixel per column and row is left for the separator line, so cells step by cellWidth + 1. A
  // width of 700 in seven columns gives cells 99 wide starting at 0, 100, 200 and so on.
  const int cellWidth = RoundToInt(viewRect.Width() / columns) - 1;
  const int cellHeight = RoundToInt(static_cast<double>(viewRect.Height()) / rows) - 1;
  const int firstDay = CDovoPlannerManagerCtrl::GetFirstDayOfWeek();
  const int first = IsCompressWeekend() && firstDay == 0 ? 1 : firstDay;
  if (dayRects.GetSize() != days) dayRects.SetSize(days);
  const int lastMove = compressWeekend ? 5 : 6;
  for (int r = 0; r < rows; ++r) {
    const int rowTop = viewRect.top + (cellHeight + 1) * r;
    const int rowBottom = r == rows - 1 ? viewRect.bottom : rowTop + cellHeight;
    CRect cell(viewRect.left, rowTop, viewRect.left + cellWidth, rowBottom);
    int moved = 0;
    for (int k = 0; k < 7; ++k) {
      // -1 is the row's Saturday, 0 the Sunday after it.
      const int weekday = first + k - 7;
      // The shared column splits at half height: in a row from 0 to 99 Saturday gets 0 to 49 and
      // Sunday 50 to 99, with the line at 49. Sunday also restores the row's bottom for the
      // weekdays after it.
      if (compressWeekend) {
        if (weekday == -1) {
          cell.bottom = cell.top + cellHeight / 2;
        } else if (weekday == 0) {
          cell.top = cell.bottom + 1;
          cell.bottom = rowBottom;
        } else {
          cell.top = rowTop;
        }
      }
      dayRects[r * 7 + k] = cell;
      // Skipping the step keeps Sunday in Saturday's column, so the pair counts as one move. With
      // Monday first, the fifth move follows Friday and the pair gets the widened last column.
      if (compressWeekend && weekday == -1) continue;
      cell.OffsetRect(cellWidth + 1, 0);
      // The last column takes what the rounding left.
      if (++moved == lastMove) cell.right = viewRect.right;
    }
  }
  if (weekCaptionWidth <= 0) return;
  // A row that opens with the weekend pair takes its height from a whole
  // cell.
  int source = IsCompressWeekend() && dayRects[0].top != dayRects[1].top ? 2 : 0;
  weekRects.SetSize(rows);
  for (int r = 0; r < rows; ++r, source += 7) {
    // The week caption sits flush against the cells and starts below the row's day caption.
    // Growing it by a pixel takes its lower edge onto the separator line: a cell from 0 to 99 with
    // a rowHeight of 20 gives 19 to 100.
    CRect week = dayRects[source];
    week.right = viewRect.left;
    week.left = viewRect.left - rowHeight;
    week.top += rowHeight;
    week.InflateRect(0, 1);
    weekRects[r] = week;
  }
}

void CDovoPlannerViewMonth::AdjustAppointments() {
  const auto& shown = GetVisibleAppointments();
  const int days = GetDayCount();
  if ((shown.IsEmpty() && dropPreviewAppointments.IsEmpty()) || dayRects.GetSize() != days) {
    ClearUpDownRects();
    return;
  }
  const bool preview = IsPreviewInUse() != FALSE;
  // Positions of the last pass have to go before new ones are set: a filled draw map is read below
  // as having been placed on an earlier day of this pass.
  for (INT_PTR i = 0; preview && i < dropPreviewAppointments.GetSize(); ++i) {
    if (dropPreviewAppointments[i] != nullptr) dropPreviewAppointments[i]->ResetDraw();
  }
  for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
    if (shown[i] != nullptr) shown[i]->ResetDraw();
  }
  const int pitch = rowHeight + 2;
  // The long ones first, in the planner's order, then the short ones.
  CArray<CDovoAppointment*, CDovoAppointment*> order;
  auto collect = [&order](const CArray<CDovoAppointment*, CDovoAppointment*>& list, bool wantLong) {
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      if (list[i] != nullptr && IsLong(list[i]) == wantLong) order.Add(list[i]);
    }
  };
  collect(shown, true);
  if (preview) collect(dropPreviewAppointments, true);
  if (!order.IsEmpty()) SortAppointments(order, static_cast<int>(order.GetSize()));
  if (preview) collect(dropPreviewAppointments, false);
  collect(shown, false);

  for (int i = 0; i < days; ++i) {
    const COleDateTime day = dateStart + Days(i);
    CRect box = dayRects[i];
    box.top += rowHeight + 1;
    box.DeflateRect(1, 0);
    // A different top means the cell isn't level with the previous one, for example because a new
    // week row starts or Sunday sits under Saturday.
    const bool sameTop = i == 0 || dayRects[i].top == dayRects[i - 1].top;
    const bool sameBottom = i == 0 || dayRects[i].bottom == dayRects[i - 1].bottom;
    CArray<int, int> used;
    auto isUsed = [&used](int line) {
      for (INT_PTR u = 0; u < used.GetSize(); ++u) {
        if (used[u] == line) return true;
      }
      return false;
    };
    for (INT_PTR k = 0; k < order.GetSize(); ++k) {
      CDovoAppointment* appointment = order[k];
      if (!IsAppointmentInDay(appointment, day)) continue;
      const bool isLong = IsLong(appointment);
      int line = 0;
      while (isUsed(line)) ++line;
      CRect rect = box;
      rect.top = box.top + line * pitch;
      rect.bottom = rect.top + rowHeight;
      const bool drawn = appointment->GetDrawMap().GetCount() > 0;
      if (i > 0 && sameTop && isLong && drawn) {
        // A long appointment keeps the line it had the day before.
        const CRect before = appointment->GetRectDraw(day - kOneDay);
        if (!before.IsRectEmpty() && rect.top != before.top) {
          rect.top = before.top;
          rect.bottom = before.bottom;
        }
      }
      // Two cases can break the bar: a Saturday cut to half height beside a full-height Friday,
      // and a short appointment running past midnight.
      const bool split =
          (sameTop && !sameBottom) || (!isLong && !IsSameDay(appointment->GetStart(), appointment->GetFinish()));
      if (split && drawn) {
        CRect clipped;
        clipped.IntersectRect(rect, dayRects[i]);
        // A long one stays joined if it fits whole into the shorter cell and ends above its bottom
        // edge; a short one gets its own piece in any case.
        if (clipped.Height() < rect.Height() || clipped.bottom >= box.bottom || !isLong) {
          // A piece of its own for this day: the day joins the one before
          // only on the same line.
          CRect apart = rect;
          apart.OffsetRect(0, 1);
          appointment->SetRectDraw(apart, day);
        }
      }
      appointment->SetRectDraw(rect, day);
      // The line is worked out from the final position, since the appointment may have been moved
      // to the line of the day before.
      used.Add((rect.top - box.top) / pitch);
    }
    AdjustAppointmentsVisibility(day, box, TRUE);
  }
  CheckVisibleAppointments(TRUE);
  toolTipsDirty = TRUE;
}

void CDovoPlannerViewMonth::UpdateScrollBars() {
  PlannerWeekGrid::SetScrollRange(*this, 5, 250);
  CDovoPlannerView::UpdateScrollBars();
}

// Points.

int CDovoPlannerViewMonth::GetWeekFromPoint(CPoint point) const {
  if (point.x < 0 || point.x >= weekCaptionWidth) return -1;
  for (INT_PTR i = 0; i < weekRects.GetSize(); ++i) {
    if (weekRects[i].PtInRect(point)) return static_cast<int>(i);
  }
  return -1;
}

int CDovoPlannerViewMonth::HitTestArea(CPoint point) const {
  const int area = CDovoPlannerView::HitTestArea(point);
  if (area == HitClient) {
    for (INT_PTR i = 0; i < dayRects.GetSize(); ++i) {
      CRect cell = dayRects[i];
      // The separator lines right of and below a cell count as part of it, so no pixel between
      // cells is left without a day.
      cell.InflateRect(0, 0, 1, 1);
      if (!cell.PtInRect(point)) continue;
      const int captionBand = std::min(dayRects[i].Height(), rowHeight);
      return point.y < dayRects[i].top + captionBand ? HitDayCaption : HitClient;
    }
    return area;
  }
  if (area != HitNowhere) return area;
  if (viewRect.left <= point.x && point.x <= viewRect.right) {
    return 0 <= point.y && point.y < captionHeight ? HitHeader : HitNowhere;
  }
  if (0 <= point.x && point.x < weekCaptionWidth) {
    for (INT_PTR i = 0; i < weekRects.GetSize(); ++i) {
      if (weekRects[i].PtInRect(point)) return HitWeekCaption;
    }
    return HitWeekBar;
  }
  return area;
}

DROPEFFECT CDovoPlannerViewMonth::GetDropEffect(DWORD keyState, CPoint point) const {
  const int area = HitTestArea(point);
  if (area == HitNowhere || area == HitHeader) return DROPEFFECT_NONE;
  return (keyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

BOOL CDovoPlannerViewMonth::CanResize(int hitCode) const { return PlannerWeekGrid::CanResize(*this, hitCode); }

void CDovoPlannerViewMonth::AddUpDownRect(int flags, const CRect& day) {
  PlannerWeekGrid::AddCornerMark(*this, flags, day);
}

// Scrolling and keys.

BOOL CDovoPlannerViewMonth::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  return PlannerWeekGrid::ScrollWeeks(*this, nSBCode, nPos, pScrollBar);
}

BOOL CDovoPlannerViewMonth::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  // A key that cancels a capture does nothing else. Page keys come next, and a negative result
  // means the key wasn't one of them.
  if (PlannerWeekGrid::CancelCapture(*this)) return TRUE;
  const int paged = PlannerWeekGrid::OnPageKey(*this, nChar, WeekStartOf(currentDate));
  if (paged >= 0) return paged;
  int step = 0;
  switch (nChar) {
    case VK_LEFT:
      step = -1;
      break;
    case VK_RIGHT:
      step = 1;
      break;
    case VK_UP:
      step = -7;
      break;
    case VK_DOWN:
      step = 7;
      break;
    default:
      return FALSE;
  }
  PlannerWeekGrid::MoveSelectionEnd(*this, selection[1] + Days(step));
  return TRUE;
}

// Painting.

void CDovoPlannerViewMonth::OnPaint(CDC* pDC, const CRect& rect) {
  // Later parts paint over earlier ones, so the cells come before the appointments, and the up and
  // down icons go on top of both.
  if (weekCaptionWidth != 0)
    OnDrawWeekCaptions(pDC, CRect(rect.left, rect.top, rect.left + weekCaptionWidth, rect.bottom));
  OnDrawClient(pDC, viewRect);
  if (captionHeight != 0)
    OnDrawWeekdayCaptions(pDC, CRect(viewRect.left, rect.top, rect.right, rect.top + captionHeight));
  OnDrawAppointments(pDC, CRect(0, 0, 0, 0), COleDateTime());
  OnDrawUpDownIcons(pDC);
  UpdateToolTipsIfNeeded();
}

CString CDovoPlannerViewMonth::GetDayCaptionText(CDC* pDC, const COleDateTime& day, BOOL bFirst, int cellWidth) const {
  const bool compact = ctrl != nullptr && (ctrl->GetDrawFlags() & kDrawCompactCaptions) != 0;
  const bool dayFirst = IsLocaleDayFirst() != FALSE;
  const bool newYear = day.GetMonth() == 1 && day.GetDay() == 1;
  auto withMonth = [dayFirst](const wchar_t* month) {
    return dayFirst ? CString(L"d ") + month : CString(month) + L" d";
  };
  auto fits = [pDC, cellWidth](const CString& text) { return TextWidth(pDC, text) <= cellWidth - 4; };
  CString format = L"d";
  CString text;
  if (!compact) {
    if (bFirst) format = withMonth(L"MMMM") + (newYear ? L" yyyy" : L"");
    FormatDate(day, text, format);
    if (fits(text)) return text;
    format = withMonth(L"MMM") + (newYear ? L" yy" : L"");
    FormatDate(day, text, format);
    return text;
  }
  if (bFirst) format = withMonth(L"MMM") + (newYear ? L" yy" : L"");
  FormatDate(day, text, format);
  // The compact caption gives up the year first and then the month: on 1 January "MMM d yy", "MMM
  // d", "d" where the locale puts the month first.
  if (!fits(text)) {
    format = L"d";
    if (newYear) {
      format = withMonth(L"MMM");
      FormatDate(day, text, format);
      if (!fits(text)) format = L"d";
    }
  }
  FormatDate(day, text, format);
  return text;
}

void CDovoPlannerViewMonth::OnDrawClient(CDC* pDC, const CRect& rect) {
  const int days = GetDayCount();
  if (dayRects.GetSize() != days || days < 7) return;
  const int rows = days / 7;
  const COleDateTime today = DatePart(PlannerNow());
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();

  CPen separator(PS_SOLID, 0, dovoGlobalData.m_colorWindowFrame);
  CPen* oldPen = pDC->SelectObject(&separator);
  // Finds Saturday's cell by the right edge it shares with Sunday: index 5 when the week starts on
  // Monday. It's used only with the weekend compressed.
  int pair = 0;
  for (int b = 1; b <= 6; ++b) {
    if (dayRects[b - 1].right == dayRects[b].right) {
      pair = b - 1;
      break;
    }
  }
  // The line goes in the pixel left free between columns. With a week bar the first column gets
  // one too, to part it from the bar.
  for (int k = weekCaptionWidth != 0 ? 0 : 1; k <= 6; ++k) {
    pDC->MoveTo(dayRects[k].left - 1, rect.top);
    pDC->LineTo(dayRects[k].left - 1, rect.bottom);
  }
  for (int r = 0; r < rows; ++r) {
    const CRect& last = dayRects[r * 7 + 6];
    pDC->MoveTo(rect.left, last.bottom);
    pDC->LineTo(rect.right, last.bottom);
    if (compressWeekend) {
      const CRect& saturday = dayRects[r * 7 + pair];
      pDC->MoveTo(saturday.left, saturday.bottom);
      pDC->LineTo(saturday.right, saturday.bottom);
    }
  }
  pDC->SelectObject(oldPen);

  const DWORD flags = ctrl != nullptr ? ctrl->GetDrawFlags() : 0;
  HGDIOBJ oldFont = (flags & kDrawBold) != 0 ? SelectFont(pDC, TRUE) : nullptr;
  const int align = (flags & kDrawCompactCaptions) != 0 ? DT_LEFT : DT_RIGHT;
  for (int i = 0; i < days; ++i) {
    const COleDateTime day = dateStart + Days(i);
    const CRect& cell = dayRects[i];
    const BOOL isToday = day == today;
    const BOOL isSelected = IsDateInSelection(day);
    look->PreparePlannerBackItem(isToday, isSelected);
    // Neighbouring months alternate.
    OnFillBackground(pDC, cell, day.GetMonth() % 2 == 1);
    CRect caption(cell.left, cell.top, cell.right, cell.top + rowHeight + 1);
    if (isToday) caption.bottom -= 1;
    const CString text = GetDayCaptionText(pDC, day, i == 0 || day.GetDay() == 1, cell.Width());
    look->SetPlannerDrawOption(FALSE);
    const COLORREF colour = OnFillCaption(pDC, caption, isToday, isSelected, FALSE);
    OnDrawCaptionText(pDC, caption, text, colour, align, isToday && isSelected);
  }
  if (oldFont != nullptr) pDC->SelectObject(oldFont);
}

void CDovoPlannerViewMonth::OnDrawHeader(CDC* pDC, const CRect& band, int columnWidth) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnDrawPlannerHeader(pDC, this, band);
  if (columnWidth <= 0) return;
  CRect column(band.left, band.top, band.left + columnWidth, band.bottom);
  column.DeflateRect(1, 0);
  // With a width of 99 in a band from 0 to 700 the panes stand at 98, 198 and so on to 598; 698
  // fails the test, so the band's right end gets none.
  while (column.right < band.right - 4) {
    look->OnDrawPlannerHeaderPane(pDC, this, CRect(column.right, band.top + 2, column.right + 2, band.bottom - 2));
    column.OffsetRect(columnWidth + 1, 0);
  }
}

void CDovoPlannerViewMonth::OnDrawWeekdayCaptions(CDC* pDC, const CRect& strip) {
  if (dayRects.IsEmpty()) return;
  const int width = dayRects[0].Width();
  OnDrawHeader(pDC, strip, width);
  CRect box(strip.left, strip.top, strip.left + width, strip.bottom);
  COleDateTime day = WeekStartOf(currentDate);
  const int columns = compressWeekend ? 6 : 7;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  for (int c = 0; c < columns; ++c) {
    CString text;
    // The pair is written as one caption and two days are skipped, so six columns cover seven
    // days.
    if (IsCompressWeekend() && day.GetDayOfWeek() == kSaturday) {
      CString sunday;
      FormatDate(day, text, L"ddd");
      FormatDate(day + kOneDay, sunday, L"ddd");
      text += L"/" + sunday;
      day += Days(2);
    } else {
      FormatDate(day, text, captionFormat);
      day += kOneDay;
    }
    look->SetPlannerDrawOption(TRUE);
    const COLORREF colour = OnFillCaption(pDC, box, FALSE, FALSE, FALSE);
    OnDrawCaptionText(pDC, box, text, colour, DT_CENTER, FALSE);
    box.OffsetRect(width + 1, 0);
  }
}

void CDovoPlannerViewMonth::OnDrawWeekCaptions(CDC* pDC, const CRect& bar) {
  if (bar.IsRectEmpty() || weekRects.IsEmpty()) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->SetPlannerDrawOption(FALSE);
  look->OnFillPlannerWeekBar(pDC, this, bar);
  const COLORREF line = dovoGlobalData.m_colorWindowFrame;
  const int rows = GetDayCount() / 7;
  const bool dayFirst = IsLocaleDayFirst() != FALSE;

  CString month = L"MMM";
  CString separator = L" ";
  HGDIOBJ measuringFont = ::SelectObject(pDC->GetSafeHdc(), GetFont(FALSE));
  // The captions run upwards, so their length is held against the box height. The choice is made
  // once, with a sample and half as much again to spare, so all rows use one format.
  if (TextWidth(pDC, L"AAA 00 - AAA 00") * 1.5 > weekRects[0].Height()) {
    month = L"M";
    separator = GetLocaleDateSeparator();
  }
  ::SelectObject(pDC->GetSafeHdc(), measuringFont);
  // The month is written once if both ends share it. Day first gives "3 - 9 Jun" or "30 Jun - 6
  // Jul"; month first gives "Jun 3 - 9".
  const CString full = dayFirst ? L"d" + separator + month : month + separator + L"d";
  const CString firstFormat = dayFirst ? CString(L"d") : full;
  const CString lastFormat = dayFirst ? full : CString(L"d");

  const COLORREF oldText = pDC->GetTextColor();
  HGDIOBJ oldFont = ::SelectObject(pDC->GetSafeHdc(), GetVerticalFont());
  COleDateTime first = dateStart;
  COleDateTime last = dateStart + Days(6);
  for (int r = 0; r < rows && r < weekRects.GetSize(); ++r, first += Days(7), last += Days(7)) {
    CRect box = weekRects[r];
    if (box.top >= box.bottom) continue;
    pDC->SetTextColor(look->OnFillPlannerCaption(pDC, this, box, FALSE, FALSE, TRUE, FALSE));
    pDC->Draw3dRect(box, line, line);
    box.DeflateRect(1, 1);
    CString from;
    CString to;
    const bool sameMonth = first.GetMonth() == last.GetMonth();
    FormatDate(first, from, sameMonth ? firstFormat : full);
    FormatDate(last, to, sameMonth ? lastFormat : full);
    const CString text = from + L" - " + to;
    CSize extent(0, 0);
    ::GetTextExtentPoint32W(pDC->GetSafeHdc(), text, text.GetLength(), &extent);
    // The caption runs upwards, centred in its box.
    const int x = box.left + (box.Width() - extent.cy + 1) / 2;
    // GetTextExtentPoint32 ignores the font's rotation, so cx is the length up the box and cy the
    // thickness across it. A text of 60 in a height of 100 starts 20 above the bottom; one too
    // long starts at the bottom and runs out at the top.
    const int y = extent.cx < box.Height() ? box.bottom - (box.Height() - extent.cx + 1) / 2 : box.bottom;
    pDC->TextOut(x, y, text);
  }
  pDC->SetTextColor(oldText);
  ::SelectObject(pDC->GetSafeHdc(), oldFont);
}
