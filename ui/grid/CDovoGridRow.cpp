#include "ui/grid/CDovoGridRow.h"

#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"

IMPLEMENT_DYNCREATE(CDovoGridRow, CObject)

CDovoGridRow::CDovoGridRow(int /*columnCount*/, DWORD_PTR data) : m_dwData(data) {}

CDovoGridRow::~CDovoGridRow() {
  for (INT_PTR i = m_arrItems.GetSize() - 1; i >= 0; --i) delete m_arrItems[i];
  m_arrItems.RemoveAll();
}

CDovoGridItem* CDovoGridRow::GetItem(int column) const {
  return column >= 0 && column < GetItemCount() ? m_arrItems[column] : nullptr;
}

void CDovoGridRow::AddItem(CDovoGridItem* item) {
  item->SetOwnerRow(this);
  item->m_iColumn = static_cast<int>(m_arrItems.Add(item));
}

CDovoGridItem* CDovoGridRow::CreateItem(int row, int column) {
  return m_pGrid != nullptr ? m_pGrid->CreateItem(row, column) : nullptr;
}

BOOL CDovoGridRow::IsSelected() const { return m_bSelected || (m_pGrid != nullptr && m_pGrid->GetCurSel() == this); }

BOOL CDovoGridRow::IsSelectable() const { return TRUE; }

void CDovoGridRow::Reposition(int& y) {
  m_nRowId = m_pGrid->m_nRowIdCounter++;

  const int left = m_pGrid->m_rectList.left;
  const int height = m_pGrid->m_nRowHeight;
  m_Rect.SetRect(left, y, left + m_pGrid->m_Columns.GetTotalWidth(), y + height);

  for (INT_PTR i = 0; i < m_arrItems.GetSize(); ++i) m_arrItems[i]->m_Rect.SetRectEmpty();

  // The first shown column also holds the area in front of the cells.
  const CDovoGridColumnsInfo& columns = m_pGrid->m_Columns;
  const int treeColumn = columns.GetFirstVisibleColumn();
  int x = left;
  for (int pos = columns.Begin(); pos != columns.End();) {
    const int column = columns.Next(pos);
    if (column == -1) break;
    if (column >= GetItemCount()) continue;
    int width = columns.GetColumnWidth(column);
    int offset = 0;
    if (column == treeColumn) {
      offset = m_pGrid->GetRowExtraOffset();
      width += offset;
    }
    if (width > 0) {
      m_arrItems[column]->m_Rect.SetRect(x + offset, y, std::min<int>(x + width - 1, m_Rect.right), y + height);
    }
    x += width;
  }
  y += m_Rect.Height();
}
