/*
 * Routes the keys, focus and mouse of the edit to the combo box and the toolbar button behind it.
 * PreTranslateMessage sees a key first: Enter, and the list keys while the list is open, go to
 * TakeListKey; Tab, Escape and the arrows go to OnKeyDown; the rest is ordinary typing. Focus and
 * hovering both set the button's hot state, so the two pairs of handlers have to agree on when it
 * ends.
 */
#include "ui/bars/CDovoComboEdit.h"

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/bars/DovoEmbeddedContextMenu.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/menus/DovoTrackMouseLeave.h"

BEGIN_MESSAGE_MAP(CDovoComboEdit, CDovoEdit)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnEditChange)
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CONTEXTMENU()
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// The high bit tells that the key is down; the low bit is the toggle state and must not count.
BOOL IsKeyDown(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

BOOL IsListKey(WPARAM key) {
  switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_UP:
    case VK_DOWN:
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

BOOL CDovoComboEdit::PreTranslateMessage(MSG* pMsg) {
  CDovoComboBox* combo = m_combo.GetComboBox();
  if (pMsg->message == WM_MOUSEWHEEL && combo != nullptr && combo->GetDroppedState()) {
    combo->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
    return TRUE;
  }
  if (pMsg->message == WM_KEYDOWN) {
    // OnKeyDownWithoutModifiers uses the combo box unchecked, hence the null test. It comes before
    // OnKeyDown so that the arrows reach an open list.
    if (!IsKeyDown(VK_MENU) && !IsKeyDown(VK_CONTROL) && combo != nullptr && OnKeyDownWithoutModifiers(*pMsg)) {
      return TRUE;
    }
    if (OnKeyDown(*pMsg)) return TRUE;
  }
  return CDovoEdit::PreTranslateMessage(pMsg);
}

BOOL CDovoComboEdit::OnKeyDownWithoutModifiers(const MSG& msg) {
  CDovoComboBox* combo = m_combo.GetComboBox();
  const BOOL dropped = combo->GetDroppedState();
  // With the list closed, Down gives FALSE here and OnKeyDown opens the list, while Home stays
  // with the edit; with the list open, both go to the list.
  if (!(msg.wParam == VK_RETURN || (dropped && IsListKey(msg.wParam)))) return FALSE;
  TakeListKey(msg);
  return TRUE;
}

void CDovoComboEdit::TakeListKey(const MSG& msg) {
  CDovoComboBox* combo = m_combo.GetComboBox();
  SetFocus();
  if (combo->GetDroppedState()) {
    combo->SendMessage(msg.message, msg.wParam, msg.lParam);
    return;
  }
  CWnd* owner = combo->GetOwner();
  if (owner == nullptr) return;
  // The owner reads the button's text when the command arrives.
  CString text;
  GetWindowText(text);
  m_combo.TakeTypedText(text);
  // Posted, so the command is handled after this key is done with. Notification code 0 is also
  // what a button click sends.
  owner->PostMessage(WM_COMMAND, MAKEWPARAM(m_combo.m_nID, 0), reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
}

BOOL CDovoComboEdit::OnKeyDown(const MSG& msg) {
  CDovoComboBox* combo = m_combo.GetComboBox();
  switch (msg.wParam) {
    case VK_TAB: {
      CWnd* parent = GetParent();
      if (parent == nullptr) return FALSE;
      CWnd* next = parent->GetNextDlgTabItem(this, FALSE);
      if (next != nullptr) next->SetFocus();
      return TRUE;
    }
    case VK_ESCAPE: {
      if (combo != nullptr) combo->ShowDropDown(FALSE);
      CWnd* frame = GetTopLevelFrame();
      if (frame == nullptr) return FALSE;
      frame->SetFocus();
      return TRUE;
    }
    case VK_UP:
    case VK_DOWN:
      if (IsKeyDown(VK_MENU) || IsKeyDown(VK_CONTROL) || combo == nullptr) return FALSE;
      // The first arrow press just opens the list; the next finds it open and moves through it by
      // way of TakeListKey.
      if (!combo->GetDroppedState()) {
        combo->ShowDropDown(TRUE);
        if (CWnd* parent = combo->GetParent()) parent->InvalidateRect(m_combo.m_rect);
      }
      return TRUE;
    default:
      return FALSE;
  }
}

void CDovoComboEdit::OnSetFocus(CWnd* pOldWnd) {
  CDovoEdit::OnSetFocus(pOldWnd);
  m_combo.SetHotEdit(TRUE);
  m_combo.NotifyCommand(CBN_SETFOCUS);
}

void CDovoComboEdit::OnKillFocus(CWnd* pNewWnd) {
  CDovoEdit::OnKillFocus(pNewWnd);
  if (m_combo.GetComboBox() == nullptr) return;
  m_combo.SetHotEdit(FALSE);
  m_combo.NotifyCommand(CBN_KILLFOCUS);
}

// Handles the edit's own reflected EN_CHANGE: returning TRUE keeps the notification from the
// parent, FALSE lets it through.
BOOL CDovoComboEdit::OnEditChange() {
  // The list is the combo box's: the edit proposes no texts of its own.
  if (m_bOnGlass) {
    InvalidateRect(nullptr, FALSE);
    UpdateWindow();
  }
  // Painting without the prompt goes through the edit's own, which reads this.
  m_bTextIsEmpty = GetWindowTextLength() == 0;
  // The toolbar hears the change only when the button passes it on.
  return !m_combo.NotifyCommand(CBN_EDITCHANGE);
}

void CDovoComboEdit::OnMouseMove(UINT nFlags, CPoint point) {
  CDovoEdit::OnMouseMove(nFlags, point);
  m_combo.SetHotEdit(TRUE);
  // A leave is reported once per request, so OnMouseLeave clears the flag and the next move asks
  // again. A failed request leaves it clear and is retried too.
  if (m_bTracked) return;
  TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  m_bTracked = TrackMouseLeave(&track);
}

void CDovoComboEdit::OnMouseLeave() {
  m_bTracked = FALSE;
  // While the edit has the focus it stays hot without the mouse; OnKillFocus ends that state.
  if (::GetFocus() != m_hWnd) m_combo.SetHotEdit(FALSE);
}

void CDovoComboEdit::OnContextMenu(CWnd* pWnd, CPoint point) {
  if (!DovoShowEmbeddedContextMenu(m_combo.GetContextMenuID(), *this)) CDovoEdit::OnContextMenu(pWnd, point);
}
