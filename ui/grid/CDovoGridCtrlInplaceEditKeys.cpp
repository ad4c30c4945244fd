/*
 * Decides what a key pressed in an open in-place editor does: end the edit, work the dropped list,
 * or go on to the editor. OnInplaceEditKeyDown first asks CanEndInplaceEditOnChar whether the key
 * may end the edit. Enter, Tab and the moving keys then go through EndEditByKey, which records the
 * reason, ends the edit and moves the current cell by flags read from the same reason bits. TRUE
 * means the key is used up, FALSE leaves it to the caller.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridNextCellFlags.h"

namespace {

// End-edit reasons of the editor's keys.
const DWORD kEndEnter = 0x11;
// Apart from Escape, each reason from here on is its key bit below plus 0x01, as kEndTab 0x21
// holds kReasonTab 0x20. GetMoveFlagsForEndReason depends on these bits agreeing.
const DWORD kEndTab = 0x21;
const DWORD kEndEscape = 0x402;
const DWORD kEndLeft = 0x41;
const DWORD kEndRight = 0x81;
const DWORD kEndUp = 0x101;
const DWORD kEndDown = 0x201;
const DWORD kEndHome = 0x4001;
const DWORD kEndEnd = 0x8001;
// The list's choice was taken: the editor selects all of it.
const DWORD kReasonListChosen = 0x80000;
// The key bits of the end reasons, and Shift held.
const DWORD kReasonTab = 0x20;
const DWORD kReasonLeft = 0x40;
const DWORD kReasonRight = 0x80;
const DWORD kReasonUp = 0x100;
const DWORD kReasonDown = 0x200;
const DWORD kReasonHome = 0x4000;
const DWORD kReasonEnd = 0x8000;
const DWORD kReasonShift = 0x1000;

// The high bit tells whether the key is down at the moment of the call, which may differ from when
// the message was queued.
bool IsPhysicallyDown(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

BOOL CDovoGridCtrl::CanEndInplaceEditOnChar(UINT key, UINT /*repeat*/, UINT /*flags*/) {
  switch (key) {
    case VK_RETURN:
      // With Shift or Ctrl, a multi-line editor takes Enter as a new line.
      return !IsPhysicallyDown(VK_SHIFT) && !IsPhysicallyDown(VK_CONTROL);
    case VK_ESCAPE:
    case VK_F4:
      return TRUE;
    // Tab, the arrows, Home and End get FALSE here, and with that answer OnInplaceEditKeyDown
    // passes them on to its last two lines.
    default:
      return FALSE;
  }
}

// A row without a live combo window counts as having no dropped list.
BOOL CDovoGridCtrl::IsEditListDropped(CDovoGridRow* row) const {
  CWnd* list = row->GetInPlaceComboWnd();
  return list != nullptr && list->GetSafeHwnd() != nullptr && list->SendMessage(CB_GETDROPPEDSTATE) != 0;
}

DWORD CDovoGridCtrl::GetMoveFlagsForEndReason(DWORD reason) const {
  // Tab is the one key whose direction depends on Shift: 0x21 with 0x1000 added gives the move to
  // the previous cell.
  if ((reason & kReasonTab) != 0) {
    return (reason & kReasonShift) != 0 ? NextCellWrapToPrevRow | NextCellUp : NextCellWrapToNextRow | NextCellDown;
  }
  static const struct {
    DWORD reason;
    DWORD flags;
  } kMoves[] = {{kReasonRight, NextCellRight}, {kReasonLeft, NextCellLeft}, {kReasonUp, NextCellUp},
                {kReasonDown, NextCellDown},   {kReasonHome, NextCellHome}, {kReasonEnd, NextCellEnd}};
  // The first matching bit decides: 0x81 holds 0x80 and gives NextCellRight. Enter's 0x11 matches
  // none and gives 0.
  for (const auto& move : kMoves) {
    if ((reason & move.reason) != 0) return move.flags;
  }
  return 0;
}

