/*
 * Edits a tab's label in place. StartRenameTab lays an edit control over the tab and captures the
 * mouse, after which PreTranslateMessage sees keys and clicks first. Enter commits through
 * RenameTab; Escape or a click outside drops the text through EndRenameTab. A non-null
 * m_pInPlaceEdit means that an edit is open.
 */
#include "ui/frames/CDovoBaseTabWnd.h"

#include <windowsx.h>

#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

constexpr UINT kEditorId = 1;

// The button and move messages, whose points are client coordinates.
BOOL IsMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }

}  // namespace

BOOL CDovoBaseTabWnd::StartRenameTab(int iTab) {
  if (!IsTabIndex(iTab) || m_arTabs[iTab]->m_rect.IsRectEmpty()) return FALSE;
  CRect rect = m_arTabs[iTab]->m_rect;
  CalcInPlaceEditRect(iTab, rect);
  // An edit still open is discarded, unsaved, before its pointer is overwritten.
  EndRenameTab();
  m_pInPlaceEdit = new CEdit;
  if (!m_pInPlaceEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, kEditorId)) {
    delete m_pInPlaceEdit;
    m_pInPlaceEdit = nullptr;
    return FALSE;
  }
  m_pInPlaceEdit->SetWindowText(m_arTabs[iTab]->m_strText);
  m_pInPlaceEdit->SetFont(GetTabFont());
  m_pInPlaceEdit->SetSel(0, -1);
  m_pInPlaceEdit->SetFocus();
  m_iEditedTab = iTab;
  // A click anywhere else ends the edit.
  SetCapture();
  return TRUE;
}

// Empty text, OnRenameTab or a nonzero answer from the parent each refuse the name; FALSE then
// leaves the editor open for another try.
BOOL CDovoBaseTabWnd::RenameTab() {
  if (m_pInPlaceEdit == nullptr || !IsTabIndex(m_iEditedTab)) return FALSE;
  CString text;
  m_pInPlaceEdit->GetWindowText(text);
  if (text.IsEmpty() || !OnRenameTab(m_iEditedTab, text)) return FALSE;
  CWnd* parent = GetParent();
  const LPARAM newText = reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text));
  if (parent != nullptr &&
      parent->SendMessage(DOVO_WM_ON_RENAME_TAB, static_cast<WPARAM>(m_iEditedTab), newText) != 0) {
    return FALSE;
  }
  return SetTabLabel(m_iEditedTab, text);
}

void CDovoBaseTabWnd::EndRenameTab() {
  if (m_pInPlaceEdit == nullptr) return;
  m_pInPlaceEdit->DestroyWindow();
  delete m_pInPlaceEdit;
  m_pInPlaceEdit = nullptr;
  m_iEditedTab = -1;
  // Reached only when an edit was open, so a drag's capture is not dropped by a stray call.
  ReleaseCapture();
}

BOOL CDovoBaseTabWnd::PreTranslateMessage(MSG* pMsg) {
  if (m_pInPlaceEdit != nullptr && PreTranslateEditMessage(*pMsg)) return TRUE;
  return CDovoWnd::PreTranslateMessage(pMsg);
}

BOOL CDovoBaseTabWnd::PreTranslateEditMessage(const MSG& msg) {
  if (msg.message == WM_KEYDOWN) {
    if (msg.wParam == VK_RETURN) {
      if (RenameTab()) {
        EndRenameTab();
      } else {
        ::MessageBeep(static_cast<UINT>(-1));
      }
      return TRUE;
    }
    if (msg.wParam == VK_ESCAPE) {
      EndRenameTab();
      return TRUE;
    }
    return FALSE;
  }
  if (!IsMouseMessage(msg.message)) return FALSE;
  // Under the capture the point is relative to the tab window. With the editor's client area
  // starting at (100, 4), a click at (130, 8) becomes (30, 4) and is passed on by hand.
  CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
  ::MapWindowPoints(msg.hwnd, m_pInPlaceEdit->GetSafeHwnd(), &point, 1);
  CRect editor;
  m_pInPlaceEdit->GetClientRect(editor);
  if (editor.PtInRect(point)) {
    m_pInPlaceEdit->SendMessage(msg.message, msg.wParam, MAKELPARAM(point.x, point.y));
    return TRUE;
  }
  // Moves outside are just swallowed; a button message there ends the edit.
  if (msg.message != WM_MOUSEMOVE) EndRenameTab();
  return TRUE;
}
