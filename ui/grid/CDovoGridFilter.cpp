/*
 * Keeps the filter records of the columns in a map that owns them, and decides by one record
 * whether a row is hidden. A pointer from GetColumnInfo is good only until its record is removed
 * or replaced, which in single-column mode also happens when another column gets its first record.
 * FilterRow looks only at the record it is given, not at the map.
 */
#include "ui/grid/CDovoGridFilter.h"

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

void DOVO_FILTER_COLUMN_INFO::Reset() {
  nColumn = -1;
  strText.Empty();
  bAllValues = TRUE;
  lstValues.RemoveAll();
}

CDovoGridFilter::~CDovoGridFilter() { DeleteAll(); }

void CDovoGridFilter::DeleteAll() {
  for (POSITION pos = m_mapColumns.GetStartPosition(); pos != nullptr;) {
    int column = 0;
    DOVO_FILTER_COLUMN_INFO* info = nullptr;
    m_mapColumns.GetNextAssoc(pos, column, info);
    delete info;
  }
  m_mapColumns.RemoveAll();
}

DOVO_FILTER_COLUMN_INFO* CDovoGridFilter::GetColumnInfo(int column) {
  DOVO_FILTER_COLUMN_INFO* info = nullptr;
  if (m_mapColumns.Lookup(column, info)) return info;
  // Reached only for a column without a record; asking again for a known one drops nothing.
  if (m_bSingleColumn) DeleteAll();
  info = new DOVO_FILTER_COLUMN_INFO;
  info->nColumn = column;
  m_mapColumns[column] = info;
  return info;
}

void CDovoGridFilter::SetColumnInfo(int column, DOVO_FILTER_COLUMN_INFO* info) {
  // The old record is deleted here, so info must not be the column's current record.
  RemoveColumnInfo(column);
  if (info == nullptr) {
    info = new DOVO_FILTER_COLUMN_INFO;
    info->nColumn = column;
  }
  m_mapColumns[column] = info;
}

void CDovoGridFilter::RemoveColumnInfo(int column) {
  DOVO_FILTER_COLUMN_INFO* info = nullptr;
  if (!m_mapColumns.Lookup(column, info)) return;
  delete info;
  m_mapColumns.RemoveKey(column);
}

BOOL CDovoGridFilter::FilterRow(CDovoGridRow* row, const DOVO_FILTER_COLUMN_INFO* info) {
  if (row == nullptr || info == nullptr || row->IsGroup()) return FALSE;
  // A row too short to have the column stays visible. With bAllValues off and an empty list, each
  // row that has the cell is hidden.
  if (info->nColumn < 0 || info->nColumn >= row->GetItemCount() || info->bAllValues) return FALSE;
  // Exact and case-sensitive, as the value list was built.
  return info->lstValues.Find(row->GetItemLabel(info->nColumn)) == nullptr;
}
