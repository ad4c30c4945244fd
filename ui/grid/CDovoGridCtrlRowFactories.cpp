#include "ui/grid/CDovoGridCaptionRow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

CDovoGridRow* CDovoGridCtrl::CreateMultiLineRow(int lines) {
  CDovoGridRow* row = CreateEmptyRow();
  // Before the items come, so that they are made multi-line; fewer than one
  // line count as one.
  row->SetLines(lines);
  AddRowItems(row, GetColumnCount());
  return row;
}

CDovoGridRow* CDovoGridCtrl::CreateGroupRow(CString caption) {
  CDovoGridRow* row = CreateEmptyRow();
  row->AllowSubItems(TRUE);
  CDovoGridItem* item = new CDovoGridItem(COleVariant(caption));
  item->AllowEdit(FALSE);
  row->AddItem(item);
  return row;
}

CDovoGridCaptionRow* CDovoGridCtrl::CreateCaptionRow(CString caption) { return new CDovoGridCaptionRow(caption, 0); }
