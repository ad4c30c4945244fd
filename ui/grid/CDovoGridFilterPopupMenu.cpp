/*
 * Answers the value list's questions from a column's filter record and writes the choice straight
 * into it, without a copy of its own. The record must therefore stay alive while the popup is
 * used; without one, everything counts as selected through IsAll and writes are ignored.
 */
#include "ui/grid/CDovoGridFilterPopupMenu.h"

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridFilter.h"

IMPLEMENT_DYNAMIC(CDovoGridFilterPopupMenu, CDovoBaseFilterPopupMenu)

namespace {

const UINT kGridFilterCommand = 102;

}  // namespace

CDovoGridFilterPopupMenu::CDovoGridFilterPopupMenu(UINT commandId, const CStringList& values,
                                                   DOVO_FILTER_COLUMN_INFO* info, CDovoGridCtrl* grid)
    : CDovoBaseFilterPopupMenu(commandId, values), m_pColumnInfo(info), m_pGrid(grid) {}

BOOL CDovoGridFilterPopupMenu::IsAll() const { return m_pColumnInfo == nullptr || m_pColumnInfo->bAllValues; }

void CDovoGridFilterPopupMenu::SetAll(BOOL all) {
  if (m_pColumnInfo == nullptr) return;
  m_pColumnInfo->bAllValues = all;
  // Emptied for FALSE as well, so values have to be added after SetAll, not before.
  m_pColumnInfo->lstValues.RemoveAll();
}

BOOL CDovoGridFilterPopupMenu::IsValueSelected(const CString& value) const {
  return m_pColumnInfo != nullptr && m_pColumnInfo->lstValues.Find(value) != nullptr;
}

void CDovoGridFilterPopupMenu::AddValue(const CString& value) {
  if (m_pColumnInfo != nullptr) m_pColumnInfo->lstValues.AddTail(value);
}

void CDovoGridFilterPopupMenu::Apply(CWnd* target, UINT commandId) {
  if (commandId == kGridFilterCommand && m_pGrid != nullptr && m_pGrid->GetSafeHwnd() != nullptr) {
    // Posted, so the grid handles the command after the caller has finished; target plays no part
    // on this path.
    m_pGrid->PostMessage(WM_COMMAND, commandId, 0);
    return;
  }
  CDovoBaseFilterPopupMenu::Apply(target, commandId);
}
