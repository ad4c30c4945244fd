#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

CDovoGridRow* CDovoGridCtrl::CreateMultiLineRow(int lines) {
  CDovoGridRow* row = CreateEmptyRow();
  // Before the items come, so that they are made multi-line; fewer than one
  // line count as one.
  row->SetLines(lines);
  AddRowItems(row, GetColumnCount());
  return row;
}
