/*
 * Starts and ends in-place edits and decides, before a message is dispatched, whether the
 * tooltips, the cell editor or the base class gets it. PreTranslateMessage is the entry: it serves
 * the tooltips first, then the keys that open a list, and last the open editor. A press outside
 * the editor goes through EndEditItem, which stores the value and may refuse to end. The begin and
 * end reasons are shared state, so they are set before the call that starts or ends the edit.
 */
#include "ui/controls/DovoToolTipRelay.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"

namespace {

// Edit reasons.
const DWORD kReasonShift = 0x1000;
const DWORD kReasonCtrl = 0x2000;
const DWORD kBeginKeyboardList = 0x40000;
const DWORD kBeginAltDown = 0x200;
const DWORD kBeginAltRight = 0x80;
const DWORD kEndClickElsewhere = 0x20004;
// Begin reasons whose editor opens with its whole text selected.
const DWORD kBeginSelectingAll = 0x10 | 0x80000;

// Editor selection modes.
const int kSelectAll = 4;
const int kCaretAtStart = 1;
const int kCaretAtEnd = 2;

// The range takes in both wheel messages but no non-client ones, which have lower numbers.
bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSEHWHEEL; }

// Presses and releases that hide the in-place tooltip.
bool HidesInplaceToolTip(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
      return true;
    default:
      return false;
  }
}

// The message's point in the client coordinates of `window`: client points
// of the window the message went to, screen points for non-client messages.
CPoint MessagePointIn(const MSG& msg, HWND window) {
  // The halves are signed: on a monitor left of the primary one a low word of 0xFFFB means -5, not
  // 65531.
  CPoint point(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
  const bool screenPoint = msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCXBUTTONDBLCLK;
  if (screenPoint || msg.message == WM_MOUSEWHEEL || msg.message == WM_MOUSEHWHEEL) {
    ::ScreenToClient(window, &point);
  } else if (msg.hwnd != window) {
    ::MapWindowPoints(msg.hwnd, window, &point, 1);
  }
  return point;
}

// A reason of 0x200 becomes 0x1200 with Shift and 0x3200 with Shift and Ctrl.
DWORD WithModifiers(DWORD reason, BOOL shift, BOOL ctrl) {
  if (shift) reason |= kReasonShift;
  if (ctrl) reason |= kReasonCtrl;
  return reason;
}

}  // namespace

void CDovoGridCtrl::SetBeginEditReason(DWORD reason, BOOL shift, BOOL ctrl) {
  m_dwBeginEditReason = WithModifiers(reason, shift, ctrl);
}

void CDovoGridCtrl::SetEndEditReason(DWORD reason, BOOL shift, BOOL ctrl) {
  // The first reason stands for the whole end of an edit.
  CDovoGridRow* row = GetCurSel();
  if (row == nullptr || !row->IsInPlaceEditing() || m_dwEndEditReason != 0) return;
  m_dwEndEditReason = WithModifiers(reason, shift, ctrl);
}

void CDovoGridCtrl::ReleaseGridCapture() {
  if (GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
}

// An edit still open is stored first, and if its cell refuses, the new one does not start. Success
// leaves the mouse captured by the grid, which EndEditItem later releases.
BOOL CDovoGridCtrl::EditItem(CDovoGridRow* row, LPPOINT point) {
  ClearEndEditReason();
  if (!EndEditItem(TRUE)) return FALSE;
  if (row == nullptr || !row->OnEdit(point)) return FALSE;
  RedrawRow(row);
  SetCapture();
  return TRUE;
}

// TRUE also when nothing was being edited, so callers can read it as leave to go on. Each refusal
// clears the end reason; otherwise SetEndEditReason would ignore the reason of the next attempt.
BOOL CDovoGridCtrl::EndEditItem(BOOL store) {
  CDovoGridRow* row = GetCurSel();
  if (row == nullptr || !row->IsInPlaceEditing()) return TRUE;
  if (store && (!CanEndEdit(row) || !row->OnUpdateValue())) {
    ClearEndEditReason();
    return FALSE;
  }
  // The flag is down only while OnEndEdit runs for a discarded value, and goes up again before the
  // failure return below.
  if (!store) m_bAcceptEdit = FALSE;
  const BOOL ended = row->OnEndEdit();
  if (!store) m_bAcceptEdit = TRUE;
  if (!ended) {
    ClearEndEditReason();
    return FALSE;
  }
  ReleaseGridCapture();
  RedrawRow(row);
  return TRUE;
}

// Agrees for every row, so a refusal to store comes from the row's OnUpdateValue.
BOOL CDovoGridCtrl::CanEndEdit(CDovoGridRow* /*row*/) { return TRUE; }

BOOL CDovoGridCtrl::PreTranslateMessage(MSG* pMsg) {
  // During a column drag, tracking or mouse selection, neither the tooltips nor the editor may
  // take messages.
  if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting) return CDovoWnd::PreTranslateMessage(pMsg);

  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && DovoIsClientToolTipMessage(pMsg->message)) {
    m_pToolTip->RelayEvent(pMsg);
  }
  // The press that hides the tooltip goes to the base class and skips the editor routing below.
  if (m_InplaceToolTip.GetSafeHwnd() != nullptr && m_InplaceToolTip.IsWindowVisible() &&
      HidesInplaceToolTip(pMsg->message)) {
    m_InplaceToolTip.Hide();
    ReleaseGridCapture();
    return CDovoWnd::PreTranslateMessage(pMsg);
  }
  // Only a move with no button held counts as hovering.
  if (pMsg->message == WM_MOUSEMOVE && (pMsg->wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
    UpdateInplaceToolTip(MessagePointIn(*pMsg, GetSafeHwnd()));
  }

  CDovoGridRow* row = GetCurSel();
  // Keys pressed with Alt arrive as WM_SYSKEYDOWN, so these are Alt+Down and Alt+Right, with
  // reasons 0x40200 and 0x40080.
  if (pMsg->message == WM_SYSKEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RIGHT) && row != nullptr &&
      row->IsEnabled()) {
    // Opens a cell's list; a cell without one swallows the key.
    SetBeginEditReason(kBeginKeyboardList | (pMsg->wParam == VK_DOWN ? kBeginAltDown : kBeginAltRight));
    OpenItemList(row);
    return TRUE;
  }

  if (row != nullptr && row->IsInPlaceEditing() && row->IsEnabled()) {
    if (pMsg->message == WM_KEYDOWN) return OnInplaceEditKeyDown(row, pMsg);
    // The non-client press is named separately because IsMouseMessage does not cover it, yet it
    // too must end the edit.
    if (IsMouseMessage(pMsg->message) || pMsg->message == WM_NCLBUTTONDOWN) return RouteEditorMouseMessage(row, pMsg);
  }
  return CDovoWnd::PreTranslateMessage(pMsg);
}

