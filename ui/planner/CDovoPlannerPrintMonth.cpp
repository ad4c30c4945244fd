/*
 * Lays out and prints a run of whole weeks as a grid of day cells. SetDate settles the range,
 * AdjustRects turns it into one rectangle per day, AdjustAppointments stacks appointments into
 * those cells, and OnPrint draws captions, grid and appointments. The steps share dayRects, whose
 * index is the number of days from dateStart, so placing and grid drawing do nothing when its size
 * differs from the day count. Compressing the weekend changes both the week's first day and the
 * shape of the cells, so the two must be decided alike everywhere.
 */
#include "ui/planner/CDovoPlannerPrintMonth.h"

#include <set>

#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/CDovoPlannerView.h"
#include "ui/planner/model/CDovoAppointment.h"
#include "ui/planner/model/PlannerDates.h"
#include "ui/planner/model/PlannerLocale.h"

IMPLEMENT_DYNCREATE(CDovoPlannerPrintMonth, CDovoPlannerPrint)

namespace {

constexpr int kSunday = 1;
constexpr int kMonday = 2;
constexpr int kSaturday = 7;
const COleDateTimeSpan kOneDay(1, 0, 0, 0);

bool IsNewYear(const COleDateTime& day) { return day.GetMonth() == 1 && day.GetDay() == 1; }

bool SameMonth(const COleDateTime& a, const COleDateTime& b) {
  return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth();
}

}  // namespace

COleDateTime CDovoPlannerPrintMonth::GetWeekStart(const COleDateTime& day, int firstDay) const {
  // Saturday and Sunday can share a column only when they follow each other within a row, which a
  // Sunday start would prevent.
  if (IsCompressWeekend() && firstDay == kSunday) firstDay = kMonday;
  return GetFirstDayOfWeekDate(day, firstDay);
}

void CDovoPlannerPrintMonth::SetDate(const COleDateTime& day) {
  // Counts days inclusively: the 1st at 00:00 to the 14th at 23:59:59 is 13 whole days, plus 1
  // makes 14, so that range is kept.
  if (!IsNoDay(dateStart) && !IsNoDay(dateEnd) && WholeDays(dateEnd - dateStart) + 1 >= 14) return;
  const COleDateTime first(day.GetYear(), day.GetMonth(), 1, 0, 0, 0);
  dateStart = DayOf(GetWeekStart(first, CDovoPlannerManagerCtrl::GetFirstDayOfWeek() + 1));
  // Ends on the last second of the 35th day, which gives five full rows.
  dateEnd = dateStart + COleDateTimeSpan(34, 23, 59, 59);
}

// Runs from the longer weekday name to the shorter one.
void CDovoPlannerPrintMonth::GetCaptionFormats(CStringArray& formats) {
  formats.RemoveAll();
  formats.Add(L"dddd");
  formats.Add(L"ddd");
}

CString CDovoPlannerPrintMonth::GetPageHeaderText() const {
  // A week that lies mostly in a neighbouring month does not name it.
  const COleDateTimeSpan week(7, 0, 0, 0);
  COleDateTime first = dateStart;
  // Moves on a week when the day seven days later is already in another month. In a common year,
  // 29 January to 4 March gives 5 February and 25 February, so both ends agree and only February
  // is named.
  if (!SameMonth(first + week, first)) first += week;
  COleDateTime last = dateEnd;
  if (!SameMonth(last - week, last)) last -= week;
  CString text = FormatDate(first, L"MMMM yyyy");
  if (!SameMonth(first, last)) text += L" -\r" + FormatDate(last, L"MMMM yyyy");
  return text;
}

void CDovoPlannerPrintMonth::AdjustBodyRect(CDC* /*pDC*/, CRect& body) {
  // Takes one text row off the top and, if wanted, a bar one row wide off the left. OnPrint finds
  // both strips again from these stored sizes, just outside bodyRect.
  captionHeight = rowHeight;
  weekCaptionWidth = HasDrawFlag(DrawWeekCaptions) ? rowHeight : 0;
  body.left += weekCaptionWidth;
  body.top += captionHeight;
}

