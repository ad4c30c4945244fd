/*
 * Turns keys, mouse, wheel and spin arrows into changes of the control's date. An editing handler
 * copies m_value into plain fields, lets DovoDateTimeEditor work out an edit within the limits,
 * and hands it to ApplyEdit, which stores, repaints and then tells the parent. m_nCurrentPart and
 * m_currentPartType together say which part is edited, so code that moves the selection has to
 * keep them in step. The drop-down calendar works beside this: ToggleCalendarPopup opens it and
 * CloseCalendarPopup brings its answer back.
 */
#include "ui/controls/CDovoDateTimeCtrl.h"
#include "ui/menus/DovoTrackMouseLeave.h"
#include "ui/pickers/CDovoCalendar.h"
#include "ui/pickers/UserLocaleNames.h"

namespace {

// Windows reports wheel turns in units of 120 per notch. The integer division in OnMouseWheel
// drops the remainder: -240 gives two steps, 60 gives none.
const int kWheelNotch = 120;

// Key codes, not characters: only these ranges name what their key shows.
// Other codes that read as letters are function and keypad keys (F1 is 'p').
bool IsDigitKey(UINT key) { return key >= '0' && key <= '9'; }
bool IsLetterKey(UINT key) { return key >= 'A' && key <= 'Z'; }

}  // namespace

int CDovoDateTimeCtrl::GetDaysInMonth(int month, int year) { return DovoDateTimeEditor::DaysInMonth(month, year); }

DovoDateTimeEditor::Fields CDovoDateTimeCtrl::ValueFields() const {
  DovoDateTimeEditor::Fields fields;
  fields.year = m_value.GetYear();
  fields.month = m_value.GetMonth();
  fields.day = m_value.GetDay();
  fields.hour = m_value.GetHour();
  fields.minute = m_value.GetMinute();
  fields.second = m_value.GetSecond();
  return fields;
}

// A limit counts only when it is a valid date other than zero. The fields are filled in either
// way, so the has-flags must be looked at before the fields are used.
DovoDateTimeEditor::Range CDovoDateTimeCtrl::EditRange() const {
  const auto fieldsOf = [](const COleDateTime& date) {
    DovoDateTimeEditor::Fields fields;
    fields.year = date.GetYear();
    fields.month = date.GetMonth();
    fields.day = date.GetDay();
    fields.hour = date.GetHour();
    fields.minute = date.GetMinute();
    fields.second = date.GetSecond();
    return fields;
  };
  DovoDateTimeEditor::Range range;
  range.hasMinimum = m_minimum.GetStatus() == COleDateTime::valid && static_cast<DATE>(m_minimum) != 0;
  range.minimum = fieldsOf(m_minimum);
  range.hasMaximum = m_maximum.GetStatus() == COleDateTime::valid && static_cast<DATE>(m_maximum) != 0;
  range.maximum = fieldsOf(m_maximum);
  return range;
}

// A null or invalid date is out of range even when no limits are set.
BOOL CDovoDateTimeCtrl::IsDateInRange(const COleDateTime& date) const {
  if (date.GetStatus() != COleDateTime::valid) return FALSE;
  const DovoDateTimeEditor::Fields fields = {date.GetYear(), date.GetMonth(),  date.GetDay(),
                                             date.GetHour(), date.GetMinute(), date.GetSecond()};
  return DovoDateTimeEditor::IsInRange(fields, EditRange());
}

// Storing a value and moving on are independent: an edit may ask for both, one or neither. The new
// text is painted before the parent is told, because its handler runs inside OnDateChanged and may
// take time.
void CDovoDateTimeCtrl::ApplyEdit(const DovoDateTimeEditor::Edit& edit) {
  if (edit.apply) {
    const DovoDateTimeEditor::Fields& f = edit.value;
    m_value = COleDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
    InvalidateRect(m_rectText);
    UpdateWindow();
    OnDateChanged();
  }
  if (edit.selectNext) SelectNextPart();
}

