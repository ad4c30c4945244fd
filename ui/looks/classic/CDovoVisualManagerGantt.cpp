/*
 * Supplies the Gantt chart's colour table and paints its background, cells, items and headers. The
 * table is built first, and the cell painter later reads entries 0 and 1 from it. A header takes
 * two calls, and the cell must be painted before its text because its fill covers the whole cell.
 */
#include "ui/grid/CDovoGanttHeaderCell.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/DeriveColorSet.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::GetGanttColors(CWnd* /*pChart*/, COLORREF (&colors)[12], COLORREF clrBase) {
  const CDovoGlobalData& data = dovoGlobalData;
  // This has to run before the assignments below, which replace some of its results. Entries 2, 4
  // and 8 are not reassigned, so clrBase can affect only those.
  DeriveColorSet(clrBase == CLR_DEFAULT ? data.m_colorWindow : clrBase, colors);
  colors[0] = data.m_colorWindow;
  colors[9] = m_clrPopupShadow;
  // With both cell colours equal, the alternation in OnFillGanttChartCell does not show.
  colors[1] = colors[0];
  colors[6] = data.m_colorBarShadow;
  colors[7] = data.m_colorBarLight;
  colors[10] = data.m_colorSelection;
  colors[11] = data.m_colorSelection;
  colors[3] = RGB(0, 0, 255);
  colors[5] = RGB(0, 255, 0);
}

void CDovoVisualManager::OnFillGanttChartBackground(CWnd* /*pChart*/, CDC* pDC, CRect rect, COLORREF clrFill) {
  FillClassicSolid(pDC, rect, clrFill);
}

void CDovoVisualManager::OnFillGanttChartCell(CWnd* /*pChart*/, CDC* pDC, CRect /*rectCell*/, CRect rect,
                                              const COLORREF (&colors)[12], BOOL bFirstColour) {
  FillClassicSolid(pDC, rect, colors[bFirstColour ? 0 : 1]);
}

void CDovoVisualManager::OnDrawGanttHeaderCell(CWnd* /*pChart*/, CDC* pDC, const CDovoGanttHeaderCell& cellInfo,
                                               BOOL /*bHilite*/) {
  pDC->FillRect(cellInfo.m_rectCell, &dovoGlobalData.m_brushBarFace);
  DrawClassicFrame(pDC, cellInfo.m_rectCell, dovoGlobalData.m_colorBtnHighlight, dovoGlobalData.m_colorDarkShadow);
}

COLORREF CDovoVisualManager::GetGanttHeaderTextColor(BOOL bHilite) {
  return bHilite ? dovoGlobalData.m_colorLink : dovoGlobalData.m_colorBarText;
}

void CDovoVisualManager::OnFillGanttItem(CWnd* /*pChart*/, CDC* pDC, CRect rect, COLORREF clrFill,
                                         double /*dSplitRatio*/) {
  FillClassicSolid(pDC, rect, clrFill);
}

void CDovoVisualManager::OnDrawGanttHeaderText(CWnd* pWnd, CDC* pDC, const CDovoGanttHeaderCell& cellInfo,
                                               const CString& strText, BOOL bHilite) {
  const CRect& cell = cellInfo.m_rectCell;
  CRect text(cell.left + 1, cell.top + 2, cell.right - 2, cell.bottom - 2);
  CRect visible;
  // The intersection is only a test for whether to draw. The text is still laid out in its full
  // rectangle, so its alignment does not shift when part of the cell is clipped.
  if (!visible.IntersectRect(text, cellInfo.m_rectClip)) return;
  HFONT windowFont = nullptr;
  if (pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr) {
    // WM_GETFONT returns null for a window using the system font, and the main font then steps in.
    // The window keeps ownership of its font, so it is not deleted here.
    windowFont = reinterpret_cast<HFONT>(pWnd->SendMessage(WM_GETFONT));
  }
  const HGDIOBJ oldFont = ::SelectObject(
      pDC->GetSafeHdc(),
      windowFont != nullptr ? windowFont : static_cast<HFONT>(dovoGlobalData.m_fontMain.GetSafeHandle()));
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = pDC->SetTextColor(GetGanttHeaderTextColor(bHilite));
  // DT_VCENTER works only together with DT_SINGLELINE, which has to come from m_nTextFormat.
  pDC->DrawText(strText, text, cellInfo.m_nTextFormat | DT_VCENTER | DT_NOPREFIX);
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
  ::SelectObject(pDC->GetSafeHdc(), oldFont);
}