// A refused value keeps the editor open; the grid beeps and takes the focus
// all the same. An accepted one moves the current cell as the key asks.
BOOL CDovoGridCtrl::EndEditByKey(DWORD reason, BOOL shift, BOOL ctrl) {
  // The reason is set before the edit ends, so that it is in place while EndEditItem runs.
  SetEndEditReason(reason, shift, ctrl);
  const BOOL ended = EndEditItem(TRUE);
  if (!ended) ::MessageBeep(static_cast<UINT>(-1));
  SetFocus();
  if (ended) MoveToNextCell(GetMoveFlagsForEndReason(reason | (shift ? kReasonShift : 0)));
  return TRUE;
}

BOOL CDovoGridCtrl::OnInplaceEditKeyDown(CDovoGridRow* row, MSG* pMsg) {
  const UINT key = static_cast<UINT>(pMsg->wParam);
  const BOOL shift = IsPhysicallyDown(VK_SHIFT);
  const BOOL ctrl = IsPhysicallyDown(VK_CONTROL);
  const BOOL ends = CanEndInplaceEditOnChar(key, LOWORD(pMsg->lParam), HIWORD(pMsg->lParam));
  switch (key) {
    case VK_RETURN:
      if (!ends) return FALSE;
      // With the list dropped, Enter takes the list's choice and returns the focus to the editor,
      // so the edit goes on. With it closed, Enter ends the edit.
      if (IsEditListDropped(row)) {
        row->OnSelectCombo();
        ApplyEditSelection(GetEditSelectionMode(GetCurSelItem(), kReasonListChosen));
        CDovoGridItem* item = GetCurSelItem();
        CWnd* editor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
        if (editor != nullptr && editor->GetSafeHwnd() != nullptr) editor->SetFocus();
        return TRUE;
      }
      return EndEditByKey(kEndEnter, shift, ctrl);
    case VK_TAB:
      if (ends) return EndEditByKey(kEndTab, shift, ctrl);
      break;
    case VK_ESCAPE:
      if (ends) {
        SetEndEditReason(kEndEscape, shift, ctrl);
        // Escape passes FALSE where EndEditByKey passes TRUE, and no move to another cell follows.
        EndEditItem(FALSE);
        SetFocus();
      }
      // Escape is used up even when it may not end the edit.
      return TRUE;
    case VK_F4:
      // In a row that allows editing, F4 is used up even when the item has neither a list nor a
      // button.
      if (ends && row->IsAllowEdit()) {
        CDovoGridItem* item = GetCurSelItem();
        if (item != nullptr && (item->GetFlags() & (ItemList | ItemButton)) != 0) {
          // The open list closes itself on F4.
          if (IsEditListDropped(row)) return FALSE;
          item->OnClickButton(CPoint(-1, -1));
        }
        return TRUE;
      }
      break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
      if (ends) {
        const DWORD reason = key == VK_LEFT    ? kEndLeft
                             : key == VK_RIGHT ? kEndRight
                             : key == VK_HOME  ? kEndHome
                                               : kEndEnd;
        // Shift and Ctrl are passed as FALSE, so a move by these keys never carries kReasonShift.
        return EndEditByKey(reason, FALSE, FALSE);
      }
      break;
    case VK_UP:
    case VK_DOWN:
      // While the list is dropped, Up and Down do not end the edit and go on below.
      if (ends && !IsEditListDropped(row)) return EndEditByKey(key == VK_UP ? kEndUp : kEndDown, FALSE, FALSE);
      break;
    default:
      break;
  }
  // Keys not settled above end here. Without key routing the row's editor gets the message; with
  // it only the clipboard keys are tried, and only where the row allows editing.
  if (!row->IsKeyRouting()) return row->OnEditorKeyDown(pMsg);
  return row->IsAllowEdit() && ProcessEditClipboardKey(key);
}
