/*
 * Adjusts the base grid's row height, scroll bar style and key handling.
 */
#include "app/shell/CDovoReportCtrlEx.h"

// Printing keeps the heights its own measure gives.
void CDovoReportCtrlEx::SetRowHeight() {
  // The base measures first, as its result is what stands while printing.
  CDovoReportCtrl::SetRowHeight();
  if (!m_bIsPrinting) m_nRowHeight = m_nFixedRowHeight;
}

void CDovoReportCtrlEx::SetScrollBarsStyle(int style, BOOL redraw) {
  m_nScrollBarStyle = style;
  for (CDovoScrollBar* bar : {&m_wndVertScrollBar, &m_wndHorzScrollBar}) {
    bar->m_nVisualStyle = style;
    // Bars without a window yet just keep the style for later painting.
    if (redraw && bar->GetSafeHwnd() != nullptr) bar->RedrawWindow();
  }
}

BOOL CDovoReportCtrlEx::PreTranslateMessage(MSG* pMsg) {
  if (m_titleTip.IsShown() && m_titleTip.PreTranslateMessage(pMsg)) return TRUE;
  return CDovoReportCtrl::PreTranslateMessage(pMsg);
}
