/*
 * Scans the rows in order and stops at the first match; an empty list gives true.
 */
#include "app/shell/IsTextNotInList.h"

bool IsTextNotInList(const CString& text, const CListCtrl& list) {
  const int rows = list.GetItemCount();
  for (int row = 0; row < rows; ++row) {
    if (list.GetItemText(row, 0) == text) return false;
  }
  return true;
}
