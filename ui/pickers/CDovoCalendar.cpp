#include "ui/pickers/CDovoCalendar.h"

#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CDovoCalendarColors.h"
#include "ui/pickers/UserLocaleNames.h"

BEGIN_MESSAGE_MAP(CDovoCalendar, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_ACTIVATE()
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const int kWeeks = 6;
const int kMargin = 4;
const int kWheelNotch = 120;

COLORREF Chosen(COLORREF color, COLORREF fallback) { return color == static_cast<COLORREF>(-1) ? fallback : color; }

HFONT CalendarFont() { return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)); }

}  // namespace

CDovoCalendar::CDovoCalendar()
    : m_date(COleDateTime::GetCurrentTime()), m_minDate(100, 1, 1, 0, 0, 0), m_maxDate(9998, 12, 31, 23, 59, 59) {
  ShowMonth(m_date.GetYear(), m_date.GetMonth());
}

void CDovoCalendar::SetDate(const COleDateTime& date) {
  m_date = date;
  if (date.GetStatus() == COleDateTime::valid) ShowMonth(date.GetYear(), date.GetMonth());
}

void CDovoCalendar::ShowMonth(int year, int month) {
  const int months = year * 12 + month - 1;
  const int shownYear = months / 12;
  if (months < 0 || shownYear < 100 || shownYear > 9998) return;
  m_nShownYear = shownYear;
  m_nShownMonth = months % 12 + 1;
  if (GetSafeHwnd() != nullptr) Invalidate();
}

void CDovoCalendar::MeasureCells() {
  CClientDC dc(this);
  HGDIOBJ oldFont = ::SelectObject(dc.GetSafeHdc(), CalendarFont());
  const CSize digits = dc.GetTextExtent(CString(L"00"));
  ::SelectObject(dc.GetSafeHdc(), oldFont);
  m_cell = CSize(digits.cx + 10, digits.cy + 4);
  m_nCaptionHeight = m_cell.cy + 6;
}

CSize CDovoCalendar::CalcSize() const {
  return CSize(7 * m_cell.cx + 2 * kMargin, m_nCaptionHeight + (kWeeks + 1) * m_cell.cy + 2 * kMargin);
}

BOOL CDovoCalendar::CreatePopup(CPoint topLeft, CWnd* pOwner) {
  m_hPicker = pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr;
  const LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW));
  if (!CreateEx(WS_EX_TOOLWINDOW, windowClass, L"", WS_POPUP, CRect(topLeft, CSize(1, 1)), pOwner, 0)) return FALSE;
  MeasureCells();
  const CSize size = CalcSize();
  SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(SW_SHOW);
  return TRUE;
}

void CDovoCalendar::PostNcDestroy() { delete this; }

void CDovoCalendar::Pick(const COleDateTime& date) {
  if (date.GetStatus() == COleDateTime::valid && static_cast<DATE>(date) != 0) {
    m_date = date;
    if (GetSafeHwnd() != nullptr) Invalidate();
  }
  CWnd* owner = CWnd::FromHandlePermanent(m_hPicker);
  if (owner == nullptr || !owner->IsKindOf(RUNTIME_CLASS(CDovoDateTimeCtrl)) || m_bPickerTold) return;
  m_bPickerTold = TRUE;
  static_cast<CDovoDateTimeCtrl*>(owner)->CloseCalendarPopup(date);
}

