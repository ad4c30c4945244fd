#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_set>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// A group row that the grid made for grouping carries this row flag.
const DWORD kGroupRowMadeForGrouping = 0x100;

std::wstring_view TextOf(const CString& text) {
  return std::wstring_view(static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()));
}

}  // namespace

// The rows shown are walked once; each distinct text is kept once, in the
// order met or, when wanted sorted, in code-unit order. The group rows made
// for grouping hold no values of their own: a grouped list lists them among
// its rows, and counting rows by id would leave its last rows out.
int CDovoGridCtrl::GetColumnValues(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bVisibleOnly) {
  lstValues.RemoveAll();
  if (m_bVirtualMode) return 0;
  // Sorted texts do not depend on the order met. A sorted or grouped list
  // that shows every row is read in the row list's order, which is the
  // order the rows lie in memory: in the order shown, a million rows are
  // read from all over the heap.
  const bool showsEveryRow = (IsSorted() || IsGrouping()) && !m_bRebuildDisplayList &&
                             m_lstDisplayRows.GetCount() == m_lstRows.GetCount() + m_lstGroupRows.GetCount();
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = bSorted && showsEveryRow ? m_lstRows : GetDisplayedRows();
  // The set looks at the kept texts, which a deque never moves.
  std::deque<CString> distinct;
  std::unordered_set<std::wstring_view> seen;
  CString packedLabel;
  for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
    CDovoGridRow* row = rows.GetNext(pos);
    if ((row->GetFlags() & kGroupRowMadeForGrouping) != 0 || (bVisibleOnly && !row->IsVisible())) continue;
    if (nColumn < 0 || nColumn >= row->GetItemCount()) continue;
    std::wstring_view label;
    if (row->HasPackedCells()) {
      packedLabel = row->GetItemLabel(nColumn);
      label = TextOf(packedLabel);
    } else {
      label = row->GetItem(nColumn)->GetLabelText();
    }
    if (seen.count(label) != 0) continue;
    distinct.emplace_back(label.data(), static_cast<int>(label.size()));
    seen.insert(TextOf(distinct.back()));
  }
  if (bSorted) {
    std::sort(distinct.begin(), distinct.end(),
              [](const CString& left, const CString& right) { return TextOf(left) < TextOf(right); });
  }
  for (const CString& text : distinct) lstValues.AddTail(text);
  return static_cast<int>(lstValues.GetCount());
}
