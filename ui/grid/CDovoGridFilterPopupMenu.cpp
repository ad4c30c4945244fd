#include "ui/grid/CDovoGridFilterPopupMenu.h"

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFilter.h"

namespace {

// Cell texts are outside input: a column of countless distinct values lists
// the first ones only, and no value is read as a mnemonic.
const int kMaxListedValues = 1000;

CString MenuText(const CString& value) {
  CString text = value;
  text.Replace(L"&", L"&&");
  return text;
}

}  // namespace

CDovoGridFilterPopupMenu::CDovoGridFilterPopupMenu(UINT commandId, const CStringList& values,
                                                   GridColumnFilterInfo* info, CDovoGridCtrl* grid)
    : m_nCommandId(commandId), m_pColumnInfo(info), m_pGrid(grid) {
  m_lstValues.AddTail(&values);
}

BOOL CDovoGridFilterPopupMenu::InitMenuBar() {
  m_nListedValues = 0;
  if (m_hMenu != nullptr) {
    for (POSITION pos = m_lstValues.GetHeadPosition(); pos != nullptr && m_nListedValues < kMaxListedValues;
         ++m_nListedValues) {
      ::AppendMenu(m_hMenu, MF_STRING, m_nCommandId, MenuText(m_lstValues.GetNext(pos)));
    }
  }
  if (!CDovoPopupMenu::InitMenuBar()) return FALSE;
  m_nFirstValueItem = GetMenuItemCount() - m_nListedValues;
  return TRUE;
}

BOOL CDovoGridFilterPopupMenu::ChooseValue(int item) {
  const int value = item - m_nFirstValueItem;
  if (m_nFirstValueItem < 0 || value < 0 || value >= m_nListedValues) return FALSE;
  const POSITION pos = m_lstValues.FindIndex(value);
  if (pos == nullptr) return FALSE;
  if (m_pColumnInfo != nullptr) {
    m_pColumnInfo->bAllValues = FALSE;
    m_pColumnInfo->lstValues.RemoveAll();
    m_pColumnInfo->lstValues.AddTail(m_lstValues.GetAt(pos));
  }
  if (m_pGrid != nullptr && m_pGrid->GetSafeHwnd() != nullptr) m_pGrid->SendMessage(WM_COMMAND, m_nCommandId);
  // The bar that took the click is still on the stack.
  if (GetSafeHwnd() != nullptr) PostMessage(WM_CLOSE);
  return TRUE;
}
