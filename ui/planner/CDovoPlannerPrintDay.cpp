/*
 * Lays out and prints days as columns of time rows, with an all-day band above them and hour
 * labels at their left. AdjustBodyRect settles the row height and cuts the time bar, captions and
 * band off the body; AdjustRects splits the rest into day columns; AdjustAppointments then gives
 * the appointments their rectangles. That order matters, because each step reads what the one
 * before left in rowHeight, allDayHeight, bodyRect or dayRects. OnPrint paints the result in
 * layers, from the row lines up to the outer frame.
 */
#include "ui/planner/CDovoPlannerPrintDay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/planner/CDovoAppointmentDrawStruct.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"

IMPLEMENT_DYNCREATE(CDovoPlannerPrintDay, CDovoPlannerPrint)

namespace {

const COleDateTimeSpan kOneDay(1, 0, 0, 0);

// Seconds are dropped, so two times within the same minute count as equal here.
int MinutesOf(const COleDateTime& time) { return time.GetHour() * 60 + time.GetMinute(); }

// Long appointments go to the all-day band and the others to the time rows; layout, clipping and
// duration bars all split on this test.
BOOL IsLong(const CDovoAppointment* appointment) { return appointment->IsAllDay() || appointment->IsMultiDay(); }

// Rectangles that only touch do not intersect, so an appointment may start in the row where
// another ends and still share its column.
BOOL Intersect(const CRect& a, const CRect& b) {
  CRect common;
  return common.IntersectRect(a, b);
}

}  // namespace

int CDovoPlannerPrintDay::MinutesPerRow() const { return GetTimeScaleMinutes(timeScale); }

int CDovoPlannerPrintDay::GetHourCount() const { return static_cast<int>(lastHour) - static_cast<int>(firstHour) + 1; }

// With firstHour 8 and 30-minute rows this is 16. Layout and drawing count rows from midnight and
// subtract this to reach the page.
int CDovoPlannerPrintDay::GetFirstRow() const { return static_cast<int>(firstHour) * 60 / MinutesPerRow(); }

void CDovoPlannerPrintDay::SetDate(const COleDateTime& day) {
  dateStart = COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), 0, 0, 0);
  // The end stays inside the last day, so DayOf(dateEnd) gives that day and not the one after it.
  dateEnd = dateStart + COleDateTimeSpan(0, 23, 59, 59);
}

void CDovoPlannerPrintDay::GetCaptionFormats(CStringArray& formats) {
  formats.RemoveAll();
  // Each branch runs from the longest format to the shortest. The compact ones put the day number
  // on a line above the weekday.
  if (HasDrawFlag(DrawCompactCaptions)) {
    formats.Add(L"d\ndddd");
    formats.Add(L"d\nddd");
    formats.Add(L"d");
  } else if (IsLocaleDayFirst()) {
    formats.Add(L"dddd d MMMM");
    formats.Add(L"dddd d MMM");
    formats.Add(L"ddd d MMM");
    formats.Add(L"d" + GetLocaleDateSeparator() + L"M");
  } else {
    formats.Add(L"dddd MMMM d");
    formats.Add(L"dddd MMM d");
    formats.Add(L"ddd MMM d");
    formats.Add(L"M" + GetLocaleDateSeparator() + L"d");
  }
}

