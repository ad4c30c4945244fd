/*
 * Answers clicks, notifications, hot changes and cancel mode for a combo box button on a toolbar.
 * NotifyCommand is the hub: it takes a CBN_ code, brings m_strEdit or m_iSelIndex up to date from
 * the combo or its separate edit, then hands the text or the selection to the other combo buttons
 * of the same command. The button is painted by the combo's parent, so each repaint invalidates a
 * rectangle there.
 */
#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/controls/CDovoComboBox.h"

namespace {

// Every other combo button of the command.
template <typename Action>
void ForEachSameCommandCombo(const CDovoToolbarComboBoxButton& self, Action action) {
  CList<CDovoToolbarButton*, CDovoToolbarButton*> buttons;
  CDovoToolBar::GetCommandButtons(self.m_nID, buttons);
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    auto* other = dynamic_cast<CDovoToolbarComboBoxButton*>(buttons.GetNext(position));
    // A command can also sit on buttons of other kinds, for which the cast gives null. Leaving out
    // self keeps the sender from being written to by its own change.
    if (other != nullptr && other != &self) action(*other);
  }
}

}  // namespace

BOOL CDovoToolbarComboBoxButton::OnClick(CWnd* pWnd, BOOL /*bDelay*/) {
  if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr || !m_bHorz) return FALSE;
  // A combo that is not flat takes the click without any focus or drop-down work here.
  if (!m_bFlat) return TRUE;
  if (m_pWndEdit != nullptr) {
    m_pWndEdit->SetFocus();
  } else {
    m_pWndCombo->SetFocus();
  }
  m_pWndCombo->ShowDropDown(TRUE);
  if (pWnd != nullptr) pWnd->InvalidateRect(m_rect);
  return TRUE;
}

void CDovoToolbarComboBoxButton::RedrawInParent() {
  CWnd* parent = m_pWndCombo != nullptr ? m_pWndCombo->GetParent() : nullptr;
  if (parent == nullptr) return;
  parent->InvalidateRect(m_rect);
  parent->UpdateWindow();
}

BOOL CDovoToolbarComboBoxButton::NotifyCommand(int nNotifyCode) {
  if (m_pWndCombo == nullptr) return FALSE;
  if (m_bFlat) {
    // Flat combos answer code 0 before the repaint; for the others it falls through to the default
    // and gives FALSE.
    if (nNotifyCode == 0) return TRUE;
    RedrawInParent();
  }
  switch (nNotifyCode) {
    case CBN_SELCHANGE: {
      const int selection = m_pWndCombo->GetCurSel();
      // GetCurSel gives -1 when nothing is selected, and the edit then keeps its text. m_strEdit
      // waits for CBN_SELENDOK, so moving through the open list changes just what the edit shows.
      if (m_pWndEdit != nullptr && selection >= 0) {
        CString text;
        m_pWndCombo->GetLBText(selection, text);
        m_pWndEdit->SetWindowText(text);
      }
      return TRUE;
    }
    case CBN_SETFOCUS:
      if (m_pWndEdit != nullptr) m_pWndEdit->SetFocus();
      return TRUE;
    case CBN_KILLFOCUS:
    case CBN_EDITUPDATE:
      return TRUE;
    case CBN_EDITCHANGE:
      TakeEditChange();
      SpreadTextToSameCommand();
      return TRUE;
    case CBN_SELENDOK:
      // Index and text are stored before the spread, which reads m_iSelIndex. With no selection
      // the index becomes -1, but m_strEdit and the other buttons stay as they were.
      m_iSelIndex = m_pWndCombo->GetCurSel();
      if (m_iSelIndex < 0) return FALSE;
      m_pWndCombo->GetLBText(m_iSelIndex, m_strEdit);
      if (m_pWndEdit != nullptr) m_pWndEdit->SetWindowText(m_strEdit);
      SpreadSelectionToSameCommand();
      if (m_pWndEdit != nullptr) m_pWndEdit->SetFocus();
      return TRUE;
    default:
      return FALSE;
  }
}

void CDovoToolbarComboBoxButton::TakeEditChange() {
  if (m_pWndEdit == nullptr) {
    m_pWndCombo->GetWindowText(m_strEdit);
    return;
  }
  CString typed;
  m_pWndEdit->GetWindowText(typed);
  const int start = m_pWndCombo->GetCurSel();
  int found = m_pWndCombo->FindStringExact(start, typed);
  // The exact search comes first because a prefix search begins after the current item and wraps
  // round: with "10" selected, "100" below it and "10" typed, FindString would land on "100".
  if (found == CB_ERR) found = m_pWndCombo->FindString(start, typed);
  if (found != CB_ERR) m_pWndCombo->SetCurSel(found);
  // SetCurSel also puts the item's full text into the combo's edit field, so the typed text is
  // written back after it: typing "1" may select "10" but still reads "1".
  m_pWndCombo->SetWindowText(typed);
  m_strEdit = typed;
}

void CDovoToolbarComboBoxButton::SpreadTextToSameCommand() {
  ForEachSameCommandCombo(*this, [this](CDovoToolbarComboBoxButton& other) {
    if (other.m_pWndCombo != nullptr) other.m_pWndCombo->SetWindowText(m_strEdit);
    // The text is stored even where the other button has no combo window.
    other.m_strEdit = m_strEdit;
  });
}

void CDovoToolbarComboBoxButton::SpreadSelectionToSameCommand() {
  ForEachSameCommandCombo(*this, [this](CDovoToolbarComboBoxButton& other) {
    other.SelectItem(m_iSelIndex, FALSE);
    if (other.m_pWndCombo != nullptr && other.m_pWndCombo->GetParent() != nullptr) other.RedrawInParent();
  });
}

void CDovoToolbarComboBoxButton::SetHotEdit(BOOL bHot) {
  if (m_bIsHotEdit == bHot) return;
  m_bIsHotEdit = bHot;
  CWnd* parent = m_pWndCombo != nullptr ? m_pWndCombo->GetParent() : nullptr;
  if (parent == nullptr) return;
  parent->InvalidateRect(m_rectCombo);
  parent->UpdateWindow();
}

void CDovoToolbarComboBoxButton::OnCancelMode() {
  if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr) return;
  if (m_pWndCombo->GetDroppedState()) m_pWndCombo->ShowDropDown(FALSE);
  // The focus moves to the frame just when it is in this button's own window; a focus elsewhere is
  // left alone.
  if (!EmbeddedWindowHasFocus()) return;
  if (CWnd* frame = m_pWndCombo->GetTopLevelFrame()) frame->SetFocus();
}
