#pragma once
#include "ui/grid/CDovoGridCtrl.h"

// The grid preset for message lists: whole rows are selected and every row
// it makes is a CDovoReportRow, with nothing in front of its first cell.
class CDovoReportCtrl : public CDovoGridCtrl {
  DECLARE_DYNAMIC(CDovoReportCtrl)

 public:
  CDovoReportCtrl();

  CDovoGridRow* CreateEmptyRow() override;
  // Report rows are single-line: a plain row whatever the line count.
  CDovoGridRow* CreateMultiLineRow(int lines) override;
  int GetRowExtraOffset() const override;
};
