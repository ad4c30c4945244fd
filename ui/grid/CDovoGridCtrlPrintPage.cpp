/*
 * Prints one page of the grid from the pages that pagination left in m_arrPrintPages. PrintPage
 * sets up the device context, has PreparePrintPage copy the chosen page into m_PrintPage and
 * m_PrintParams, and then draws the header, the corner and the rows, which take their slice
 * offset, width and pixel size from those two members. PrintRows works out the clip rectangle,
 * then hands each row to PrintRow and PrintRowHeaderCell. Both read the row's rectangle, so a row
 * must be repositioned before it is drawn, and the layout rectangles must already be set.
 */
#include <algorithm>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

void CDovoGridCtrl::PreparePrintPage(CDC* /*dc*/, CPrintInfo* info) {
  // Pages count from 1 in the print info and from 0 in the array, so page 0 gives -1 and is turned
  // away with the state untouched.
  const int index = static_cast<int>(info->m_nCurPage) - 1;
  if (index < 0 || index >= GetPrintPageCount()) return;
  const CDovoGridPage& page = m_arrPrintPages[static_cast<size_t>(index)];
  // The rows of the bands before this one, counted once per band.
  m_PrintPage.rowsAbove = 0;
  m_PrintPage.groupRowsAbove = 0;
  for (int earlier = 0; earlier < index; ++earlier) {
    const CDovoGridPage& before = m_arrPrintPages[static_cast<size_t>(earlier)];
    if (before.m_nHorzOffset != 0) continue;
    m_PrintPage.rowsAbove += before.m_nRows;
    m_PrintPage.groupRowsAbove += before.m_nGroupRows;
  }
  m_PrintPage.currentPage = index + 1;
  m_PrintPage.pageFirstRow = page.m_nFirstRow;
  m_PrintPage.pageRows = page.m_nRows;
  m_PrintPage.pageGroupRows = page.m_nGroupRows;
  m_PrintPage.pageTotalRows = page.m_nTotalRows;
  m_PrintPage.pageWidth = page.m_nWidth;
  m_PrintPage.pageFirstColumn = page.m_nFirstColumn;
  m_PrintPage.pageLastColumn = page.m_nLastColumn;
  m_PrintPage.onePixel = m_PrintParams.OnePixel();
  // The offset shifts the columns left: with an offset of 500, a column that starts 600 into the
  // full width is drawn 100 into the rows area.
  m_PrintParams.horzOffset = page.m_nHorzOffset;
  m_PrintParams.firstColumn = page.m_nFirstColumn;
  m_PrintParams.lastColumn = page.m_nLastColumn;
  // Virtual rows come from the cache one by one, so PrintRows positions each just before drawing
  // it.
  if (m_bVirtualMode) return;

  // The page's rows from the top of the rows area, numbered by their place
  // in the ordered rows.
  const CList<CDovoGridRow*, CDovoGridRow*>& rows = GetDisplayedRows();
  m_PrintParams.rowCounter = page.m_nFirstRow;
  int y = m_rectPrintRows.top - 1;
  POSITION pos = rows.FindIndex(page.m_nFirstRow);
  // The loop runs on past this page's rows. The first row of the next page may therefore begin
  // inside the rows area; PrintRows keeps it out by counting only pageTotalRows rows.
  for (int row = page.m_nFirstRow; pos != nullptr && row <= m_PrintPage.lastRow; ++row) {
    rows.GetNext(pos)->Reposition(y);
  }
  // Comes after the loop, because only now do the rows have their places on this page.
  UpdateMergedItems();
}

void CDovoGridCtrl::PrintPage(CDC* dc, CPrintInfo* info) {
  // A page the job does not have prints nothing.
  if (info->m_nCurPage < 1 || static_cast<int>(info->m_nCurPage) > GetPrintPageCount()) return;
  CFont* oldFont = SelectGridFont(dc);
  const COLORREF oldText = dc->SetTextColor(m_PrintColors.text);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // Must come before the drawing calls: they read the page width, the pixel size and the column
  // offset that it sets.
  PreparePrintPage(dc, info);
  PrintPageHeader(dc, info);
  PrintPageFooter(dc, info);
  const CRect& draw = info->m_rectDraw;
  if (m_nPrintGroupByHeight > 0) {
    OnDrawGroupByBox(
        dc, CRect(draw.left, draw.top, draw.right, std::min<int>(draw.top + m_nPrintGroupByHeight, draw.bottom)));
  }
  PrintHeader(dc, info);
  PrintCorner(dc, info);
  PrintRows(dc, info);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
  dc->SelectObject(oldFont);
}

