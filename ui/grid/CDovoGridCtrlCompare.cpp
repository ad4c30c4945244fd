/*
 * Orders cells, rows and groups, and builds group captions. CompareGroups uses the group numbers
 * when at least one row has one and otherwise falls back to CompareRows, which hands the two cells
 * to CompareItems. CompareItems knows no direction; its callers reverse the result for a column
 * whose sort state is -1.
 */
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridValueOrder.h"

int CDovoGridCtrl::CompareItems(const CDovoGridItem* pItem1, const CDovoGridItem* pItem2) const {
  const VARIANT& left = pItem1->GetValue();
  const VARIANT& right = pItem2->GetValue();
  int order = 0;
  // Values of different types, or of a type that CompareSameType declines, are compared by their
  // labels.
  if (V_VT(&left) == V_VT(&right) && GridValueOrder::CompareSameType(left, right, order)) return order;
  // The label is cached by the item, hence the casts.
  const CString leftText = const_cast<CDovoGridItem*>(pItem1)->GetLabel();
  const CString rightText = const_cast<CDovoGridItem*>(pItem2)->GetLabel();
  // The images decide only when both labels are empty; a single empty label is still compared as
  // text.
  if (leftText.IsEmpty() && rightText.IsEmpty())
    return GridValueOrder::CompareValues(pItem1->GetImage(), pItem2->GetImage());
  return GridValueOrder::CompareOrdinal(leftText, rightText);
}

int CDovoGridCtrl::CompareRows(const CDovoGridRow* pRow1, const CDovoGridRow* pRow2, int nColumn) const {
  if (!pRow1->HasValueField() || !pRow2->HasValueField()) return 0;
  const int direction = m_Columns.GetColumnSortState(nColumn);
  // A grouped column is compared even with sort state 0, and then without reversal.
  if (direction == 0 && !m_Columns.IsGroupColumn(nColumn)) return 0;
  const CDovoGridItem* item1 = pRow1->GetItem(nColumn);
  const CDovoGridItem* item2 = pRow2->GetItem(nColumn);
  const int order = item1 != nullptr && item2 != nullptr ? CompareItems(item1, item2) : 0;
  return direction == -1 ? -order : order;
}

int CDovoGridCtrl::CompareGroups(const CDovoGridRow* pRow1, const CDovoGridRow* pRow2, int nColumn) const {
  const int group1 = GetGroupNumber(pRow1, nColumn);
  const int group2 = GetGroupNumber(pRow2, nColumn);
  // One number is enough to compare by group; the row without one then enters as -1.
  if (group1 == -1 && group2 == -1) return CompareRows(pRow1, pRow2, nColumn);
  const int direction = m_Columns.GetColumnSortState(nColumn);
  if (direction == 0 && !m_Columns.IsGroupColumn(nColumn)) return 0;
  const int order = GridValueOrder::CompareValues(group1, group2);
  return direction == -1 ? -order : order;
}

CString CDovoGridCtrl::GetGroupCaption(int nColumn, CDovoGridItem* pItem) {
  // A null item gives an empty label, so the caption of a column named City reads "City: ".
  return FormatGroupCaption(nColumn, pItem != nullptr ? pItem->GetLabel() : CString());
}

CString CDovoGridCtrl::FormatGroupCaption(int nColumn, const CString& label) {
  CString caption;
  caption.Format(L"%s: %s", static_cast<LPCTSTR>(GetColumnName(nColumn)), static_cast<LPCTSTR>(label));
  return caption;
}
