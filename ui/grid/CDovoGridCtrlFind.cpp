/*
 * Runs the find dialog and the searches it asks for. OnFindReplace copies the dialog's text and
 * flags into the shared LastSearch record, calls Find, and reports a miss through OnFindNotFound;
 * a hit is selected, scrolled into view and reported by OnFindFound. Both reports reach the owner
 * through SendFindResult, a miss with row and column -1. m_pFindDlg is the grid's one open dialog
 * and is null when there is none.
 */
#include "platform/mfc/CWaitCursor.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFindDlg.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridFindResult.h"
#include "ui/grid/GridSelectionMode.h"

namespace {

// The last search, shared by every grid and kept after grids and dialogs go.
struct FindMemory {
  CString text;
  DWORD dialogFlags = FR_DOWN;
  DWORD scope = GridFindScopeCells;
};

FindMemory& LastSearch() {
  static FindMemory memory;
  return memory;
}

}  // namespace

BOOL CDovoGridCtrl::ShowFindDialog(BOOL findOnly) {
  if (m_pFindDlg != nullptr) {
    m_pFindDlg->SetFocus();
    return TRUE;
  }
  FindMemory& last = LastSearch();
  m_pFindDlg = new CDovoGridFindDlg(this);
  OnPrepareFindString(last.text);
  if (!m_pFindDlg->Create(findOnly, last.text, nullptr, last.dialogFlags, this)) {
    // A dialog without a window does not delete itself.
    CDovoGridFindDlg* failed = m_pFindDlg;
    failed->DetachGrid();
    m_pFindDlg = nullptr;
    if (failed->GetSafeHwnd() == nullptr) delete failed;
    return FALSE;
  }
  return TRUE;
}

void CDovoGridCtrl::CloseFindDialog() {
  // Posted, not sent, so this call returns before the dialog handles the close.
  if (m_pFindDlg != nullptr && m_pFindDlg->GetSafeHwnd() != nullptr) m_pFindDlg->PostMessage(WM_CLOSE);
}

void CDovoGridCtrl::OnFindDialogGone(const CDovoGridFindDlg* dialog) {
  // A late call from an older dialog must not clear the pointer to a newer one.
  if (m_pFindDlg == dialog) m_pFindDlg = nullptr;
}

void CDovoGridCtrl::DetachFindDialog() {
  CDovoGridFindDlg* dialog = m_pFindDlg;
  if (dialog == nullptr) return;
  // Cleared before the window is destroyed, so that nothing called on the way finds a dialog that
  // is going.
  m_pFindDlg = nullptr;
  dialog->DetachGrid();
  if (dialog->GetSafeHwnd() != nullptr) dialog->DestroyWindow();
}

BOOL CDovoGridCtrl::Find(LPCTSTR text, DWORD dialogFlags, DWORD scope) {
  if (m_bVirtualMode) return FALSE;
  GridFindOptions options;
  options.text = text;
  SetFindOptions(options, dialogFlags, scope);
  if ((dialogFlags & (FR_REPLACE | FR_REPLACEALL)) != 0) return FALSE;
  CWaitCursor wait;
  CDovoGridItemID found;
  if (!FindItem(found, -1, -1, options)) return FALSE;
  OnFindFound(text, found.m_nRow, found.m_nColumn);
  return TRUE;
}

void CDovoGridCtrl::OnFindNotFound(LPCTSTR text) { SendFindResult(text, -1, -1); }

void CDovoGridCtrl::OnFindFound(LPCTSTR text, int row, int column) {
  SetCurSel(CDovoGridItemID(row, column), SelectionClear | SelectionItem, TRUE);
  if (CDovoGridRow* current = GetCurSel()) EnsureVisible(current, FALSE);
  // A hit in the preview text has column -1 and needs no sideways scrolling.
  if (column >= 0) EnsureColumnVisible(column);
  SendFindResult(text, row, column);
}

// A fresh record for each result: the owner may keep the last one.
void CDovoGridCtrl::SendFindResult(LPCTSTR text, int row, int column) {
  CWnd* owner = GetSafeHwnd() != nullptr ? GetOwner() : nullptr;
  if (owner == nullptr || owner->GetSafeHwnd() == nullptr) return;
  GridFindResult result;
  result.nRow = row;
  result.nColumn = column;
  result.text = text;
  // SendMessage returns once the owner has handled the record, which lives on this stack frame;
  // its address is no good afterwards.
  owner->SendMessage(DOVO_WM_GRID_FIND_RESULT, GetDlgCtrlID(), reinterpret_cast<LPARAM>(&result));
}

// The dialog's buttons, or a repeat of the last search when no dialog is
// open; a closing dialog asks for nothing.
LRESULT CDovoGridCtrl::OnFindReplace(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  FindMemory& last = LastSearch();
  if (m_pFindDlg != nullptr) {
    if (m_pFindDlg->IsTerminating()) return 0;
    last.text = m_pFindDlg->GetFindString();
    last.dialogFlags = m_pFindDlg->m_fr.Flags;
    last.scope = GridFindScopeCells | (IsPreviewRowEnabled() ? DWORD{GridFindScopePreview} : DWORD{0});
  }
  // The owner may close the dialog while it handles the result; this copy shows afterwards whether
  // the same one is still open.
  CDovoGridFindDlg* dialog = m_pFindDlg;
  if (!Find(last.text, last.dialogFlags, last.scope)) OnFindNotFound(last.text);
  if (dialog != nullptr && m_pFindDlg == dialog) {
    dialog->SetFocus();
  } else if (dialog == nullptr) {
    SetFocus();
  }
  return 0;
}