void CDovoPlannerPrintMonth::AdjustRects() {
  // Only whole weeks get cells: 16 days would give 14 rectangles, and the size checks in
  // AdjustAppointments and OnDrawClient then stop both. Cells are appended, so dayRects has to be
  // empty on entry.
  const int weeks = GetDayCount() / 7;
  if (weeks <= 0) return;
  const int columns = compressWeekend ? 6 : 7;
  const CRect& body = bodyRect;
  // The gap is taken out of the column width: 700 across 7 columns with unitX 2 gives cells 98
  // wide, set 100 apart.
  const int cellWidth = RoundToInt(static_cast<double>(body.Width()) / columns) - unitX;
  const int rowPixels = RoundToInt(static_cast<double>(body.Height()) / weeks) - unitY;
  int first = CDovoPlannerManagerCtrl::GetFirstDayOfWeek();
  // Here 0 is Sunday. The same shift to Monday as in GetWeekStart, so that cells and dates stay in
  // step.
  if (IsCompressWeekend() && first == 0) first = 1;
  for (int w = 0; w < weeks; ++w) {
    const int weekTop = body.top + w * (rowPixels + unitY);
    // The last row runs to the body's bottom and so takes up what rounding left over.
    const int weekBottom = w == weeks - 1 ? body.bottom : weekTop + rowPixels;
    CRect cell(body.left, weekTop, body.left + cellWidth, weekBottom);
    for (int j = 0; j < 7; ++j) {
      // Places the weekend whatever the first day is: -1 is Saturday and 0 is Sunday. A Monday
      // start (1) reaches them at j 5 and 6, a Wednesday start (3) at j 3 and 4.
      const int e = first + j - 7;
      const bool saturday = compressWeekend && e == -1;
      if (saturday) {
        if (j == 5) cell.right = body.right;
        cell.top = weekTop;
        cell.bottom = cell.top + rowPixels / 2;
      } else if (compressWeekend && e == 0) {
        // Sunday starts one gap below Saturday's half and fills the rest of the row's height.
        cell.top = cell.bottom + unitY;
        cell.bottom = weekBottom;
      } else if (compressWeekend) {
        // After a weekend in mid-row the cell still has Sunday's top, so the full height is
        // restored here.
        cell.top = weekTop;
      } else if (j == 6) {
        cell.right = body.right;
      }
      dayRects.Add(cell);
      // Saturday does not move on to the next column, because Sunday goes underneath it.
      if (!saturday) cell.OffsetRect(cellWidth + unitX, 0);
    }
  }
}

// Gives each appointment of one day a line in its cell and stores the rectangle under that day. It
// reads what was stored for the day before, so days must be placed in ascending order.
void CDovoPlannerPrintMonth::PlaceInCell(int cellIndex, const COleDateTime& day) {
  const int step = rowHeight + 2 * unitY;
  const CRect& cell = dayRects[cellIndex];
  CRect area = cell;
  // The first line is left to the day's caption.
  area.top += step;
  area.DeflateRect(unitX, 0);
  // Together these tell the cell's position: equal tops mean the same row as the day before, and
  // an equal top with a different bottom marks Saturday's upper half. Cell 0 has no neighbour and
  // counts as equal.
  const bool sameTop = cellIndex == 0 || cell.top == dayRects[cellIndex - 1].top;
  const bool sameBottom = cellIndex == 0 || cell.bottom == dayRects[cellIndex - 1].bottom;
  std::set<int> usedLines;
  for (INT_PTR k = 0; k < appointments.GetSize(); ++k) {
    CDovoAppointment* appointment = appointments[k];
    if (!IsAppointmentInDay(appointment, day)) continue;
    int line = 0;
    while (usedLines.count(line) != 0) ++line;
    CRect rect(area.left, area.top + line * step, area.right, area.top + line * step + rowHeight);
    const bool isLong = appointment->IsAllDay() || appointment->IsMultiDay();
    const bool hasPieces = appointment->GetPrintMap().GetCount() > 0;
    // A long appointment keeps its line across the week row.
    if (cellIndex > 0 && sameTop && isLong && hasPieces) {
      const CRect previous = appointment->GetRectPrint(day - kOneDay);
      if (!previous.IsRectEmpty() && previous.top != rect.top) {
        rect.top = previous.top;
        rect.bottom = previous.bottom;
      }
    }
    const bool crossesMidnight = !isLong && !IsSameDay(appointment->GetStart(), appointment->GetFinish());
    if (((sameTop && !sameBottom) || crossesMidnight) && hasPieces) {
      CRect inside;
      // The area's bottom is the cell's bottom, as only the sides were deflated. A line that
      // touches or passes that edge therefore counts as not fitting.
      inside.IntersectRect(rect, cell);
      // A rectangle unlike the day before's makes the print map start a
      // piece of this day's own instead of joining it to that one.
      if (inside.Height() < rect.Height() || inside.bottom >= area.bottom || !isLong) {
        CRect apart = rect;
        apart.OffsetRect(0, unitY);
        appointment->SetRectPrint(apart, day);
      }
    }
    appointment->SetRectPrint(rect, day);
    usedLines.insert((rect.top - area.top) / step);
  }
  // Runs once the day's rectangles are all set.
  AdjustAppointmentsVisibility(day, area, TRUE);
}

