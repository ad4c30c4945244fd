/*
 * Lays a panel's elements out in rows and then evens the rows out. Large elements take the left
 * side first, the others wrap to the right of them, and BalanceRows may move narrow elements down
 * to shorter rows before the rows are spread over the height. The steps communicate through each
 * element's m_nRow: -1 is still to be placed, 999 is a large element or its separator, and other
 * values are row indexes. Elements must therefore arrive with -1, and m_nRows must start at 0,
 * because BalanceRows matches m_nRow against positions in rowWidths.
 */
#include <algorithm>
#include <cstdlib>

#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// The bottom of a probe rectangle that lets the rows take the height they need.
constexpr int kAutoHeight = 0x7FFF;

}  // namespace

// Returns FALSE when an element is wider than a row or the rows outgrow nAvailHeight. Rectangles
// set up to that point stay set, so a failed layout is not rolled back. With an automatic height,
// nAvailHeight is also an output.
BOOL CDovoRibbonPanel::RepositionRows(CDC* pDC, const CRect& rect, int nAvailWidth, int& nAvailHeight,
                                      int nCaptionHeight) {
  const BOOL autoHeight = rect.bottom == kAutoHeight;
  int rowLimit = nAvailWidth;
  // A width the width table recorded reproduces the rows it was measured with.
  if (!m_bIsCalcWidth) {
    const auto recorded = m_mapWidths.find(nAvailWidth);
    if (recorded != m_mapWidths.end()) rowLimit = recorded->second;
  }
  int x = 0;
  if (!m_bAllCompactMode) {
    // Large elements stand full height at the left.
    BOOL afterLarge = FALSE;
    int lastLargeHeight = 0;
    for (const auto& element : m_arElements) {
      const BOOL large = element->HasLargeMode() && !element->IsCompactMode() && !element->IsIntermediateMode();
      // A separator joins the large elements when it directly follows one; other separators get an
      // empty rectangle in the row loop below.
      const BOOL separator = element->IsSeparator() && afterLarge;
      afterLarge = large;
      if (!large && !separator) continue;
      const CSize size = element->GetSize(pDC);
      int height = nAvailHeight;
      // With no fixed height to fill, a separator borrows the height of the large element before
      // it.
      if (autoHeight) height = separator ? lastLargeHeight : size.cy;
      if (large) lastLargeHeight = size.cy;
      const int left = rect.left + x + m_nXMargin;
      const int top = rect.top + m_nYMargin;
      element->SetRect(CRect(left, top, left + size.cx, top + height));
      element->m_nRow = 999;
      x += size.cx + m_nXMargin;
    }
  }
  const int rowStart = x;
  int y = 0;
  int rowHeight = 0;
  std::vector<int> rowWidths;
  for (const auto& element : m_arElements) {
    if (element->m_nRow != -1) continue;
    const CSize size = element->GetSize(pDC);
    if (size == CSize(0, 0) || element->IsSeparator()) {
      element->SetRect(CRect(0, 0, 0, 0));
      continue;
    }
    // This is the same sum that advances x below, so the test sees where the row would end. With a
    // margin of 2, elements 30 wide start at 2 and 33, one pixel apart.
    if (x + size.cx + m_nXMargin - 1 > rowLimit) {
      // Wider than a whole row: nothing holds it.
      if (x == rowStart) return FALSE;
      rowWidths.push_back(x);
      y += rowHeight + (m_bAllCompactMode ? m_nYMargin : 0);
      ++m_nRows;
      x = rowStart;
      rowHeight = 0;
    }
    if (y + size.cy > nAvailHeight) return FALSE;
    const int left = rect.left + x + m_nXMargin;
    const int top = rect.top + y + m_nYMargin;
    element->SetRect(CRect(left, top, left + size.cx, top + size.cy));
    element->m_nRow = m_nRows;
    rowHeight = std::max(rowHeight, static_cast<int>(size.cy));
    x += size.cx + m_nXMargin - 1;
    m_nFullWidth = std::max(m_nFullWidth, x - 1);
  }
  // The last row has no wrap to close it, so it is recorded here. Until now m_nRows was the index
  // of the current row; from here on it is their count.
  rowWidths.push_back(x);
  ++m_nRows;
  if (autoHeight) {
    int bottom = rect.top;
    for (const auto& element : m_arElements) bottom = std::max(bottom, static_cast<int>(element->GetRect().bottom));
    // The panel's bottom follows its lowest element, and the height handed back to the caller
    // excludes the caption and the margin.
    m_rect.bottom = bottom + nCaptionHeight + m_nYMargin;
    nAvailHeight = m_rect.Height() - nCaptionHeight - m_nYMargin;
  }
  if (!m_bIsQATPopup && m_nRows > 1) BalanceRows(rowWidths);
  if (!autoHeight && !m_bAllCompactMode && m_nRows > 1) {
    // The rows spread over the height.
    const int gap = (nAvailHeight - m_nRows * rowHeight) / (m_nRows + 1);
    if (gap > 0) {
      for (const auto& element : m_arElements) {
        if (element->GetRect().IsRectEmpty() || element->m_nRow == 999) continue;
        CRect moved = element->GetRect();
        moved.OffsetRect(0, (element->m_nRow + 1) * gap - element->m_nRow);
        element->SetRect(moved);
      }
    }
  }
  if (m_bIsQATPopup && rowHeight > 0 && !m_arElements.empty()) {
    CDovoBaseRibbonElement* last = m_arElements.back().get();
    CRect stretched = last->GetRect();
    stretched.bottom = stretched.top + rowHeight;
    last->SetRect(stretched);
  }
  return TRUE;
}

