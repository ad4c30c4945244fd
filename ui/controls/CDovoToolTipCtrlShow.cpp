/*
 * Sizes and places the tooltip just before it appears. OnShow refreshes the style from the look if
 * asked to, then FitToContent stores the image size and margins, measures the content and moves or
 * resizes the window. The values it stores are the ones painting uses later. The result tells the
 * system whether the tip chose its own position.
 */
#include <afxwin.h>

#include <algorithm>

#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

// Measuring and placing the tip as the system is about to show it.

namespace {

constexpr int kBaseHorzMargin = 6;
constexpr int kBaseVertMargin = 4;

// The work area of the monitor nearest the point.
CRect WorkAreaAt(CPoint point) {
  CRect workArea;
  MONITORINFO monitor = {};
  // GetMonitorInfo fails unless the size is filled in first.
  monitor.cbSize = sizeof(monitor);
  if (::GetMonitorInfo(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &monitor)) {
    workArea = monitor.rcWork;
  } else {
    ::SystemParametersInfo(SPI_GETWORKAREA, 0, &workArea, 0);
  }
  return workArea;
}

}  // namespace

void CDovoToolTipCtrl::OnShow(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  if (m_Params.m_bVisualManagerStyle) {
    CDovoVisualManager::GetInstance()->GetToolTipStyle(m_Params, static_cast<UINT>(-1));
    // The look has just been handed m_Params to fill; setting the flag again makes the next show
    // ask it once more. This comes before the balloon test, so the look's choice there counts.
    m_Params.m_bVisualManagerStyle = TRUE;
  }
  *pResult = m_Params.m_bBalloonTooltip ? FALSE : FitToContent();
}

CSize CDovoToolTipCtrl::MeasureContent() {
  CClientDC dc(this);
  CRect rect;
  GetClientRect(rect);
  const CSize label = OnDrawLabel(&dc, rect, TRUE);
  CSize size = label;
  BOOL bDescriptionMeasured = FALSE;
  if (IsDrawDescription()) {
    const CSize description = OnDrawDescription(&dc, rect, TRUE);
    bDescriptionMeasured = TRUE;
    // Example: label 60 by 16, description 150 by 32, icon 32 by 32 and margins 6 and 4 give a
    // height of 16 + 8 + 32 = 56 and a width of 150. Icon and gap add 38, the outer margins 12 and
    // 8, so the tip is 200 by 64.
    size.cy = std::max(label.cy + 2 * m_nVertMargin + description.cy, m_sizeImage.cy);
    size.cx = std::max(size.cx, description.cx);
  } else {
    size.cy = std::max(label.cy, m_sizeImage.cy);
  }
  const CSize prompt = OnDrawPrompt(&dc, rect, TRUE);
  if (prompt != CSize(0, 0)) {
    size.cy += prompt.cy + m_nVertMargin;
    size.cx = std::max(size.cx, prompt.cx);
  }
  if (m_sizeImage.cx > 0 && m_Params.m_bDrawIcon) size.cx += m_sizeImage.cx + m_nHorzMargin;
  size.cx += 2 * m_nHorzMargin;
  size.cy += 2 * m_nVertMargin;
  // The fixed width is a lower bound here: a long label can still make the tip wider.
  if (GetFixedWidth() > 0 && bDescriptionMeasured) size.cx = std::max<LONG>(size.cx, GetFixedWidth());
  return size;
}

BOOL CDovoToolTipCtrl::FitToContent() {
  CPoint cursor;
  ::GetCursorPos(&cursor);
  // The order matters: the hot button is looked up before the icon size, and measuring needs both
  // the icon size and the margins.
  FindHotToolbarButton();
  m_sizeImage = m_Params.m_bDrawIcon ? GetIconSize() : CSize(0, 0);
  m_nHorzMargin = kBaseHorzMargin + m_Params.m_nExtraHorzMargin;
  m_nVertMargin = kBaseVertMargin + m_Params.m_nExtraVertMargin;
  const CSize size = MeasureContent();

  CRect window;
  GetWindowRect(window);
  CPoint topLeft = window.TopLeft();
  BOOL bPlaced = FALSE;
  if (m_ptLocation != CPoint(-1, -1)) {
    topLeft = m_ptLocation;
    bPlaced = TRUE;
  }
  // A ribbon tip at a fixed place that does not fit below goes above the ribbon.
  CDovoRibbonBar* pRibbonBar = m_pRibbonButton != nullptr ? m_pRibbonButton->GetTopLevelRibbonBar() : nullptr;
  LONG ribbonTop = 0;
  const LONG* ceiling = nullptr;
  if (pRibbonBar != nullptr && pRibbonBar->GetSafeHwnd() != nullptr && m_ptLocation != CPoint(-1, -1)) {
    CRect rectRibbon;
    pRibbonBar->GetWindowRect(rectRibbon);
    ribbonTop = rectRibbon.top;
    ceiling = &ribbonTop;
  }
  topLeft =
      KeepInWorkArea(topLeft, size, cursor, ::GetSystemMetrics(SM_CYCURSOR), WorkAreaAt(topLeft), bPlaced, ceiling);

  if (bPlaced) {
    SetWindowPos(nullptr, topLeft.x, topLeft.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    // Here the tip keeps the position the system gave it and just takes its new size.
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  CDovoVisualManager::GetInstance()->GetToolTipTextMargins(m_sizeCornerRounded, this);
  SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return bPlaced;
}

CPoint CDovoToolTipCtrl::KeepInWorkArea(CPoint topLeft, CSize size, CPoint cursor, int cursorHeight,
                                        const CRect& workArea, BOOL& moved, const LONG* ceiling) {
  // Example: work area 1920 by 1040, cursor (1900, 1000) and 32 high, tip 200 by 64 at (1900,
  // 1020). The bottom would be 1096, so y becomes 935 and moved is set; the right edge would be
  // 2102, so x becomes 1699, left of the cursor.
  const LONG bottom = std::max(topLeft.y + 2 + size.cy, cursor.y + size.cy + cursorHeight);
  if (bottom > workArea.bottom) {
    topLeft.y = ceiling != nullptr ? *ceiling - size.cy : cursor.y - size.cy - 1;
    moved = TRUE;
  }
  if (topLeft.x + 2 + size.cx > workArea.right) {
    // A tip that has not moved is still below the cursor, so it can slide along the right edge; in
    // the example x would be 1719.
    topLeft.x = moved ? cursor.x - size.cx - 1 : workArea.right - size.cx - 1;
    moved = TRUE;
  }
  return topLeft;
}
