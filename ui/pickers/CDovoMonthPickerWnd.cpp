/*
 * Runs the month list as a popup that captures the mouse. Creation measures the calendar's font,
 * sizes the window and starts a timer; from then on mouse moves set the highlighted row, and timer
 * ticks scroll the rows while the pointer is above or below the list. Releasing the button over a
 * row hands the calendar the first month to show. Release, Escape and a cancelled mode all end in
 * Close. The calendar holds this window's handle from OnCreate until OnDestroy.
 */
#include "ui/pickers/CDovoMonthPickerWnd.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/UserLocaleNames.h"

BEGIN_MESSAGE_MAP(CDovoMonthPickerWnd, CMiniFrameWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CDovoMonthPickerWnd::CDovoMonthPickerWnd(CDovoCalendar* pCalendar, int nMonthPosition)
    : m_pCalendar(pCalendar), m_rows(pCalendar->GetMonths(), nMonthPosition), m_nMonthPosition(nMonthPosition) {}

BOOL CDovoMonthPickerWnd::Create(int x, int y) {
  const LPCTSTR windowClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW));
  // The window starts with no size: the rectangle only carries the centre point to OnCreate, which
  // can size the list once it has measured the text.
  return CMiniFrameWnd::CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE, windowClass, L"",
                                 WS_POPUP | MFS_SYNCACTIVE, CRect(x, y, x, y), nullptr, 0);
}

int CDovoMonthPickerWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMiniFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  m_pCalendar->m_hWndMonthPicker = GetSafeHwnd();
  // With the capture, moves and the release outside the list still arrive here; scrolling and
  // closing depend on that.
  SetCapture();
  CWindowDC dc(nullptr);
  CFont* old = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(m_pCalendar->SendMessage(WM_GETFONT))));
  const UserLocaleNames names(m_pCalendar->m_bKeepCLocale);
  CSize widest;
  for (int month = 1; month <= 12; ++month) {
    m_monthNames[month - 1] = names.MonthName(month, TRUE);
    const CSize extent = dc.GetTextExtent(m_monthNames[month - 1]);
    widest.cx = std::max(widest.cx, extent.cx);
    widest.cy = std::max(widest.cy, extent.cy);
  }
  // The leading space and four digits stand for the part that the drawn text adds after the month
  // name.
  const CSize year = dc.GetTextExtent(CString(L" 9999"));
  dc.SelectObject(old);
  // Text 16 high gives rows of 20 and, with seven rows and a frame line above and below, a window
  // 142 high.
  m_nRowHeight = widest.cy + 4;
  const CSize size(widest.cx + year.cx + 20, MonthPickerRows::kRows * m_nRowHeight + 2);
  const CPoint centre(lpCreateStruct->x, lpCreateStruct->y);
  SetWindowPos(nullptr, centre.x - size.cx / 2, centre.y - size.cy / 2, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetTimer(kScrollTimer, m_nTimerInterval, nullptr);
  return 0;
}

void CDovoMonthPickerWnd::OnDestroy() {
  // The calendar's window may already be gone, or the calendar may hold another picker's handle;
  // only this window's own entry is cleared.
  if (::IsWindow(m_pCalendar->GetSafeHwnd()) && m_pCalendar->m_hWndMonthPicker == GetSafeHwnd()) {
    m_pCalendar->m_hWndMonthPicker = nullptr;
  }
  CMiniFrameWnd::OnDestroy();
}

void CDovoMonthPickerWnd::Close() {
  KillTimer(kScrollTimer);
  if (GetCapture() == this) ReleaseCapture();
  // Posted, not sent, so that the handler which called Close can finish before the window goes and
  // the object with it.
  PostMessage(WM_CLOSE);
}

// OnPaint fills the whole client area from a memory bitmap, so erasing first would only flicker.
BOOL CDovoMonthPickerWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CDovoMonthPickerWnd::OnPaint() {
  CPaintDC paint(this);
  CDovoMemDC memory(paint, this);
  Draw(memory.GetDrawDC());
}

