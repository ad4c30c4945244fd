#include "ui/grid/CDovoReportCtrl.h"

#include "ui/grid/CDovoReportRow.h"

IMPLEMENT_DYNAMIC(CDovoReportCtrl, CDovoGridCtrl)

CDovoReportCtrl::CDovoReportCtrl() { m_bWholeRowSel = TRUE; }

CDovoGridRow* CDovoReportCtrl::CreateEmptyRow() { return new CDovoReportRow; }

CDovoGridRow* CDovoReportCtrl::CreateMultiLineRow(int /*lines*/) { return CreateRow(GetColumnCount()); }

int CDovoReportCtrl::GetRowExtraOffset() const { return 0; }