// Counts the long appointments on each day and returns the count of the busiest day, or 1 if there
// are none, so the band keeps one row even when empty.
int CDovoPlannerPrintDay::AllDayRows() const {
  const int days = GetDayCount();
  std::vector<int> counters(static_cast<size_t>(std::max(days, 1)), 0);
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) {
    const CDovoAppointment* appointment = appointments[i];
    if (!IsLong(appointment)) continue;
    // With a single day, each long appointment in the list counts, without a look at its dates.
    if (days == 1) {
      ++counters[0];
      continue;
    }
    COleDateTime start = DayOf(appointment->GetStart());
    COleDateTime finish = appointment->GetFinish();
    // The finish becomes the midnight after the last day covered. For a multi-day appointment from
    // 2 March 09:00 to 4 March 10:00 it becomes 5 March; with dateStart on 1 March, first is 1 and
    // last is 4, so days 1, 2 and 3 are counted. A finish at exactly midnight is left alone, as
    // nothing of that day is used.
    if (appointment->IsAllDay()) {
      finish += kOneDay;
    } else if (finish.GetHour() != 0 || finish.GetMinute() != 0) {
      finish = DayOf(finish) + kOneDay;
    }
    // An appointment already over before dateStart gets a negative length from this cut, and the
    // loop below counts nothing for it.
    if (start < dateStart) start = dateStart;
    const int first = WholeDays(start - dateStart);
    const int last = std::min(first + WholeDays(finish - start), days);
    for (int day = std::max(first, 0); day < last; ++day) ++counters[static_cast<size_t>(day)];
  }
  const int most = *std::max_element(counters.begin(), counters.end());
  return most > 0 ? most : 1;
}

// Shares the height between captions, band and time rows, and leaves body as the time rows alone.
// With a height of 1000, one day, 10 rows, one all-day row, a text row of 40 and unitY 2, fitted
// is 1000 / 11 = 90 and the band 94. The remaining 906 gives rows of 90 again, and the band ends
// at 1000 - 900 = 100.
void CDovoPlannerPrintDay::AdjustBodyRect(CDC* /*pDC*/, CRect& body) {
  const int days = GetDayCount();
  const int captionRows = days > 1 ? 1 : 0;
  const int allDayRows = AllDayRows();
  const int rows = RowCount();

  timeBarRect = body;
  // The bar's width comes from the row height as it was on entry; the growth of rowHeight below
  // does not widen it.
  timeBarRect.right = body.left + 3 * rowHeight + 5 * unitX;
  body.left = timeBarRect.right;

  const int textRowHeight = rowHeight;
  const int fitted = body.Height() / (rows + captionRows + allDayRows);
  if (fitted > rowHeight) rowHeight = fitted;
  captionHeight = captionRows * rowHeight;
  allDayHeight = allDayRows * (rowHeight + 2 * unitY);
  body.top += captionHeight;

  const int gridRow = (body.Height() - allDayHeight) / rows;
  if (gridRow > textRowHeight) rowHeight = gridRow;
  // The grid takes whole rows; what is left over goes to the all-day band.
  const int grid = body.Height() - allDayHeight;
  // Three cases: the band alone overflows the body, so no room is left for rows; fewer rows fit
  // than wanted, so the band gets only the part of a row left over; or all rows fit and the band
  // gets the rest. In the second case, a grid of 350 with rows of 40 holds 8 rows and gives 30 to
  // the band.
  if (grid < 0) {
    allDayHeight = body.Height();
  } else if (grid / rowHeight < rows) {
    allDayHeight += grid - grid / rowHeight * rowHeight;
  } else {
    allDayHeight = body.Height() - rows * rowHeight;
  }
  body.top += allDayHeight;
}

// The last column ends at the body's edge and absorbs the rounding: for 1000 over 7 days the width
// is 143, six columns take 858 and the last gets 142. Cells are appended, so dayRects must be
// empty on entry; AdjustAppointments places nothing unless it holds exactly one cell per day.
void CDovoPlannerPrintDay::AdjustRects() {
  const int days = GetDayCount();
  const int width = RoundToInt(static_cast<double>(bodyRect.Width()) / days);
  for (int i = 0; i < days; ++i) {
    CRect cell(bodyRect.left + i * width, bodyRect.top, bodyRect.left + (i + 1) * width, bodyRect.bottom);
    if (i == days - 1) cell.right = bodyRect.right;
    dayRects.Add(cell);
  }
}