void CDovoPlannerPrintMonth::AdjustAppointments() {
  const int days = GetDayCount();
  if (appointments.GetSize() == 0 || dayRects.GetSize() != days) return;
  // Old pieces are dropped for all appointments before the first day is placed, or PlaceInCell
  // would line up with rectangles from an earlier pass.
  for (INT_PTR i = 0; i < appointments.GetSize(); ++i) appointments[i]->ResetPrint();
  for (int s = 0; s < days; ++s) PlaceInCell(s, dateStart + COleDateTimeSpan(s, 0, 0, 0));
}

void CDovoPlannerPrintMonth::OnPrint(CDC* pDC, CPrintInfo* pInfo) {
  CDovoPlannerPrint::OnPrint(pDC, pInfo);
  const int previousMode = pDC->SetBkMode(TRANSPARENT);
  if (weekCaptionWidth > 0)
    OnDrawWeekCaptions(pDC, CRect(bodyRect.left - weekCaptionWidth, bodyRect.top, bodyRect.left, bodyRect.bottom));
  CFont* previousFont = pDC->SelectObject(&font);
  // The grid and day captions go down first, so that the appointments are drawn over them.
  OnDrawClient(pDC);
  CRect frame = bodyRect;
  if (captionHeight > 0) {
    const CRect strip(bodyRect.left, bodyRect.top - captionHeight, bodyRect.right, bodyRect.top);
    OnDrawWeekdayCaptions(pDC, strip);
    // The outer frame takes in the weekday strip as well as the grid.
    frame.top = strip.top;
  }
  OnDrawAppointments(pDC, CRect(), COleDateTime());
  pDC->SelectObject(previousFont);
  pDC->SetBkMode(previousMode);
  frame.InflateRect(unitX, unitY);
  CPen* previousPen = pDC->SelectObject(&blackPen);
  // Rectangle fills with the current brush, so without a hollow one the frame would paint over the
  // finished page.
  CGdiObject* previousBrush = pDC->SelectStockObject(NULL_BRUSH);
  pDC->Rectangle(frame);
  pDC->SelectObject(previousBrush);
  pDC->SelectObject(previousPen);
}

// Names the month only in the first cell and on the 1st, and the year only on 1 January. If the
// text is too wide it falls back: a day-first 1 January 2024 goes from "1 January 2024" to "1 Jan
// 24", while compact captions go from "1 Jan 24" to "1 Jan" to "1". The last choice is returned
// unmeasured.
CString CDovoPlannerPrintMonth::DayCaption(CDC* pDC, const CRect& caption, const COleDateTime& day, bool first) const {
  const bool twoPart = HasDrawFlag(DrawCompactCaptions);
  const bool dayFirst = IsLocaleDayFirst() != FALSE;
  const bool newYear = IsNewYear(day);
  CString format = L"d";
  if (first || day.GetDay() == 1) {
    if (twoPart) {
      format = dayFirst ? L"d MMM" : L"MMM d";
    } else {
      format = dayFirst ? L"d MMMM" : L"MMMM d";
    }
    if (newYear) format += twoPart ? L" yy" : L" yyyy";
  }
  CString text = FormatDate(day, format);
  // Keeps 4 units spare: a text 40 wide needs a caption of at least 44.
  auto tooWide = [&](const CString& candidate) { return caption.Width() < pDC->GetTextExtent(candidate).cx + 4; };
  if (!tooWide(text)) return text;
  if (twoPart) {
    if (newYear) {
      text = FormatDate(day, dayFirst ? L"d MMM" : L"MMM d");
      if (!tooWide(text)) return text;
    }
    return FormatDate(day, L"d");
  }
  format = dayFirst ? L"d MMM" : L"MMM d";
  if (newYear) format += L" yy";
  return FormatDate(day, format);
}

