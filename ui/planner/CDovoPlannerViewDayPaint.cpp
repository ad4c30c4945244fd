/*
 * Paints the day view from back to front: row backgrounds, duration bars, the all-day area with
 * its appointments, timed appointments, the time bar, the arrows and last the captions. OnPaint
 * fixes that order. Long appointments, which are all-day or multi-day, and timed ones go through
 * the same OnDrawAppointments in two passes, told apart by the clip rectangle. The geometry comes
 * from dayRects, rowHeight and the scroll position; backgrounds and bars are left out while the
 * number of day rectangles does not match the days.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerViewDay.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"

namespace {

constexpr DWORD kDrawNoDurationStrip = 0x100;
constexpr DWORD kDrawBold = 0x400;
constexpr DWORD kDrawCompactCaptions = 0x800;
constexpr DWORD kDrawNoArrows = 0x1000;
constexpr int kStripWidth = 7;

COleDateTime Midnight(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

bool IsLong(const CDovoAppointment* appointment) { return appointment->IsAllDay() || appointment->IsMultiDay(); }

// The DC is clipped to a rectangle while the object lives.
class ClipTo {
 public:
  // SelectClipRgn copies the region, so the local one may go at the end of the constructor.
  ClipTo(CDC* dc, const CRect& rect) : dc_(dc) {
    CRgn region;
    region.CreateRectRgnIndirect(rect);
    dc_->SelectClipRgn(&region);
  }
  // This removes the clip altogether instead of bringing back an earlier one, so two of these
  // objects must not be nested on one DC.
  ~ClipTo() { dc_->SelectClipRgn(nullptr); }
  ClipTo(const ClipTo&) = delete;
  ClipTo& operator=(const ClipTo&) = delete;

 private:
  CDC* dc_;
};

void Line(CDC* dc, int x1, int y1, int x2, int y2) {
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
}

}  // namespace

// True for the original of a selected appointment that an own drag is moving away; its bar is then
// left out, as the preview shows it at the new place. A copying drag, or a pointer still at the
// start, leaves the original where it is.
BOOL CDovoPlannerViewDay::IsMovedByOwnDrag(const CDovoAppointment* pApp) const {
  return pApp->IsSelected() && IsOwnDragDrop() && GetOwnDropEffect() != 0 &&
         (GetOwnDropEffect() & DROPEFFECT_COPY) == 0 && !IsCaptureStartPoint();
}

void CDovoPlannerViewDay::OnPaint(CDC* pDC, const CRect& rect) {
  OnDrawClient(pDC, viewRect);
  OnDrawDurationBars(pDC);
  if (allDayHeight != 0) {
    const CRect allDay(viewRect.left, viewRect.top - allDayHeight, viewRect.right, viewRect.top);
    OnDrawAllDayArea(pDC, allDay);
    ClipTo clip(pDC, allDay);
    OnDrawAppointments(pDC, allDay, COleDateTime());
  }
  {
    ClipTo clip(pDC, viewRect);
    OnDrawAppointments(pDC, viewRect, COleDateTime());
  }
  if (!timeBarRect.IsRectEmpty()) OnDrawTimeBar(pDC, timeBarRect, IsCurrentTimeVisible());
  OnDrawUpDownIcons(pDC);
  if (captionHeight != 0) OnDrawDayCaptions(pDC, CRect(viewRect.left, rect.top, rect.right, rect.top + captionHeight));
  UpdateToolTipsIfNeeded();
}

void CDovoPlannerViewDay::OnDrawClient(CDC* pDC, const CRect& rect) {
  if (ctrl == nullptr || rowHeight <= 0 || dayRects.GetSize() != GetDayCount()) return;
  const int step = GetMinutesPerRow();
  const int rowsPerHour = 60 / step;
  OnFillBackground(pDC, rect, FALSE);
  TimedColumn column;
  // Rows count from midnight: with 30-minute rows a start at 8:30 is row 8 * 2 + 1 = 17. The last
  // working row is exclusive.
  column.firstWorkingRow = ctrl->GetFirstWorkingHour(FALSE) * rowsPerHour + ctrl->GetFirstWorkingMinute(FALSE) / step;
  column.lastWorkingRow = ctrl->GetLastWorkingHour(FALSE) * rowsPerHour + ctrl->GetLastWorkingMinute(FALSE) / step;
  column.resource = ctrl->GetCurrentResourceID();
  for (int d = 0; d < dayRects.GetSize(); ++d) {
    column.cell = dayRects[d];
    column.day = dateStart + COleDateTimeSpan(d, 0, 0, 0);
    DrawTimedColumn(pDC, rect, column);
  }
  // The edges need their own pass after the fills: without a duration strip the rows start at
  // cell.left, exactly where the separator runs.
  for (int d = 0; d < dayRects.GetSize(); ++d) DrawColumnEdge(pDC, dayRects[d], d > 0);
}

void CDovoPlannerViewDay::DrawTimedColumn(CDC* pDC, const CRect& rect, const TimedColumn& column) {
  const int step = GetMinutesPerRow();
  const int rowsPerHour = 60 / step;
  CPen workingHourPen(PS_SOLID, 0, GetHourLineColor(TRUE, TRUE));
  CPen workingRowPen(PS_SOLID, 0, GetHourLineColor(TRUE, FALSE));
  CPen hourPen(PS_SOLID, 0, GetHourLineColor(FALSE, TRUE));
  CPen rowPen(PS_SOLID, 0, GetHourLineColor(FALSE, FALSE));
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF lookSelection = look->GetPlannerSelectionColor();
  CBrush selectionBrush(lookSelection != static_cast<COLORREF>(-1) ? lookSelection : dovoGlobalData.m_colorSelection);
  CPen* oldPen = pDC->GetCurrentPen();
  look->PreparePlannerBackItem(FALSE, FALSE);

  const int firstRow = GetFirstVisibleRow();
  // lastRow is exclusive and capped at the day's end: 20 rows fitting from row 40, with two rows
  // per hour, give 48 and not 60.
  const int lastRow = std::min(firstRow + rect.Height() / rowHeight, 24 * rowsPerHour);
  // A selection dragged backwards has its later end in selection[0], so the two are ordered first.
  const COleDateTime& earlier = selection[0] <= selection[1] ? selection[0] : selection[1];
  const COleDateTime& later = selection[0] <= selection[1] ? selection[1] : selection[0];
  // Exactly one day from 0:00:00 to 23:59:59 counts as whole and leaves the rows unmarked; a range
  // over several days still marks them.
  const bool wholeDay = earlier == Midnight(earlier) && later == Midnight(earlier) + COleDateTimeSpan(0, 23, 59, 59);
  const int strip = (ctrl->GetDrawFlags() & kDrawNoDurationStrip) != 0 ? 0 : kStripWidth;
  const COLORREF lookWork = look->GetPlannerDefaultColor();

  const COleDateTime& day = column.day;
  const int weekDay = day.GetDayOfWeek();
  const bool weekend = weekDay == 1 || weekDay == 7;
  CRect row(column.cell.left + strip, column.cell.top, column.cell.right, column.cell.top + rowHeight - 1);
  // One question for the day; only a day without an answer asks row by
  // row.
  PlannerUserColors colours;
  // The span ends one second before lastRow begins: a firstRow of 16 and a lastRow of 36, at 30
  // minutes, ask for 8:00:00 to 17:59:59.
  const BOOL dayAnswer = GetUserColors(column.resource, day + COleDateTimeSpan(0, 0, firstRow * step, 0),
                                       day + COleDateTimeSpan(0, 0, lastRow * step - 1, 59), colours);
  for (int r = firstRow; r < lastRow; ++r) {
    const COleDateTime rowStart = day + COleDateTimeSpan(0, 0, r * step, 0);
    BOOL answer = dayAnswer;
    if (answer == 0)
      answer = GetUserColors(column.resource, rowStart, rowStart + COleDateTimeSpan(0, 0, step - 1, 59), colours);
    const bool inWorkingHours = column.firstWorkingRow <= r && r < column.lastWorkingRow;
    bool working = !weekend && inWorkingHours;
    // Answer 1 makes the row free time and 2 working time; 3 applies the working hours at weekends
    // too; 0 keeps the default, working hours on weekdays.
    if (answer == 1) working = false;
    if (answer == 2) working = true;
    if (answer == 3) working = inWorkingHours;
    // The selection wins over the working colour, and that over the non-working one. A row that
    // matches no branch needs no fill, since OnDrawClient has already painted the whole
    // background.
    if (column.showSelection && !wholeDay && IsDateInSelection(rowStart)) {
      pDC->FillRect(row, &selectionBrush);
    } else if (working && colours.work == CLR_DEFAULT) {
      OnFillBackground(pDC, row, TRUE);
    } else if (working) {
      pDC->FillSolidRect(row, colours.work);
    } else if (colours.nonWork != CLR_DEFAULT && colours.nonWork != lookWork) {
      pDC->FillSolidRect(row, colours.nonWork);
    }
    const bool hourLine = (r + 1) % rowsPerHour == 0;
    pDC->SelectObject(working ? (hourLine ? &workingHourPen : &workingRowPen) : (hourLine ? &hourPen : &rowPen));
    Line(pDC, row.left, row.bottom, row.right, row.bottom);
    row.OffsetRect(0, rowHeight);
  }
  pDC->SelectObject(oldPen);
}

void CDovoPlannerViewDay::DrawColumnEdge(CDC* pDC, const CRect& cell, bool leftLine) {
  CPen separatorPen(PS_SOLID, 0, dovoGlobalData.m_colorWindowFrame);
  CPen* oldPen = pDC->SelectObject(&separatorPen);
  const int strip = (ctrl->GetDrawFlags() & kDrawNoDurationStrip) != 0 ? 0 : kStripWidth;
  if (strip != 0) {
    pDC->FillRect(CRect(cell.left, cell.top, cell.left + strip - 1, cell.bottom), &dovoGlobalData.m_brushWindow);
    Line(pDC, cell.left + strip - 1, cell.top, cell.left + strip - 1, cell.bottom);
  }
  if (leftLine) Line(pDC, cell.left, cell.top, cell.left, cell.bottom);
  pDC->SelectObject(oldPen);
}

// Gives one cell per day whatever the appointment. The result points at the member itself, so it
// holds only while dayRects is unchanged. OnDrawDurationBars skips an appointment when it gets
// null or another count.
const CArray<CRect, CRect&>* CDovoPlannerViewDay::GetDurationCells(const CDovoAppointment* /*pApp*/) const {
  return &dayRects;
}

