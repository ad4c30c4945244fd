#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_set>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

std::wstring_view TextOf(const CString& text) {
  return std::wstring_view(static_cast<LPCTSTR>(text), static_cast<size_t>(text.GetLength()));
}

}  // namespace

// The rows are walked once; each distinct text is kept once, in the order
// met or, when wanted sorted, in code-unit order.
int CDovoGridCtrl::GetColumnValues(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bVisibleOnly) {
  lstValues.RemoveAll();
  if (m_bVirtualMode) return 0;
  // The set looks at the kept texts, which a deque never moves.
  std::deque<CString> distinct;
  std::unordered_set<std::wstring_view> seen;
  const int count = GetRowCount();
  for (int id = 0; id < count; ++id) {
    CDovoGridRow* row = GetRow(id);
    if (row == nullptr || (bVisibleOnly && !row->IsVisible())) continue;
    CDovoGridItem* item = row->GetItem(nColumn);
    if (item == nullptr) continue;
    const CString label = item->GetLabel();
    if (seen.count(TextOf(label)) != 0) continue;
    distinct.push_back(label);
    seen.insert(TextOf(distinct.back()));
  }
  if (bSorted) {
    std::sort(distinct.begin(), distinct.end(),
              [](const CString& left, const CString& right) { return TextOf(left) < TextOf(right); });
  }
  for (const CString& text : distinct) lstValues.AddTail(text);
  return static_cast<int>(lstValues.GetCount());
}
