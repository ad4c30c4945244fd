/*
 * Wraps a calendar control in a bar that can sit in a popup menu, stand as a toolbar or serve as a
 * control in a parent window. The bar keeps the calendar filling its client area and passes its
 * style flags on to it. A picked day goes to the menu button that opened the popup, or else to the
 * toolbar buttons sharing the command, and the command is then sent. Settings made before creation
 * take effect in OnCreate, where the calendar's own window is made.
 */
#include "ui/pickers/CDovoCalendarBar.h"

#include <afxpriv.h>
#include <afxres.h>

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CDovoCalendarMenuButton.h"

IMPLEMENT_DYNCREATE(CDovoCalendarBar, CDovoToolBar)

BEGIN_MESSAGE_MAP(CDovoCalendarBar, CDovoPopupMenuBar)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const UINT kCalendarId = 1;

}  // namespace

CDovoCalendarBar::CDovoCalendarBar() { m_locked = TRUE; }

// Outside toolbar mode, OnSelectionChanged sends the owner nothing.
CDovoCalendarBar::CDovoCalendarBar(const COleDateTime& date, UINT commandId)
    : m_nCommandID(commandId), m_bToolbarMode(FALSE) {
  m_locked = TRUE;
  m_wndCalendar.SetDate(date);
}

// Takes over just the source's date as GetDate gives it, the earliest one selected; its style
// flags and command are not copied.
CDovoCalendarBar::CDovoCalendarBar(const CDovoCalendarBar& source, UINT commandId, BOOL multipleSelection)
    : m_nCommandID(commandId) {
  m_locked = TRUE;
  m_wndCalendar.SetDate(source.m_wndCalendar.GetDate());
  m_calendarStyle = multipleSelection ? m_calendarStyle | kMultipleSelection : m_calendarStyle & ~kMultipleSelection;
}

BOOL CDovoCalendarBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID, BOOL multipleSelection) {
  // Stored before the window is made, since OnCreate applies the flags during the call below.
  m_calendarStyle = multipleSelection ? m_calendarStyle | kMultipleSelection : m_calendarStyle & ~kMultipleSelection;
  return CDovoToolBar::Create(pParentWnd, dwStyle, nID);
}

BOOL CDovoCalendarBar::CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID, BOOL multipleSelection,
                                     DWORD dwStyle) {
  // Fill mode and border must be set before Create: OnCreate reads m_bBorder for the calendar's
  // window style, and fill mode has to be known before that window exists.
  m_wndCalendar.m_bFillMode = TRUE;
  m_bBorder = TRUE;
  if (!Create(pParentWnd, dwStyle | CBRS_ALIGN_TOP, nID, multipleSelection)) return FALSE;
  SetBarStyle(GetBarStyle() & ~(CBRS_BORDER_ANY | CBRS_GRIPPER));
  MoveWindow(rect);
  // With the parent as owner and the control's ID as command, OnDateSelected sends its WM_COMMAND
  // to the parent like any other control.
  SetOwner(pParentWnd);
  m_bRouteToFrameIfOwnerNotFrame = FALSE;
  m_nCommandID = nID;
  InheritParentVisualStyle(pParentWnd);
  return TRUE;
}

int CDovoCalendarBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CDovoPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
  ApplyCalendarStyle();
  const DWORD style = WS_CHILD | WS_VISIBLE | (m_bBorder ? WS_BORDER : 0);
  if (!m_wndCalendar.Create(style, CRect(), this, kCalendarId)) return -1;
  m_wndCalendar.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return 0;
}