void CDovoPlannerViewDay::OnDrawDurationBars(CDC* pDC) {
  if (ctrl == nullptr || (ctrl->GetDrawFlags() & kDrawNoDurationStrip) != 0) return;
  const int days = GetDayCount();
  if (dayRects.GetSize() != days) return;
  const int step = GetMinutesPerRow();
  const int shift = GetFirstVisibleRow() * rowHeight;
  CArray<CDovoAppointment*, CDovoAppointment*> shown;
  shown.Append(GetVisibleAppointments());
  // Previews go behind the visible ones, so that the index alone tells them apart in the test for
  // moved originals below.
  shown.Append(dropPreviewAppointments);
  for (INT_PTR n = 0; n < shown.GetSize(); ++n) {
    CDovoAppointment* app = shown[n];
    if (app == nullptr || !IsLong(app) || app->GetDurationColor() == CLR_DEFAULT) continue;
    if (n < GetVisibleAppointments().GetSize() && IsMovedByOwnDrag(app)) continue;
    COleDateTime first = Midnight(app->GetStart());
    COleDateTime last = Midnight(app->GetFinish());
    const bool clippedStart = first < dateStart;
    const bool clippedEnd = dateEnd < last;
    if (clippedStart) first = dateStart;
    if (clippedEnd) last = dateEnd;
    const int from = WholeDays(dateStart, first);
    // In a view of five days, an appointment from two days before it to its third day gets from =
    // 0 and to = 0 + 2 + 1 = 3. clippedStart remembers that the true start lies outside, so the
    // first bar is not trimmed at its top.
    const int to = std::min(from + WholeDays(first, last) + 1, days);
    const CArray<CRect, CRect&>* cells = GetDurationCells(app);
    if (cells == nullptr || cells->GetSize() != days) continue;
    CBrush brush(app->GetDurationColor());
    for (int i = std::max(from, 0); i < to; ++i) {
      const CRect& cell = (*cells)[i];
      CRect bar(cell.left - (i == 0 ? 1 : 0), cell.top - 1, cell.left + kStripWidth,
                cell.top - 1 + GetRowCount() * rowHeight);
      bar.DeflateRect(1, 1);
      if (!app->IsAllDay()) {
        bar.OffsetRect(0, -shift);
        const COleDateTime& s = app->GetStart();
        const COleDateTime& f = app->GetFinish();
        // The bottom is measured from the untrimmed top, so it has to be set before the top moves.
        // A finish at 10:30, with rows of 20 pixels and 30 minutes, lies 20 * 630 / 30 = 420
        // pixels down.
        if (i == to - 1 && !clippedEnd)
          bar.bottom = bar.top + RoundToInt(rowHeight * (f.GetHour() * 60.0 + f.GetMinute()) / step);
        if (i == from && !clippedStart) bar.top += RoundToInt(rowHeight * (s.GetHour() * 60.0 + s.GetMinute()) / step);
        bar.IntersectRect(bar, cell);
      }
      pDC->FillRect(bar, &brush);
    }
  }
}

