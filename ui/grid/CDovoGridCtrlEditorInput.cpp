/*
 * Feeds the in-place editor with typed characters and clipboard keys, and ends the edit when the
 * focus leaves the grid. A typed character opens the editor through EditItem and is then handed to
 * the row. Both focus handlers meet in EndEditOnFocusLeaving, which stores the value or gives the
 * focus back.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// Edit reasons.
const DWORD kBeginTyped = 0x20000;
const DWORD kEndFocusLost = 0x10004;

const UINT kEscape = 27;
const UINT kTab = 9;

// The editor's message for a clipboard, undo, select-all or Delete key; the
// first line whose key and modifiers match wins.
struct EditorKey {
  UINT key;
  bool ctrl;
  bool shift;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

const EditorKey kEditorKeys[] = {
    {'C', true, false, WM_COPY, 0, 0},
    {VK_INSERT, true, false, WM_COPY, 0, 0},
    {'V', true, false, WM_PASTE, 0, 0},
    {VK_INSERT, false, true, WM_PASTE, 0, 0},
    {'X', true, false, WM_CUT, 0, 0},
    {VK_DELETE, false, true, WM_CUT, 0, 0},
    {'Z', true, false, WM_UNDO, 0, 0},
    {'A', true, false, EM_SETSEL, 0, -1},
    // Delete with any other modifiers, Ctrl among them.
    {VK_DELETE, false, false, WM_KEYDOWN, VK_DELETE, 0},
};

}  // namespace

// Space with Shift or Ctrl, and a closing parenthesis with Ctrl, are kept from opening an editor.
BOOL CDovoGridCtrl::IsSelectionChar(UINT character) const {
  return (character == L')' && IsCtrlDown()) || (character == L' ' && (IsShiftDown() || IsCtrlDown()));
}

BOOL CDovoGridCtrl::CanBeginEditWithChar(UINT character, UINT /*repeat*/, UINT /*flags*/) const {
  return !IsSelectionChar(character) && character != kEscape && character != kTab;
}

void CDovoGridCtrl::OnChar(UINT character, UINT repeat, UINT flags) {
  CDovoWnd::OnChar(character, repeat, flags);
  if (m_nDragColumn >= 0 || m_bTracking || m_bSelecting) return;
  if (!CanBeginEditWithChar(character, repeat, flags)) return;
  CDovoGridRow* row = GetCurSel();
  if (row == nullptr || !row->IsEnabled()) return;
  // Scrolled into view first, so the editor opens on a row already in place.
  EnsureVisible(row, TRUE);
  SetBeginEditReason(kBeginTyped);
  if (!EditItem(row, nullptr)) return;
  ApplyEditSelection(GetEditSelectionMode(GetCurSelItem(), kBeginTyped));
  // Pushed only after the caret is set, as applying the selection later would move the caret back
  // before the new character.
  row->PushChar(character);
  CDovoGridItem* item = GetCurSelItem();
  if (item == nullptr || item->GetInPlaceWnd() == nullptr) FinishEditWithoutEditor(row);
}

void CDovoGridCtrl::FinishEditWithoutEditor(CDovoGridRow* row) {
  if (row->IsInPlaceEditing()) EndEditItem(FALSE);
  // EndEditItem returns early when the row is not editing, so the capture taken by EditItem is
  // released here as well.
  ReleaseGridCapture();
}

HBRUSH CDovoGridCtrl::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) {
  const HBRUSH standard = CDovoWnd::OnCtlColor(dc, window, ctlColor);
  CDovoGridItem* item = GetCurSel() != nullptr ? GetCurSelItem() : nullptr;
  CWnd* editor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
  // Other child windows, such as filter boxes, keep the standard brush; only the current cell's
  // editor may choose its own.
  if (editor == nullptr || window == nullptr || editor->GetSafeHwnd() != window->GetSafeHwnd()) return standard;
  const HBRUSH own = item->OnCtlColor(dc, ctlColor);
  return own != nullptr ? own : standard;
}

void CDovoGridCtrl::OnInplaceSelEndOk() {
  CDovoGridRow* row = GetCurSel();
  if (row != nullptr) row->OnSelectCombo();
}

void CDovoGridCtrl::OnInplaceCloseUp() {
  CDovoGridRow* row = GetCurSel();
  if (row != nullptr) row->OnCloseCombo();
}

void CDovoGridCtrl::OnInplaceEditKillFocus() {
  CDovoGridRow* row = GetCurSel();
  // An editor being destroyed is gone from its cell already: nothing to end.
  if (row == nullptr || !row->IsInPlaceEditing() || !row->IsEnabled() || row->GetInPlaceEditWnd() == nullptr) return;
  CWnd* focus = GetFocus();
  // Focus moving to another child of the grid does not end the edit. A null focus, as when another
  // thread's window takes it, does.
  if (focus != nullptr && IsChild(focus)) return;
  if (!row->OnEditKillFocus()) return;
  EndEditOnFocusLeaving(row->GetInPlaceEditWnd());
}

void CDovoGridCtrl::OnInplaceComboKillFocus() {
  CDovoGridRow* row = GetCurSel();
  if (row == nullptr || !row->IsEnabled() || row->GetInPlaceComboWnd() == nullptr) return;
  CWnd* focus = GetFocus();
  if (focus != nullptr && IsChild(focus)) return;
  EndEditOnFocusLeaving(row->GetInPlaceComboWnd());
}

// The focus window is read before the edit ends, because removing the editor can move the focus.
// If the cell refuses the value, its editor takes the focus again.
void CDovoGridCtrl::EndEditOnFocusLeaving(CWnd* editor) {
  CWnd* focus = GetFocus();
  SetEndEditReason(kEndFocusLost);
  if (EndEditItem(TRUE)) {
    OnKillFocus(focus);
  } else if (editor != nullptr && editor->GetSafeHwnd() != nullptr) {
    editor->SetFocus();
  }
}

BOOL CDovoGridCtrl::ProcessEditClipboardKey(UINT key) {
  CDovoGridItem* item = GetCurSelItem();
  CWnd* editor = item != nullptr ? item->GetInPlaceWnd() : nullptr;
  if (editor == nullptr || editor->GetSafeHwnd() == nullptr) return FALSE;
  const bool ctrl = IsCtrlDown() != FALSE;
  const bool shift = IsShiftDown() != FALSE;
  for (const EditorKey& line : kEditorKeys) {
    // A line demands its modifiers but does not forbid others: Ctrl+Shift+C still copies.
    // Shift+Delete meets the cut line first, while Ctrl+Delete passes it and reaches the last
    // line, so the order matters.
    if (line.key != key || (line.ctrl && !ctrl) || (line.shift && !shift)) continue;
    editor->SendMessage(line.message, line.wParam, line.lParam);
    return TRUE;
  }
  // No line matched, so the key is left to the caller.
  return FALSE;
}
