#include "ui/grid/CDovoReportRow.h"

IMPLEMENT_DYNAMIC(CDovoReportRow, CDovoGridRow)

CDovoReportRow::CDovoReportRow() : CDovoGridRow(0, 0) {}