void CDovoCalendarBar::OnSize(UINT nType, int cx, int cy) {
  CDovoPopupMenuBar::OnSize(nType, cx, cy);
  // A size can arrive before OnCreate has made the calendar.
  if (m_wndCalendar.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(client);
  m_wndCalendar.SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(),
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CDovoCalendarBar::SetCalendarStyle(UINT flags, UINT mask) {
  // Only bits in the mask change. With 01 held and flags 10, a mask of 10 gives 11, a mask of 11
  // gives 10.
  m_calendarStyle = (m_calendarStyle & ~mask) | (flags & mask);
  if ((m_calendarStyle & kMultipleSelection) == 0) m_wndCalendar.ClearSelection(TRUE, TRUE);
  ApplyCalendarStyle();
  m_wndCalendar.RecalcLayout(TRUE);
}

void CDovoCalendarBar::ApplyCalendarStyle() {
  m_wndCalendar.EnableMultiSelect((m_calendarStyle & kMultipleSelection) != 0, -1, FALSE);
  m_wndCalendar.ShowWeekNumbers((m_calendarStyle & kWeekNumbers) != 0);
}

// Must add up as CDovoCalendar::PlacePopup does. A month of 180 by 150, a button 22 high and
// insets of 2 give 184 by 186. A layout not yet computed is computed first, as its month size
// would be zero.
CSize CDovoCalendarBar::CalcSize(BOOL) const {
  if (m_wndCalendar.m_layout.GetMonthSize() == CSize(0, 0)) m_wndCalendar.RecalcLayout(FALSE);
  int todayStrip = 0;
  if (m_wndCalendar.m_bShowTodayButton && m_wndCalendar.m_wndTodayButton.GetSafeHwnd() != nullptr) {
    CRect button;
    m_wndCalendar.m_wndTodayButton.GetClientRect(button);
    todayStrip = button.Height() + 10;
  }
  const CSize month = m_wndCalendar.m_layout.GetMonthSize();
  return CSize(month.cx + 2 * m_wndCalendar.m_nHorzInset, month.cy + todayStrip + 2 * m_wndCalendar.m_nVertInset);
}

void CDovoCalendarBar::ShowCommandPrompt(UINT) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return;
  // A command ID of -1 stands for no command, so the idle text is shown.
  owner->SendMessage(WM_SETMESSAGESTRING, m_nCommandID == static_cast<UINT>(-1) ? AFX_IDS_IDLEMESSAGE : m_nCommandID);
}

void CDovoCalendarBar::OnSelectionChanged() {
  if (!m_bToolbarMode) return;
  if (CWnd* owner = GetOwner()) {
    // The message carries the bar's window, not the calendar's.
    owner->SendMessage(DOVO_WM_CALENDAR_ON_SELCHANGED, 0, reinterpret_cast<LPARAM>(GetSafeHwnd()));
  }
}

BOOL CDovoCalendarBar::OnDateSelected(const COleDateTime& date) {
  CDovoPopupMenu* popup = GetParentMenu();
  if (auto* button = popup != nullptr ? dynamic_cast<CDovoCalendarMenuButton*>(popup->m_pParentBtn) : nullptr) {
    // The button gets the date before the command goes out, so a handler that asks it finds the
    // new day.
    button->SetDate(date, TRUE);
    // The menu closes and its owner hears the button's command.
    InvokeMenuCommand(button->m_nID, nullptr);
    return TRUE;
  }
  // Without such a menu button, the calendar buttons under this command are brought to the date
  // first and the owner is told last.
  CList<CDovoToolbarButton*, CDovoToolbarButton*> buttons;
  CDovoToolBar::GetCommandButtons(m_nCommandID, buttons);
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    if (auto* button = dynamic_cast<CDovoCalendarMenuButton*>(buttons.GetNext(position))) button->SetDate(date, FALSE);
  }
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_COMMAND, m_nCommandID, 0);
  return TRUE;
}

void CDovoCalendarBar::Serialize(CArchive& ar) {
  CDovoPopupMenuBar::Serialize(ar);
  if (ar.IsStoring()) {
    // Reading must keep this order. The selected date is not stored.
    ar << m_bToolbarMode << m_nCommandID;
    return;
  }
  ar >> m_bToolbarMode >> m_nCommandID;
  m_wndCalendar.RecalcLayout(TRUE);
}
