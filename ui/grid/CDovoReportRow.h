#pragma once
#include "ui/grid/CDovoGridRow.h"

// A row of the report control: one item per column and no sub-rows.
class CDovoReportRow : public CDovoGridRow {
  DECLARE_DYNAMIC(CDovoReportRow)

 public:
  CDovoReportRow();
};
