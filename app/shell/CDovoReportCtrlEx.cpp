#include "app/shell/CDovoReportCtrlEx.h"

// Printing keeps the heights its own measure gives.
void CDovoReportCtrlEx::SetRowHeight() {
  CDovoReportCtrl::SetRowHeight();
  if (!m_bIsPrinting) m_nRowHeight = m_nFixedRowHeight;
}
