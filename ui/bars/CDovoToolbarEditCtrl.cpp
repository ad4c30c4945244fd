/*
 * Handles keys, focus, mouse and context menu for the edit inside an edit box button. Keys are
 * caught in PreTranslateMessage, before they are dispatched, while focus and mouse events set the
 * button's hot state, which repaints it.
 */
#include "ui/bars/CDovoToolbarEditCtrl.h"

#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/DovoEmbeddedContextMenu.h"
#include "ui/menus/DovoTrackMouseLeave.h"

BEGIN_MESSAGE_MAP(CDovoToolbarEditCtrl, CDovoEdit)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

namespace {

// The message an edit handles itself for Ctrl and the key, 0 for none.
UINT EditingMessage(WPARAM key) {
  // Letter keys arrive as virtual-key codes, which equal the capital letters whatever the Shift
  // state.
  switch (key) {
    case VK_DELETE:
      return WM_CLEAR;
    case 'C':
      return WM_COPY;
    case 'V':
      return WM_PASTE;
    case 'X':
      return WM_CUT;
    case 'Z':
      return EM_UNDO;
    default:
      return 0;
  }
}

}  // namespace

BOOL CDovoToolbarEditCtrl::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && OnKeyDown(*pMsg)) return TRUE;
  return CDovoEdit::PreTranslateMessage(pMsg);
}

BOOL CDovoToolbarEditCtrl::OnKeyDown(const MSG& msg) {
  if (msg.wParam == VK_TAB) {
    CWnd* parent = GetParent();
    if (parent == nullptr) return FALSE;
    CWnd* next = parent->GetNextDlgTabItem(this, FALSE);
    if (next != nullptr) next->SetFocus();
    // Tab counts as handled even when there is no next control, so it never reaches the text.
    return TRUE;
  }
  if (msg.wParam == VK_ESCAPE) {
    CWnd* frame = GetTopLevelFrame();
    if (frame == nullptr) return FALSE;
    frame->SetFocus();
    return TRUE;
  }
  const UINT editing = EditingMessage(msg.wParam);
  // The high bit of GetKeyState means that Ctrl is down. The focus test leaves keys meant for
  // another window alone.
  if (editing == 0 || ::GetFocus() != m_hWnd || (::GetKeyState(VK_CONTROL) & 0x8000) == 0) return FALSE;
  SendMessage(editing);
  return TRUE;
}

void CDovoToolbarEditCtrl::OnSetFocus(CWnd* pOldWnd) {
  CDovoEdit::OnSetFocus(pOldWnd);
  m_edit.SetHotEdit(TRUE);
}

void CDovoToolbarEditCtrl::OnKillFocus(CWnd* pNewWnd) {
  CDovoEdit::OnKillFocus(pNewWnd);
  m_edit.SetHotEdit(FALSE);
}

void CDovoToolbarEditCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  CDovoEdit::OnMouseMove(nFlags, point);
  m_edit.SetHotEdit(TRUE);
  // Windows ends the tracking with each WM_MOUSELEAVE, so one request is made per visit. If it
  // fails, the flag stays FALSE and the next move tries again.
  if (m_bTracked) return;
  TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
  m_bTracked = TrackMouseLeave(&track);
}

void CDovoToolbarEditCtrl::OnMouseLeave() {
  m_bTracked = FALSE;
  // A focused edit stays hot after the mouse has left; OnKillFocus ends it then.
  if (::GetFocus() != m_hWnd) m_edit.SetHotEdit(FALSE);
}

void CDovoToolbarEditCtrl::OnContextMenu(CWnd* pWnd, CPoint point) {
  if (!DovoShowEmbeddedContextMenu(m_edit.GetContextMenuID(), *this)) CDovoEdit::OnContextMenu(pWnd, point);
}