void CDovoPlannerPrintDay::PlaceTimed(CDovoAppointment* pApp, const COleDateTime& day, const CRect& cell) {
  const int perRow = MinutesPerRow();
  const int gap = 3 * unitX;
  // The y of row 0, which lies above the cell when printing starts later than midnight. With
  // cell.top 100, firstHour 8, 30-minute rows and a rowHeight of 20 it is 100 - 16 * 20 = -220.
  const int midnight = cell.top - GetFirstRow() * rowHeight;
  CRect rect = cell;
  rect.top = MinutesOf(pApp->GetStart()) / perRow * rowHeight + midnight - unitY;
  rect.right = cell.right - 2 * gap;
  if (pApp->GetStart() == pApp->GetFinish()) {
    rect.bottom = rect.top + rowHeight;
  } else {
    int finish = MinutesOf(pApp->GetFinish());
    // An appointment that runs past midnight has one piece per day: the first goes on to 24:00 and
    // the second begins at row 0.
    if (!IsSameDay(pApp->GetStart(), pApp->GetFinish())) {
      if (IsSameDay(day, pApp->GetStart())) {
        finish = 24 * 60;
      } else {
        rect.top = midnight - unitY;
      }
    }
    // The start rounds down to a row and the finish rounds up. With 30-minute rows, 09:10 to 09:50
    // is 550 / 30 = 18 and (590 + 29) / 30 = 20, so the piece covers rows 18 and 19.
    rect.bottom = (finish + perRow - 1) / perRow * rowHeight + midnight - unitY;
    // Under a minute on a row boundary still takes a row.
    if (rect.bottom <= rect.top) rect.bottom = rect.top + rowHeight;
  }
  pApp->SetRectPrint(rect, day);
}

// Sorts the day's pieces into columns. Each pass keeps the pieces that clear the last one kept and
// moves the others to the next pass; the first is always kept, so the loop ends. For A 9-11, B
// 10-12 and C 11-12, the columns are A with C, then B.
void CDovoPlannerPrintDay::SpreadOverlaps(const CArray<CDovoAppointment*, CDovoAppointment*>& dayList,
                                          const COleDateTime& day, const CRect& cell) {
  if (dayList.GetSize() < 2) return;
  std::vector<std::vector<CDovoAppointment*>> columns;
  std::vector<CDovoAppointment*> walk(dayList.GetData(), dayList.GetData() + dayList.GetSize());
  while (!walk.empty()) {
    std::vector<CDovoAppointment*> kept = {walk.front()};
    std::vector<CDovoAppointment*> moved;
    for (size_t i = 1; i < walk.size(); ++i) {
      // Comparing with the last kept piece alone is enough as long as the list is in order of
      // start.
      if (Intersect(walk[i]->GetRectPrint(day), kept.back()->GetRectPrint(day))) {
        moved.push_back(walk[i]);
      } else {
        kept.push_back(walk[i]);
      }
    }
    columns.push_back(kept);
    walk.swap(moved);
  }
  const int count = static_cast<int>(columns.size());
  if (count < 2) return;
  const int width = cell.Width() / count;
  const int gap = 3 * unitX;
  for (int j = 0; j < count; ++j) {
    for (CDovoAppointment* appointment : columns[static_cast<size_t>(j)]) {
      CRect rect = appointment->GetRectPrint(day);
      rect.left = cell.left + j * width;
      appointment->SetRectPrint(rect, day);
    }
  }
  // A piece stops short of the nearest later column that holds something in its rows, and
  // otherwise keeps its full width. Columns are narrowed from left to right, so the later ones
  // still reach the right side and the test depends on rows alone.
  for (int j = 0; j < count; ++j) {
    for (CDovoAppointment* appointment : columns[static_cast<size_t>(j)]) {
      CRect rect = appointment->GetRectPrint(day);
      for (int m = j + 1; m < count; ++m) {
        const auto& later = columns[static_cast<size_t>(m)];
        const bool meets = std::any_of(later.begin(), later.end(), [&](CDovoAppointment* other) {
          return Intersect(rect, other->GetRectPrint(day));
        });
        if (meets) {
          rect.right = cell.left + m * width - gap;
          appointment->SetRectPrint(rect, day);
          break;
        }
      }
    }
  }
}

