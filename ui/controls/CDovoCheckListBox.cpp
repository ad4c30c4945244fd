/*
 * Gives list rows a check state that the user changes with a click on the box or with the space
 * bar. Both handlers ignore a disabled row, advance the row's state through Toggle, pass the new
 * state to the selected rows where the selection style asks for it, and then tell the parent.
 * SetCheck and SetSelectionCheck send no notification themselves, so code that sets states
 * directly must not expect CLBN_CHKCHANGE.
 */
#include "ui/controls/CDovoCheckListBox.h"

#include <vector>

#include "platform/mfc/CCheckListBox.h"

IMPLEMENT_DYNAMIC(CDovoCheckListBox, CDovoListBox)

BEGIN_MESSAGE_MAP(CDovoCheckListBox, CDovoListBox)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

int CDovoCheckListBox::GetCheck(int nIndex) const {
  const ListBoxItemRecord* pRecord = GetRecord(nIndex);
  return pRecord != nullptr ? pRecord->nCheck : 0;
}

void CDovoCheckListBox::SetCheck(int nIndex, int nCheck, BOOL bRedraw) {
  ListBoxItemRecord* pRecord = GetOrCreateRecord(nIndex);
  if (pRecord == nullptr) return;
  pRecord->nCheck = nCheck;
  if (bRedraw) RedrawItem(nIndex);
}

void CDovoCheckListBox::SetSelectionCheck(int nCheck) {
  // A single-selection list box answers LB_ERR here, so it leaves with nothing changed, as an
  // empty selection does.
  const int nSelected = GetSelCount();
  if (nSelected <= 0) return;
  std::vector<int> rows(static_cast<size_t>(nSelected));
  const int nFound = GetSelItems(nSelected, rows.data());
  for (int i = 0; i < nFound; i++) {
    if (IsItemEnabled(rows[i])) SetCheck(rows[i], nCheck);
  }
}

int CDovoCheckListBox::GetCheckCount() const {
  int nChecked = 0;
  for (int i = 0; i < GetCount(); i++) nChecked += GetCheck(i) != 0 ? 1 : 0;
  return nChecked;
}

int CDovoCheckListBox::Toggle(int nIndex) {
  const int nStates = m_nCheckStyle == BS_AUTO3STATE ? 3 : 2;
  int nCheck = GetCheck(nIndex);
  // A state the list cannot reach by toggling counts as its last one.
  if (nCheck >= nStates) nCheck = nStates - 1;
  // With two states, a stored 2 was lowered to 1 and becomes (1 + 1) % 2 = 0; with three states, 2
  // becomes 3 % 3 = 0.
  nCheck = (nCheck + 1) % nStates;
  SetCheck(nIndex, nCheck);
  return nCheck;
}

void CDovoCheckListBox::NotifyCheckChange() {
  CWnd* pParent = GetParent();
  if (pParent == nullptr) return;
  pParent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CDovoCheckListBox::OnLButtonDown(UINT nFlags, CPoint point) {
  SetFocus();
  BOOL bInCheck = FALSE;
  const int nItem = HitTest(point, nullptr, &bInCheck);
  if (nItem >= 0 && !IsItemEnabled(nItem)) return;
  if (!IsAutomatic() || !bInCheck) {
    CDovoListBox::OnLButtonDown(nFlags, point);
    return;
  }
  const int nCheck = Toggle(nItem);
  const BOOL bMultiple = (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  if (bMultiple && GetSel(nItem) > 0) {
    // The selection stays as it is; every selected row follows the box.
    SetSelectionCheck(nCheck);
  } else {
    // The box has changed already; the base handler still gets the click so that it can deal with
    // the selection.
    CDovoListBox::OnLButtonDown(nFlags, point);
  }
  NotifyCheckChange();
}

void CDovoCheckListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const int nCaret = GetCaretIndex();
  if (nChar != VK_SPACE || nCaret == LB_ERR || !IsAutomatic()) {
    CDovoListBox::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  if (!IsItemEnabled(nCaret)) return;
  if ((GetStyle() & LBS_MULTIPLESEL) != 0) {
    OnSpaceInMultipleSelection(nCaret);
    return;
  }
  const int nCheck = Toggle(nCaret);
  if ((GetStyle() & LBS_EXTENDEDSEL) != 0) {
    SetSelectionCheck(nCheck);
  } else if (GetCurSel() < 0) {
    SetCurSel(nCaret);
  }
  NotifyCheckChange();
}

// Space toggles a selected row's box, then flips the row's selection.
void CDovoCheckListBox::OnSpaceInMultipleSelection(int nCaret) {
  const BOOL bSelected = GetSel(nCaret) > 0;
  if (bSelected) {
    Toggle(nCaret);
    NotifyCheckChange();
  }
  // Uses the selection read before the toggle: on an unselected row the first space just selects
  // it, and the next one toggles the box and deselects the row.
  SetSel(nCaret, !bSelected);
}
