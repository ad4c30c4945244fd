#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGeneratedGroupRow = 0x100;

}  // namespace

BOOL CDovoGridCtrl::IsRowFilteredOut(CDovoGridRow* row) {
  if (IsRowFilteredByFilterBar(row)) return TRUE;
  return m_bFilterEnabled && m_pfnFilterCallback != nullptr && m_pfnFilterCallback(row, m_lFilterCallbackData);
}

BOOL CDovoGridCtrl::GetGroupRowCaption(CDovoGridRow* row, CString& caption) {
  if (row == nullptr || !row->IsGroup() || (row->GetFlags() & kGeneratedGroupRow) == 0) return FALSE;
  CDovoGridItem* item = row->GetItem(0);
  if (item == nullptr) return FALSE;
  // The value's own text, not the text last drawn.
  caption = item->FormatItem();
  return !caption.IsEmpty();
}
