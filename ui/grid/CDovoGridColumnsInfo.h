#pragma once
#include <afx.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/grid/GridColumnsState.h"
#include "ui/grid/GridHeaderPrintInfo.h"

class CDovoGridColumnsItem;
class CDovoGridCtrl;

// The column set of one grid: the column records, the display order of the
// shown columns, the sort and group-by columns and the widths, stretched to
// the list width on request. Owns its column records. Without an owner grid
// the zoom is 1.0 and the minimum column width 0.
class CDovoGridColumnsInfo : public CObject {
 public:
  CDovoGridColumnsInfo() = default;
  ~CDovoGridColumnsInfo() override;
  CDovoGridColumnsInfo(const CDovoGridColumnsInfo&) = delete;
  CDovoGridColumnsInfo& operator=(const CDovoGridColumnsInfo&) = delete;

  void SetOwner(CDovoGridCtrl* grid) { m_pGrid = grid; }

  // Called after the shown columns, their order or the whole set changed.
  virtual void OnColumnsChanged() {}

  // The arrangement a grid saves, and taking one back: FALSE, with nothing
  // changed, for another number of columns. Order, group-by and sort
  // entries that name no column or repeat one are dropped, and so are order
  // entries of hidden columns; shown columns the order leaves out follow it.
  GridColumnsState GetState() const;
  BOOL SetState(const GridColumnsState& state);

  // Appends at the position equal to the count, inserts before an existing
  // column, and refuses any other position with -1. Sort, group-by and
  // display order follow the renumbered columns; a reordered view shows the
  // new column last.
  int InsertColumn(int position, LPCTSTR name, int width, int image = -1, BOOL hideNameWithImage = FALSE);
  void DeleteAllColumns();
  int GetColumnCount(BOOL visibleOnly = FALSE) const;

  // Null, FALSE, 0 or -1 out of range; a column out of range counts as fixed.
  LPCTSTR GetColumnName(int column) const;
  BOOL GetColumnTextHidden(int column) const;
  int GetColumnAlign(int column) const;
  int GetColumnImage(int column) const;
  BOOL GetColumnVisible(int column) const;
  BOOL IsColumnWidthFixed(int column) const;
  BOOL IsColumnResizable(int column) const { return !IsColumnWidthFixed(column); }
  // FALSE out of range.
  BOOL SetColumnVisible(int column, BOOL visible);
  BOOL SetColumnWidthFixed(int column, BOOL fixed);
  // Where a report's automatic preview indent starts: at the first shown
  // column with the mark. Every column carries it until told otherwise.
  BOOL IsColumnPreviewStart(int column) const;
  BOOL SetColumnPreviewStart(int column, BOOL start);

  // The walk over the shown columns in display order:
  //   for (int pos = Begin(); pos != End();) { int column = Next(pos); if (column == -1) break; ... }
  int Begin() const { return 0; }
  int End() const;
  int Next(int& position) const;
  // The shown columns in display order, at most count of them (-1: all);
  // answers the number written.
  int GetColumnOrderArray(int* columns, int count = -1) const;
  // -1 for a hidden column or one out of range.
  int GetColumnPosition(int column) const;
  int GetColumnAtPosition(int position) const;
  int GetFirstVisibleColumn() const;
  int GetLastVisibleColumn() const;
  // Shows a shown column at a display position from 0 to the shown count
  // less one; FALSE for a hidden column or any other position.
  BOOL MoveColumn(int position, int column);

  // Without multiple sort a new sort column replaces the old one.
  void EnableMultipleSort(BOOL multiple) { m_bMultipleSort = multiple; }
  BOOL IsMultipleSort() const { return m_bMultipleSort; }
  void SetSortColumn(int column, BOOL ascending = TRUE, BOOL add = FALSE);
  void RemoveSortColumn(int column);
  // -1 with multiple sort or without a sort column.
  int GetSortColumn() const;
  int GetSortColumnCount() const;
  // +1 ascending, -1 descending, 0 not sorted.
  int GetColumnSortState(int column) const;
  // The keys rows are ordered by: the group-by columns, then the sort
  // columns in display order, then hidden sort columns by index. At most
  // count of them (-1: all); answers the number written.
  int GetSortColumns(int* columns, int count = -1) const;

  int GetGroupColumnCount() const { return static_cast<int>(m_lstGroupColumns.GetCount()); }
  BOOL IsGroupColumn(int column) const { return GetGroupColumnPos(column) != -1; }
  // Appends at the position equal to the count, inserts before an existing
  // entry (moving the column there when it is listed already), and refuses
  // any other position with -1.
  int InsertGroupColumn(int position, int column);
  BOOL RemoveGroupColumn(int column);
  // -1 when there is none.
  int GetGroupColumn(int position) const;
  int GetGroupColumnPos(int column) const;

  // The shown width at the grid's zoom: the stretched one while stretching,
  // 0 for a hidden column or one out of range.
  int GetColumnWidth(int column) const;
  int GetColumnNaturalWidth(int column) const;
  int GetMinColumnWidth(int column) const;
  // Stores a width given at the grid's zoom; while stretching, the columns
  // right of it give or take the difference. FALSE out of range.
  BOOL SetColumnWidth(int column, int width);
  // Brings a width into the column's limits; FALSE (width unchanged) when a
  // stretched column cannot be resized.
  BOOL LimitColumnWidth(int column, int& width) const;
  // While stretching: the width range the column may take; FALSE otherwise
  // or when there is no room to resize it.
  BOOL GetColumnWidthLimits(int column, int& minWidth, int& maxWidth) const;