// The notification code is 0, the same as BN_CLICKED, so a parent can handle it like a button
// click. SendMessage returns only after the parent has dealt with the change.
void CDovoDateTimeCtrl::OnDateChanged() {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

// An unchecked control edits nothing but its check box.
void CDovoDateTimeCtrl::SpinPart(int delta) {
  if (!m_bChecked) return;
  ApplyEdit(DovoDateTimeEditor::Spin(ValueFields(), m_currentPartType, delta, EditRange()));
}

void CDovoDateTimeCtrl::SetPartToLimit(BOOL end) {
  if (!m_bChecked) return;
  ApplyEdit(DovoDateTimeEditor::ToLimit(ValueFields(), m_currentPartType, end != FALSE, EditRange()));
}

// Digits go through the m_editor object rather than a static function, since a number may take two
// key presses and the first digit has to be kept between them.
void CDovoDateTimeCtrl::OnDigitKey(int digit) {
  if (!m_bChecked) return;
  DovoDateTimeEditor::Typing typing;
  typing.twoDigitYear = m_bTwoDigitYear != FALSE;
  typing.yearWindowEnd = m_nYearWindowEnd;
  typing.numericMonth = m_nMonthFormat == 2;
  typing.hour24 = m_b24Hour != FALSE;
  // With five parts the last has index 4.
  const bool lastPart = m_nCurrentPart == m_nPartCount - 1;
  ApplyEdit(m_editor.TypeDigit(ValueFields(), m_currentPartType, digit, lastPart, typing, EditRange()));
}

// The names are fetched anew for each key, January at index 0. OnKeyDown does not come here for
// the numeric format 2, so a nonzero format means the full name.
void CDovoDateTimeCtrl::OnMonthLetter(UINT key) {
  if (!m_bChecked) return;
  const UserLocaleNames locale(m_bKeepCLocale);
  std::vector<std::wstring> names;
  for (int month = 1; month <= 12; ++month) {
    names.emplace_back(locale.MonthName(month, m_nMonthFormat != 0).GetString());
  }
  ApplyEdit(DovoDateTimeEditor::TypeMonthLetter(ValueFields(), static_cast<int>(key), names, EditRange()));
}

// The key is a virtual-key code, so the letter arrives in upper case whatever the Shift state.
void CDovoDateTimeCtrl::OnAmPmLetter(UINT key) {
  if (!m_bChecked) return;
  ApplyEdit(DovoDateTimeEditor::TypeAmPmLetter(ValueFields(), static_cast<wchar_t>(key), m_amDesignator.GetString(),
                                               m_pmDesignator.GetString(), EditRange()));
}

void CDovoDateTimeCtrl::ToggleCheck() {
  m_bChecked = !m_bChecked;
  if (m_bSpinShown) EnableSpin();
  // A control checked for the first time may hold no date or the zero date. It then starts from
  // the current time, so that the parts have real values to show and edit.
  if (m_bChecked && (m_value.GetStatus() == COleDateTime::null || static_cast<DATE>(m_value) == 0)) {
    m_value = COleDateTime::GetCurrentTime();
    OnDateChanged();
  }
  RedrawWindow();
}

// The index must lie within m_partTypes, as it is not checked here. The former part is repainted
// too, to take its highlight away.
void CDovoDateTimeCtrl::SelectPart(int index) {
  const int former = m_nCurrentPart;
  m_nCurrentPart = index;
  m_currentPartType = m_partTypes[index];
  RedrawPart(former);
  RedrawPart(index);
}

// -1, meaning no part, is accepted and ignored. The extra pixel around the part is needed because
// the highlight is set one pixel higher than the centred text and can reach out of the part's
// rectangle.
void CDovoDateTimeCtrl::RedrawPart(int index) {
  if (index < 0 || index >= kMaxParts || GetSafeHwnd() == nullptr) return;
  CRect rect = m_partRects[index];
  rect.InflateRect(1, 1);
  InvalidateRect(rect);
  UpdateWindow();
}

// Wraps round: with five parts, 4 is followed by 0. After a click that hit no part the index is
// -1, and the arrow keys then select nothing.
void CDovoDateTimeCtrl::SelectNextPart() {
  if (m_nCurrentPart == -1 || !m_bChecked || m_nPartCount == 0) return;
  SelectPart((m_nCurrentPart + 1) % m_nPartCount);
}

void CDovoDateTimeCtrl::SelectPrevPart() {
  if (m_nCurrentPart == -1 || !m_bChecked || m_nPartCount == 0) return;
  // Adding the count before the remainder keeps the index from going negative: from 0 of five
  // parts, (0 + 5 - 1) % 5 gives 4.
  SelectPart((m_nCurrentPart + m_nPartCount - 1) % m_nPartCount);
}

int CDovoDateTimeCtrl::HitTestPart(CPoint point) const {
  for (int i = 0; i < m_nPartCount; ++i) {
    if (m_partRects[i].PtInRect(point)) return i;
  }
  return -1;
}

// Without these flags a dialog would use the arrow keys to move between controls. Tab is not asked
// for, so it still leaves the control.
UINT CDovoDateTimeCtrl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CDovoDateTimeCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!IsWindowEnabled()) return;
  if (IsDigitKey(nChar)) {
    OnDigitKey(static_cast<int>(nChar - '0'));
  } else if (nChar >= VK_NUMPAD0 && nChar <= VK_NUMPAD9) {
    // The keypad has its own codes, apart from '0' to '9', so it needs its own base.
    OnDigitKey(static_cast<int>(nChar - VK_NUMPAD0));
  } else if (IsLetterKey(nChar)) {
    if (m_currentPartType == DovoDateTimePart::kMonth && m_nMonthFormat != 2) OnMonthLetter(nChar);
    if (m_currentPartType == DovoDateTimePart::kAmPm) OnAmPmLetter(nChar);
  } else {
    // Keys other than digits and letters end a half-typed number: after 1, Left, 2 the 2 starts a
    // new entry instead of making 12.
    m_editor.ClearPendingDigit();
    switch (nChar) {
      case VK_SPACE:
        if (m_currentPartType == DovoDateTimePart::kCheckBox) ToggleCheck();
        if (m_currentPartType == DovoDateTimePart::kAmPm) SpinPart(1);
        // The button's own space handling would click it, which the parent
        // could not tell from a change of the date.
        return;
      case VK_HOME:
      case VK_END:
        SetPartToLimit(nChar == VK_END);
        break;
      case VK_LEFT:
        SelectPrevPart();
        break;
      case VK_RIGHT:
        SelectNextPart();
        break;
      case VK_UP:
      case VK_DOWN:
        SpinPart(nChar == VK_UP ? 1 : -1);
        break;
      default:
        break;
    }
  }
  CButton::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Looks at the drop button first, then at the parts. The base class is not called, as its press