void CDovoPlannerPrintDay::PlaceLong(const CArray<CDovoAppointment*, CDovoAppointment*>& longList) {
  const int days = GetDayCount();
  const int top = bodyRect.top + unitY - captionHeight - allDayHeight;
  for (INT_PTR k = 0; k < longList.GetSize(); ++k) {
    for (int i = 0; i < days; ++i) {
      const COleDateTime day = dateStart + COleDateTimeSpan(i, 0, 0, 0);
      if (!IsAppointmentInDay(longList[k], day)) continue;
      longList[k]->SetRectPrint(CRect(dayRects[i].left, top, dayRects[i].right, top + rowHeight), day);
    }
  }
  auto firstRect = [](const CDovoAppointment* appointment) {
    const CDovoAppointmentDSMap& pieces = appointment->GetPrintMap();
    return pieces.GetCount() > 0 ? CRect(pieces.GetAt(0).drawStruct->rect) : appointment->GetRectPrint();
  };
  // Each one moves a line down past every earlier one it would cover.
  for (INT_PTR k = 1; k < longList.GetSize(); ++k) {
    CRect rect = firstRect(longList[k]);
    for (INT_PTR e = 0; e < k; ++e) {
      const CRect earlier = firstRect(longList[e]);
      if (!Intersect(rect, earlier)) continue;
      rect.top = earlier.top;
      rect.bottom = earlier.bottom;
      rect.OffsetRect(0, rowHeight + 2 * unitY);
      e = -1;
    }
    const CDovoAppointmentDSMap& pieces = longList[k]->GetPrintMap();
    if (pieces.GetCount() > 0) {
      pieces.GetAt(0).drawStruct->rect = rect;
    } else {
      longList[k]->SetRectPrint(rect, COleDateTime());
    }
  }
}

void CDovoPlannerPrintDay::AdjustAppointments() {
  const int days = GetDayCount();
  if (appointments.GetSize() == 0 || dayRects.GetSize() != days) return;
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) appointments[i]->ResetPrint();
  CArray<CDovoAppointment*, CDovoAppointment*> longList;
  for (int i = 0; i < days; ++i) {
    const COleDateTime day = dateStart + COleDateTimeSpan(i, 0, 0, 0);
    CArray<CDovoAppointment*, CDovoAppointment*> dayList;
    for (INT_PTR k = 0; k < appointments.GetSize(); ++k) {
      CDovoAppointment* appointment = appointments[k];
      if (!IsAppointmentInDay(appointment, day)) continue;
      // A long appointment turns up on each day it covers but is listed once. Its place in the
      // list decides its line, as PlaceLong moves later ones below earlier ones.
      if (IsLong(appointment)) {
        bool listed = false;
        for (INT_PTR l = 0; l < longList.GetSize() && !listed; ++l) listed = longList[l] == appointment;
        if (!listed) longList.Add(appointment);
        continue;
      }
      PlaceTimed(appointment, day, dayRects[i]);
      dayList.Add(appointment);
    }
    SpreadOverlaps(dayList, day, dayRects[i]);
  }
  PlaceLong(longList);
  // Visibility comes last, once SpreadOverlaps and PlaceLong have stopped moving rectangles.
  for (int i = 0; i < days; ++i)
    AdjustAppointmentsVisibility(dateStart + COleDateTimeSpan(i, 0, 0, 0), bodyRect, FALSE);
}

void CDovoPlannerPrintDay::AdjustAppointmentsVisibility(const COleDateTime& day, const CRect& clip, BOOL bWhole) {
  const bool hasDay = !IsNoDay(day);
  // The band sits directly on top of clip, so clip has to be the area of the time rows, as
  // bodyRect is.
  const CRect band(clip.left, clip.top - allDayHeight, clip.right, clip.top);
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) {
    CDovoAppointment* appointment = appointments[i];
    if (hasDay && !IsAppointmentInDay(appointment, day)) continue;
    UpdateVisibility(appointment, day, IsLong(appointment) ? band : clip, bWhole);
  }
}