void CDovoPlannerPrintMonth::OnDrawClient(CDC* pDC) {
  const int days = GetDayCount();
  const int weeks = days / 7;
  // Besides matching cells to days, this guards the fixed reads of dayRects[0] to [6] below.
  if (dayRects.GetSize() != days || weeks == 0) return;
  const COleDateTime shownMonth = date;
  CPen* previousPen = pDC->SelectObject(&blackPen);
  int saturday = 0;
  for (int i = 1; i < 7 && saturday == 0; ++i) {
    // Two successive cells with the same right edge are the stacked weekend, the first being
    // Saturday. A Monday start finds 5; a Saturday start leaves 0, which is then the right index.
    if (dayRects[i].right == dayRects[i - 1].right) saturday = i - 1;
  }
  for (int i = 1; i < 7; ++i) {
    // Drawn in the gap to the left of the cell. The first column is left to the outer frame.
    pDC->MoveTo(dayRects[i].left - unitX, bodyRect.top);
    pDC->LineTo(dayRects[i].left - unitX, bodyRect.bottom);
  }
  for (int w = 0; w < weeks; ++w) {
    // The seventh day always reaches the row's bottom, as Saturday's upper half never comes last
    // in a compressed week.
    const CRect& last = dayRects[7 * w + 6];
    pDC->MoveTo(bodyRect.left, last.bottom);
    pDC->LineTo(bodyRect.right, last.bottom);
    if (compressWeekend) {
      const CRect& upper = dayRects[7 * w + saturday];
      pDC->MoveTo(upper.left, upper.bottom);
      pDC->LineTo(upper.right, upper.bottom);
    }
  }
  pDC->SelectObject(previousPen);

  CFont* previousFont = HasDrawFlag(DrawBoldCaptions) ? pDC->SelectObject(&boldFont) : nullptr;
  COleDateTime day = dateStart;
  for (int w = 0; w < weeks; ++w) {
    for (int g = 0; g < 7; ++g, day += kOneDay) {
      const CRect& cell = dayRects[7 * w + g];
      // A cell too low for a caption is skipped. The date still advances, since that happens in
      // the loop header.
      if (cell.bottom + 2 * unitY - cell.top < rowHeight) continue;
      CRect caption = cell;
      caption.bottom = cell.top + rowHeight + unitY;
      const CString text = DayCaption(pDC, caption, day, w == 0 && g == 0);
      OnDrawCaption(pDC, caption, text, FALSE, TRUE, SameMonth(day, shownMonth) ? &greyBrush : &darkGreyBrush);
    }
  }
  if (previousFont != nullptr) pDC->SelectObject(previousFont);
}

void CDovoPlannerPrintMonth::OnDrawWeekdayCaptions(CDC* pDC, const CRect& strip) {
  if (dayRects.GetSize() == 0) return;
  const int cellWidth = dayRects[0].Width();
  OnFillCaption(pDC, strip, cellWidth);
  CRect rect(strip.left, strip.top, strip.left + cellWidth, strip.bottom);
  // Starts from the same adjusted weekday as the cells, so the names stand over their own columns.
  COleDateTime day = GetWeekStart(dateStart, CDovoPlannerManagerCtrl::GetFirstDayOfWeek() + 1);
  const int columns = compressWeekend ? 6 : 7;
  for (int c = 0; c < columns; ++c) {
    CString text;
    if (IsCompressWeekend() && day.GetDayOfWeek() == kSaturday) {
      // One caption stands for both weekend days and the date jumps by two, so six captions cover
      // the seven days.
      text = FormatDate(day, L"ddd") + L"/" + FormatDate(day + kOneDay, L"ddd");
      day += COleDateTimeSpan(2, 0, 0, 0);
    } else {
      text = FormatDate(day, captionFormat);
      day += kOneDay;
    }
    OnDrawCaption(pDC, rect, text, TRUE, TRUE, &greyBrush);
    rect.OffsetRect(cellWidth + unitX, 0);
  }
}

