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
  if (m_hMenu != nullptr) {
    int listed = 0;
    for (POSITION pos = m_lstValues.GetHeadPosition(); pos != nullptr && listed < kMaxListedValues; ++listed) {
      CString text = MenuText(m_lstValues.GetNext(pos));
      // The item knows its value by number: texts repeat and may be empty.
      MENUITEMINFOW item = {};
      item.cbSize = sizeof(item);
      item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_DATA;
      item.fType = MFT_STRING;
      item.wID = m_nCommandId;
      item.dwTypeData = text.GetBuffer();
      item.dwItemData = static_cast<ULONG_PTR>(listed) + 1;
      ::InsertMenuItemW(m_hMenu, ::GetMenuItemCount(m_hMenu), TRUE, &item);
      text.ReleaseBuffer();
    }
  }
  return CDovoPopupMenu::InitMenuBar();
}

BOOL CDovoGridFilterPopupMenu::ChooseValue(const CDovoToolbarButton& item) {
  if (item.m_nID != m_nCommandId || item.m_dwdItemData == 0) return FALSE;
  const POSITION pos = m_lstValues.FindIndex(static_cast<INT_PTR>(item.m_dwdItemData - 1));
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
