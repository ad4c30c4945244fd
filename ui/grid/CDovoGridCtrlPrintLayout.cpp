#include <algorithm>
#include <vector>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

int CDovoGridCtrl::CalcPrintLayout(CDC* dc, CPrintInfo* info) {
  SetRowHeight();
  SetRowHeaderWidthDefault();
  CRect asked;
  m_nPrintPageHeaderHeight = OnPrintPageHeader(dc, info, asked) ? asked.Height() : 0;
  asked.SetRectEmpty();
  m_nPrintPageFooterHeight = OnPrintPageFooter(dc, info, asked) ? asked.Height() : 0;
  CRect layout = info->m_rectDraw;
  layout.top += m_nPrintPageHeaderHeight;
  layout.bottom -= m_nPrintPageFooterHeight;
  m_nPrintGroupByHeight = CalcGroupByRect(dc, layout).Height();
  m_rectPrintHeader = CalcHeaderRect(dc, layout);
  m_rectPrintRowHeader = CalcRowHeaderRect(dc, layout);
  m_rectPrintCorner = CalcCornerRect(dc, layout);
  m_rectPrintRows = CalcRowsRect(dc, layout);
  m_PrintParams.listRect = m_rectPrintRows;
  return Paginate(dc, info);
}

int CDovoGridCtrl::Paginate(CDC* /*dc*/, CPrintInfo* /*info*/) {
  m_PrintPage.onePixel = m_PrintParams.OnePixel();
  m_arrPrintPages.clear();
  m_PrintParams.horzOffset = 0;
  if (m_bVirtualMode) {
    PaginateVirtualRows();
  } else {
    PaginateRows();
  }
  return GetPrintPageCount();
}

// Every page holds at least one row: a rows area lower than a row would
// otherwise give pages of none, and pagination would not end.
void CDovoGridCtrl::PaginateVirtualRows() {
  const int height = m_PrintParams.rowHeight;
  const int perPage = std::max(1, height > 0 ? m_rectPrintRows.Height() / height : 0);
  const int last = std::min(m_PrintPage.lastRow, m_nVirtualRows - 1);
  for (int first = m_PrintPage.firstRow; first <= last; first += perPage) {
    CDovoGridPage page;
    page.m_nFirstRow = first;
    page.m_nRows = std::min(perPage, last - first + 1);
    page.m_nTotalRows = page.m_nRows;
    page.m_nFirstColumn = m_PrintPage.firstColumn;
    page.m_nLastColumn = m_PrintPage.lastColumn;
    AddPrintPage(page, m_rectPrintRows);
  }
}

// Rows are laid out one under the other from the top of the rows area and
// cut into pages where they reach its bottom. A row taller than a whole
// page gets a page of its own, printed cut, and the rows after it follow:
// no row is left out.
void CDovoGridCtrl::PaginateRows() {
  std::vector<CDovoGridRow*> rows;
  const CList<CDovoGridRow*, CDovoGridRow*>& ordered = GetDisplayedRows();
  for (POSITION pos = ordered.GetHeadPosition(); pos != nullptr;) rows.push_back(ordered.GetNext(pos));
  m_PrintParams.rowCounter = 0;
  int y = m_rectPrintRows.top - 1;
  for (CDovoGridRow* row : rows) row->Reposition(y);

  const int last = std::min<int>(m_PrintPage.lastRow, static_cast<int>(rows.size()) - 1);
  CDovoGridPage page;
  page.m_nFirstRow = m_PrintPage.firstRow;
  page.m_nFirstColumn = m_PrintPage.firstColumn;
  page.m_nLastColumn = m_PrintPage.lastColumn;
  int pageTop = m_rectPrintRows.top - 1;
  const int pageHeight = m_rectPrintRows.bottom - pageTop;
  int placed = 0;
  const auto closePage = [&](int next) {
    AddPrintPage(page, m_rectPrintRows);
    pageTop += placed;
    placed = 0;
    page.m_nFirstRow = next;
    page.m_nRows = page.m_nGroupRows = page.m_nTotalRows = 0;
  };
  for (int index = m_PrintPage.firstRow; index <= last; ++index) {
    CDovoGridRow* row = rows[static_cast<size_t>(index)];
    const CRect rect = row->GetRect();
    if (rect.IsRectEmpty()) {
      ++page.m_nTotalRows;
      continue;
    }
    if (rect.bottom > pageTop + pageHeight && placed > 0) closePage(index);
    // Whatever does not fit an empty page is printed cut on it.
    if (placed == 0) pageTop = rect.top;
    ++(row->IsGroup() ? page.m_nGroupRows : page.m_nRows);
    ++page.m_nTotalRows;
    placed = rect.bottom - pageTop;
  }
  if (page.m_nTotalRows > 0) AddPrintPage(page, m_rectPrintRows);
}

int CDovoGridCtrl::GetPrintColumnWidth(int position) const {
  const int column = m_Columns.GetColumnAtPosition(position);
  if (column < 0) return 0;
  int width = m_PrintParams.ScaleX(m_Columns.GetColumnWidth(column));
  const int tree = m_nTreeColumn >= 0 ? m_nTreeColumn : m_Columns.GetColumnAtPosition(0);
  if (column == tree) width += m_PrintPage.onePixel.cx * (GetRowExtraOffset() + GetGroupIndent());
  return width;
}

CDovoGridPage CDovoGridCtrl::MakeSlice(const CDovoGridPage& band, int offset, int width, int first, int last) const {
  CDovoGridPage slice = band;
  slice.m_nHorzOffset = offset;
  slice.m_nWidth = width;
  slice.m_nFirstColumn = first;
  slice.m_nLastColumn = last;
  return slice;
}

// Slices of the band as wide as the rows area: a column that does not fit
// is cut (its rest starts the next slice), unless it may not be split and
// fits a slice of its own; a page break before a column starts a slice.
int CDovoGridCtrl::AddPrintPage(const CDovoGridPage& page, const CRect& rowsRect) {
  const int available = rowsRect.Width();
  const size_t before = m_arrPrintPages.size();
  int offset = 0;
  int used = 0;
  int first = page.m_nFirstColumn;
  for (int position = page.m_nFirstColumn; position <= page.m_nLastColumn; ++position) {
    const int column = m_Columns.GetColumnAtPosition(position);
    const int width = GetPrintColumnWidth(position);
    const BOOL breakBefore = used > 0 && IsPageBreakBeforeColumn(column);
    const BOOL moveWhole = used > 0 && used + width > available && width <= available && !IsColumnSplitAllowed(column);
    if (breakBefore || moveWhole || (used > 0 && used >= available)) {
      m_arrPrintPages.push_back(MakeSlice(page, offset, used + 1, first, position - 1));
      offset += used;
      used = 0;
      first = position;
    }
    used += width;
    // A cut column fills the slice; its shown part counts against it.
    while (used > available && available > 0) {
      m_arrPrintPages.push_back(MakeSlice(page, offset, available + 1, first, position));
      offset += available;
      used -= available;
      first = position;
    }
  }
  if (used > 0 || m_arrPrintPages.size() == before) {
    m_arrPrintPages.push_back(MakeSlice(page, offset, available, first, page.m_nLastColumn));
  }
  return static_cast<int>(m_arrPrintPages.size() - before);
}
