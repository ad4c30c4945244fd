/*
 * Keeps the column records of a grid and the lists that refer to them. Sorting, grouping and
 * display order all name a column by its index in m_arrColumns, so inserting a column has to
 * renumber all three. The display order is empty until columns are rearranged, and the code here
 * updates it only once it has entries. Lookups by index go through GetColumn, whose null for a bad
 * index becomes each getter's fallback value.
 */
#include "ui/grid/CDovoGridColumnsInfo.h"

#include "ui/grid/CDovoGridColumnsItem.h"
#include "ui/grid/CDovoGridCtrl.h"

CDovoGridColumnsInfo::~CDovoGridColumnsInfo() { DeleteAllColumns(); }

int CDovoGridColumnsInfo::InsertColumn(int position, LPCTSTR name, int width, int image, BOOL hideNameWithImage) {
  if (position < 0 || position > GetColumnCount()) return -1;
  m_arrColumns.InsertAt(position, new CDovoGridColumnsItem(name, width, image, hideNameWithImage));
  OnColumnInserted(position);
  return position;
}

void CDovoGridColumnsInfo::OnColumnInserted(int position) {
  // The new record is already in the array, so count - 2 is the last old index. Going downwards
  // keeps key + 1 free: inserting at 1 with sort keys 1 and 2 moves 2 to 3 first, then 1 to 2.
  for (int key = GetColumnCount() - 2; key >= position; --key) {
    int direction = 0;
    if (!m_mapSortColumns.Lookup(key, direction)) continue;
    m_mapSortColumns.RemoveKey(key);
    m_mapSortColumns[key + 1] = direction;
  }
  for (POSITION pos = m_lstGroupColumns.GetHeadPosition(); pos != nullptr;) {
    // GetNext returns a reference here, so the increment changes the entry in the list itself.
    int& column = m_lstGroupColumns.GetNext(pos);
    if (column >= position) ++column;
  }
  if (m_arrColumnOrder.IsEmpty()) return;
  for (INT_PTR i = 0; i < m_arrColumnOrder.GetSize(); ++i) {
    if (m_arrColumnOrder[i] >= position) ++m_arrColumnOrder[i];
  }
  // Order 2, 0, 1 with an insertion at 1 becomes 3, 0, 2 and then 3, 0, 2, 1.
  m_arrColumnOrder.Add(position);
}

void CDovoGridColumnsInfo::DeleteAllColumns() {
  for (INT_PTR i = m_arrColumns.GetSize() - 1; i >= 0; --i) delete m_arrColumns[i];
  m_arrColumns.RemoveAll();
  m_mapSortColumns.RemoveAll();
  m_lstGroupColumns.RemoveAll();
  m_arrColumnOrder.RemoveAll();
  // When called from the destructor this reaches the empty version of this class, not an override,
  // because the derived part is already gone.
  OnColumnsChanged();
}

int CDovoGridColumnsInfo::GetColumnCount(BOOL visibleOnly) const {
  if (!visibleOnly) return static_cast<int>(m_arrColumns.GetSize());
  int count = 0;
  for (INT_PTR i = 0; i < m_arrColumns.GetSize(); ++i) {
    if (m_arrColumns[i]->m_bVisible) ++count;
  }
  return count;
}

CDovoGridColumnsItem* CDovoGridColumnsInfo::GetColumn(int column) const {
  return column >= 0 && column < GetColumnCount() ? m_arrColumns[column] : nullptr;
}

LPCTSTR CDovoGridColumnsInfo::GetColumnName(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  // Points into the record's own string, so it must not be kept beyond a change of the name or the
  // deletion of the column.
  return record != nullptr ? record->m_strName.GetString() : nullptr;
}

BOOL CDovoGridColumnsInfo::GetColumnTextHidden(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr && record->m_bHideNameWithImage;
}

int CDovoGridColumnsInfo::GetColumnAlign(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_nAlign : 0;
}

int CDovoGridColumnsInfo::GetColumnImage(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_nImage : -1;
}

BOOL CDovoGridColumnsInfo::GetColumnVisible(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr && record->m_bVisible;
}

BOOL CDovoGridColumnsInfo::IsColumnWidthFixed(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  // Treating a missing column as fixed makes IsColumnResizable answer FALSE for it.
  return record == nullptr || record->m_bFixedWidth;
}

BOOL CDovoGridColumnsInfo::SetColumnVisible(int column, BOOL visible) {
  CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr) return FALSE;
  // Any non-zero value becomes TRUE, so the comparison below does not mistake two different true
  // values for a change.
  visible = visible ? TRUE : FALSE;
  if (record->m_bVisible != visible && !m_arrColumnOrder.IsEmpty()) {
    if (visible) {
      // A column shown again goes to the end of a rearranged order; its earlier place was dropped
      // when it was hidden. While the order is empty there is nothing to update.
      m_arrColumnOrder.Add(column);
    } else {
      // Walks backwards so that removing an entry does not shift the ones still to be checked.
      for (INT_PTR i = m_arrColumnOrder.GetSize() - 1; i >= 0; --i) {
        if (m_arrColumnOrder[i] == column) m_arrColumnOrder.RemoveAt(i);
      }
    }
  }
  record->m_bVisible = visible;
  // Called even when the visibility stayed the same, so an override must cope with a call that
  // brings no change.
  OnColumnsChanged();
  return TRUE;
}

BOOL CDovoGridColumnsInfo::SetColumnWidthFixed(int column, BOOL fixed) {
  CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr) return FALSE;
  record->m_bFixedWidth = fixed;
  return TRUE;
}

BOOL CDovoGridColumnsInfo::IsColumnPreviewStart(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr && record->m_bTextOffset;
}

BOOL CDovoGridColumnsInfo::SetColumnPreviewStart(int column, BOOL start) {
  CDovoGridColumnsItem* record = GetColumn(column);
  if (record == nullptr) return FALSE;
  record->m_bTextOffset = start;
  return TRUE;
}

int CDovoGridColumnsInfo::SetHighlightedColumn(int column) {
  const int previous = m_nHighlightedColumn;
  m_nHighlightedColumn = column;
  return previous;
}

int CDovoGridColumnsInfo::SetHighlightedColumnBtn(int column) {
  const int previous = m_nHighlightedColumnBtn;
  m_nHighlightedColumnBtn = column;
  return previous;
}
