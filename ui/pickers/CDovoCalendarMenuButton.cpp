/*
 * Keeps one date in step among the buttons of a command and the calendar bars that share it. A
 * change made with notification updates this button, then the other buttons with notification off,
 * then the calendars of the bars. A click drops down a calendar built from the date, or takes down
 * the one already open.
 */
#include "ui/pickers/CDovoCalendarMenuButton.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/CCalendarPopup.h"
#include "ui/pickers/CalendarClock.h"

IMPLEMENT_SERIAL(CDovoCalendarMenuButton, CDovoToolbarMenuButton, VERSIONABLE_SCHEMA | 1)

namespace {

// Visits the calendar buttons among the toolbar buttons of a command and skips those of other
// classes. The button that asks may be in the list itself, so a visitor has to compare with
// `this`.
template <typename Visit>
void ForEachCalendarButton(UINT command, Visit visit) {
  CList<CDovoToolbarButton*, CDovoToolbarButton*> buttons;
  CDovoToolBar::GetCommandButtons(command, buttons);
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    if (auto* button = dynamic_cast<CDovoCalendarMenuButton*>(buttons.GetNext(position))) visit(*button);
  }
}

}  // namespace

// The whole button opens the calendar: no split command part, drawn or clicked.
CDovoCalendarMenuButton::CDovoCalendarMenuButton() : m_date(DovoCalendarNow()) { m_bAlwaysPopup = TRUE; }

CDovoCalendarMenuButton::CDovoCalendarMenuButton(UINT id, int image, LPCTSTR text, BOOL userImage)
    : CDovoToolbarMenuButton(id, nullptr, image, text, userImage), m_date(DovoCalendarNow()) {
  m_bAlwaysPopup = TRUE;
}

void CDovoCalendarMenuButton::Serialize(CArchive& ar) {
  CDovoToolbarMenuButton::Serialize(ar);
  // Four integers follow the base button's data. Another count or order would misread older
  // archives, and everything stored after them.
  for (int& setting : m_storedSettings) {
    if (ar.IsLoading()) {
      ar >> setting;
    } else {
      ar << setting;
    }
  }
  if (!ar.IsLoading()) return;
  ForEachCalendarButton(m_nID, [this](CDovoCalendarMenuButton& other) {
    // Without another button of the command the date set at construction stays.
    if (&other != this) m_date = other.m_date;
  });
}

void CDovoCalendarMenuButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarMenuButton::CopyFrom(source);
  const auto* calendarButton = dynamic_cast<const CDovoCalendarMenuButton*>(&source);
  if (calendarButton == nullptr) return;
  m_date = calendarButton->m_date;
  for (int index = 0; index < 4; ++index) m_storedSettings[index] = calendarButton->m_storedSettings[index];
}

void CDovoCalendarMenuButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  // In a popup menu the button becomes a menu item, which OnDraw passes to DrawMenuItem; in a menu
  // bar it stays a button but shows its text.
  m_bMenuMode = dynamic_cast<CDovoPopupMenuBar*>(parent) != nullptr;
  if (m_bMenuMode || dynamic_cast<CDovoMenuBar*>(parent) != nullptr) m_bText = TRUE;
  m_bArrow = TRUE;
}

CDovoPopupMenu* CDovoCalendarMenuButton::CreatePopupMenu() {
  auto* popup = new CCalendarPopup(m_date, m_nID);
  popup->m_bEnabledInCustomizeMode = FALSE;
  return popup;
}

void CDovoCalendarMenuButton::SetDate(const COleDateTime& date, BOOL notify) {
  m_date = date;
  if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) m_pWndParent->InvalidateRect(m_rect);
  if (!notify) return;
  ForEachCalendarButton(m_nID, [this, &date](CDovoCalendarMenuButton& other) {
    // Notification is off here, or two buttons would go on calling each other without end.
    if (&other != this) other.SetDate(date, FALSE);
  });
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    auto* bar = dynamic_cast<CDovoCalendarBar*>(bars.GetNext(position));
    // Bars of other commands, and those that have no window at the moment, are passed over.
    if (bar != nullptr && ::IsWindow(bar->GetSafeHwnd()) && bar->GetCommandID() == m_nID) {
      bar->GetCalendar().SetDate(date);
    }
  }
}

BOOL CDovoCalendarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay) {
  m_bArrowClicked = FALSE;
  auto* menuBar = dynamic_cast<CDovoMenuBar*>(m_pWndParent);
  if (m_pPopupMenu != nullptr) {
    CDovoPopupMenu* popup = m_pPopupMenu;
    // Both links are cut before the window is destroyed, so the closing popup has no way back to
    // this button and the button keeps no pointer to it.
    popup->m_pParentBtn = nullptr;
    m_pPopupMenu = nullptr;
    popup->DestroyWindow();
    if (menuBar != nullptr) menuBar->SetHotButton(nullptr);
  } else {
    auto* parentBar = dynamic_cast<CDovoPopupMenuBar*>(m_pWndParent);
    if (bDelay && parentBar != nullptr && !CDovoToolBar::IsCustomizeMode()) {
      // Inside a popup menu a delayed click only starts the timer, and already counts as handled.
      parentBar->StartPopupMenuTimer(this);
    } else {
      if (menuBar != nullptr) {
        // Another menu dropped from the same bar is closed before this one opens.
        if (CDovoToolbarMenuButton* open = menuBar->GetDroppedDownMenu()) open->OnCancelMode();
      }
      // A calendar that fails to open leaves the hot button of the menu bar as it was.
      if (!OpenPopupMenu(pWnd)) return FALSE;
    }
    if (menuBar != nullptr) menuBar->SetHotButton(this);
  }
  if (m_pWndParent != nullptr && m_pWndParent->GetSafeHwnd() != nullptr) {
    CRect rect = m_rect;
    rect.InflateRect(4, 4);
    m_pWndParent->InvalidateRect(rect);
  }
  return TRUE;
}