void CDovoPlannerViewDay::OnDrawAllDayArea(CDC* pDC, const CRect& allDayArea) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  look->OnFillPlannerHeaderAllDay(pDC, this, allDayArea);
  if (dayRects.GetSize() > 1) {
    CPen pen(PS_SOLID, 0, dovoGlobalData.m_colorWindowFrame);
    CPen* oldPen = pDC->SelectObject(&pen);
    for (int d = 1; d < dayRects.GetSize(); ++d)
      Line(pDC, dayRects[d].left, allDayArea.top, dayRects[d].left, allDayArea.bottom - 1);
    pDC->SelectObject(oldPen);
  }
  const COleDateTime today = Midnight(Now());
  for (int d = 0; d < dayRects.GetSize() && d < wholeDaySelected.GetSize(); ++d) {
    const COleDateTime day = dateStart + COleDateTimeSpan(d, 0, 0, 0);
    look->OnDrawPlannerHeaderAllDayItem(
        pDC, this, CRect(dayRects[d].left, allDayArea.top, dayRects[d].right, allDayArea.bottom - 1), day == today,
        wholeDaySelected[d]);
  }
}

// Draws either the long or the timed appointments: a clip that meets viewRect means the timed
// ones. A zero day draws without regard to dates; a real day limits the work to that day and
// reports timed appointments out of sight, unless set aside as selected, with 1 for above the clip
// and 2 for below. Selected ones are collected while walking and drawn last. During an own drag a
// selected original is drawn only if it stays in place; otherwise its preview stands for it.
BYTE CDovoPlannerViewDay::OnDrawAppointments(CDC* pDC, const CRect& clip, const COleDateTime& day) {
  if (GetVisibleAppointments().IsEmpty() && dropPreviewAppointments.IsEmpty()) return 0;
  const bool dated = static_cast<DATE>(day) != 0.0;
  CRect common;
  const bool timedPass = common.IntersectRect(clip, viewRect) != FALSE;
  BYTE hidden = 0;
  CArray<CDovoAppointment*, CDovoAppointment*> aside;
  auto walk = [&](const CArray<CDovoAppointment*, CDovoAppointment*>& list, bool preview) {
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
      CDovoAppointment* app = list[i];
      if (app == nullptr || (dated && !IsAppointmentInDay(app, day))) continue;
      if (IsLong(app) == timedPass) continue;
      const bool ownDragOn = IsOwnDragDrop() && GetOwnDropEffect() != 0;
      if (app->IsSelected() && (preview || !ownDragOn)) {
        aside.Add(app);
        continue;
      }
      if (!dated || app->IsVisibleDraw(day)) {
        if (!app->IsSelected()) {
          app->OnDraw(pDC, this, day);
        } else if ((GetOwnDropEffect() & DROPEFFECT_COPY) != 0 || IsCaptureStartPoint()) {
          // The original stays but is drawn unselected, as its preview has the selected look. The
          // state must be put back, because later tests such as IsMovedByOwnDrag read it.
          app->SetSelected(FALSE);
          app->OnDraw(pDC, this, day);
          app->SetSelected(TRUE);
        }
      } else if (!IsLong(app)) {
        if (clip.IsRectNull()) {
          hidden |= 1;
        } else {
          // With a clip from 100 to 500, a rectangle ending at 60 gives 1, and one from 540 to 580
          // gives 2.
          hidden |= clip.top < app->GetRectDraw(day).bottom ? 2 : 1;
        }
      }
    }
  };
  walk(GetVisibleAppointments(), false);
  if (!dropPreviewAppointments.IsEmpty()) walk(dropPreviewAppointments, true);
  // Selected appointments lie on top, with room for their handles.
  for (INT_PTR i = aside.GetSize() - 1; i >= 0; --i) {
    CDovoAppointment* app = aside[i];
    if (dated) {
      if (IsLong(app) && !app->IsVisibleDraw(day)) continue;
      if (!IsLong(app)) {
        CRect rect = app->GetRectDraw(day);
        // Five pixels more at the top and bottom keep an appointment of which the handles alone
        // reach into the clip.
        rect.InflateRect(0, 5);
        CRect met;
        if (!app->IsSelected() || !met.IntersectRect(rect, clip)) continue;
      }
    }
    app->OnDraw(pDC, this, day);
  }
  return hidden;
}