void CDovoMonthPickerWnd::Draw(CDC& dc) {
  CRect client;
  GetClientRect(client);
  dc.FillRect(client, &dovoGlobalData.m_brushWindow);
  CBrush frame(dovoGlobalData.m_colorWindowText);
  dc.FrameRect(client, &frame);
  CFont* old = dc.SelectObject(CFont::FromHandle(reinterpret_cast<HFONT>(m_pCalendar->SendMessage(WM_GETFONT))));
  dc.SetBkMode(TRANSPARENT);
  CRect row(client.left + 1, client.top + 1, client.right - 1, client.top + 1 + m_nRowHeight);
  for (int index = 0; index < MonthPickerRows::kRows; ++index, row.OffsetRect(0, m_nRowHeight)) {
    // Rows before the minimum stay blank but keep their place, while the first row past the
    // maximum ends the list.
    if (m_rows.IsBeforeMinimum(index)) continue;
    if (m_rows.IsAfterMaximum(index)) break;
    const CalendarDay month = m_rows.GetRowMonth(index);
    const BOOL highlighted = index == m_nHighlightedRow;
    if (highlighted) dc.FillSolidRect(row, dovoGlobalData.m_colorWindowText);
    dc.SetTextColor(highlighted ? dovoGlobalData.m_colorWindow : dovoGlobalData.m_colorWindowText);
    CString text;
    text.Format(L"%s %04d", m_monthNames[month.month - 1].GetString(), month.year);
    dc.DrawText(text, row, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  dc.SelectObject(old);
}

void CDovoMonthPickerWnd::OnMouseMove(UINT nFlags, CPoint point) {
  CMiniFrameWnd::OnMouseMove(nFlags, point);
  CRect client;
  GetClientRect(client);
  if (client.PtInRect(point)) {
    KillTimer(kScrollTimer);
    // The 1 is the top frame line. With rows of 20, y = 41 gives row 2; y = 141, on the bottom
    // frame line, gives 7, which is no row and is refused on release. Until the row height is
    // known the result is -1.
    const int row = m_nRowHeight > 0 ? (point.y - 1) / m_nRowHeight : -1;
    if (row != m_nHighlightedRow) {
      m_nHighlightedRow = row;
      RedrawWindow();
    }
  } else if (m_nHighlightedRow != -1) {
    // Only the move that leaves the list starts the timer. Restarting it on further moves outside
    // would put off the next scroll for as long as the pointer moved.
    m_nHighlightedRow = -1;
    SetTimer(kScrollTimer, m_nTimerInterval, nullptr);
    RedrawWindow();
  }
}

void CDovoMonthPickerWnd::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent != kScrollTimer) return;
  // Each tick is a single shot: the timer is set again below, with an interval that depends on the
  // pointer's distance from the list.
  KillTimer(kScrollTimer);
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The pointer's position is asked for here because it may rest outside the list and send no
  // moves.
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(client);
  int interval = m_nTimerInterval;
  if (cursor.y < client.top) {
    m_rows.Previous(true);
    RedrawWindow();
    interval = MonthPickerRows::ScrollInterval(m_nTimerInterval, m_nRowHeight, client.top - cursor.y);
  } else if (cursor.y >= client.bottom) {
    m_rows.Next(true);
    RedrawWindow();
    // The bottom edge is exclusive, so the 1 makes the first pixel below count as distance 1, as
    // the first pixel above does.
    interval = MonthPickerRows::ScrollInterval(m_nTimerInterval, m_nRowHeight, cursor.y - client.bottom + 1);
  }
  SetTimer(kScrollTimer, interval, nullptr);
}

void CDovoMonthPickerWnd::OnLButtonUp(UINT nFlags, CPoint point) {
  CMiniFrameWnd::OnLButtonUp(nFlags, point);
  KillTimer(kScrollTimer);
  if (GetCapture() == this) ReleaseCapture();
  // A release outside the list finds -1 here, and the list closes without changing the calendar.
  if (m_nHighlightedRow >= 0 && m_nHighlightedRow < MonthPickerRows::kRows) {
    const CalendarDay first = m_rows.GetChosenFirstMonth(m_nHighlightedRow);
    m_pCalendar->ShowPickedMonth(first.year, first.month);
  }
  Close();
}

void CDovoMonthPickerWnd::OnCancelMode() {
  CMiniFrameWnd::OnCancelMode();
  Close();
}

int CDovoMonthPickerWnd::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

BOOL CDovoMonthPickerWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
    Close();
    return TRUE;
  }
  return CMiniFrameWnd::PreTranslateMessage(pMsg);
}
