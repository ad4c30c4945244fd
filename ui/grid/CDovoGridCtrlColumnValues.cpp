#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

void InsertSorted(CStringList& values, const CString& text) {
  for (POSITION pos = values.GetHeadPosition(); pos != nullptr;) {
    const POSITION current = pos;
    if (text.Compare(values.GetNext(pos)) < 0) {
      values.InsertBefore(current, text);
      return;
    }
  }
  values.AddTail(text);
}

}  // namespace

int CDovoGridCtrl::GetColumnValues(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bVisibleOnly) {
  lstValues.RemoveAll();
  if (m_bVirtualMode) return 0;
  const int count = GetRowCount();
  for (int id = 0; id < count; ++id) {
    CDovoGridRow* row = GetRow(id);
    if (row == nullptr || (bVisibleOnly && !row->IsVisible())) continue;
    CDovoGridItem* item = row->GetItem(nColumn);
    if (item == nullptr) continue;
    const CString text = item->GetLabel();
    if (lstValues.Find(text) != nullptr) continue;
    if (bSorted) {
      InsertSorted(lstValues, text);
    } else {
      lstValues.AddTail(text);
    }
  }
  return static_cast<int>(lstValues.GetCount());
}