void CDovoGridCtrl::OpenItemList(CDovoGridRow* row) {
  CDovoGridItem* item = GetCurSelItem();
  if (item == nullptr || (item->GetFlags() & ItemList) == 0 || !EditItem(row, nullptr)) return;
  ApplyEditSelection(GetEditSelectionMode(item, m_dwBeginEditReason));
}

// The mask is 0x80010: a reason of 0x80000 selects all, while 0x40200 from Alt+Down shares no bit
// with it and puts the caret at the start.
int CDovoGridCtrl::GetEditSelectionMode(CDovoGridItem* /*item*/, DWORD reason) {
  return (reason & kBeginSelectingAll) != 0 ? kSelectAll : kCaretAtStart;
}

void CDovoGridCtrl::ApplyEditSelection(int mode) {
  CDovoGridItem* item = GetCurSel() != nullptr ? GetCurSelItem() : nullptr;
  CWnd* editor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
  // Only editors whose MFC class derives from CEdit get a selection; others are left as they are.
  if (editor == nullptr || editor->GetSafeHwnd() == nullptr || !editor->IsKindOf(RUNTIME_CLASS(CEdit))) return;
  switch (mode) {
    case kSelectAll:
      editor->SendMessage(EM_SETSEL, 0, -1);
      break;
    case kCaretAtStart:
      editor->SendMessage(EM_SETSEL, 0, 0);
      break;
    case kCaretAtEnd: {
      const int length = editor->GetWindowTextLength();
      editor->SendMessage(EM_SETSEL, length, length);
      break;
    }
    default:
      break;
  }
}

// TRUE means the message is used up, and FALSE or the base result lets it travel on. The editor's
// rectangle and the message point are compared in the grid's client coordinates.
BOOL CDovoGridCtrl::RouteEditorMouseMessage(CDovoGridRow* row, MSG* pMsg) {
  CDovoGridItem* item = GetCurSelItem();
  CWnd* editor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
  if (editor == nullptr || editor->GetSafeHwnd() == nullptr) return CDovoWnd::PreTranslateMessage(pMsg);
  if (!row->IsAllowEdit()) ::HideCaret(editor->GetSafeHwnd());

  const CPoint point = MessagePointIn(*pMsg, GetSafeHwnd());
  CRect editorRect;
  editor->GetWindowRect(editorRect);
  ScreenToClient(editorRect);
  const bool inEditor = editorRect.PtInRect(point) != FALSE;

  // The row is asked first; if it declines, the double click goes on to the editor.
  if (inEditor && pMsg->message == WM_LBUTTONDBLCLK && row->OnDblClk(point)) return TRUE;
  if (inEditor && pMsg->message == WM_RBUTTONDOWN && !row->IsAllowEdit()) return TRUE;
  if (!inEditor && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_NCLBUTTONDOWN)) {
    SetEndEditReason(kEndClickElsewhere);
    if (!EndEditItem(TRUE)) {
      // The editor keeps the value the cell refused, and the press is spent.
      m_bHoldUpdateWindow = FALSE;
      return TRUE;
    }
    // The press goes on and selects what is under it.
    return CDovoWnd::PreTranslateMessage(pMsg);
  }

  // A grid point of (50, 30) over an editor whose client area starts at (40, 25) becomes (10, 5).
  // The message is sent directly, so returning TRUE keeps it from being dispatched a second time.
  CPoint editorPoint = point;
  MapWindowPoints(editor, &editorPoint, 1);
  editor->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(editorPoint.x, editorPoint.y));
  return TRUE;
}
