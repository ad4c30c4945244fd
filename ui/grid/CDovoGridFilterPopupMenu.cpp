#include "ui/grid/CDovoGridFilterPopupMenu.h"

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
      ::AppendMenu(m_hMenu, MF_STRING, m_nCommandId, MenuText(m_lstValues.GetNext(pos)));
    }
  }
  return CDovoPopupMenu::InitMenuBar();
}
