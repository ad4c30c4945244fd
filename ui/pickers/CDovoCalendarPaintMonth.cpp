/*
 * Paints one month of the calendar: its caption, the day names, the line under them, the day cells
 * and, when enabled, the week numbers and a closing line below the days. DrawMonth directs the
 * work and saves the text colour and pen at the start to put them back at the end. DrawDays
 * reports the rows it painted, and DrawWeekNumbers numbers just those, so the two must run in that
 * order. Colours come from m_colors, with a fallback wherever the entry is -1.
 */
#include <algorithm>
#include <vector>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/CalendarClock.h"
#include "ui/pickers/UserLocaleNames.h"

namespace {

// As a COLORREF this is 0xFFFFFFFF, which RGB() can't produce, so a real colour is not mistaken
// for it.
const COLORREF kDefault = static_cast<COLORREF>(-1);
// Six weeks of seven days: cell k stands in column k % 7 of row k / 7, so cell 16 is column 2 of
// row 2.
const int kCells = 42;

COLORREF Chosen(COLORREF color, COLORREF fallback) { return color == kDefault ? fallback : color; }

// One channel below 193 is enough: pure yellow, RGB(255, 255, 0), counts as dark because its blue
// is 0.
BOOL IsDark(COLORREF color) { return GetRValue(color) < 193 || GetGValue(color) < 193 || GetBValue(color) < 193; }

}  // namespace

void CDovoCalendar::DrawMonth(CDC* pDC, const CRect& month, int index) {
  const long start = m_months.GetMonthStart(index);
  const CalendarDay first = CalendarDays::FromDayNumber(start);
  const long lastDay = start + CalendarDays::DaysInMonth(first.month, first.year) - 1;
  // A month wholly outside the allowed days paints nothing, not even its caption; an overlap of
  // one day is enough to paint it.
  if (lastDay < m_months.GetFirstAllowedDay() || start > m_months.GetLastAllowedDay()) return;
  const UINT format = m_bFillMode ? DT_CENTER | DT_VCENTER | DT_SINGLELINE : DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  const COLORREF oldText = pDC->GetTextColor();
  const CRect caption = DrawCaption(pDC, month, index);

  const int left = month.left + m_layout.GetWeekNumberWidth();
  const int right = left + 7 * m_layout.GetCellWidth();
  const int namesBottom = caption.bottom + 1 + m_layout.GetRowHeight();
  pDC->SetTextColor(Chosen(m_colors.clrInactiveText, ::GetSysColor(COLOR_GRAYTEXT)));
  for (int k = 0; k < 7; ++k) {
    // The names sit one pixel left of the cell edges, as the day numbers do outside fill mode.
    CRect name(left - 1 + k * m_layout.GetCellWidth(), caption.bottom, left - 1 + (k + 1) * m_layout.GetCellWidth(),
               namesBottom);
    pDC->DrawText(m_dayNames[k], name, format);
  }
  // This pen stays selected through DrawWeekNumbers, which draws its vertical line with it. It
  // must be deselected before it goes out of scope.
  CPen line(PS_SOLID, 1, Chosen(m_colors.clrLine, ::GetSysColor(COLOR_BTNSHADOW)));
  CPen* oldPen = pDC->SelectObject(&line);
  pDC->MoveTo(left, namesBottom - 1);
  // LineTo leaves out its end point, so the last pixel drawn is right + 1.
  pDC->LineTo(right + 2, namesBottom - 1);

  std::vector<int> rows;
  const int lastBottom = DrawDays(pDC, index, format, rows);
  if (m_bShowWeekNumbers) {
    const CRect column(left - m_layout.GetCellWidth(), namesBottom + m_nVertMargin, left, month.bottom);
    DrawWeekNumbers(pDC, column, index, rows, format);
  }
  // With no row drawn lastBottom is 0, and the line would land at the top of the window.
  if (m_bShowTodayButton && !rows.empty() && (m_bFillMode || (GetStyle() & WS_POPUP) != 0)) {
    pDC->MoveTo(left, lastBottom);
    pDC->LineTo(right + 2, lastBottom);
  }
  pDC->SelectObject(oldPen);
  pDC->SetTextColor(oldText);
}