COleDateTime CDovoCalendar::FirstShownDay() const {
  const COleDateTime first(m_nShownYear, m_nShownMonth, 1, 0, 0, 0);
  // GetDayOfWeek counts from 1 for Sunday.
  const int before = (first.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
  return first - COleDateTimeSpan(before, 0, 0, 0);
}

BOOL CDovoCalendar::IsPickable(const COleDateTime& day) const {
  if (day.GetStatus() != COleDateTime::valid) return FALSE;
  const COleDateTime firstDay(m_minDate.GetYear(), m_minDate.GetMonth(), m_minDate.GetDay(), 0, 0, 0);
  return day >= firstDay && day <= m_maxDate;
}

CRect CDovoCalendar::GetArrowRect(BOOL next) const {
  const int side = m_nCaptionHeight - 6;
  const int top = kMargin + 3;
  const int left = next ? kMargin + 7 * m_cell.cx - side - 2 : kMargin + 2;
  return CRect(left, top, left + side, top + side);
}

CRect CDovoCalendar::GetDayRect(const COleDateTime& day) const {
  const int index = static_cast<int>((day - FirstShownDay()).GetDays());
  if (index < 0 || index >= 7 * kWeeks) return CRect();
  const int top = kMargin + m_nCaptionHeight + m_cell.cy;
  return CRect(CPoint(kMargin + (index % 7) * m_cell.cx, top + (index / 7) * m_cell.cy), m_cell);
}

COleDateTime CDovoCalendar::HitTestDay(CPoint point) const {
  COleDateTime none;
  none.SetStatus(COleDateTime::invalid);
  const int top = kMargin + m_nCaptionHeight + m_cell.cy;
  if (m_cell.cx <= 0 || m_cell.cy <= 0 || point.x < kMargin || point.y < top) return none;
  const int column = (point.x - kMargin) / m_cell.cx;
  const int row = (point.y - top) / m_cell.cy;
  if (column >= 7 || row >= kWeeks) return none;
  return FirstShownDay() + COleDateTimeSpan(row * 7 + column, 0, 0, 0);
}

BOOL CDovoCalendar::OnEraseBkgnd(CDC*) { return TRUE; }

void CDovoCalendar::OnPaint() {
  CPaintDC dc(this);
  Draw(&dc);
}

void CDovoCalendar::Draw(CDC* pDC) {
  CDovoCalendarColors colors;
  CDovoVisualManager::GetInstance()->GetCalendarColors(this, colors);
  const CDovoGlobalData& global = dovoGlobalData;
  CRect client;
  GetClientRect(client);
  CBrush background(Chosen(colors.clrBackground, global.m_colorWindow));
  pDC->FillRect(client, &background);
  CBrush frame(Chosen(colors.clrLine, global.m_colorShadow));
  pDC->FrameRect(client, &frame);

  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  HGDIOBJ oldFont = ::SelectObject(pDC->GetSafeHdc(), CalendarFont());
  const CRect caption(kMargin, kMargin, kMargin + 7 * m_cell.cx, kMargin + m_nCaptionHeight);
  DrawCaption(pDC, caption, Chosen(colors.clrCaption, global.m_colorFace),
              Chosen(colors.clrCaptionText, global.m_colorBtnText));
  DrawDays(pDC, Chosen(colors.clrText, global.m_colorWindowText),
           Chosen(colors.clrInactiveText, global.m_colorGrayText), Chosen(colors.clrSelected, global.m_colorSelection),
           Chosen(colors.clrSelectedText, global.m_colorSelectionText), Chosen(colors.clrTodayBorder, RGB(187, 85, 3)));
  ::SelectObject(pDC->GetSafeHdc(), oldFont);
  pDC->SetBkMode(oldMode);
}

void CDovoCalendar::DrawCaption(CDC* pDC, const CRect& caption, COLORREF fill, COLORREF text) {
  CBrush brush(fill);
  pDC->FillRect(caption, &brush);
  pDC->SetTextColor(text);
  const CString title = UserLocaleNames(m_bKeepCLocale).MonthName(m_nShownMonth, TRUE) + L" " +
                        COleDateTime(m_nShownYear, m_nShownMonth, 1, 0, 0, 0).Format(L"%Y");
  CRect titleRect = caption;
  pDC->DrawText(title, titleRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);

  CBrush arrowBrush(text);
  CPen arrowPen(PS_SOLID, 1, text);
  CBrush* oldBrush = pDC->SelectObject(&arrowBrush);
  CPen* oldPen = pDC->SelectObject(&arrowPen);
  for (BOOL next : {FALSE, TRUE}) {
    const CRect arrow = GetArrowRect(next);
    const int middle = arrow.top + arrow.Height() / 2;
    const int half = arrow.Height() / 4;
    const int tip = next ? arrow.right - half : arrow.left + half;
    const int base = next ? tip - half : tip + half;
    POINT triangle[3] = {{tip, middle}, {base, middle - half}, {base, middle + half}};
    pDC->Polygon(triangle, 3);
  }
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
}

void CDovoCalendar::DrawDays(CDC* pDC, COLORREF text, COLORREF inactive, COLORREF selected, COLORREF selectedText,
                             COLORREF today) {
  const COleDateTime first = FirstShownDay();
  const int namesTop = kMargin + m_nCaptionHeight;
  pDC->SetTextColor(text);
  const UserLocaleNames locale(m_bKeepCLocale);
  for (int column = 0; column < 7; ++column) {
    const COleDateTime day = first + COleDateTimeSpan(column, 0, 0, 0);
    CRect name(CPoint(kMargin + column * m_cell.cx, namesTop), m_cell);
    pDC->DrawText(locale.DayName(day.GetDayOfWeek()).Left(2), name,
                  DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
  }
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const COleDateTime todayDate(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
  const COleDateTime picked(m_date.GetYear(), m_date.GetMonth(), m_date.GetDay(), 0, 0, 0);
  for (int index = 0; index < 7 * kWeeks; ++index) {
    const COleDateTime day = first + COleDateTimeSpan(index, 0, 0, 0);
    const CRect cell = GetDayRect(day);
    const BOOL shownMonth = day.GetMonth() == m_nShownMonth;
    COLORREF color = shownMonth && IsPickable(day) ? text : inactive;
    if (m_date.GetStatus() == COleDateTime::valid && day == picked) {
      CBrush fill(selected);
      pDC->FillRect(cell, &fill);
      color = selectedText;
    }
    if (day == todayDate) {
      CBrush border(today);
      pDC->FrameRect(cell, &border);
    }
    pDC->SetTextColor(color);
    CString number;
    number.Format(L"%d", day.GetDay());
    CRect textRect = cell;
    pDC->DrawText(number, textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
}

void CDovoCalendar::OnLButtonDown(UINT, CPoint point) {
  if (GetArrowRect(FALSE).PtInRect(point)) {
    ShowMonth(m_nShownYear, m_nShownMonth - 1);
    return;
  }
  if (GetArrowRect(TRUE).PtInRect(point)) {
    ShowMonth(m_nShownYear, m_nShownMonth + 1);
    return;
  }
  const COleDateTime day = HitTestDay(point);
  if (IsPickable(day)) Pick(day);
}

void CDovoCalendar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  switch (nChar) {
    case VK_ESCAPE:
      Cancel();
      return;
    case VK_RETURN:
      if (IsPickable(m_date)) Pick(m_date);
      return;
    default:
      CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
  }
}

BOOL CDovoCalendar::OnMouseWheel(UINT, short zDelta, CPoint) {
  const int notches = zDelta / kWheelNotch;
  // Turned away from the user, the wheel goes back in time.
  ShowMonth(m_nShownYear, m_nShownMonth - notches);
  return TRUE;
}

void CDovoCalendar::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CWnd::OnActivate(nState, pWndOther, bMinimized);
  // Closed once the activation has moved on, not in its midst.
  if (nState == WA_INACTIVE) PostMessage(WM_CLOSE);
}

void CDovoCalendar::OnClose() {
  if (!m_bDestroying) DestroyWindow();
}

void CDovoCalendar::OnDestroy() {
  m_bDestroying = TRUE;
  Cancel();
  CWnd::OnDestroy();
}