// Later layers cover earlier ones: row lines, duration bars, band, appointments, time bar,
// captions. The frame starts as the time rows and grows with each part that is drawn, so it
// encloses just what is on the page.
void CDovoPlannerPrintDay::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  CDovoPlannerPrint::OnPrint(pDC, pInfo);
  const int previousMode = pDC->SetBkMode(TRANSPARENT);
  CFont* previousFont = pDC->SelectObject(&font);
  CRect frame = bodyRect;
  OnDrawClient(pDC);
  OnDrawDurationBars(pDC);
  if (allDayHeight > 0) {
    OnDrawAllDayArea(pDC, CRect(bodyRect.left, bodyRect.top - allDayHeight, bodyRect.right, bodyRect.top));
    frame.top = bodyRect.top - allDayHeight;
  }
  OnDrawAppointments(pDC, bodyRect, COleDateTime());
  if (!timeBarRect.IsRectEmpty()) {
    OnDrawTimeBar(pDC, timeBarRect);
    frame.left = timeBarRect.left;
  }
  if (captionHeight > 0) {
    const int top = bodyRect.top - (captionHeight + allDayHeight);
    OnDrawDayCaptions(pDC, CRect(bodyRect.left, top, bodyRect.right, top + captionHeight));
    frame.top = top;
  }
  pDC->SelectObject(previousFont);
  pDC->SetBkMode(previousMode);
  frame.InflateRect(unitX, unitY);
  CPen* previousPen = pDC->SelectObject(&blackPen);
  // The empty brush keeps the frame from painting over the finished page.
  CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
  pDC->Rectangle(frame);
  pDC->SelectObject(previousBrush);
  pDC->SelectObject(previousPen);
}

void CDovoPlannerPrintDay::OnDrawClient(CDC* pDC) {
  CPen* previousPen = pDC->SelectObject(&blackPen);
  // Stops at the last row that fits, but not past midnight: with 30-minute rows the limit is 60 /
  // 30 * 24 = 48.
  const int lastRow = std::min(bodyRect.Height() / rowHeight + GetFirstRow(), 60 / MinutesPerRow() * 24);
  for (INT_PTR i = 0; i < dayRects.GetSize(); ++i) {
    const CRect& cell = dayRects[i];
    int y = cell.top + rowHeight - unitY;
    for (int row = GetFirstRow(); row < lastRow; ++row, y += rowHeight) {
      pDC->MoveTo(cell.left + 7 * unitX, y);
      pDC->LineTo(cell.right, y);
    }
  }
  for (INT_PTR i = 0; i < dayRects.GetSize(); ++i) {
    const CRect& cell = dayRects[i];
    pDC->FillRect(CRect(cell.left, cell.top, cell.left + 6 * unitX, cell.bottom), &dovoGlobalData.m_brushWindow);
    if (i > 0) {
      pDC->MoveTo(cell.left, cell.top);
      pDC->LineTo(cell.left, cell.bottom);
    }
    pDC->MoveTo(cell.left + 6 * unitX, cell.top);
    pDC->LineTo(cell.left + 6 * unitX, cell.bottom);
  }
  pDC->SelectObject(previousPen);
}

