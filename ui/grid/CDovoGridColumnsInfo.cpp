#include "ui/grid/CDovoGridColumnsInfo.h"

#include "ui/grid/CDovoGridColumnsItem.h"
#include "ui/grid/CDovoGridCtrl.h"

CDovoGridColumnsInfo::~CDovoGridColumnsInfo() { DeleteAllColumns(); }

int CDovoGridColumnsInfo::InsertColumn(int position, LPCTSTR name, int width, int image, BOOL hideNameWithImage) {
  if (position < 0 || position > GetColumnCount()) return -1;
  m_arrColumns.InsertAt(position, new CDovoGridColumnsItem(name, width, image, hideNameWithImage));
  return position;
}

void CDovoGridColumnsInfo::DeleteAllColumns() {
  for (INT_PTR i = m_arrColumns.GetSize() - 1; i >= 0; --i) delete m_arrColumns[i];
  m_arrColumns.RemoveAll();
}

CDovoGridColumnsItem* CDovoGridColumnsInfo::GetColumn(int column) const {
  return column >= 0 && column < GetColumnCount() ? m_arrColumns[column] : nullptr;
}

LPCTSTR CDovoGridColumnsInfo::GetColumnName(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_strName.GetString() : nullptr;
}

BOOL CDovoGridColumnsInfo::GetColumnTextHidden(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr && record->m_bHideNameWithImage;
}

int CDovoGridColumnsInfo::GetColumnImage(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_nImage : -1;
}

int CDovoGridColumnsInfo::GetColumnWidth(int column) const {
  const CDovoGridColumnsItem* record = GetColumn(column);
  return record != nullptr ? record->m_nWidth : 0;
}

int CDovoGridColumnsInfo::Next(int& position) const {
  if (position < 0 || position >= End()) return -1;
  return position++;
}

int CDovoGridColumnsInfo::GetFirstVisibleColumn() const { return GetColumnCount() > 0 ? 0 : -1; }

int CDovoGridColumnsInfo::GetLastVisibleColumn() const { return GetColumnCount() - 1; }

void CDovoGridColumnsInfo::RecalcWidths(int /*availableWidth*/, int /*changedColumn*/) {
  // The available width and the resized column matter only when the
  // columns are stretched to fit; otherwise each keeps its own width.
  int total = 0;
  for (int pos = Begin(); pos != End();) {
    const int column = Next(pos);
    if (column == -1) break;
    total += m_arrColumns[column]->m_nWidth;
  }
  if (m_pGrid != nullptr) total += m_pGrid->GetRowExtraOffset();
  m_nTotalWidth = total;
}
