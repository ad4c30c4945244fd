/*
 * Carries a chosen auto-complete item from the list into its edit, and compares the list's content
 * with a set of strings.
 */
#include "ui/controls/CDovoEditDropDownList.h"

#include "ui/controls/CDovoEdit.h"

CDovoEditDropDownList::CDovoEditDropDownList(CDovoEdit* pEdit) : CDovoDropDownList(pEdit), m_pEdit(pEdit) {}

void CDovoEditDropDownList::OnChooseItem(UINT uidCmdID) {
  CDovoDropDownList::OnChooseItem(uidCmdID);
  if (m_pEdit == nullptr || m_pEdit->GetSafeHwnd() == nullptr) return;
  CString text;
  GetText(GetItemIndex(uidCmdID), text);
  // SetWindowText can make the edit report a change. CDovoEdit::OnChange skips
  // UpdateAutoCompleteList while this flag is set.
  m_pEdit->m_bAutoCompleteSuppressed = TRUE;
  m_pEdit->SetWindowText(text);
  m_pEdit->SendMessage(WM_KEYDOWN, VK_END);
  m_pEdit->m_bAutoCompleteSuppressed = FALSE;
}

BOOL CDovoEditDropDownList::IsSameList(const CStringList& lstStrings) const {
  // Equal counts let the loop below walk both lists in step.
  if (lstStrings.GetCount() != GetCount()) return FALSE;
  int index = 0;
  for (POSITION position = lstStrings.GetHeadPosition(); position != nullptr; ++index) {
    CString item;
    GetText(index, item);
    if (item != lstStrings.GetNext(position)) return FALSE;
  }
  return TRUE;
}
