/*
 * Runs the calendar window from creation to teardown, either as a plain child control or as a
 * drop-down that owns itself. For a drop-down, Create notes the date/time picker before the window
 * is made, because OnCreate runs inside that call and needs it to take over the font and place the
 * popup. Font, border and option changes are handled here too: the option setters store their
 * value and then have the layout computed again or the window redrawn. On the way out, OnDestroy
 * closes the month picker and informs the date/time picker before PostNcDestroy frees a self-owned
 * object.
 */
#include "ui/pickers/CDovoCalendar.h"

#include <algorithm>

#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/pickers/CalendarClock.h"

IMPLEMENT_DYNAMIC(CDovoCalendar, CWnd)

BEGIN_MESSAGE_MAP(CDovoCalendar, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ENABLE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_CANCELMODE()
ON_WM_MOUSEWHEEL()
ON_WM_SETCURSOR()
ON_WM_KILLFOCUS()
ON_BN_CLICKED(101, OnToday)
ON_MESSAGE(kClosePopupMessage, OnClosePopup)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

// Must match the 101 in the message map, or clicks on the button no longer reach OnToday.
const UINT kTodayButtonId = 101;
const UINT kTodayTextId = 17104;

}  // namespace

CDovoCalendar::CDovoCalendar() {
  const COleDateTime now = DovoCalendarNow();
  m_months.ShowMonth(now.GetYear(), now.GetMonth());
  m_selection.Select(CalendarDays::DayNumber(now.GetYear(), now.GetMonth(), now.GetDay()), false);
}

// A drop-down must come from new: m_bSelfOwned is set before the window is made, so MFC's
// PostNcDestroy call deletes the object after a failed creation as well. The caller must not touch
// it after FALSE.
BOOL CDovoCalendar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOCalendar");
  if ((dwStyle & WS_POPUP) == 0) return CWnd::Create(windowClass, L"", dwStyle, rect, pParentWnd, nID);
  m_bSelfOwned = TRUE;
  if (pParentWnd != nullptr && pParentWnd->IsKindOf(RUNTIME_CLASS(CDovoDateTimeCtrl))) {
    m_pOwnerDateTime = static_cast<CDovoDateTimeCtrl*>(pParentWnd);
  }
  DWORD extended = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_WINDOWEDGE;
  if (m_pOwnerDateTime != nullptr && (m_pOwnerDateTime->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    extended |= WS_EX_LAYOUTRTL;
  }
  // The window gets no parent here; the picker is known only through m_pOwnerDateTime.
  return CWnd::CreateEx(extended, windowClass, L"", dwStyle | WS_BORDER, rect, nullptr, 0);
}

int CDovoCalendar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (m_pOwnerDateTime != nullptr) {
    // The font is set before PlacePopup, as OnSetFont derives a drop-down's margins from it.
    SendMessage(WM_SETFONT, m_pOwnerDateTime->SendMessage(WM_GETFONT), TRUE);
  }
  CString today;
  if (!today.LoadString(kTodayTextId)) today = L"Today";
  m_wndTodayButton.Create(today, WS_CHILD, CRect(), this, kTodayButtonId);
  m_wndTodayButton.m_bVisualManagerStyle = TRUE;
  if ((GetStyle() & WS_POPUP) != 0) PlacePopup();
  return 0;
}

// Sizes the popup to one month plus insets and the Today strip, then lines up its right edge with
// the picker's. With a picker ending at x = 500 and a popup 180 wide, the left edge falls at 320.
// Without a picker the window's present position is the starting point.
void CDovoCalendar::PlacePopup() {
  if (m_layout.GetMonthSize() == CSize(0, 0)) RecalcLayout(FALSE);
  int extra = 0;
  if (m_bShowTodayButton && m_wndTodayButton.GetSafeHwnd() != nullptr) {
    CRect button;
    m_wndTodayButton.GetClientRect(button);
    extra = button.Height() + 10;
  }
  const CSize size(m_layout.GetMonthSize().cx + 2 * m_nHorzInset,
                   m_layout.GetMonthSize().cy + extra + 2 * m_nVertInset);
  CRect placed;
  GetWindowRect(placed);
  if (m_pOwnerDateTime != nullptr) {
    CRect owner;
    m_pOwnerDateTime->GetWindowRect(owner);
    placed = CRect(owner.right - size.cx, owner.bottom, owner.right, owner.bottom + size.cy);
  }
  CRect work;
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof(monitor);
  // The monitor is chosen by the wanted top left corner, so the popup is kept within the work area
  // of the screen nearest to that point.
  if (::GetMonitorInfo(::MonitorFromPoint(placed.TopLeft(), MONITOR_DEFAULTTONEAREST), &monitor)) {
    work = monitor.rcWork;
  } else {
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  }
  // Moves the popup without shrinking it. A right edge at 1950 in a work area ending at 1920
  // shifts it 30 to the left. If it overlaps both sides, the left edge wins, and likewise the top
  // below.
  if (placed.left < work.left) {
    placed.OffsetRect(work.left - placed.left, 0);
  } else if (placed.right > work.right) {
    placed.OffsetRect(work.right - placed.right, 0);
  }
  if (placed.top < work.top) {
    placed.OffsetRect(0, work.top - placed.top);
  } else if (placed.bottom > work.bottom) {
    placed.OffsetRect(0, work.bottom - placed.bottom);
  }
  SetWindowPos(&wndTop, placed.left, placed.top, size.cx, size.cy, SWP_SHOWWINDOW);
  SetFocus();
}

