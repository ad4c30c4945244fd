#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"

namespace {

// Group-by box: one line of buttons, or a staircase of them.
const int kGroupByBoxPadding = 16;
const int kGroupByBoxMargin = 3;
const int kGroupByBoxStepMargin = 7;
const int kGroupByBoxStep = 10;
const int kHeaderExtra = 4;
const int kFilterBarExtra = 2;

}  // namespace

// A page shows the box only when something is grouped; the screen keeps a
// line to drop the first column on.
CRect CDovoGridCtrl::CalcGroupByRect(CDC* /*dc*/, const CRect& rect) {
  if (!m_bGroupByBox) return CRect(rect.left, rect.top, rect.right, rect.top);
  const int columns = m_Columns.GetGroupColumnCount();
  int height = 0;
  if (IsPrintLayout()) {
    if (columns > 0) {
      height = m_PrintParams.lineHeight + m_PrintParams.ScaleY(kGroupByBoxMargin) +
               2 * m_PrintParams.ScaleY(kGroupByBoxStepMargin) + (columns - 1) * m_PrintParams.ScaleY(kGroupByBoxStep);
    }
  } else {
    height = columns < 2
                 ? m_nBaseRowHeight + kGroupByBoxPadding
                 : m_nBaseRowHeight + kGroupByBoxMargin + 2 * kGroupByBoxStepMargin + (columns - 1) * kGroupByBoxStep;
  }
  return CRect(rect.left, rect.top, rect.right, rect.top + height);
}

CRect CDovoGridCtrl::CalcHeaderRect(CDC* /*dc*/, const CRect& rect) {
  if (!m_bHeaderVisible) return CRect();
  if (IsPrintLayout()) {
    const int top = rect.top + m_nPrintGroupByHeight;
    const int left = rect.left + (m_bRowHeaderVisible ? m_PrintParams.rowHeaderWidth : 0);
    return CRect(left, top, rect.right, top + m_PrintParams.lineHeight + m_PrintParams.ScaleY(kHeaderExtra));
  }
  const int top = rect.top + m_nGroupByBoxHeight;
  const int left = rect.left + (m_bRowHeaderVisible ? GetZoomedRowHeaderWidth() : 0);
  return CRect(left, top, rect.right, top + m_nBaseRowHeight + kHeaderExtra);
}

// Filters are not printed.
CRect CDovoGridCtrl::CalcFilterBarRect(CDC* /*dc*/, const CRect& rect) {
  if (!m_bFilterBar || IsPrintLayout()) return CRect();
  const int top = rect.top + m_nGroupByBoxHeight + m_rectHeader.Height();
  // Its corner under the row header holds the clear button.
  const CRect bar(rect.left, top, rect.right, top + m_nBaseRowHeight + kFilterBarExtra);
  if (bar.bottom > rect.bottom - m_nListBottomMargin) return CRect();
  return bar;
}

CRect CDovoGridCtrl::CalcRowHeaderRect(CDC* /*dc*/, const CRect& rect) {
  if (!m_bRowHeaderVisible) return CRect();
  CRect band = GetRowBand(rect);
  band.right = band.left + GetRowHeaderColumnWidth();
  return band;
}

CRect CDovoGridCtrl::CalcCornerRect(CDC* /*dc*/, const CRect& /*rect*/) {
  const CRect& header = IsPrintLayout() ? m_rectPrintHeader : m_rectHeader;
  const CRect& rowHeader = IsPrintLayout() ? m_rectPrintRowHeader : m_rectRowHeader;
  if (rowHeader.IsRectEmpty() || header.IsRectEmpty()) return CRect();
  return CRect(rowHeader.left, header.top, rowHeader.right, header.bottom);
}

CRect CDovoGridCtrl::CalcRowsRect(CDC* /*dc*/, const CRect& rect) {
  CRect band = GetRowBand(rect);
  band.left += GetRowHeaderColumnWidth();
  return band;
}

int CDovoGridCtrl::GetRowHeaderColumnWidth() const {
  if (!m_bRowHeaderVisible) return 0;
  return IsPrintLayout() ? m_PrintParams.rowHeaderWidth : GetZoomedRowHeaderWidth();
}

CRect CDovoGridCtrl::GetTopFillerIn(const CRect& client) const {
  const int top = client.top + m_nGroupByBoxHeight + m_rectHeader.Height() + m_rectFilterBar.Height();
  return CRect(client.left, top, client.right,
               std::max<int>(top, std::min<int>(top + m_nListTopMargin, client.bottom)));
}

// The row-header column shares the rows' top and bottom, so row numbers
// stay level with their rows. On screen the bottom filler band stays free
// while one row still fits.
CRect CDovoGridCtrl::GetRowBand(const CRect& rect) const {
  if (IsPrintLayout()) {
    const int top = m_rectPrintHeader.IsRectEmpty() ? rect.top + m_nPrintGroupByHeight : m_rectPrintHeader.bottom;
    return CRect(rect.left, top, rect.right, rect.bottom);
  }
  const int top = GetTopFillerIn(rect).bottom;
  const BOOL oneRowFits = top + m_nRowHeight <= rect.bottom;
  const int bottom = oneRowFits ? std::max<int>(top + m_nRowHeight, rect.bottom - m_nListBottomMargin) : rect.bottom;
  return CRect(rect.left, top, rect.right, bottom);
}

CRect CDovoGridCtrl::GetTopFillerRect() const {
  if (m_bIsPrinting || GetSafeHwnd() == nullptr) return CRect();
  CRect client;
  GetClientRect(client);
  return GetTopFillerIn(client);
}

// Down to the horizontal scroll bar, and never lower than the filler height.
CRect CDovoGridCtrl::GetBottomFillerRect() const {
  if (m_bIsPrinting || GetSafeHwnd() == nullptr) return CRect();
  CRect client;
  GetClientRect(client);
  const BOOL horzBar = m_bHorzScrollBar && (m_nHorzScrollTotal > 0 || m_bAlwaysHorzScrollBar);
  const int barHeight = horzBar ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
  const int top = m_rectList.bottom;
  return CRect(client.left, top, m_rectList.right, std::max<int>(client.bottom - barHeight, top + m_nListBottomMargin));
}

// The layout pass's hooks: the screen rules above, for a derived grid to
// move.
CRect CDovoGridCtrl::OnGetGroupByBoxRect(CDC* dc, const CRect& client) { return CalcGroupByRect(dc, client); }

CRect CDovoGridCtrl::OnGetHeaderRect(CDC* dc, const CRect& client) { return CalcHeaderRect(dc, client); }

CRect CDovoGridCtrl::OnGetFilterBarRect(CDC* dc, const CRect& client) { return CalcFilterBarRect(dc, client); }

CRect CDovoGridCtrl::OnGetRowHeaderRect(CDC* dc, const CRect& client) { return CalcRowHeaderRect(dc, client); }

CRect CDovoGridCtrl::OnGetSelectAllAreaRect(CDC* dc, const CRect& client) { return CalcCornerRect(dc, client); }

CRect CDovoGridCtrl::OnGetListRect(CDC* dc, const CRect& client) { return CalcRowsRect(dc, client); }