void CDovoPlannerViewDay::OnDrawTimeLine(CDC* pDC, const CRect& marker) {
  CDovoVisualManager::GetInstance()->OnDrawPlannerTimeLine(pDC, this, marker);
}

void CDovoPlannerViewDay::OnDrawTimeBar(CDC* pDC, const CRect& bar, BOOL bDrawTimeLine) {
  if (rowHeight <= 0) return;
  const bool twelveHours = !IsLocale24Hours();
  CString am = GetLocaleAmPm(TRUE);
  CString pm = GetLocaleAmPm(FALSE);
  am.MakeLower();
  pm.MakeLower();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  COLORREF lineColour = dovoGlobalData.m_colorShadow;
  // The look fills the bar and returns the text colour; it also gets lineColour, so this call has
  // to come before the pen is made from it.
  const COLORREF oldText = pDC->SetTextColor(look->OnFillPlannerUpperArea(pDC, this, bar, lineColour));
  CPen pen(PS_SOLID, 0, lineColour);
  CPen* oldPen = pDC->SelectObject(&pen);

  const int step = GetMinutesPerRow();
  const int rowsPerHour = 60 / step;
  const int top = captionHeight + allDayHeight;
  // y starts where the first hour lies when scrolled up by scrollPos rows, which may be above the
  // visible part; the loop moves it on for hidden hours as well.
  int y = bar.top + top - scrollPos * rowHeight - 1;
  const UINT format = DT_RIGHT | DT_SINGLELINE | (rowsPerHour == 1 ? DT_VCENTER : 0);
  CFont* regular = CFont::FromHandle(GetFont(FALSE));
  LOGFONTW logFont = {};
  regular->GetLogFont(&logFont);
  logFont.lfHeight *= 2;
  CFont big;
  big.CreateFontIndirect(&logFont);
  CFont* oldFont = pDC->SelectObject(regular);

  if (bDrawTimeLine) {
    // At 9:15 in a view from 0:00, with two rows of 20 pixels per hour, this is 9.25 * 2 * 20 =
    // 370 pixels below the first hour.
    const int t = RoundToInt((timeLineDate.GetMinute() / 60.0 + timeLineDate.GetHour() - GetFirstViewHour()) *
                             rowsPerHour * rowHeight);
    const int q = rowsPerHour <= 1 ? 4 : 2;
    const CRect marker(bar.left + 5, y + t - rowHeight / q, bar.right, y + t);
    if (marker.bottom >= bar.top && marker.top <= bar.bottom) OnDrawTimeLine(pDC, marker);
  }
  const int minuteWidth = std::max(static_cast<int>(pDC->GetTextExtent(L"000").cx), 18);
  const CString separator = GetLocaleTimeSeparator();
  int shown = 0;
  for (int hour = GetFirstViewHour(); hour <= GetLastViewHour(); ++hour) {
    const CRect row(bar.left + 5, y, bar.right - 5, y + rowHeight * rowsPerHour);
    if (row.bottom >= top) {
      if (rowsPerHour > 2) {
        for (int k = 1; k < rowsPerHour; ++k) {
          const int yy = y + k * rowHeight;
          if (yy >= top) Line(pDC, row.right - minuteWidth, yy, row.right, yy);
        }
      }
      Line(pDC, row.left, row.bottom, row.right, row.bottom);
      if (row.top >= top || row.bottom > top) {
        // Counts the hours whose top is in sight, because the first of them carries am or pm in
        // place of its minutes. The one pixel of slack matches the -1 in the start value of y.
        if (row.top >= top - 1) ++shown;
        // A view may run past midnight: hour 25 is shown as 1.
        int n = hour > 23 ? hour - 24 : hour;
        // Settled before n is turned to twelve-hour form, when 13 becomes 1 and 0 becomes 12.
        const bool morning = n < 12;
        if (twelveHours) {
          if (n == 0 || n == 12) {
            n = 12;
          } else if (n > 12) {
            n -= 12;
          }
        }
        if (rowsPerHour == 1) {
          CString text;
          if (twelveHours && n == 12) {
            text.Format(L"12 %s", static_cast<LPCWSTR>(morning ? am : pm));
          } else {
            text.Format(L"%2d%s00", n, static_cast<LPCWSTR>(separator));
          }
          CRect box = row;
          pDC->DrawText(text, box, format);
        } else {
          CString minutes = L"00";
          if (twelveHours && (n == 12 || shown == 1)) minutes = morning ? am : pm;
          CRect minuteBox(row.right - minuteWidth, row.top, row.right, row.top + rowHeight);
          pDC->DrawText(minutes, minuteBox, DT_CENTER | DT_SINGLELINE);
          CString text;
          text.Format(L"%d", n);
          pDC->SelectObject(&big);
          // The digits are twice the text's height: their box takes the
          // hour's first two rows, so that they are not cut at the first.
          CRect hourBox(row.left, row.top, row.right - minuteWidth, row.top + 2 * rowHeight);
          pDC->DrawText(text, hourBox, DT_RIGHT | DT_SINGLELINE);
          pDC->SelectObject(regular);
        }
      }
    }
    y = row.bottom;
  }
  pDC->SelectObject(oldFont);
  COLORREF cornerLine = lineColour;
  // The corner is filled after the hours, to cover a row that is scrolled partly under it. A
  // separate variable takes the line colour, as the pen already exists.
  look->OnFillPlannerUpperArea(pDC, this, CRect(bar.left, bar.top, bar.right, bar.top + top), cornerLine);
  Line(pDC, bar.left, bar.top + top - 1, bar.right - 5, bar.top + top - 1);
  Line(pDC, bar.right - 1, bar.top, bar.right - 1, bar.bottom);
  pDC->SelectObject(oldPen);
  pDC->SetTextColor(oldText);
}