  // Stretching makes the shown columns share the list width; fixed-width
  // columns keep theirs.
  void EnableAutoSize(BOOL stretch) { m_bStretchColumns = stretch; }
  BOOL IsAutoSize() const { return m_bStretchColumns; }
  // The header width of the shown columns with the area in front of the
  // first one (the grid's row extra offset).
  int GetTotalWidth() const { return m_nTotalWidth; }
  // Takes the natural widths, or while stretching shares the available
  // width out among the resizable columns right of the changed one (-1 all).
  void RecalcWidths(int availableWidth, int changedColumn);

  // The column whose header, or whose header button, is under the pointer;
  // -1 for none. The setters answer the column that was hot before.
  int SetHighlightedColumn(int column);
  int GetHighlightedColumn() const { return m_nHighlightedColumn; }
  int SetHighlightedColumnBtn(int column);
  int GetHighlightedColumnBtn() const { return m_nHighlightedColumnBtn; }

  // The leading shown columns that stay in place while the list scrolls
  // horizontally; 0 or -1 for none.
  void SetFrozenColumnCount(int count);
  BOOL HasFrozenColumns() const { return m_nFrozenColumns > 0; }
  // FALSE out of range or for a hidden column.
  BOOL IsColumnFrozen(int column) const;
  // The width of the frozen columns, the area in front of the first one
  // included; 0 without a grid.
  int GetFrozenWidth() const { return m_nFrozenWidth; }
  void RecalcFrozenWidth();

  // Header drawing. DrawColumn paints one header item (a column at or past
  // the count: the area after the last column, face only); the header text
  // remembers whether it was cut, for its tooltip.
  virtual void DrawColumn(CDC* pDC, int column, CRect rect, int textMargin = 5, int arrowMargin = 5,
                          BOOL printing = FALSE, BOOL noSortArrow = FALSE, BOOL groupByStyle = FALSE);
  virtual void GetColumnTooltip(int column, CString& text);
  // A header item on paper: text, sort mark and its left edge.
  virtual void PrintColumn(const GridHeaderPrintInfo& info);
  // The header item of a column, scrolled unless frozen; empty for a hidden
  // column or without a grid.
  void GetColumnRect(int column, CRect& rect) const;
  // The shown column under a header point, or -1; area 1 within margin of
  // its right edge (its divider), else 0. With dividerOnly only dividers hit.
  int HitTestColumn(CPoint point, BOOL dividerOnly = FALSE, int margin = 0, int* area = nullptr) const;
  int GetHeaderAlign(int column) const;
  BOOL GetHeaderMultiLine(int column) const;
  BOOL IsHeaderTextTruncated(int column) const;
  BOOL SetHeaderTextTruncated(int column, BOOL truncated);
  // The column's filter-bar edit, owned by its record; null out of range.
  // Setting takes the edit and destroys the one before; out of range, or
  // for an edit without a window, the edit given is deleted instead: FALSE.
  CWnd* GetColumnFilterEdit(int column) const;
  BOOL SetColumnFilterEdit(int column, CWnd* edit);
  // Set by the column drag while its window paints the dragged header.
  BOOL m_bDrawingDragImage = FALSE;
  // The look's answer whether a dragged header is shown inverted.
  BOOL m_bInvertPressedColumn = TRUE;

 private:
  CDovoGridColumnsItem* GetColumn(int column) const;
  void OnColumnInserted(int position);
  double GetScale() const;
  // The area in front of the first shown column.
  int GetExtraWidth() const;
  int GetStoredOrNaturalWidth(int column) const;
  void StretchWidths(int available, int changedPosition, int natural, int minimum, int fixed);
  void TakeStretchedWidths();
  // The parts of a header item, each narrowing the rectangle left for the next.
  // A filter button wider than 0 takes the place of the sort arrow.
  void DrawColumnImage(CDC* pDC, const CDovoGridColumnsItem& record, CRect& rect, BOOL showArrow,
                       int filterButtonWidth) const;
  void DrawSortArrow(CDC* pDC, CRect& rect, int arrowMargin, BOOL ascending) const;
  void DrawColumnText(CDC* pDC, int column, const CRect& rect, int textMargin, BOOL printing, BOOL groupByStyle);

  CArray<CDovoGridColumnsItem*, CDovoGridColumnsItem*> m_arrColumns;
  CMap<int, int, int, int> m_mapSortColumns{10};
  CList<int, int> m_lstGroupColumns{10};
  // Empty until a column is moved: then every shown column exactly once.
  CArray<int, int> m_arrColumnOrder;
  BOOL m_bStretchColumns = FALSE;
  int m_nTotalWidth = 0;
  BOOL m_bMultipleSort = FALSE;
  int m_nFrozenColumns = -1;
  int m_nFrozenWidth = 0;
  int m_nHighlightedColumn = -1;
  int m_nHighlightedColumnBtn = -1;
  CDovoGridCtrl* m_pGrid = nullptr;
};