// Returns the painted rectangle, whose bottom edge places the day names. In fill mode the caption
// spans the client area between its insets instead of the month's own width.
CRect CDovoCalendar::DrawCaption(CDC* pDC, const CRect& month, int index) {
  CRect caption(month.left, month.top, month.right, month.top + m_layout.GetRowHeight() + m_nVertMargin);
  if (m_bFillMode) {
    CRect client;
    GetClientRect(client);
    caption.left = client.left + m_nHorzInset;
    caption.right = client.right - m_nHorzInset;
    caption.top += m_nVertInset;
  } else {
    caption.DeflateRect(1, 0);
    caption.top++;
  }
  const COLORREF fill = Chosen(m_colors.clrCaption, ::GetSysColor(COLOR_BTNFACE));
  if (m_bGradientFillCaption) {
    // A dark fill runs between itself and 120 percent, a light one between 80 percent and itself.
    // Brightening a light colour would leave no room: 250 at 120 percent is 300, beyond a
    // channel's 255.
    const BOOL dark = IsDark(fill);
    CDovoDrawManager draw(*pDC);
    draw.FillGradient(caption, dark ? fill : CDovoDrawManager::ScaleColorPercent(fill, 80),
                      dark ? CDovoDrawManager::ScaleColorPercent(fill, 120) : fill, TRUE);
  } else {
    pDC->FillSolidRect(caption, fill);
  }
  CRect title = caption;
  title.right -= m_nVertMargin;
  // The colour is left set on return: DrawMonth saved the original before the call and sets the
  // next one itself.
  pDC->SetTextColor(Chosen(m_colors.clrCaptionText, ::GetSysColor(COLOR_BTNTEXT)));
  const CalendarDay shown = CalendarDays::FromDayNumber(m_months.GetMonthStart(index));
  CString year;
  year.Format(L"%04d", shown.year);
  pDC->DrawText(UserLocaleNames(m_bKeepCLocale).MonthName(shown.month, TRUE) + L" " + year, title,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  return caption;
}

// Works for a drag in either direction. While either end is kNoDay it returns false and leaves
// both outputs untouched.
bool CDovoCalendar::GetDragRange(long& first, long& last) const {
  if (m_dragAnchor == kNoDay || m_dragCurrent == kNoDay) return false;
  first = std::min(m_dragAnchor, m_dragCurrent);
  last = std::max(m_dragAnchor, m_dragCurrent);
  // A difference above 6 means at least eight days counting both ends. With weeks starting on days
  // 7 and 14, a snapped drag from 10 to 17 becomes 7 to 20.
  if (m_bWeekDrag || (m_selection.IsWeekSnapping() && last - first > 6)) {
    first = CalendarDays::WeekStart(first, m_months.GetFirstDayOfWeek());
    last = CalendarDays::WeekStart(last, m_months.GetFirstDayOfWeek()) + 6;
  }
  return true;
}

// Fills rows in ascending order and returns the bottom of the last row drawn, or 0 when no cell is
// shown inside the clip box.
int CDovoCalendar::DrawDays(CDC* pDC, int index, UINT format, std::vector<int>& rows) {
  // The high bit tells whether the key is down at this moment.
  const BOOL ctrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
  long dragFirst = 0;
  long dragLast = 0;
  const bool dragging = GetDragRange(dragFirst, dragLast);
  const COleDateTime now = DovoCalendarNow();
  const long today = DayOf(now);
  CRect clip;
  pDC->GetClipBox(clip);
  CFont* beforeBold = nullptr;
  int lastBottom = 0;
  for (int k = 0; k < kCells; ++k) {
    const CalendarMonths::Cell cell = m_months.GetCell(index, k);
    const CRect rect = m_layout.GetCellRect(index, k % 7, k / 7);
    CRect visible;
    if (!cell.shown || !visible.IntersectRect(rect, clip)) continue;
    // Days of a neighbouring month get no selection, bold font or today frame, even when their day
    // number would qualify.
    const bool own = cell.adjacent == 0;
    bool selected = own && m_selection.IsSelected(cell.day);
    // Previews the drag before it is committed: with Ctrl a selected day in the range shows
    // unselected and an unselected one selected; without Ctrl the whole range shows selected.
    if (own && dragging && cell.day >= dragFirst && cell.day <= dragLast) selected = !(ctrl && selected);
    COLORREF text = Chosen(m_colors.clrText, ::GetSysColor(COLOR_WINDOWTEXT));
    if (!own) text = Chosen(m_colors.clrInactiveText, ::GetSysColor(COLOR_GRAYTEXT));
    CRect textRect = rect;
    if (!m_bFillMode) textRect.OffsetRect(-1, 0);
    if (selected) {
      pDC->FillSolidRect(rect, Chosen(m_colors.clrSelected, ::GetSysColor(COLOR_HIGHLIGHT)));
      text = Chosen(m_colors.clrSelectedText, ::GetSysColor(COLOR_HIGHLIGHTTEXT));
    }
    const bool bold = own && m_marked.count(cell.day) != 0;
    // beforeBold is both the saved font and the sign that bold is active. Fonts change only where
    // marked and unmarked days meet, so three marked days in a row cost one switch in and one out.
    if (bold && beforeBold == nullptr) beforeBold = SelectCalendarFont(pDC, TRUE);
    if (!bold && beforeBold != nullptr) {
      pDC->SelectObject(beforeBold);
      beforeBold = nullptr;
    }
    textRect.DeflateRect(m_nHorzMargin / 2, 0);
    pDC->SetTextColor(text);
    CString number;
    number.Format(L"%d", CalendarDays::FromDayNumber(cell.day).day);
    pDC->DrawText(number, textRect, format);
    if (own && cell.day == today) {
      const COLORREF frame = Chosen(m_colors.clrTodayBorder, RGB(187, 85, 3));
      pDC->Draw3dRect(rect, frame, frame);
    }
    // Cells come row by row, so only the first visible cell of a row goes lower than lastBottom;
    // the others share its bottom and add no duplicate.
    if (rect.bottom > lastBottom) {
      rows.push_back(k / 7);
      lastBottom = rect.bottom;
    }
  }
  // Needed when the last cell drawn was marked, as no later cell switched the font back.
  if (beforeBold != nullptr) pDC->SelectObject(beforeBold);
  return lastBottom;
}

// A minimum date blanks the top rows: each drawn row gets its own week's
// number in its own place.
void CDovoCalendar::DrawWeekNumbers(CDC* pDC, const CRect& column, int index, const std::vector<int>& rows,
                                    UINT format) {
  CFont* old = pDC->SelectObject(&dovoGlobalData.m_fontSmall);
  const int left = column.right;
  // Starts on the line under the day names: column.top already includes m_nVertMargin, so this is
  // namesBottom - 1 in DrawMonth.
  pDC->MoveTo(left - 1, column.top - m_nVertMargin - 1);
  pDC->SetTextColor(Chosen(m_colors.clrInactiveText, ::GetSysColor(COLOR_GRAYTEXT)));
  for (const int r : rows) {
    // Placed by row number, not by position in the list: with column.top 50 and height 20, row 2
    // spans 90 to 110 even if it is the first one listed.
    CRect rect(column.left, column.top + r * m_layout.GetRowHeight(), column.right,
               column.top + (r + 1) * m_layout.GetRowHeight());
    if (!m_bFillMode) rect.right -= 4;
    CString number;
    number.Format(L"%d", m_months.GetWeekNumber(index, r));
    pDC->DrawText(number, rect, format);
    // LineTo moves the pen position, so each row continues the line from the previous end and a
    // skipped row leaves no gap.
    if (!m_bFillMode) pDC->LineTo(left - 1, rect.bottom);
  }
  pDC->SelectObject(old);
}