void CDovoPlannerPrintMonth::OnDrawWeekCaptions(CDC* pDC, const CRect& bar) {
  if (bar.IsRectEmpty() || dayRects.GetSize() == 0) return;
  const bool dayFirst = IsLocaleDayFirst() != FALSE;
  CString monthPart = L"MMM";
  CString separator = L" ";
  CFont* previousFont = pDC->SelectObject(&font);
  // The first cell decides for the whole bar, to keep the rows in one style. A sample 80 wide
  // needs 120 of height below the caption line.
  const int sample = pDC->GetTextExtent(L"AAA 00 - AAA 00").cx;
  const CRect& firstCell = dayRects[0];
  // Month names do not fit down a low row: numeric dates do.
  if (sample * 1.5 > firstCell.bottom - (firstCell.top + rowHeight + unitY)) {
    monthPart = L"M";
    separator = GetLocaleDateSeparator();
  }
  // Within one month the month is written once, "3 - 9 May" or "May 3 - 9". Across two it is
  // written on both sides, "29 May - 4 Jun".
  const CString sameMonthFirst = dayFirst ? CString(L"d") : monthPart + separator + L"d";
  const CString sameMonthLast = dayFirst ? L"d" + separator + monthPart : CString(L"d");
  const CString otherMonth = dayFirst ? L"d" + separator + monthPart : monthPart + separator + L"d";

  const COLORREF previousColor = pDC->SetTextColor(textColor);
  // The font returned here is the horizontal one selected above, so it is ignored; previousFont
  // still holds the one to restore.
  pDC->SelectObject(&vertFont);
  CPen* previousPen = pDC->SelectObject(&blackPen);
  const COleDateTimeSpan week(7, 0, 0, 0);
  COleDateTime weekStart = dateStart;
  COleDateTime weekEnd = dateStart + COleDateTimeSpan(6, 0, 0, 0);
  // When the row opens with the stacked weekend, cell 0 is only half a row high. Cell 2 has the
  // full height, and steps of 7 keep to the same column.
  INT_PTR index = IsCompressWeekend() && dayRects.GetSize() > 1 && dayRects[0].top != dayRects[1].top ? 2 : 0;
  for (; index < dayRects.GetSize(); index += 7, weekStart += week, weekEnd += week) {
    const CRect& cell = dayRects[index];
    CRect rect(bar.left - unitX, cell.top + rowHeight + unitY, bar.right, cell.bottom);
    if (rect.top >= rect.bottom) continue;
    pDC->FillRect(rect, &greyBrush);
    // Closed on every side but the one the grid's frame draws.
    pDC->MoveTo(rect.right, rect.top);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    rect.DeflateRect(unitX, unitY);
    const CString text = SameMonth(weekStart, weekEnd)
                             ? FormatDate(weekStart, sameMonthFirst) + L" - " + FormatDate(weekEnd, sameMonthLast)
                             : FormatDate(weekStart, otherMonth) + L" - " + FormatDate(weekEnd, otherMonth);
    const CSize size = pDC->GetTextExtent(text);
    // The text is turned on its side, so its height is what gets centred across the bar. From 10
    // to 30 with unitX 1 and a text height of 12, x is 14.
    const int x = (rect.right + unitX - rect.left - size.cy) / 2 + rect.left;
    int y = rect.bottom;
    // Centres a text that fits and starts a longer one at the bottom. Between 100 and 200 with
    // unitY 1 and a length of 60, y is 180 and the text ends at 120.
    if (size.cx < rect.Height()) y = rect.bottom - (rect.bottom + unitY - rect.top - size.cx) / 2;
    // The text runs upwards from y; the rectangle only anchors it.
    CRect anchor(x, y, rect.right, rect.top);
    // The anchor's bottom lies above its top, so the text would vanish if it were clipped to it.
    pDC->DrawText(text, anchor, DT_SINGLELINE | DT_NOCLIP);
  }
  pDC->SelectObject(previousPen);
  pDC->SelectObject(previousFont);
  pDC->SetTextColor(previousColor);
}