// handling would lead to a BN_CLICKED, which the parent would read as a change of the date.
void CDovoDateTimeCtrl::OnLButtonDown(UINT, CPoint point) {
  m_editor.ClearPendingDigit();
  const int former = m_nCurrentPart;
  SetFocus();
  if (m_rectDropDown.PtInRect(point)) {
    if (IsWindowEnabled() && m_bDropDownShown && m_bDateShown && m_bChecked) {
      m_bDropDownPressed = TRUE;
      // With the capture held, OnLButtonUp hears of the release even when the mouse has left the
      // control.
      SetCapture();
      CRect button = m_rectDropDown;
      button.InflateRect(2, 2);
      InvalidateRect(button);
      UpdateWindow();
      ToggleCalendarPopup();
    }
    return;
  }
  int part = HitTestPart(point);
  if (part == -1) {
    m_currentPartType = DovoDateTimePart::kNone;
    // A click between two parts goes to the part on its right.
    while (part == -1 && m_rectText.PtInRect(point)) {
      // Goes right one pixel at a time. With parts ending at 100 and starting at 106, a click at
      // 102 takes four steps to reach the second part. If no part follows, the result stays -1.
      ++point.x;
      if (point.x > m_rectText.right) return;
      part = HitTestPart(point);
    }
  }
  const bool checkBox = part != -1 && m_partTypes[part] == DovoDateTimePart::kCheckBox;
  if (!m_bChecked && !checkBox) return;
  m_nCurrentPart = part;
  m_currentPartType = part == -1 ? DovoDateTimePart::kNone : m_partTypes[part];
  // Toggled after the selection is set, because ToggleCheck repaints the control and the check box
  // highlight depends on the current part.
  if (checkBox) ToggleCheck();
  if (part != former) {
    RedrawPart(former);
    RedrawPart(part);
  }
}

