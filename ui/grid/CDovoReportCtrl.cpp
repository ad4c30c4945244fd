#include "ui/grid/CDovoReportCtrl.h"

#include <algorithm>

#include "ui/grid/CDovoReportRow.h"

IMPLEMENT_DYNAMIC(CDovoReportCtrl, CDovoGridCtrl)

namespace {

const int kGroupRowExtraHeight = 16;

}  // namespace

CDovoReportCtrl::CDovoReportCtrl() {
  m_bWholeRowSel = TRUE;
  m_bDrawFocusRect = TRUE;
  m_bGridLines = FALSE;
  m_bLinesInRowsOnly = FALSE;
}

CDovoGridRow* CDovoReportCtrl::CreateEmptyRow() { return new CDovoReportRow; }

CDovoGridRow* CDovoReportCtrl::CreateGroupRow(CString caption) { return new CDovoReportRow(caption, 0); }

CDovoGridRow* CDovoReportCtrl::CreateMultiLineRow(int /*lines*/) { return CreateRow(GetColumnCount()); }

int CDovoReportCtrl::GetRowExtraOffset() const { return 0; }

int CDovoReportCtrl::GetGroupIndent() const {
  return std::max(0, m_Columns.GetGroupColumnCount() - 1) * GetHierarchyLevelOffset();
}

void CDovoReportCtrl::SetRowHeight() {
  CDovoGridCtrl::SetRowHeight();
  if (m_bIsPrinting && m_pPrintDC != nullptr) {
    m_PrintParams.groupRowHeight = m_PrintParams.rowHeight + m_PrintParams.ScaleY(kGroupRowExtraHeight);
    return;
  }
  m_nLargeRowHeight = m_nRowHeight + kGroupRowExtraHeight;
}
