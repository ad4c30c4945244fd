/*
 * Computes the rectangles of the strips that make up the grid: group-by box, header, filter bar,
 * row header, select-all corner and list. They are stacked from the top of the client area, and a
 * hidden strip has no height, so the next one moves up. Several methods read member rectangles of
 * strips computed earlier, so they depend on being called from top to bottom.
 */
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

CRect CDovoGridCtrl::OnGetGroupByBoxRect(CDC* /*dc*/, const CRect& client) {
  if (!m_bGroupByBox) return CRect(client.left, client.top, client.right, client.top);
  const int columns = m_Columns.GetGroupColumnCount();
  // With a base row height of 20, up to one group column gives 20 + 16 = 36, and three columns
  // give 20 + 3 + 14 + 20 = 57.
  const int height =
      columns < 2 ? m_nBaseRowHeight + kGroupByBoxPadding
                  : m_nBaseRowHeight + kGroupByBoxMargin + 2 * kGroupByBoxStepMargin + (columns - 1) * kGroupByBoxStep;
  return CRect(client.left, client.top, client.right, client.top + height);
}

CRect CDovoGridCtrl::OnGetHeaderRect(CDC* /*dc*/, const CRect& client) {
  if (!m_bHeaderVisible) return CRect();
  const int top = client.top + m_nGroupByBoxHeight;
  const int left = client.left + (m_bRowHeaderVisible ? GetZoomedRowHeaderWidth() : 0);
  return CRect(left, top, client.right, top + m_nBaseRowHeight + kHeaderExtra);
}

CRect CDovoGridCtrl::OnGetFilterBarRect(CDC* /*dc*/, const CRect& client) {
  if (!m_bFilterBar) return CRect();
  const int top = client.top + m_nGroupByBoxHeight + m_rectHeader.Height();
  // Its corner under the row header holds the clear button.
  const CRect bar(client.left, top, client.right, top + m_nBaseRowHeight + kFilterBarExtra);
  // Without enough room the bar is dropped altogether; its empty rectangle then takes no height
  // from the rows.
  if (bar.bottom > client.bottom - m_nListBottomMargin) return CRect();
  return bar;
}

// The vertical span shared by row header and list, which keeps the two aligned. The bottom margin
// gives way to the first row: with top at 100, a row height of 20, the client bottom at 125 and a
// margin of 10, the band ends at 120, not 115.
CRect CDovoGridCtrl::GetRowBand(const CRect& client) const {
  const int top =
      client.top + m_nGroupByBoxHeight + m_rectHeader.Height() + m_rectFilterBar.Height() + m_nListTopMargin;
  const BOOL oneRowFits = top + m_nRowHeight <= client.bottom;
  const int bottom =
      oneRowFits ? std::max<int>(top + m_nRowHeight, client.bottom - m_nListBottomMargin) : client.bottom;
  return CRect(client.left, top, client.right, bottom);
}

CRect CDovoGridCtrl::OnGetRowHeaderRect(CDC* /*dc*/, const CRect& client) {
  if (!m_bRowHeaderVisible) return CRect();
  CRect band = GetRowBand(client);
  band.right = band.left + GetZoomedRowHeaderWidth();
  return band;
}

// The corner exists only where row header and column header are both shown, taking its width from
// one and its height from the other.
CRect CDovoGridCtrl::OnGetSelectAllAreaRect(CDC* /*dc*/, const CRect& /*client*/) {
  if (m_rectRowHeader.IsRectEmpty() || m_rectHeader.IsRectEmpty()) return CRect();
  return CRect(m_rectRowHeader.left, m_rectHeader.top, m_rectRowHeader.right, m_rectHeader.bottom);
}

CRect CDovoGridCtrl::OnGetListRect(CDC* /*dc*/, const CRect& client) {
  CRect band = GetRowBand(client);
  if (m_bRowHeaderVisible) band.left += GetZoomedRowHeaderWidth();
  return band;
}
