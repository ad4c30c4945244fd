#include <algorithm>
#include <cmath>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

template <typename T>
int CompareValues(T left, T right) {
  if (left < right) return -1;
  return left == right ? 0 : 1;
}

// NaN follows every number and equals itself, so that the order stays a
// strict one for the sort.
template <typename T>
int CompareFloats(T left, T right) {
  const bool leftNaN = std::isnan(left);
  const bool rightNaN = std::isnan(right);
  if (leftNaN || rightNaN) return CompareValues(leftNaN, rightNaN);
  return CompareValues(left, right);
}

// Code unit by code unit; a prefix goes first.
int CompareOrdinal(const CString& left, const CString& right) {
  const int length = std::min(left.GetLength(), right.GetLength());
  for (int i = 0; i < length; ++i) {
    const int order = CompareValues(static_cast<unsigned>(left[i]), static_cast<unsigned>(right[i]));
    if (order != 0) return order;
  }
  return CompareValues(left.GetLength(), right.GetLength());
}

int CompareTexts(BSTR left, BSTR right) {
  switch (::VarBstrCmp(left, right, LOCALE_USER_DEFAULT, 0)) {
    case VARCMP_LT:
      return -1;
    case VARCMP_EQ:
      return 0;
    case VARCMP_GT:
      return 1;
    default:
      // No locale order for them: the code units decide, the same both ways.
      return CompareOrdinal(CString(left), CString(right));
  }
}

// The order of two values of one type; false for a type compared by text.
bool CompareSameType(const VARIANT& left, const VARIANT& right, int& order) {
  switch (V_VT(&left)) {
    case VT_I2:
      order = CompareValues(V_I2(&left), V_I2(&right));
      return true;
    case VT_UI2:
      order = CompareValues(V_UI2(&left), V_UI2(&right));
      return true;
    case VT_I4:
      order = CompareValues(V_I4(&left), V_I4(&right));
      return true;
    case VT_INT:
      order = CompareValues(V_INT(&left), V_INT(&right));
      return true;
    case VT_UI4:
      order = CompareValues(V_UI4(&left), V_UI4(&right));
      return true;
    case VT_UINT:
      order = CompareValues(V_UINT(&left), V_UINT(&right));
      return true;
    case VT_I8:
      order = CompareValues(V_I8(&left), V_I8(&right));
      return true;
    case VT_UI8:
      order = CompareValues(V_UI8(&left), V_UI8(&right));
      return true;
    case VT_UI1:
      order = CompareValues(V_UI1(&left), V_UI1(&right));
      return true;
    case VT_BOOL:
      order = CompareValues(V_BOOL(&left) != VARIANT_FALSE, V_BOOL(&right) != VARIANT_FALSE);
      return true;
    case VT_R4:
      order = CompareFloats(V_R4(&left), V_R4(&right));
      return true;
    case VT_R8:
      order = CompareFloats(V_R8(&left), V_R8(&right));
      return true;
    case VT_DATE:
      order = CompareFloats(V_DATE(&left), V_DATE(&right));
      return true;
    case VT_BSTR:
      order = CompareTexts(V_BSTR(&left), V_BSTR(&right));
      return true;
    default:
      return false;
  }
}

}  // namespace

int CDovoGridCtrl::CompareItems(const CDovoGridItem* pItem1, const CDovoGridItem* pItem2) const {
  const VARIANT& left = pItem1->GetValue();
  const VARIANT& right = pItem2->GetValue();
  int order = 0;
  if (V_VT(&left) == V_VT(&right) && CompareSameType(left, right, order)) return order;
  // The label is cached by the item, hence the casts.
  const CString leftText = const_cast<CDovoGridItem*>(pItem1)->GetLabel();
  const CString rightText = const_cast<CDovoGridItem*>(pItem2)->GetLabel();
  if (leftText.IsEmpty() && rightText.IsEmpty()) return CompareValues(pItem1->GetImage(), pItem2->GetImage());
  return CompareOrdinal(leftText, rightText);
}

int CDovoGridCtrl::CompareRows(const CDovoGridRow* pRow1, const CDovoGridRow* pRow2, int nColumn) const {
  if (!pRow1->HasValueField() || !pRow2->HasValueField()) return 0;
  const int direction = m_Columns.GetColumnSortState(nColumn);
  if (direction == 0 && !m_Columns.IsGroupColumn(nColumn)) return 0;
  const CDovoGridItem* item1 = pRow1->GetItem(nColumn);
  const CDovoGridItem* item2 = pRow2->GetItem(nColumn);
  const int order = item1 != nullptr && item2 != nullptr ? CompareItems(item1, item2) : 0;
  return direction == -1 ? -order : order;
}

int CDovoGridCtrl::CompareGroups(const CDovoGridRow* pRow1, const CDovoGridRow* pRow2, int nColumn) const {
  const int group1 = GetGroupNumber(pRow1, nColumn);
  const int group2 = GetGroupNumber(pRow2, nColumn);
  if (group1 == -1 && group2 == -1) return CompareRows(pRow1, pRow2, nColumn);
  const int direction = m_Columns.GetColumnSortState(nColumn);
  if (direction == 0 && !m_Columns.IsGroupColumn(nColumn)) return 0;
  const int order = CompareValues(group1, group2);
  return direction == -1 ? -order : order;
}

CString CDovoGridCtrl::GetGroupCaption(int nColumn, CDovoGridItem* pItem) {
  CString caption;
  caption.Format(L"%s: %s", static_cast<LPCTSTR>(GetColumnName(nColumn)),
                 pItem != nullptr ? static_cast<LPCTSTR>(pItem->GetLabel()) : L"");
  return caption;
}