void CDovoPlannerViewDay::OnDrawUpDownIcons(CDC* pDC) {
  if (ctrl == nullptr || pDC == nullptr || (ctrl->GetDrawFlags() & kDrawNoArrows) != 0) return;
  const CSize size = ctrl->GetUpDownIconSize();
  if (allDayHeight < size.cy) return;
  for (int index = 0; index < 2; ++index) {
    // The icon is ours to destroy: it is fetched at each paint and freed once its rectangles are
    // drawn.
    HICON icon = ctrl->GetUpDownIcon(index);
    if (icon == nullptr) continue;
    const CArray<CRect, CRect&>& rects = index == 0 ? upArrowRectsAllDay : downArrowRectsAllDay;
    for (INT_PTR i = 0; i < rects.GetSize(); ++i)
      ::DrawIconEx(pDC->GetSafeHdc(), rects[i].left, rects[i].top, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(icon);
  }
  CDovoPlannerView::OnDrawUpDownIcons(pDC);
}

void CDovoPlannerViewDay::OnDrawDayCaptions(CDC* pDC, const CRect& captionRow) {
  if (dayRects.IsEmpty()) return;
  OnDrawHeader(pDC, captionRow, dayRects[0].Width());
  const COleDateTime today = Midnight(Now());
  const DWORD flags = ctrl != nullptr ? ctrl->GetDrawFlags() : 0;
  HGDIOBJ oldFont = (flags & kDrawBold) != 0 ? SelectFont(pDC, TRUE) : nullptr;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  for (int d = 0; d < dayRects.GetSize(); ++d) {
    const COleDateTime day = dateStart + COleDateTimeSpan(d, 0, 0, 0);
    const CRect cell(dayRects[d].left, captionRow.top, dayRects[d].right, captionRow.bottom);
    look->SetPlannerDrawOption(TRUE);
    const COLORREF colour = OnFillCaption(pDC, cell, day == today, FALSE, FALSE);
    if ((flags & kDrawCompactCaptions) == 0) {
      OnDrawDayCaption(pDC, cell, day, colour, DT_CENTER, FALSE);
      continue;
    }
    CString text;
    FormatDate(day, text, captionFormat);
    // A line break splits the caption: 3, a break and Monday put the 3 at the left and Monday in
    // the centre of the same cell.
    const int lineBreak = text.Find(L'\n');
    if (lineBreak < 0) {
      OnDrawCaptionText(pDC, cell, text, colour, DT_LEFT, FALSE);
    } else {
      OnDrawCaptionText(pDC, cell, text.Left(lineBreak), colour, DT_LEFT, FALSE);
      OnDrawCaptionText(pDC, cell, text.Mid(lineBreak + 1), colour, DT_CENTER, FALSE);
    }
  }
  if (oldFont != nullptr) pDC->SelectObject(oldFont);
}