// Outlines the rectangle with a pen of onePixel.cx. The old pen goes back before the local one is
// destroyed, since a pen still selected into a device context cannot be deleted.
void CDovoGridCtrl::PrintFrame(CDC* dc, const CRect& rect) const {
  CPen pen(PS_SOLID, m_PrintPage.onePixel.cx, m_PrintColors.headerLine);
  CPen* oldPen = dc->SelectObject(&pen);
  dc->MoveTo(rect.left, rect.top);
  dc->LineTo(rect.right, rect.top);
  dc->LineTo(rect.right, rect.bottom);
  dc->LineTo(rect.left, rect.bottom);
  dc->LineTo(rect.left, rect.top);
  dc->SelectObject(oldPen);
}

// Walks all shown columns, not just those of the slice, because x has to add up the widths of the
// columns to the left before the visible ones fall into place.
void CDovoGridCtrl::PrintHeader(CDC* dc, CPrintInfo* /*info*/) {
  const CRect& header = m_rectPrintHeader;
  if (header.IsRectEmpty()) return;
  dc->FillSolidRect(header, m_PrintColors.headerFill);
  CPen pen(PS_SOLID, m_PrintPage.onePixel.cx, m_PrintColors.headerLine);
  CPen* oldPen = dc->SelectObject(&pen);
  const COLORREF oldText = dc->SetTextColor(m_PrintColors.text);
  const int pageRight = m_rectPrintRows.left + m_PrintPage.pageWidth;
  int x = m_rectPrintRows.left - m_PrintParams.horzOffset;
  for (int position = 0; position < m_Columns.GetColumnCount(TRUE); ++position) {
    const int width = GetPrintColumnWidth(position);
    const CRect cell(x, header.top, x + width, header.bottom);
    CRect clipped;
    clipped.IntersectRect(cell, header);
    // A slice may be narrower than the rows area, as when a page break precedes a column;
    // pageRight then stops the header where the slice's rows stop.
    clipped.right = std::min<int>(clipped.right, pageRight);
    if (clipped.left < clipped.right) {
      dc->FillSolidRect(clipped, m_PrintColors.headerFill);
      GridHeaderPrintInfo item;
      item.pDC = dc;
      item.nColumn = m_Columns.GetColumnAtPosition(position);
      // The item carries the whole cell next to its visible part, so a column cut between two
      // slices keeps its full extent on both.
      item.rectItem = cell;
      item.rectClip = clipped;
      m_Columns.PrintColumn(item);
    }
    x += width;
  }
  const int left = std::max<int>(header.left, m_rectPrintRows.left - m_PrintParams.horzOffset);
  const int right = std::min<int>({x, header.right, pageRight});
  // x is now the right edge of the last column. With a header from 0 to 700 and 1500 of columns,
  // an offset of 700 puts x at 800 and no closing line is drawn; an offset of 1400 puts it at 100,
  // where the line goes.
  if (x >= header.left && x <= header.right) {
    dc->MoveTo(right, header.top);
    dc->LineTo(right, header.bottom);
  }
  if (left < right) {
    dc->MoveTo(left, header.top);
    dc->LineTo(right, header.top);
    dc->MoveTo(left, header.bottom);
    dc->LineTo(right, header.bottom);
  }
  dc->SetTextColor(oldText);
  dc->SelectObject(oldPen);
}

void CDovoGridCtrl::PrintCorner(CDC* dc, CPrintInfo* /*info*/) {
  if (m_rectPrintCorner.IsRectEmpty()) return;
  dc->FillSolidRect(m_rectPrintCorner, m_PrintColors.headerFill);
  PrintFrame(dc, m_rectPrintCorner);
}

