#include <set>
#include <string>
#include <unordered_set>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

// The rows are walked once; a set remembers the texts met, in code-unit
// order when they are wanted sorted.
int CDovoGridCtrl::GetColumnValues(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bVisibleOnly) {
  lstValues.RemoveAll();
  if (m_bVirtualMode) return 0;
  std::set<std::wstring> sorted;
  std::unordered_set<std::wstring> seen;
  const int count = GetRowCount();
  for (int id = 0; id < count; ++id) {
    CDovoGridRow* row = GetRow(id);
    if (row == nullptr || (bVisibleOnly && !row->IsVisible())) continue;
    CDovoGridItem* item = row->GetItem(nColumn);
    if (item == nullptr) continue;
    const CString label = item->GetLabel();
    std::wstring text(static_cast<LPCTSTR>(label), static_cast<size_t>(label.GetLength()));
    if (bSorted) {
      sorted.insert(std::move(text));
    } else if (seen.insert(std::move(text)).second) {
      lstValues.AddTail(label);
    }
  }
  for (const std::wstring& text : sorted) lstValues.AddTail(CString(text.data(), static_cast<int>(text.size())));
  return static_cast<int>(lstValues.GetCount());
}
