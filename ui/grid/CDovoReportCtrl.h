#pragma once
#include "ui/grid/CDovoGridCtrl.h"

// The grid preset for message lists: whole rows are selected with a focus
// frame, cells are never changed by the user, there are no grid lines, and
// every row it makes is a CDovoReportRow, with nothing in front of its first
// cell. Group rows stand 16 pixels taller than the others.
class CDovoReportCtrl : public CDovoGridCtrl {
  DECLARE_DYNAMIC(CDovoReportCtrl)

 public:
  CDovoReportCtrl();

  CDovoGridRow* CreateEmptyRow() override;
  // A caption row without cells, where the plain grid gives its group rows
  // one cell that holds the caption.
  CDovoGridRow* CreateGroupRow(CString caption) override;
  // Report rows are single-line: a plain row whatever the line count.
  CDovoGridRow* CreateMultiLineRow(int lines) override;
  int GetRowExtraOffset() const override;
  // The first group level takes no indent.
  int GetGroupIndent() const override;
  void SetRowHeight() override;
  BOOL CanEditItems() const override { return FALSE; }
  // Column borders are dragged in the header only.
  BOOL CanResizeColumnsInRowArea() const override { return FALSE; }
};