void CDovoGridCtrl::PrintRowHeaderCell(CDC* dc, CPrintInfo* info, CDovoGridRow* row) {
  if (m_rectPrintRowHeader.IsRectEmpty()) return;
  CRect cell(m_rectPrintRowHeader.left, row->GetRect().top, m_rectPrintRowHeader.right, row->GetRect().bottom);
  // IntersectRect takes a rectangle with swapped edges for an empty one, so the cell is put in
  // order first. The crop then keeps the cell of a row taller than the page within the row header.
  cell.NormalizeRect();
  cell.IntersectRect(cell, m_rectPrintRowHeader);
  if (cell.IsRectEmpty()) return;
  dc->FillSolidRect(cell, m_PrintColors.headerFill);
  PrintFrame(dc, cell);
  if (m_bShowRowNumbers) PrintRowNumber(dc, info, row, cell);
}

// Prints the row id plus one, not the row's place on paper; a negative id prints nothing. The
// rectangle is a copy, so deflating it leaves the caller's cell alone.
void CDovoGridCtrl::PrintRowNumber(CDC* dc, CPrintInfo* /*info*/, CDovoGridRow* row, CRect rect) {
  rect.DeflateRect(m_PrintParams.ScaleX(3), 0);
  CString text;
  if (row->GetRowId() >= 0) text.Format(L"%d", row->GetRowId() + 1);
  CRect clip;
  if (text.IsEmpty() || !clip.IntersectRect(rect, m_rectPrintRowHeader)) return;
  int y = rect.top + m_PrintParams.ScaleX(3);
  if (row->GetLines() == 1) {
    TEXTMETRIC metrics = {};
    dc->GetTextMetrics(&metrics);
    // Centres a single line in the standard row height: with a height of 60, a descent of 8 and
    // text 40 high, y lies (60 + 8 - 40) / 2 = 14 below the top.
    y = rect.top + (m_PrintParams.rowHeight + metrics.tmDescent - dc->GetTextExtent(text).cy) / 2;
  }
  const UINT oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);
  dc->ExtTextOut(rect.left, y, ETO_CLIPPED, clip, text, nullptr);
  dc->SetTextAlign(oldAlign);
}

void CDovoGridCtrl::PrintRows(CDC* dc, CPrintInfo* info) {
  CPen pen(PS_SOLID, m_PrintPage.onePixel.cx, m_PrintColors.gridLine);
  CPen* oldPen = dc->SelectObject(&pen);
  const CRect& rows = m_rectPrintRows;
  int columnsWidth = 0;
  for (int position = 0; position < m_Columns.GetColumnCount(TRUE); ++position) {
    columnsWidth += GetPrintColumnWidth(position);
  }
  // Rows of several lines are as tall as their lines; a row taller than
  // the page is cut at its bottom.
  int bottom = rows.top + m_PrintPage.pageRows * m_PrintParams.rowHeight +
               m_PrintPage.pageGroupRows * m_PrintParams.groupRowHeight;
  if (!m_bVirtualMode) {
    const CList<CDovoGridRow*, CDovoGridRow*>& ordered = GetDisplayedRows();
    POSITION pos = ordered.FindIndex(m_PrintPage.pageFirstRow);
    for (int count = 0; pos != nullptr && count < m_PrintPage.pageTotalRows; ++count) {
      bottom = std::max<int>(bottom, ordered.GetNext(pos)->GetRect().bottom);
    }
  }
  // For virtual rows this caps the plain sum of heights: 10 rows of 50 below a top of 100 give
  // 600.
  bottom = std::min<int>(bottom, rows.bottom);
  const int left = rows.left - m_PrintParams.horzOffset;
  CRect area(left, rows.top, std::min<int>(left + columnsWidth, rows.left + m_PrintPage.pageWidth),
             std::max<int>(bottom, rows.top));
  // PrintRow cuts its fills to this rectangle, so it has to be ready before the first row is
  // drawn.
  m_PrintPage.clip.IntersectRect(area, rows);
  m_PrintParams.clipRect = m_PrintPage.clip;

  if (m_bVirtualMode) {
    for (int index = m_PrintPage.pageFirstRow; index < m_PrintPage.pageFirstRow + m_PrintPage.pageRows; ++index) {
      CDovoGridRow* row = GetCachedRow(index);
      // A row the cache cannot supply ends the page's rows; the merged items are still drawn.
      if (row == nullptr) break;
      m_PrintParams.rowCounter = index;
      int y = rows.top + (index - m_PrintPage.pageFirstRow) * m_PrintParams.rowHeight - 1;
      row->Reposition(y);
      PrintRow(dc, info, row);
      PrintRowHeaderCell(dc, info, row);
    }
  } else {
    const CList<CDovoGridRow*, CDovoGridRow*>& ordered = GetDisplayedRows();
    POSITION pos = ordered.FindIndex(m_PrintPage.pageFirstRow);
    // The count includes rows with empty rectangles, as pagination counted them in the page total.
    // PrintRow answers TRUE for those, so they do not end the loop.
    for (int count = 0; pos != nullptr && count < m_PrintPage.pageTotalRows; ++count) {
      CDovoGridRow* row = ordered.GetNext(pos);
      if (!PrintRow(dc, info, row)) break;
      PrintRowHeaderCell(dc, info, row);
    }
  }
  OnDrawMergedItems(dc);
  dc->SelectObject(oldPen);
}