// Ignores a release whose press was not on the drop button. The calendar already opened on the
// press, so the release hands it the focus.
void CDovoDateTimeCtrl::OnLButtonUp(UINT, CPoint) {
  if (!m_bDropDownPressed) return;
  m_bDropDownPressed = FALSE;
  CRect button = m_rectDropDown;
  button.InflateRect(2, 2);
  InvalidateRect(button);
  UpdateWindow();
  if (GetCapture() == this) ReleaseCapture();
  if (IsCalendarOpen()) m_pCalendarPopup->SetFocus();
}

void CDovoDateTimeCtrl::OnRButtonDown(UINT, CPoint) {}

// Nothing is passed on, so the default handling does not turn the right click into a
// WM_CONTEXTMENU.
void CDovoDateTimeCtrl::OnRButtonUp(UINT, CPoint) {}

void CDovoDateTimeCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  CButton::OnMouseMove(nFlags, point);
  if (!IsWindowEnabled()) return;
  const BOOL checkBoxHot = m_rectCheckBox.PtInRect(point);
  const BOOL dropDownHot = m_rectDropDown.PtInRect(point);
  const BOOL changed = checkBoxHot != m_bCheckBoxHot || dropDownHot != m_bDropDownHot;
  if (checkBoxHot != m_bCheckBoxHot) InvalidateRect(m_rectCheckBox);
  if (dropDownHot != m_bDropDownHot) InvalidateRect(m_rectDropDown);
  m_bCheckBoxHot = checkBoxHot;
  m_bDropDownHot = dropDownHot;
  // A leave request is good for one WM_MOUSELEAVE, so m_bTrackingLeave notes that one is pending
  // and OnMouseLeave clears it.
  if (changed && !m_bTrackingLeave) {
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    m_bTrackingLeave = TrackMouseLeave(&track);
  }
}

void CDovoDateTimeCtrl::OnMouseLeave() {
  m_bTrackingLeave = FALSE;
  if (m_bCheckBoxHot) InvalidateRect(m_rectCheckBox);
  if (m_bDropDownHot) InvalidateRect(m_rectDropDown);
  m_bCheckBoxHot = m_bDropDownHot = FALSE;
}

void CDovoDateTimeCtrl::OnCancelMode() {
  CButton::OnCancelMode();
  if (m_bTrackingLeave) OnMouseLeave();
}

BOOL CDovoDateTimeCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  // WM_SETCURSOR carries no position, so the cursor is asked for and converted to client
  // coordinates.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  if (m_bChecked && m_rectText.PtInRect(cursor) && !m_rectDropDown.PtInRect(cursor)) {
    ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
    return TRUE;
  }
  return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CDovoDateTimeCtrl::OnSetFocus(CWnd* pOldWnd) {
  CButton::OnSetFocus(pOldWnd);
  // The type follows from the index. A click beside the parts of an unchecked control resets the
  // type alone, so it is derived afresh here.
  if (m_nCurrentPart >= 0 && m_nCurrentPart < m_nPartCount) m_currentPartType = m_partTypes[m_nCurrentPart];
  m_bFocused = TRUE;
  RedrawWindow();
}

void CDovoDateTimeCtrl::OnKillFocus(CWnd* pNewWnd) {
  m_bFocused = FALSE;
  m_editor.ClearPendingDigit();
  RedrawWindow();
  CButton::OnKillFocus(pNewWnd);
}

void CDovoDateTimeCtrl::OnEnable(BOOL bEnable) {
  CButton::OnEnable(bEnable);
  if (m_wndSpin.GetSafeHwnd() == nullptr) return;
  // With a check box that is off, the spin stays disabled even while the control is enabled.
  m_wndSpin.EnableWindow(bEnable && !(m_bCheckPart && !m_bChecked));
  m_wndSpin.RedrawWindow();
}

BOOL CDovoDateTimeCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  if (IsCalendarOpen()) {
    // The message is packed again as it came, flags in the low word and delta in the high word,
    // since the open calendar handles its own scrolling.
    m_pCalendarPopup->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y));
    return TRUE;
  }
  return OnWheelSteps(zDelta / kWheelNotch);
}