// Repeatedly takes the narrowest element of the widest row and appends it to a later row that
// stays narrower than the widest one. Elements move only to later rows, so the loop must end.
// Widths of 200 and 120 with a narrowest element of 30 become 170 and 150; another element of 30
// would then make 180, so it stays.
void CDovoRibbonPanel::BalanceRows(std::vector<int>& rowWidths) {
  const int oldWidth = m_nFullWidth;
  BOOL movedAny = FALSE;
  for (BOOL moved = TRUE; moved;) {
    moved = FALSE;
    const int widest = static_cast<int>(std::max_element(rowWidths.begin(), rowWidths.end()) - rowWidths.begin());
    CDovoBaseRibbonElement* narrowest = nullptr;
    int narrowestWidth = 9999;
    for (const auto& element : m_arElements) {
      if (element->m_nRow != widest || element->GetRect().IsRectEmpty()) continue;
      if (element->GetRect().Width() < narrowestWidth) {
        narrowest = element.get();
        narrowestWidth = element->GetRect().Width();
      }
    }
    if (narrowest == nullptr) break;
    for (int row = widest + 1; row < static_cast<int>(rowWidths.size()); ++row) {
      if (rowWidths[static_cast<size_t>(row)] + narrowestWidth >= rowWidths[static_cast<size_t>(widest)]) continue;
      int right = 0;
      int top = 0;
      for (const auto& element : m_arElements) {
        if (element->m_nRow != row || element->GetRect().IsRectEmpty()) continue;
        right = std::max(right, static_cast<int>(element->GetRect().right));
        top = element->GetRect().top;
      }
      // The old place is kept before the element moves: it tells which neighbours on its right
      // must close the gap, and it supplies the height at the new place.
      const CRect from = narrowest->GetRect();
      for (const auto& element : m_arElements) {
        if (element->m_nRow != widest || element->GetRect().left <= from.left) continue;
        CRect shifted = element->GetRect();
        shifted.OffsetRect(-(narrowestWidth + m_nXMargin), 0);
        element->SetRect(shifted);
      }
      const int left = right + m_nXMargin;
      narrowest->SetRect(CRect(left, top, left + narrowestWidth, top + from.Height()));
      narrowest->m_nRow = row;
      rowWidths[static_cast<size_t>(row)] += narrowestWidth;
      rowWidths[static_cast<size_t>(widest)] -= narrowestWidth;
      moved = movedAny = TRUE;
      // One move can change which row is widest, so the outer loop picks the row and its narrowest
      // element again.
      break;
    }
  }
  if (!movedAny) return;
  int right = 0;
  for (const auto& element : m_arElements) {
    if (!element->GetRect().IsRectEmpty()) right = std::max(right, static_cast<int>(element->GetRect().right));
  }
  const int newWidth = right - (m_rect.left + m_nXMargin);
  // Small changes keep the width the table recorded.
  if (std::abs(newWidth - oldWidth) > 32) m_nFullWidth = newWidth;
}