void CDovoCalendar::OnDestroy() {
  // Set first, so that a WM_CLOSE arriving during the calls below is swallowed by OnClose and does
  // not start a second destruction.
  m_bDestroying = TRUE;
  if (m_hWndMonthPicker != nullptr) ::SendMessage(m_hWndMonthPicker, WM_CLOSE, 0, 0);
  m_hWndMonthPicker = nullptr;
  if (m_pLinkedPlanner != nullptr) m_dropTarget.Revoke();
  // The picker forgets a drop-down that goes without a choice.
  if (m_pOwnerDateTime != nullptr && ::IsWindow(m_pOwnerDateTime->GetSafeHwnd())) {
    m_pOwnerDateTime->CloseCalendarPopup(0);
  }
  m_fontBold.DeleteObject();
  CWnd::OnDestroy();
}

void CDovoCalendar::OnClose() {
  if (!m_bDestroying) CWnd::OnClose();
}

void CDovoCalendar::PostNcDestroy() {
  if (m_bSelfOwned) delete this;
}

void CDovoCalendar::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  RecalcLayout(TRUE);
}

void CDovoCalendar::OnEnable(BOOL bEnable) {
  CWnd::OnEnable(bEnable);
  if (m_wndTodayButton.GetSafeHwnd() != nullptr) m_wndTodayButton.EnableWindow(bEnable);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// Reports the background as erased without touching it, so the old picture stays until painting
// covers it.
BOOL CDovoCalendar::OnEraseBkgnd(CDC*) { return TRUE; }

// The handle is only borrowed and is not deleted here. The bold font made from the previous one is
// dropped, so that SelectCalendarFont builds a new one when next asked for bold.
LRESULT CDovoCalendar::OnSetFont(WPARAM wParam, LPARAM lParam) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  m_fontBold.DeleteObject();
  // A drop-down's margins follow its font; a child keeps its own.
  if ((GetStyle() & WS_POPUP) != 0) {
    CClientDC dc(this);
    CFont* old = SelectCalendarFont(&dc, FALSE);
    TEXTMETRIC metrics = {};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    // A third of the font's measure, but at least 1: a height of 16 gives a margin of 5, a height
    // of 2 still gives 1.
    m_nVertMargin = std::max(1, static_cast<int>(metrics.tmHeight) / 3);
    m_nHorzMargin = std::max(1, static_cast<int>(metrics.tmMaxCharWidth) / 3);
  }
  if (LOWORD(lParam) != 0) {
    Invalidate();
    UpdateWindow();
  }
  return 0;
}

LRESULT CDovoCalendar::OnGetFont(WPARAM, LPARAM) {
  return reinterpret_cast<LRESULT>(m_hFont != nullptr ? m_hFont
                                                      : static_cast<HFONT>(dovoGlobalData.m_fontMain.GetSafeHandle()));
}

// Returns the font that was selected before, which the caller must select back when done, as
// OnSetFont does.
CFont* CDovoCalendar::SelectCalendarFont(CDC* pDC, BOOL bold) {
  // The font's owner may have deleted it meanwhile.
  if (m_hFont != nullptr && ::GetObjectType(m_hFont) != OBJ_FONT) m_hFont = nullptr;
  if (!bold) {
    return m_hFont != nullptr ? pDC->SelectObject(CFont::FromHandle(m_hFont))
                              : pDC->SelectObject(&dovoGlobalData.m_fontMain);
  }
  // The bold variant is made on first use and kept until the font changes or the window goes.
  if (m_hFont != nullptr && m_fontBold.GetSafeHandle() == nullptr) {
    LOGFONT logFont = {};
    ::GetObject(m_hFont, sizeof(logFont), &logFont);
    logFont.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&logFont);
  }
  return m_fontBold.GetSafeHandle() != nullptr ? pDC->SelectObject(&m_fontBold)
                                               : pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
}

void CDovoCalendar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  CWnd::OnNcCalcSize(bCalcValidRects, lpncsp);
  // Takes one more pixel from each side of the client area than the base class does; OnNcPaint has
  // the look draw the border.
  if ((GetStyle() & WS_BORDER) != 0) ::InflateRect(&lpncsp->rgrc[0], -1, -1);
}

void CDovoCalendar::OnNcPaint() {
  if ((GetStyle() & WS_BORDER) != 0) CDovoVisualManager::GetInstance()->OnDrawWindowBorder(this);
}

void CDovoCalendar::ShowTodayButton(BOOL show) {
  m_bShowTodayButton = show;
  RecalcLayout(TRUE);
}

void CDovoCalendar::ShowWeekNumbers(BOOL show) {
  m_bShowWeekNumbers = show;
  RecalcLayout(TRUE);
}

void CDovoCalendar::SetFirstDayOfWeek(int day) {
  m_months.SetFirstDayOfWeek(day);
  RecalcLayout(TRUE);
}

void CDovoCalendar::SetVMMode(BOOL lookMode) {
  m_bVisualManagerStyle = lookMode;
  // The mode may be set before the window exists; then it is just stored.
  if (GetSafeHwnd() != nullptr) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CDovoCalendar::OnSetControlVMMode(WPARAM wParam, LPARAM) {
  SetVMMode(static_cast<BOOL>(wParam));
  return 0;
}

// Cuts the date back to midnight, so that two times on one day compare equal.
COleDateTime CDovoCalendar::StripTime(const COleDateTime& date) {
  return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// GetDayOfWeek counts from 1 for Sunday, the first day of the week from 0. With weeks starting on
// Monday (1), a Wednesday (4) gives 9 % 7 = 2 days back and a Sunday gives 6. Adding 7 keeps the
// remainder from going negative. The time of day is carried over.
COleDateTime CDovoCalendar::GetWeekStart(const COleDateTime& date) const {
  const int position = (date.GetDayOfWeek() - 1 - m_months.GetFirstDayOfWeek() + 7) % 7;
  return date - COleDateTimeSpan(position, 0, 0, 0);
}