// Returns FALSE only for a row that starts at or below the bottom of the rows area, which tells
// PrintRows to stop; a row with nothing to show returns TRUE.
BOOL CDovoGridCtrl::PrintRow(CDC* dc, CPrintInfo* /*info*/, CDovoGridRow* row) {
  const CRect& rows = m_rectPrintRows;
  const CRect rect = row->GetRect();
  if (rect.IsRectEmpty() || rect.bottom < rows.top) return TRUE;
  if (rect.top >= rows.bottom) return FALSE;
  const CSize pixel = m_PrintPage.onePixel;
  const BOOL flat = IsFlatSortedList();
  const int indent = flat ? 0 : row->GetHierarchyLevel() * GetHierarchyLevelOffset() * pixel.cx;

  const int firstColumn = m_Columns.GetColumnAtPosition(0);
  const int firstWidth = firstColumn >= 0 ? m_Columns.GetColumnWidth(firstColumn) : 0;
  CRect indentArea(rect.left, rect.top + pixel.cy, rect.left + GetRowExtraOffset() * pixel.cx + indent,
                   rect.bottom + pixel.cy);
  // Keeps deep levels from painting past the first column. With a pixel of 4, an extra offset of
  // 10, a group indent of 20 and a first column of 50, the fill ends at most (50 + 20 + 10) * 4 =
  // 320 from the row's left.
  indentArea.right =
      std::min<int>(indentArea.right, rect.left + (firstWidth + GetGroupIndent() + GetRowExtraOffset()) * pixel.cx);
  indentArea.IntersectRect(indentArea, rows);
  if (!indentArea.IsRectEmpty()) dc->FillSolidRect(indentArea, m_PrintColors.indentFill);

  const int contentLeft = rect.left + GetRowExtraOffset() * pixel.cx + indent;
  if (row->GetItemCount() == 0) {
    CRect background(contentLeft, rect.top + pixel.cy, rect.right, rect.bottom);
    background.IntersectRect(background, m_PrintPage.clip);
    // FillSolidRect changes the background colour of the device context, so it is saved here and
    // put back below.
    const COLORREF oldBack = dc->GetBkColor();
    if (!background.IsRectEmpty()) dc->FillSolidRect(background, m_PrintColors.rowBackground);
    if (row->IsGroup()) {
      CRect line(contentLeft, rect.bottom - pixel.cy, rect.right, rect.bottom + pixel.cy);
      line.IntersectRect(line, m_PrintPage.clip);
      if (!line.IsRectEmpty()) dc->FillSolidRect(line, m_PrintColors.groupLine);
    }
    dc->SetBkColor(oldBack);
  }
  CRect caption = rect;
  if (row->IsGroup() && !flat) {
    CRect box(contentLeft, rect.top, contentLeft + m_PrintParams.lineHeight, rect.bottom);
    CRect onPage;
    if (onPage.IntersectRect(box, m_PrintPage.clip)) row->PrintExpandBox(dc, box, row->IsExpanded());
    // The caption moves right of the box even when the box itself lies outside the clip, so its
    // position does not depend on the slice.
    caption.left = box.right;
  }
  if (!caption.IsRectEmpty()) {
    const BOOL bold = row->IsGroup() && m_fontPrintBold.GetSafeHandle() != nullptr;
    CFont* oldFont = bold ? dc->SelectObject(&m_fontPrintBold) : nullptr;
    row->OnPrintName(dc, caption);
    if (oldFont != nullptr) dc->SelectObject(oldFont);
  }
  if (row->GetItemCount() > 0) row->OnPrintItems(dc, rect);
  return TRUE;
}