void CDovoPlannerPrintDay::OnDrawDurationBars(CDC* pDC) {
  const int days = GetDayCount();
  const int perRow = MinutesPerRow();
  for (INT_PTR k = 0; k < appointments.GetSize(); ++k) {
    const CDovoAppointment* appointment = appointments[k];
    if (!IsLong(appointment) || appointment->GetDurationColor() == CLR_DEFAULT) continue;
    COleDateTime start = DayOf(appointment->GetStart());
    COleDateTime finish = DayOf(appointment->GetFinish());
    const bool startCut = start < dateStart;
    const bool finishCut = finish > dateEnd;
    if (startCut) start = dateStart;
    if (finishCut) finish = DayOf(dateEnd);
    const int first = WholeDays(start - dateStart);
    // The finish day is covered too, hence the 1: from day 1 to day 3 gives an end of 4.
    const int end = std::min(first + WholeDays(finish - start) + 1, days);
    CBrush brush(appointment->GetDurationColor());
    for (int i = std::max(first, 0); i < end && i < dayRects.GetSize(); ++i) {
      const CRect& cell = dayRects[i];
      CRect bar(cell.left, cell.top - unitY, cell.left + 7 * unitX, cell.top - unitY + RowCount() * rowHeight);
      if (i == 0) bar.left -= unitX;
      bar.DeflateRect(unitX, 0);
      if (!appointment->IsAllDay()) {
        bar.OffsetRect(0, -GetFirstRow() * rowHeight);
        // The finish is measured from midnight, where bar.top still stands; the start below moves
        // that top, so the two steps cannot be swapped. With 30-minute rows 20 high, 10:30 is 630
        // minutes, or 420 down.
        if (i == end - 1 && !finishCut)
          bar.bottom =
              bar.top + RoundToInt(static_cast<double>(rowHeight) * MinutesOf(appointment->GetFinish()) / perRow);
        if (i == first && !startCut)
          bar.top += RoundToInt(static_cast<double>(rowHeight) * MinutesOf(appointment->GetStart()) / perRow);
      }
      // Cuts off the hours before firstHour, which lie above the cell.
      bar.IntersectRect(bar, cell);
      pDC->FillRect(bar, &brush);
    }
  }
}

void CDovoPlannerPrintDay::OnDrawAllDayArea(CDC* pDC, const CRect& band) {
  pDC->FillRect(band, &greyBrush);
  CPen* previousPen = pDC->SelectObject(&blackPen);
  for (INT_PTR i = 1; i < dayRects.GetSize(); ++i) {
    pDC->MoveTo(dayRects[i].left, band.top);
    pDC->LineTo(dayRects[i].left, band.bottom - unitY);
  }
  // This line is level with the one OnDrawTimeBar draws above its first hour, so the two read as
  // one across the page.
  pDC->MoveTo(band.left, band.bottom - unitY);
  pDC->LineTo(band.right, band.bottom - unitY);
  pDC->SelectObject(previousPen);
}

void CDovoPlannerPrintDay::OnDrawDayCaptions(CDC* pDC, const CRect& captionRow) {
  if (dayRects.GetSize() == 0) return;
  OnFillCaption(pDC, captionRow, dayRects[0].Width());
  for (INT_PTR i = 0; i < dayRects.GetSize(); ++i) {
    const CRect caption(dayRects[i].left, captionRow.top, dayRects[i].right, captionRow.bottom);
    OnDrawDayCaption(pDC, caption, dateStart + COleDateTimeSpan(static_cast<LONG>(i), 0, 0, 0), TRUE, TRUE, &greyBrush);
  }
}