BOOL CDovoDateTimeCtrl::OnWheelSteps(int notches) {
  if (notches == 0) return FALSE;
  // A wheel turned towards the user counts up.
  const int delta = notches < 0 ? 1 : -1;
  // Each notch is an edit of its own, with its own limit handling and notice to the parent.
  for (int i = 0; i < (notches < 0 ? -notches : notches); ++i) SpinPart(delta);
  return TRUE;
}

BOOL CDovoDateTimeCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->idFrom == kSpinId && header->hwndFrom == m_wndSpin.GetSafeHwnd()) {
    // The up arrow sends a negative iDelta. Just its sign is used, so one notice moves the part by
    // one.
    if (header->code == UDN_DELTAPOS) SpinPart(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta < 0 ? 1 : -1);
    SetFocus();
  }
  return CButton::OnNotify(wParam, lParam, pResult);
}

void CDovoDateTimeCtrl::OnDestroy() {
  CloseCalendarPopup(0);
  CButton::OnDestroy();
}

BOOL CDovoDateTimeCtrl::IsCalendarOpen() const {
  // The pointer alone is not enough: it is set before the calendar's window is created.
  return m_pCalendarPopup != nullptr && m_pCalendarPopup->GetSafeHwnd() != nullptr;
}

void CDovoDateTimeCtrl::OnDropButtonReleased() {
  m_bDropDownPressed = FALSE;
  CRect button = m_rectDropDown;
  button.InflateRect(2, 2);
  InvalidateRect(button);
}

void CDovoDateTimeCtrl::ToggleCalendarPopup() {
  if (!m_bDropDownShown) return;
  if (m_pCalendarPopup != nullptr) {
    CloseCalendarPopup(0);
    return;
  }
  m_bDropDownPressed = TRUE;
  CRect button = m_rectDropDown;
  button.InflateRect(2, 2);
  InvalidateRect(button);
  UpdateWindow();

  // Set up completely before Create, because WS_VISIBLE shows the window at once.
  auto* calendar = new CDovoCalendar;
  calendar->m_bKeepCLocale = m_bKeepCLocale;
  calendar->SetDate(m_value);
  // The control counts weekdays from 1 and passes on one less, so its default 1 arrives as 0.
  calendar->SetFirstDayOfWeek(m_nFirstDayOfWeek - 1);
  calendar->ShowTodayButton(TRUE);
  calendar->SetVMMode(m_bVisualManagerStyle);
  calendar->SetMinDate(m_minimum);
  calendar->SetMaxDate(m_maximum);
  // The popup gets an empty rectangle at the control's lower left corner, which fixes its position
  // but not its size.
  CRect window;
  GetWindowRect(window);
  m_pCalendarPopup = calendar;
  // Known before it is created: the popup takes the focus as it opens.
  if (!calendar->Create(WS_POPUP | WS_VISIBLE, CRect(window.left, window.bottom, window.left, window.bottom), this,
                        0)) {
    m_pCalendarPopup = nullptr;
    return;
  }
}

void CDovoDateTimeCtrl::CloseCalendarPopup(DATE date) {
  if (m_pCalendarPopup == nullptr) return;
  // Taken first, so that the popup's own closing finds no popup to close.
  CDovoCalendar* popup = m_pCalendarPopup;
  m_pCalendarPopup = nullptr;
  BOOL changed = FALSE;
  if (date != 0) {
    // The calendar picks a day; the time of day stays the control's.
    const COleDateTime picked(date);
    // GetDate before and after decides whether anything changed, so picking the day already shown
    // sends no notice. With 5 May 14:30 shown, picking 9 May gives 9 May 14:30.
    const DATE before = GetDate();
    SetDate(COleDateTime(picked.GetYear(), picked.GetMonth(), picked.GetDay(), m_value.GetHour(), m_value.GetMinute(),
                         m_value.GetSecond()));
    changed = GetDate() != before;
  }
  // Closing the popup runs other handlers, which might destroy this window. The check below
  // therefore uses a local copy of the handle. The parent is told last, when the popup is closed
  // and the focus is back.
  const HWND self = GetSafeHwnd();
  if (popup->GetSafeHwnd() != nullptr) popup->SendMessage(WM_CLOSE);
  if (self == nullptr || !::IsWindow(self)) return;
  SetFocus();
  if (changed) OnDateChanged();
}