void CDovoPlannerPrintDay::OnDrawTimeBar(CDC* pDC, const CRect& bar) {
  const BOOL clock24 = IsLocale24Hours();
  const CString am = clock24 ? CString() : GetLocaleAmPm(TRUE);
  const CString pm = clock24 ? CString() : GetLocaleAmPm(FALSE);
  const int rowsPerHour = 60 / MinutesPerRow();
  pDC->FillRect(bar, &greyBrush);
  const int offset = captionHeight + allDayHeight;
  int y = bar.top + offset - unitY;
  CPen* previousPen = pDC->SelectObject(&blackPen);
  const UINT labelFormat = DT_SINGLELINE | DT_RIGHT | (rowsPerHour == 1 ? DT_VCENTER : 0);
  LOGFONT logFont = {};
  font.GetLogFont(&logFont);
  logFont.lfHeight *= 2;
  CFont big;
  big.CreateFontIndirect(&logFont);
  const int minuteBox = 18 * unitX;

  for (int hour = static_cast<int>(firstHour); hour <= static_cast<int>(lastHour); ++hour) {
    CRect block(bar.left + 5 * unitX, y, bar.right - 5 * unitX, y + rowsPerHour * rowHeight);
    // Ticks appear from three rows an hour: 15-minute rows get three of them, and 30-minute rows
    // get none.
    if (rowsPerHour > 2) {
      for (int k = 1; k < rowsPerHour; ++k) {
        pDC->MoveTo(block.right - minuteBox, y + k * rowHeight);
        pDC->LineTo(block.right, y + k * rowHeight);
      }
    }
    y = block.bottom;
    pDC->MoveTo(block.left, y);
    pDC->LineTo(block.right, y);
    int value = hour;
    if (!clock24) {
      // On the 12-hour clock, 0 and 12 both print as 12, and 13 prints as 1.
      if (hour == 0 || hour == 12) value = 12;
      if (hour > 12) value = hour - 12;
    }
    const bool morning = hour < 12;
    CString text;
    if (rowsPerHour == 1) {
      if (!clock24 && value == 12) {
        text.Format(L"12 %s", static_cast<LPCWSTR>(morning ? am : pm));
      } else {
        text.Format(L"%2d:00", value);
      }
      CFont* previousFont = pDC->SelectObject(&font);
      pDC->DrawText(text, block, labelFormat);
      pDC->SelectObject(previousFont);
    } else {
      CRect minutes(block.right - minuteBox, block.top, block.right, block.top + rowHeight);
      // The am or pm mark takes the place of the 00 at midnight, at noon and at the first printed
      // hour, so a page that starts at 8 tells its half of the day at once.
      const bool marked = !clock24 && (value == 12 || hour == static_cast<int>(firstHour));
      CFont* previousFont = pDC->SelectObject(&font);
      pDC->DrawText(marked ? (morning ? am : pm) : CString(L"00"), minutes, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
      pDC->SelectObject(&big);
      text.Format(L"%d", value);
      CRect hourBox = block;
      hourBox.right -= minuteBox;
      pDC->DrawText(text, hourBox, labelFormat);
      // Takes the big font out of the DC on each pass, so it is not selected when it is destroyed
      // on return.
      pDC->SelectObject(previousFont);
    }
  }

  pDC->FillRect(CRect(bar.left, bar.top, bar.right, bar.top + offset), &greyBrush);
  pDC->MoveTo(bar.left, bar.top + offset - unitY);
  pDC->LineTo(bar.right - 5 * unitX, bar.top + offset - unitY);
  pDC->MoveTo(bar.right - unitX, bar.top);
  pDC->LineTo(bar.right - unitX, bar.bottom);
  pDC->SelectObject(previousPen);
}

void CDovoPlannerPrintDay::OnDrawPageHeader(CDC* pDC) {
  if (headerRect.IsRectEmpty()) return;
  CPen* previousPen = pDC->SelectObject(&blackPen);
  CBrush* previousBrush = pDC->SelectObject(&greyBrush);
  pDC->Rectangle(headerRect);
  pDC->SelectObject(previousBrush);
  pDC->SelectObject(previousPen);

  LOGFONT logFont = {};
  headerFont.GetLogFont(&logFont);
  logFont.lfHeight = logFont.lfHeight * 2 / 3;
  logFont.lfWeight = FW_NORMAL;
  CFont weekdayFont;
  weekdayFont.CreateFontIndirect(&logFont);

  const int previousMode = pDC->SetBkMode(TRANSPARENT);
  CFont* previousFont = pDC->SelectObject(&headerFont);
  CRect box = headerRect;
  box.DeflateRect(4 * unitX, unitY);
  pDC->DrawText(FormatDate(date, IsLocaleDayFirst() ? L"d MMMM yyyy" : L"MMMM d yyyy"), box, 0);
  TEXTMETRIC metrics = {};
  // Measured while the header font is still selected; after the switch the smaller font's height
  // would put the weekday over the date.
  pDC->GetTextMetrics(&metrics);
  box.top += metrics.tmHeight;
  pDC->SelectObject(&weekdayFont);
  pDC->DrawText(FormatDate(date, L"dddd"), box, 0);
  pDC->SelectObject(previousFont);
  pDC->SetBkMode(previousMode);
}
