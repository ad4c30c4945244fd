#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/controls/CDovoButton.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/CDovoWnd.h"
#include "ui/grid/CDovoGridCache.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridCtrlDropTarget.h"
#include "ui/grid/CDovoGridDataStateIconSet.h"
#include "ui/grid/CDovoGridItemID.h"
#include "ui/grid/CDovoGridPage.h"
#include "ui/grid/CDovoGridRange.h"
#include "ui/grid/CDovoInplaceToolTipCtrl.h"
#include "ui/grid/GridDispInfo.h"
#include "ui/grid/GridFilterParams.h"
#include "ui/grid/GridFindOptions.h"
#include "ui/grid/GridHeaderPrintInfo.h"
#include "ui/grid/GridNotifyInfo.h"
#include "ui/grid/GridPaintBuffer.h"
#include "ui/grid/GridPrintColors.h"
#include "ui/grid/GridPrintPageRecord.h"
#include "ui/grid/GridPrintParams.h"
#include "ui/grid/HeaderColumnDrawInfo.h"
#include "ui/grid/HeaderItemDrawInfo.h"

class CDovoGridCaptionRow;
class CDovoGridColumnChooser;
class CDovoGridFilter;
class CDovoGridFindDlg;
class CDovoGridItem;
class CDovoGridRow;
class CDovoGridSerializeManager;
class CDovoHeaderItemDragWnd;
class CDovoHeaderItemDropWnd;
class GridRowSortKeys;
class GridScrollBarPicture;
class CDovoEdit;
struct GridColumnDrop;
struct DOVO_FILTER_COLUMN_INFO;
struct CPrintInfo;

// The grid control: a child window of rows of cells under a column header.
// Its owner creates the window and the columns, then adds rows made by the
// grid's row factory; row changes post one deferred layout pass per batch.
// The grid owns every row it holds, and every row owns its items.
class CDovoGridCtrl : public CDovoWnd {
  DECLARE_DYNAMIC(CDovoGridCtrl)

 public:
  CDovoGridCtrl();
  ~CDovoGridCtrl() override;

  // A window of the class "DOVOGridCtrl:..." with no text; the class is
  // registered by the first grid.
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  // Window set-up: InitControl runs once per window, at WM_CREATE for a
  // window made by Create, in PreSubclassWindow for one attached.
  void PreSubclassWindow() override;
  virtual void SetDefaults();
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The strips. Row-header flags -1 mean every bit but 0x01; a width of 0
  // is laid out as 30.
  void EnableRowHeader(BOOL enable = TRUE, DWORD flags = static_cast<DWORD>(-1), int width = 0);
  void SetRowHeaderWidth(int width, BOOL redraw = TRUE);
  void EnableGroupByBox(BOOL enable = TRUE);
  BOOL IsHeaderVisible() const { return m_bHeaderVisible; }
  BOOL IsRowHeaderVisible() const { return m_bRowHeaderVisible; }
  DWORD GetRowHeaderFlags() const { return m_dwRowHeaderFlags; }
  int GetRowHeaderWidth() const { return m_nRowHeaderWidth; }
  BOOL IsGroupByBox() const { return m_bGroupByBox; }
  BOOL IsColumnReorderEnabled() const { return m_bColumnReorder; }
  // Image lists of the header and the cells; not owned, and set without a
  // redraw or a new layout.
  void SetHeaderImageList(CImageList* images) { m_pHeaderImages = images; }
  CImageList* GetHeaderImageList() const { return m_pHeaderImages; }
  void SetImageList(CImageList* images) { m_pImages = images; }
  CImageList* GetImageList() const { return m_pImages; }

  // Owner notifications: "ZURE_GRID_ITEM_CHANGED" with a GridNotifyInfo,
  // and "ZURE_GRID_BEGINDRAG" (TRUE when the owner took the drag over).
  // Without an owner nothing is sent: 0 and FALSE.
  virtual LRESULT OnItemChanged(CDovoGridItem* item, int row, int column);
  virtual BOOL OnBeginDrag(CPoint point);
  // Whether an item of that class may take the place of the one at the
  // cell; every class may here.
  virtual BOOL CanReplaceItem(int /*row*/, int /*column*/, CRuntimeClass* /*itemClass*/) { return TRUE; }

  // In-place editing of the current row. EditItem ends the edit before
  // (storing it) and holds the mouse capture while the editor is open;
  // EndEditItem is TRUE when no edit is left open.
  virtual BOOL EditItem(CDovoGridRow* row, LPPOINT point = nullptr);
  virtual BOOL EndEditItem(BOOL store = TRUE);
  virtual BOOL CanEndEdit(CDovoGridRow* row);
  void SetBeginEditReason(DWORD reason, BOOL shift = FALSE, BOOL ctrl = FALSE);
  void SetEndEditReason(DWORD reason, BOOL shift = FALSE, BOOL ctrl = FALSE);
  void ClearEndEditReason() { m_dwEndEditReason = 0; }
  DWORD GetBeginEditReason() const { return m_dwBeginEditReason; }
  DWORD GetEndEditReason() const { return m_dwEndEditReason; }
  // FALSE while an ending edit must drop its text.
  BOOL IsAcceptEdit() const { return m_bAcceptEdit; }
  BOOL IsEditFirstClick() const { return m_bEditFirstClick; }
  BOOL IsEditable() const { return CanEditItems(); }
  void SetReadOnly(BOOL readOnly = TRUE) { m_bReadOnly = readOnly; }
  BOOL IsReadOnly() const { return m_bReadOnly; }

  // Queries.
  BOOL IsSortedColumnMarked() const { return m_bMarkSortedColumn; }
  CDovoGridColumnsInfo& GetColumnsInfo() { return m_Columns; }
  const CDovoGridColumnsInfo& GetColumnsInfo() const { return m_Columns; }
  int GetHierarchyLevelOffset() const { return m_nBaseRowHeight; }
  // One hierarchy level's indent for each group-by column.
  virtual int GetGroupIndent() const { return m_Columns.GetGroupColumnCount() * GetHierarchyLevelOffset(); }
  BOOL IsSelectionBorderEnabled() const { return m_bSelectionBorder && !m_bWholeRowSel; }
  BOOL IsSingleSel() const { return m_bSingleSel; }
  BOOL IsWholeRowSel() const { return m_bWholeRowSel; }
  BOOL IsGridLines() const { return m_bGridLines; }
  // Switches the owner sets before the grid is filled.
  void SetSingleSel(BOOL single) { m_bSingleSel = single; }
  void SetWholeRowSel(BOOL wholeRow) { m_bWholeRowSel = wholeRow; }
  void SetGridLines(BOOL lines) { m_bGridLines = lines; }
  // A new filter object, owned by the caller.
  virtual CDovoGridFilter* CreateFilter();

  // Fonts and the metrics of an editor in them. Scaled fonts exist only
  // while the zoom is not 1.
  static HFONT GetDefaultFont();
  double GetZoomScale() const { return m_dScale; }
  HFONT GetBoldFont() const { return static_cast<HFONT>(m_fontBold.GetSafeHandle()); }
  HFONT GetScaledFont() const { return static_cast<HFONT>(m_fontScaled.GetSafeHandle()); }
  // The library's underline font, or its zoomed copy when asked and zoomed.
  CFont* GetUnderlineFont(BOOL scaled);
  int GetEditLeftMargin() const { return m_nEditLeftMargin; }
  int GetEditRightMargin() const { return m_nEditRightMargin; }
  int GetEditTopOffset() const { return m_nEditTopOffset; }
  // Brushes and pens made from the colour set; an empty one leaves the fill
  // or line to the look.
  CBrush& GetBackgroundBrush() { return m_brBackground; }
  CBrush& GetGroupBackgroundBrush() { return m_brGroupBackground; }
  CBrush& GetSelBackgroundBrush() { return m_brSelBackground; }
  CPen& GetHorzLinePen() { return m_penHLine; }
  CPen& GetVertLinePen() { return m_penVLine; }
  CPen& GetDragPen() { return m_penDrag; }

  // Columns. A width below the minimum column width (but above 0) is raised
  // to it; the next layout pass takes the new column.
  int InsertColumn(int position, LPCTSTR name, int width, int image = -1, BOOL hideNameWithImage = FALSE);
  // Hidden columns included.
  int GetColumnCount() const { return m_Columns.GetColumnCount(); }
  // Empty out of range.
  CString GetColumnName(int column) const;
  int GetColumnWidth(int column) const { return m_Columns.GetColumnWidth(column); }
  int GetMinColumnWidth() const { return m_nBaseRowHeight; }
  // FALSE or 0 out of range.
  BOOL IsColumnTextHidden(int column) const { return m_Columns.GetColumnTextHidden(column); }
  int GetColumnAlign(int column) const { return m_Columns.GetColumnAlign(column); }
  // A fixed column keeps its width when the columns are stretched.
  BOOL SetColumnFixedWidth(int column, BOOL fixed) { return m_Columns.SetColumnWidthFixed(column, fixed); }
  // Stretched columns share the list width; lays out at once.
  void EnableColumnAutoSize(BOOL stretch);
  // A column's natural width; -1 leaves it to the stored one.
  virtual int GetPreferredColumnWidth(int /*column*/) const { return -1; }

  // Row factories. The caller owns a row until it passes it to AddRow.
  virtual CDovoGridRow* CreateRow(int columnCount);
  virtual CDovoGridRow* CreateEmptyRow();
  virtual CDovoGridItem* CreateItem(int row, int column);
  // A row of that many text lines (at least one) whose items wrap.
  virtual CDovoGridRow* CreateMultiLineRow(int lines);
  // A group row with one cell that shows the caption and is not typed into.
  virtual CDovoGridRow* CreateGroupRow(CString caption);
  void AddRowItems(CDovoGridRow* row, int columnCount);

  // Row store. AddRow takes the row and returns its id; with requestLayout
  // it posts one layout pass for all changes until the queue is served.
  int AddRow(CDovoGridRow* row, BOOL requestLayout = TRUE);
  // Before or after the row at that index of the row list; first or last
  // when there is none. Answers the new row's id.
  int InsertRowBefore(int index, CDovoGridRow* row, BOOL requestLayout = TRUE);
  int InsertRowAfter(int index, CDovoGridRow* row, BOOL requestLayout = TRUE);
  // The row list's index of the row shown with that id; for a group row
  // made for grouping, which the list does not hold, that of the next row
  // shown that it does. -1 when there is none.
  int GetListIndexOfShownRow(int row) const;
  // Deletes the row with that index and every row under it; answers how
  // many rows went.
  int RemoveRow(int index, BOOL requestLayout = TRUE);
  // Deletes every row and clears the selection; the list is redrawn by the
  // layout pass it posts.
  void RemoveAll();
  // The row with that id (its position in the list shown), or null.
  CDovoGridRow* GetRow(int row) const;
  // The first row with that user data, or null; a row under a group row
  // only when searchSubRows is set.
  CDovoGridRow* FindRowByData(DWORD_PTR data, BOOL searchSubRows) const;
  // The rows of the row list, sub-rows included, and the group rows made for
  // grouping when asked.
  int GetRowCount(BOOL includeGroupRows = FALSE) const;

  // Selection.
  CDovoGridRow* GetCurSel() const;
  // The current cell; a merged block answers its main cell. In virtual mode
  // the row's cell (the current row's when null) at the current column.
  CDovoGridItem* GetCurSelItem(CDovoGridRow* row = nullptr) const;
  CDovoGridItemID GetCurSelItemID() const { return m_idActive; }
  // Null clears the selection.
  void SelectRow(CDovoGridRow* row, BOOL redraw = TRUE);
  // Selects, extends or clears by the GridSelectionMode bits; TRUE when the
  // request was carried out.
  virtual BOOL SetCurSel(CDovoGridItemID id, DWORD mode, BOOL redraw = TRUE);
  int GetSelectionRangeCount() const { return static_cast<int>(m_lstSel.GetCount()); }
  BOOL GetSelectionRange(int index, CDovoGridRange& range) const;
  BOOL IsItemInSelection(CDovoGridItemID id) const;
  // Selection commands; each answers TRUE.
  BOOL SelectColumn(int column, BOOL redraw = TRUE);
  BOOL SelectWholeRow(int row, BOOL redraw = TRUE);
  BOOL SelectAll(BOOL redraw = TRUE);
  // The current id, moved to the main cell of a merged block, and its row.
  CDovoGridRow* GetCurSelMainID(CDovoGridItemID& id) const;
  // Called when whole-row single selection moves the current row.
  virtual void OnCurrentRowChanged(CDovoGridRow* /*newRow*/, CDovoGridRow* /*oldRow*/) {}
  // Grows range to cover other; a range with a negative member becomes other.
  void UnionRange(CDovoGridRange* range, const CDovoGridRange* other) const;
  // Column indexes to display positions, ordered; FALSE for a hidden column.
  BOOL RangeToDisplayPositions(CDovoGridRange& range) const;
  // The client area of the range's top and bottom rows, and redrawing it.
  CRect GetRangeRect(const CDovoGridRange& range, BOOL includeRowParts);
  BOOL InvalidateRange(const CDovoGridRange& range);
  // As the window's own, but a rectangle that is empty or lies off the
  // client area is passed over: it would invalidate nothing, and each call
  // is a round trip to the window system. A step invalidates many cells and
  // rows, most of them button rectangles that are empty or rows that have
  // scrolled away.
  void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
  // Merged blocks: the one of a cell (looked up when item is null), growing a
  // range until it holds every block it touches, and the blocks in a range.
  const CDovoGridRange* GetMergedRangeOfItem(int row, int column, CDovoGridItem* item, CDovoGridRange& range) const;
  BOOL ExpandRangeToMergedCells(CDovoGridRange& range) const;
  int GetMergedBlocksInRange(const CDovoGridRange& range, std::vector<CDovoGridRange>& blocks) const;
  // Every cell of the range, row by row, as ForEachRowInRange walks it.
  void ForEachCellInRange(const CDovoGridRange& range, const std::function<void(CDovoGridItem*)>& step);
  // Whether every cell of the range may take a new value, and emptying them.
  // Either asks once for the whole range when confirm is set and asked is
  // not already TRUE; a read-only grid, merged cells, a disabled or fixed
  // cell or Cancel leave every cell as it was and answer FALSE.
  BOOL CanReplaceRange(const CDovoGridRange& range, BOOL confirm, BOOL* asked, BOOL replaceQuestion);
  BOOL ClearRange(const CDovoGridRange& range, BOOL updateWindow, BOOL confirm, BOOL* asked);
  // OK/Cancel questions about a block of cells; TRUE for OK.
  virtual BOOL ConfirmClearCells(CDovoGridItem* item);
  virtual BOOL ConfirmReplaceCells(CDovoGridItem* item);
  // Keyboard navigation: a row the keys may land on, and scrolling a row and
  // the current cell into view.
  BOOL IsRowNavigable(CDovoGridRow* row);
  virtual void EnsureVisible(CDovoGridRow* row, BOOL expandParents = FALSE);
  int EnsureColumnVisible(int column);
  // Moves the current cell as the arrow keys would, by the NextCell flags;
  // TRUE when the current cell changed.
  BOOL MoveToNextCell(DWORD flags);
  // Row counting over the list being displayed: the rows shown whole on the
  // page from the start index (their first and last index, -1 when none),
  // and the index reached after count visible rows from start.
  int GetDisplayedRowCount() const;
  int GetPageRows(int& first, int& last, int start) const;
  int StepVisibleRows(int start, int count, BOOL forward);
  // Virtual mode: the cell under a point from the row height and the column
  // widths alone, with the area hit (1 row, 2 cell); (-1, -1) for none.
  CDovoGridItemID HitTestVirtual(CPoint point, int* area = nullptr) const;
  // Virtual mode: the cached row with that id, made by CreateVirtualRow and
  // cached when missing, its cells selected as the selection covers them.
  CDovoGridRow* GetCachedRow(int row);
  // The row the owner gives for a virtual row id: one request for the row
  // (column -1), then one per column until the owner has no answer. Null
  // outside virtual mode or when the owner has no row.
  virtual CDovoGridRow* CreateVirtualRow(int row);
  // Virtual rows from the owner's answers.
  // Where a virtual row lies: one row height per index from a pixel above
  // the list; empty outside the rows.
  CRect GetVirtualRowRect(int index) const;
  // Asks for the record's row or cell through the callback when there is
  // one, else the owner through WM_NOTIFY (LVN_GETDISPINFOW); nonzero when
  // the record was filled, 0 with nobody to ask.
  virtual BOOL OnGetDispInfo(GridDispInfo* info);
  virtual CDovoGridRow* CreateVirtualRowFromDispInfo(const GridDispInfo& info);
  // A value of a type the grid cannot show, or one that cannot be copied,
  // leaves the cell empty.
  virtual CDovoGridItem* CreateVirtualItemFromDispInfo(const GridDispInfo& info);
  using VirtualModeCallback = BOOL (*)(GridDispInfo* info, LPARAM param);

 protected:
  VirtualModeCallback m_pfnVirtualModeCallback = nullptr;
  LPARAM m_lParamVirtualMode = 0;

 private:
  // The current and last-selected rows, and a row being edited, outlive
  // the trimming of the page cache.
  bool IsVirtualRowInUse(int index, const CDovoGridRow& row) const;
  void DrawVirtualRows(CDC* dc);

 public:
  // Tells accessibility clients that the focus moved to the row's cell.
  using CDovoWnd::NotifyAccessibleFocus;
  virtual void NotifyAccessibleFocus(CDovoGridRow* row, CDovoGridItem* item);

 protected:
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

 private:
  BOOL ApplySelectionMode(CDovoGridItemID id, DWORD mode, BOOL redraw);
  void FinishSelectionChange(CDovoGridRow* oldRow, BOOL redraw);
  void ChangeCurrentRow(CDovoGridRow* oldRow, BOOL invalidate);
  void MoveCellButton(CDovoGridItem* oldItem);
  void SelectCachedRowCells(const CDovoGridRange& range, BOOL select, BOOL redraw);
  // With invalid set, what the cell's drawing covers is added to it.
  void SelectCell(CDovoGridItem* item, BOOL select, CRect* invalid);
  void InvalidateRowMarker(CDovoGridRow* row);
  int GetRowMarginRight(CDovoGridRow* row, int left) const;
  // The position of the row with that index in the list being displayed.
  POSITION FindDisplayedRow(int index) const;
  // Row lookups by id and by place without walking the list: the positions
  // of the rows of the list being displayed, in order, and where each row's
  // band ends, kept from a layout pass while every row's id is its index
  // there.
  void ClearRowIndex();
  void IndexRows(std::vector<int> bottoms);
  void IndexAddedRow();
  void ClearRowIndexOfRowList();
  BOOL IsRowIndexUsable() const;
  // The index of the first placed row whose band ends below y: the row at
  // y, or the next one below it; the placed row count when none does, -1
  // without an index.
  int FindRowIndexAt(int y) const;
  // Moves the rows whose bands reach the row area to the current row shift.
  void FollowShiftOnScreen();
  std::vector<POSITION> m_rowPositions;
  // The list the positions are of, and the bottom of each placed row's band
  // as it lay at the row shift m_ptIndexShift.
  const CList<CDovoGridRow*, CDovoGridRow*>* m_pIndexedRows = nullptr;
  std::vector<int> m_rowBottoms;
  CPoint m_ptIndexShift;
  BOOL m_bRowIndexValid = FALSE;
  void AddRowRangeRect(CDovoGridRow* row, const CDovoGridRange& range, CRect& rect, BOOL cellsOnly);
  BOOL CheckRangeCells(const CDovoGridRange& range, BOOL confirm, BOOL* asked, BOOL replaceQuestion);
  BOOL IsShiftDown() const;
  BOOL IsCtrlDown() const;
  BOOL IsExtending() const;
  DWORD GetMoveMode() const;
  CDovoGridItemID GetMoveStartID() const;
  CDovoGridRow* GetMoveStartRow();
  CDovoGridItem* GetMoveStartItem();
  BOOL CanToggleGroupRow(CDovoGridRow* row) const;
  BOOL HandleNavigationKey(UINT key);
  BOOL SelectBySpace();
  BOOL MoveSideways(CDovoGridRow* row, BOOL left);
  void EditByKey(CDovoGridRow* row, DWORD reason);
  void StartAtFirstCell();
  void MoveVertically(BOOL up);
  CDovoGridRow* ProbeNextRow(CDovoGridRow* row, CDovoGridItem* item, int column, BOOL up);
  CPoint ProbePoint(CDovoGridRow* row, CDovoGridItem* item, BOOL up) const;
  BOOL NearListEdge(int y, int skip, BOOL up) const;
  void MoveHorizontally(BOOL left);
  CDovoGridItemID FindSideTarget(CDovoGridRow* row, CDovoGridItem* item, BOOL left, CDovoGridItem*& hint);
  void MovePage(BOOL down);
  void MoveToRowEnd(BOOL end);
  void SendKeyDown(UINT key);
  BOOL MoveByTab(CDovoGridRow* row);
  void CancelColumnResize();
  void ClickCurrentCellButton(DWORD requiredFlags = 0);
  void ScrollRowIntoView(CDovoGridRow* row);
  int GetScrolledLeftLimit(int column) const;
  void SendScroll(UINT message, UINT code);
  int ScrollTo(UINT message, int position);
  void RedrawCellButton(CDovoGridItem* item);

 public:
  // Layout: places the header and the rows from the font and the columns,
  // then redraws. Does nothing without a window or while it runs already.
  virtual void AdjustLayout();
  virtual void SetRowHeight();
  virtual void ReposRows();
  // The list shown made again from the rows, sorted and grouped; the rows
  // are left where they were.
  void RebuildDisplayList();
  // The width of the area in front of each row's first cell.
  virtual int GetRowExtraOffset() const;
  virtual int GetRowExtraOffsetWidth() const { return m_nBaseRowHeight; }
  const CRect& GetListRect() const { return m_rectList; }
  const CRect& GetHeaderRect() const { return m_rectHeader; }
  int GetRowHeight() const { return m_nRowHeight; }

  // Scrolling moves the rows already placed instead of placing them again.
  virtual void ShiftRows(int dx, int dy);
  // Gives every merged block that the last placing of rows queued its
  // rectangle, and empties the queue.
  void UpdateMergedItems();
  int GetFirstVisibleRow() const { return m_nFirstVisibleRow; }

  // Printing: while m_bIsPrinting is set the layout measures for the printer
  // DC and writes the print sizes into the print parameters, which rows,
  // cells and headers read as they print.
  BOOL IsPrinting() const { return m_bIsPrinting; }
  CDC* GetPrintDC() const { return m_pPrintDC; }
  const GridPrintParams& GetPrintParams() const { return m_PrintParams; }
  // A column header item on paper: its text, its sort mark and its frame.
  virtual void OnPrintHeaderItem(const GridHeaderPrintInfo& info);

  // A print job, as a grid view runs it: PreparePrinting with the rows to
  // print, then on the printer DC (SetPrinting) BeginPrinting,
  // CalcPrintLayout (the page count), PrintPage for each page of the print
  // information and EndPrinting. Rows are cut into pages from the top, and
  // a band wider than the paper into slices of its columns.
  virtual BOOL BeginPrinting(CDC* dc, CPrintInfo* info);
  virtual void EndPrinting(CDC* dc, CPrintInfo* info);
  virtual void PrintPage(CDC* dc, CPrintInfo* info);
  virtual void PrintPageHeader(CDC* dc, CPrintInfo* info);
  virtual void PrintPageFooter(CDC* dc, CPrintInfo* info);
  // Half an inch on every side.
  virtual CRect GetPrintMargins(CDC* dc, CPrintInfo* info);
  virtual void PreparePrinting(CPrintInfo* info, int firstRow, int lastRow);
  virtual int CalcPrintLayout(CDC* dc, CPrintInfo* info);
  virtual void PreparePrintPage(CDC* dc, CPrintInfo* info);
  virtual int Paginate(CDC* dc, CPrintInfo* info);
  // The page's band cut into column slices, each appended; answers how many.
  virtual int AddPrintPage(const CDovoGridPage& page, const CRect& rowsRect);
  virtual BOOL IsPageBreakBeforeColumn(int /*column*/) { return FALSE; }
  virtual BOOL IsColumnSplitAllowed(int /*column*/) { return m_bAllowColumnSplit; }
  // FALSE once the row starts below the page.
  virtual BOOL PrintRow(CDC* dc, CPrintInfo* info, CDovoGridRow* row);
  // A derived grid prints its page header or footer into rect and answers
  // TRUE with the area used; asked with an empty rect, the height it needs.
  virtual BOOL OnPrintPageHeader(CDC* /*dc*/, CPrintInfo* /*info*/, CRect& /*rect*/) { return FALSE; }
  virtual BOOL OnPrintPageFooter(CDC* /*dc*/, CPrintInfo* /*info*/, CRect& /*rect*/) { return FALSE; }
  virtual void SetDefaultPrintColors();
  virtual void PrintHeader(CDC* dc, CPrintInfo* info);
  virtual void PrintRowHeaderCell(CDC* dc, CPrintInfo* info, CDovoGridRow* row);
  virtual void PrintCorner(CDC* dc, CPrintInfo* info);
  virtual void PrintRowNumber(CDC* dc, CPrintInfo* info, CDovoGridRow* row, CRect rect);
  virtual void PrintRows(CDC* dc, CPrintInfo* info);
  // The parts of the grid inside rect, for the page while printing and for
  // the client area otherwise; each reads the parts laid out before it.
  virtual CRect CalcGroupByRect(CDC* dc, const CRect& rect);
  virtual CRect CalcHeaderRect(CDC* dc, const CRect& rect);
  virtual CRect CalcFilterBarRect(CDC* dc, const CRect& rect);
  virtual CRect CalcRowHeaderRect(CDC* dc, const CRect& rect);
  virtual CRect CalcCornerRect(CDC* dc, const CRect& rect);
  virtual CRect CalcRowsRect(CDC* dc, const CRect& rect);
  // The button-face bands above and below the rows; empty while printing.
  CRect GetTopFillerRect() const;
  CRect GetBottomFillerRect() const;
  // The grid lays out for the printer DC while it has one (not owned),
  // and for the screen again without.
  void SetPrinting(CDC* printerDC);
  // Off: a column that fits on a page but not in what is left of one
  // starts the next page.
  void EnableColumnSplit(BOOL allow) { m_bAllowColumnSplit = allow; }
  const GridPrintPageRecord& GetPrintPageRecord() const { return m_PrintPage; }
  const GridPrintColors& GetPrintColors() const { return m_PrintColors; }
  int GetPrintPageCount() const { return static_cast<int>(m_arrPrintPages.size()); }
  const CDovoGridPage& GetPrintPage(int index) const { return m_arrPrintPages[static_cast<size_t>(index)]; }
  const CRect& GetPrintHeaderRect() const { return m_rectPrintHeader; }
  const CRect& GetPrintRowHeaderRect() const { return m_rectPrintRowHeader; }
  const CRect& GetPrintRowsRect() const { return m_rectPrintRows; }
  int GetPrintGroupByHeight() const { return m_nPrintGroupByHeight; }

 protected:
  BOOL m_bIsPrinting = FALSE;
  // The printer DC and the font measured on it; neither is owned.
  CDC* m_pPrintDC = nullptr;
  HFONT m_hPrinterFont = nullptr;
  GridPrintParams m_PrintParams;
  // The print job: its pages, its fonts (owned, from BeginPrinting to
  // EndPrinting), its colours and the parts of a page.
  std::vector<CDovoGridPage> m_arrPrintPages;
  CFont m_fontPrint;
  CFont m_fontPrintBold;
  GridPrintColors m_PrintColors;
  BOOL m_bAllowColumnSplit = TRUE;
  GridPrintPageRecord m_PrintPage;
  CPrintInfo* m_pPrintInfo = nullptr;
  int m_nPrintGroupByHeight = 0;
  int m_nPrintPageHeaderHeight = 0;
  int m_nPrintPageFooterHeight = 0;
  CRect m_rectPrintHeader;
  CRect m_rectPrintRowHeader;
  CRect m_rectPrintCorner;
  CRect m_rectPrintRows;

 private:
  CSize GetPrinterDpi(CDC* dc) const;
  // The converted width of the column at a display position, the tree
  // column with the rows' indent.
  int GetPrintColumnWidth(int position) const;
  CDovoGridPage MakeSlice(const CDovoGridPage& band, int offset, int width, int first, int last) const;
  void PaginateVirtualRows();
  void PaginateRows();
  void PrintFrame(CDC* dc, const CRect& rect) const;

 public:
  // Hit tests of the areas around the list, in client coordinates. The
  // group-by column at the point and its item's rectangle, or -1.
  virtual int HitTestGroupByBox(CPoint point, CRect* rect = nullptr);
  // Where a column dropped at the point joins the group-by list, with the
  // insertion marker; -1 outside the group-by box.
  virtual int GetGroupByInsertPos(CPoint point, CPoint* marker = nullptr);
  // On the 2-pixel edge of the selection frame.
  virtual BOOL IsOnSelectionFrame(CPoint point);
  // The group-by item at that position, measured in dc with the grid's
  // font selected: its column and rectangle, or -1 and an empty rectangle.
  int GetGroupByItemRect(int item, CRect& rect, CDC* dc) const;

  // Shows or hides the column header; flag 0x100 runs the separators between
  // column headers the whole height. Flags -1 mean every bit but 0x100 and
  // 0x08; sorting by a click (0x04) without dragging (0x01) stops the
  // reordering of columns.
  void EnableHeader(BOOL enable = TRUE, DWORD flags = static_cast<DWORD>(-1));
  DWORD GetHeaderFlags() const { return m_dwHeaderFlags; }

  // The owner's colours; a field of -1 leaves that colour to the look.
  const CDovoGridColors& GetColorTheme() const { return m_ColorData; }
  // Takes the set (copied field by field or whole, to the same values),
  // remakes the brushes and pens, gives the scroll bars their colours and
  // tells the cells; the set's look flag follows the look in the look's style.
  void SetColorTheme(const CDovoGridColors& colors, BOOL redraw = TRUE, BOOL copyFieldByField = TRUE);
  // Calls every cell's colour hook; answers the rows visited.
  virtual int UpdateItemColors();
  // -1 (the look's) for a selected row.
  COLORREF GetPreviewTextColor(BOOL selected) const;
  // Group captions: the colour set's group text colour, else the window text.
  COLORREF GetGroupTextColor() const;
  // The zoomed bold font when asked and zoomed, else the bold font.
  CFont* GetBoldFont(BOOL scaled);

  // What the looks read when they fill rows and cells. Selected rows show the
  // highlight only while the grid has the keyboard focus.
  BOOL IsFocused() const { return m_bFocused; }
  // Bar colours instead of button colours.
  BOOL IsControlBarColors() const { return m_bControlBarColors; }
  void SetControlBarColors(BOOL barColors) { m_bControlBarColors = barColors; }
  // Row texts in the shadow colour.
  BOOL IsGrayTextRows() const { return m_bGrayTextRows; }
  // Set by the library's control-look message: the grid draws in the look's style.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }
  void SetVisualManagerStyle(BOOL style) { m_bVisualManagerStyle = style; }
  void SetGrayTextRows(BOOL grayText) { m_bGrayTextRows = grayText; }
  // The fill of the sorted column's cells, which the grid takes from the look.
  COLORREF GetSortedColor() const { return m_clrSortedColumn; }
  void SetSortedColor(COLORREF colour) { m_clrSortedColumn = colour; }

  // Rows in display order: while a column sorts or groups the rows they are
  // shown, and found by id, in the display list instead of the row list.
  virtual BOOL IsSorted() const { return m_Columns.GetSortColumnCount() > 0; }
  BOOL IsGrouping() const { return m_Columns.GetGroupColumnCount() > 0; }
  // A caption row (no cells, one text across the list) appended like AddRow.
  int AddCaptionRow(LPCTSTR caption, BOOL requestLayout = TRUE);
  virtual CDovoGridCaptionRow* CreateCaptionRow(CString caption);
  // Deletes each row of the whole-row selection once, sub-rows with it, when
  // the grid copies whole rows; 0 otherwise. Lays out at once when asked.
  int RemoveSelectedRows(BOOL adjustLayout = TRUE);
  // A column in range and a row of the list being displayed.
  BOOL IsValidID(const CDovoGridItemID& id) const;
  // A group row made for grouping is named after its first cell's text;
  // FALSE for any other row, and for an empty text.
  virtual BOOL GetGroupRowCaption(CDovoGridRow* row, CString& caption);
  // Whether a filter hides the row: the filter bar, else the filter callback
  // while filtering is on.
  virtual BOOL IsRowFilteredOut(CDovoGridRow* row);
  // Sorted without grouping: rows are shown without their hierarchy.
  BOOL IsFlatSortedList() const { return IsSorted() && !IsGrouping(); }

  // The row under a point of the list area (anywhere when testOutside), with
  // the cell's id and item and the area hit (0 expand box, 1 row, 2 cell);
  // null with id (-1, -1) when none. A group row made for grouping is hit as
  // a whole row.
  CDovoGridRow* HitTest(CPoint point, CDovoGridItemID& id, CDovoGridItem*& item, int* area = nullptr,
                        BOOL testOutside = FALSE);
  // The row whose row-header cell lies under the point, and that cell.
  virtual CDovoGridRow* HitTestRowHeader(CPoint point, CRect* rect = nullptr);

  // Layout pass: the strips from the client rectangle (dc null on screen),
  // the scroll ranges, the zoom, and what tests and rows read of them.
  virtual CRect OnGetGroupByBoxRect(CDC* dc, const CRect& client);
  virtual CRect OnGetHeaderRect(CDC* dc, const CRect& client);
  virtual CRect OnGetFilterBarRect(CDC* dc, const CRect& client);
  virtual CRect OnGetRowHeaderRect(CDC* dc, const CRect& client);
  virtual CRect OnGetSelectAllAreaRect(CDC* dc, const CRect& client);
  virtual CRect OnGetListRect(CDC* dc, const CRect& client);
  virtual void SetRowHeaderWidthDefault();
  virtual void OnAfterLayout() {}
  virtual void OnAfterRowsPositioned() {}
  virtual void GetListExtent(CRect& rect);
  void SetScrollSizes();
  // Clamped to the zoom bounds; content under the anchor (relative to the
  // row area) stays under it.
  void SetScale(double scale, BOOL notify = TRUE, int xAnchor = 0, int yAnchor = 0);
  int GetZoomedRowHeaderWidth() const;
  int GetBaseRowHeight() const { return m_nBaseRowHeight; }
  int GetLargeRowHeight() const { return m_nLargeRowHeight; }
  int GetButtonWidth() const { return m_nButtonWidth; }
  int GetGroupByBoxHeight() const { return m_nGroupByBoxHeight; }
  const CRect& GetRowHeaderRect() const { return m_rectRowHeader; }
  const CRect& GetSelectAllRect() const { return m_rectSelectAll; }
  const CRect& GetFilterBarRect() const { return m_rectFilterBar; }

  // Painting: one pass through an off-screen DC, strip by strip; each step
  // may be replaced by a derived grid.
  virtual void OnDraw(CDC* dc);
  virtual void OnFillLeftOffset(CDC* dc, CRect rect, CDovoGridRow* row, BOOL drawLine);
  virtual void OnDrawList(CDC* dc);
  // FALSE once the row lies below the painted area: no later row is drawn.
  virtual BOOL OnDrawRow(CDC* dc, CDovoGridRow* row);
  virtual CRect GetSelectionBorderRect();
  virtual void OnDrawSelectionBorder(CDC* dc);
  virtual void OnFillListTopMargin(CDC* dc);
  virtual void OnFillListBottomMargin(CDC* dc);
  CRect GetListTopMarginRect() const;
  CRect GetListBottomMarginRect() const;
  // Answers the font it replaced.
  CFont* SelectGridFont(CDC* dc);
  // What rows and cells draw with. DrawItemText draws a cell's text into
  // rect (clipped to clip when given) and is TRUE when it had to cut it;
  // OnFillSelItem fills a selected cell and answers its text colour; the
  // first, third, ... rows are the odd ones. A merged cell inside the list
  // is queued by the first of its items painted, to be drawn once.
  BOOL DrawItemText(CDC* dc, CString text, CRect rect, UINT format, LPCRECT clip = nullptr, BOOL calcOnly = FALSE);
  virtual COLORREF OnFillSelItem(CDC* dc, CRect rect);
  virtual BOOL IsOddRow(const CDovoGridItemID& id) const;
  void QueueMergedItem(const CRect& rect, CDovoGridItem* item);
  const CList<CDovoGridItem*, CDovoGridItem*>& GetMergedItemsToDraw() const { return m_lstMergedToDraw; }
  // After the rows: each queued merged block is drawn once over all its
  // cells, by the first of its items painted, and the queue is emptied.
  virtual void OnDrawMergedItems(CDC* dc);

 protected:
  virtual void InitControl();
  virtual void CreateBrushesAndPens();
  virtual void CleanUpBrushesAndPens();
  virtual void CreateBoldFont();
  virtual void CreateScaledFonts();
  virtual void DeleteFonts();
  virtual void MeasureInplaceEdit();
  virtual void CreateSerializeManager();
  // How an editor opened for that reason selects its text: 4 all of it, 1
  // caret at the start, 2 caret at the end; ApplyEditSelection does it to
  // the current cell's edit box.
  virtual int GetEditSelectionMode(CDovoGridItem* item, DWORD reason);
  virtual void ApplyEditSelection(int mode);
  // Rewrites overlapping whole-row ranges into ranges that share no rows;
  // FALSE, with the selection unchanged, unless whole rows are selected and
  // copied, or for a range without rows.
  BOOL NormalizeRowSelection();
  // Sent to the owner around each range change (LVN_ITEMCHANGING, then
  // LVN_ITEMCHANGED).
  void NotifySelChanging(const CDovoGridRange& range, BOOL select);
  void NotifySelChanged(const CDovoGridRange& range, BOOL select);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnCancelMode();
  afx_msg void OnStyleChanged(int styleType, LPSTYLESTRUCT style);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnAdjustLayoutMessage(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* dc);
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg void OnSysColorChange();
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CDovoGridColors m_ColorData;
  BOOL m_bFocused = FALSE;
  BOOL m_bControlBarColors = FALSE;
  BOOL m_bGrayTextRows = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;
  COLORREF m_clrSortedColumn = static_cast<COLORREF>(-1);
  BOOL m_bHeaderVisible = TRUE;
  DWORD m_dwHeaderFlags = 0;
  BOOL m_bRowHeaderVisible = FALSE;
  CString m_strTrue = L"True";
  CString m_strFalse = L"False";
  // Put between cell texts joined into one.
  WCHAR m_chSeparator = L',';
  // Given by WM_SETFONT; not owned.
  HFONT m_hFont = nullptr;

  CRect m_rectList;
  CRect m_rectHeader;
  int m_nBaseRowHeight = 0;
  int m_nRowHeight = 0;

  CDovoGridColumnsInfo m_Columns;
  int m_nFirstVisibleRow = -1;
  // Every ShiftRows added up: a row placed or moved at an older sum follows
  // to this one when it is read.
  CPoint m_ptRowShift;
  // Zoom factor of the columns and rows.
  double m_dScale = 1.0;
  // 0 while the group-by box is hidden.
  int m_nGroupByBoxHeight = 0;
  CRect m_rectSelBorder;

  // The row lists take their nodes a thousand at a time, so that a list of
  // a million rows is walked in the order it lies in memory.
  static constexpr INT_PTR kRowNodesPerBlock = 1024;
  CList<CDovoGridRow*, CDovoGridRow*> m_lstRows{kRowNodesPerBlock};
  CList<CDovoGridRange*, CDovoGridRange*> m_lstSel;
  CDovoGridItemID m_idActive;
  CDovoGridItemID m_idLastSel;
  CDovoGridRow* m_pSelRow = nullptr;
  CDovoGridItem* m_pSelItem = nullptr;
  CDovoGridRow* m_pLastSelRow = nullptr;
  CDovoGridItem* m_pLastSelItem = nullptr;
  CDovoGridItem* m_pSelItemHint = nullptr;

  BOOL m_bRebuildDisplayList = TRUE;
  BOOL m_bHoldUpdateWindow = FALSE;
  // Set while several scroll steps run as one (a wheel notch's lines): the
  // rows are drawn once, after the last step.
  BOOL m_bHoldScrollPaint = FALSE;
  BOOL m_bInAdjustLayout = FALSE;
  BOOL m_bLayoutPosted = FALSE;

  BOOL m_bSingleSel = FALSE;
  BOOL m_bWholeRowSel = FALSE;

  int m_nRowIdCounter = -1;

  // Window set-up and strips; the defaults are those of SetDefaults.
  DWORD m_dwRowHeaderFlags = static_cast<DWORD>(-1);
  BOOL m_bSelectAllMarker = TRUE;
  BOOL m_bGroupByBox = FALSE;
  BOOL m_bVirtualMode = FALSE;
  int m_nVirtualRows = 0;
  CDovoGridCache m_Cache;
  CDovoInplaceToolTipCtrl m_InplaceToolTip;
  // Made by the tooltip manager at creation; may stay null.
  CToolTipCtrl* m_pToolTip = nullptr;
  CDovoScrollBar m_wndVertScrollBar;
  CDovoScrollBar m_wndHorzScrollBar;
  BOOL m_bVertScrollBar = TRUE;
  BOOL m_bHorzScrollBar = TRUE;
  BOOL m_bAlwaysHorzScrollBar = FALSE;
  float m_fWheelRemainder = 0;
  int m_nWheelLineLimit = 50;
  BOOL m_bFixedGroupRows = FALSE;

  // Fonts and zoom; the grid owns the four fonts.
  CFont m_fontScaled;
  CFont m_fontScaledBold;
  CFont m_fontBold;
  CFont m_fontScaledSecond;
  double m_dMinScale = 1.0;
  double m_dMaxScale = 1.0;

  // Editing metrics and images; the image lists are not owned.
  int m_nEditLeftMargin = 0;
  int m_nEditRightMargin = 0;
  int m_nEditTopOffset = 0;
  BOOL m_bTrimLeadingSpaces = TRUE;
  int m_nLastRowRight = 0;
  CImageList* m_pHeaderImages = nullptr;
  CImageList* m_pImages = nullptr;
  CDovoToolBarImages* m_pHeaderBtnImages = nullptr;
  CDovoToolBarImages m_HeaderBtnImages;

  // Strip geometry, set by the layout.
  CRect m_rectClip;
  CRect m_rectRowHeader;
  CRect m_rectSelectAll;
  CRect m_rectFilterBar;
  int m_nLargeRowHeight = 0;
  int m_nRowHeaderWidth = 0;
  int m_nButtonWidth = 0;
  int m_nListTopMargin = 0;
  int m_nListBottomMargin = 0;

  // Scrolling, column tracking and editing state.
  int m_nTreeColumn = -1;
  int m_nVertScrollOffset = 0;
  int m_nVertScrollTotal = 0;
  int m_nVertScrollPage = 0;
  int m_nHorzScrollOffset = 0;
  int m_nHorzScrollTotal = 0;
  int m_nHorzScrollPage = 0;
  BOOL m_bTracking = FALSE;
  int m_nTrackColumn = 0;
  BOOL m_bMouseTracked = FALSE;
  BOOL m_bHeaderItemHot = FALSE;
  BOOL m_bAcceptEdit = TRUE;
  BOOL m_bEnterTyping = TRUE;
  DWORD m_dwBeginEditReason = 0;
  DWORD m_dwEndEditReason = 0;
  GridNotifyInfo m_EditNotifyInfo;
  int m_nRowItemGrowBy = 10;

  // Mouse state.
  BOOL m_bSelecting = FALSE;
  BOOL m_bClickTimer = FALSE;
  CPoint m_ptClick;
  BOOL m_bClickedOtherItem = FALSE;
  BOOL m_bClickedItemButton = FALSE;
  BOOL m_bColumnHeaderClick = FALSE;
  BOOL m_bRowHeaderClick = FALSE;
  BOOL m_bIgnoreShift = FALSE;
  BOOL m_bIgnoreCtrl = FALSE;

  // Behaviour switches.
  int m_nScrollBarStyle = 0;
  BOOL m_bReadOnly = FALSE;
  BOOL m_bSelectionBorder = TRUE;
  BOOL m_bEditFirstClick = TRUE;
  BOOL m_bPlainGroupRows = FALSE;
  BOOL m_bLiveColumnResize = TRUE;
  BOOL m_bInvertSelOnCtrl = FALSE;
  BOOL m_bMarkSortedColumn = FALSE;
  BOOL m_bDrawFocusRect = FALSE;
  BOOL m_bInplaceToolTip = TRUE;
  BOOL m_bShowRowMarker = TRUE;
  BOOL m_bShowRowNumbers = FALSE;
  BOOL m_bCurrentCellAsSelected = FALSE;
  BOOL m_bCurrentCellFrame = TRUE;
  BOOL m_bLinesInRowsOnly = TRUE;
  BOOL m_bSortEnabled = TRUE;
  BOOL m_bGridLines = TRUE;

  // Brushes and pens of the colour set, owned.
  CBrush m_brBackground;
  CBrush m_brGroupBackground;
  CBrush m_brSelBackground;
  CPen m_penHLine;
  CPen m_penVLine;
  // Painting state of one pass: the clip of the rows and the row's own.
  CRgn m_rgnClip;
  // What a WM_PAINT pass was asked to paint; none outside one.
  CRgn m_rgnPaint;
  // The off-screen picture every paint pass draws into.
  GridPaintBuffer m_paintBuffer;
  CRgn m_rgnRow;
  COLORREF m_clrLeftOffset = static_cast<COLORREF>(-1);
  // Where the selection border may show; empty when it may not.
  CRect m_rectSelBorderClip;

  // Column drag, column chooser, serializer and drop target; the grid owns
  // the chooser, the serializer and the column filter.
  BOOL m_bColumnReorder = TRUE;
  int m_nDragColumn = -1;
  CDovoGridColumnChooser* m_pColumnChooser = nullptr;
  CPen m_penDrag;
  CDovoGridSerializeManager* m_pSerializeManager = nullptr;
  CDovoGridCtrlDropTarget m_DropTarget;
  CDovoGridFilter* m_pColumnFilter = nullptr;
  BOOL m_bFilterBar = FALSE;
  int m_nFilterBarFocus = -1;
  CDovoToolBarImages m_IconSetImages;
  // Items of merged blocks queued while the rows paint; not owned.
  CList<CDovoGridItem*, CDovoGridItem*> m_lstMergedToDraw;

 public:
  // Lines beyond the first of the multi-line rows attached to the grid; the
  // rows keep it as they attach, collapse and go.
  int GetExtraLineCount() const { return m_nExtraLines; }

  // Header strips: the column header, the row-header cells, the select-all
  // corner and the group-by box, drawn through the current look. Column
  // headers, row-header cells and the corner share one record, so that one
  // override of padding, fill or face changes all three kinds.
  virtual void OnDrawHeader(CDC* pDC);
  virtual void OnFillHeaderBackground(CDC* pDC, CRect rect);
  virtual BOOL OnDrawHeaderItem(CDC* pDC, CRect rect, int column);
  virtual void OnDrawSelectAllArea(CDC* pDC);
  // The filter bar's strip under the header: its corner cell, fill and lines.
  virtual void OnDrawFilterBar(CDC* pDC);
  virtual void OnFillRowHeaderArea(CDC* pDC, CRect rect);
  virtual void OnDrawRowHeaderItem(CDC* pDC, CDovoGridRow* pRow);
  virtual void OnDrawRowNumber(CDC* pDC, CDovoGridRow* pRow, CRect rect, BOOL selected, BOOL pressed);
  virtual void OnGetHeaderItemPadding(CRect* border, CRect* face, HeaderItemDrawInfo* info);
  virtual void OnFillHeaderItem(CDC* pDC, HeaderItemDrawInfo* info);
  virtual BOOL OnDrawHeaderItemBorder(CDC* pDC, HeaderItemDrawInfo* info);
  virtual void OnDrawGroupByBox(CDC* pDC, CRect rect);
  virtual void OnDrawSortArrow(CDC* pDC, CRect rect, BOOL ascending);
  virtual void OnFillBackground(CDC* pDC, CRect rect);
  // Whether the header item being drawn is under the pointer; for the look.
  BOOL IsHeaderItemHot() const { return m_bHeaderItemHot; }
  // Selection queries by row id and column; allColumns and allRows ask for
  // a range spanning every shown column or every displayed row.
  BOOL IsRowInSelection(int row, BOOL allColumns) const;
  BOOL IsColumnInSelection(int column, BOOL allRows) const;
  BOOL IsAllSelected() const;

 protected:
  int m_nExtraLines = 0;
  // Where the column being dragged came from: the group-by box, or the
  // column chooser. Such a drag leaves the header item's face alone.
  BOOL m_bDragGroupItem = FALSE;
  BOOL m_bDragFromChooser = FALSE;

  // The display list of a sorted or grouped grid (not owning), and the group
  // rows made for grouping (owned).
  CList<CDovoGridRow*, CDovoGridRow*> m_lstDisplayRows{kRowNodesPerBlock};
  CList<CDovoGridRow*, CDovoGridRow*> m_lstGroupRows;
  // Cells of a column, or of every column without its own, are made of these
  // classes; none is set by the grid itself.
  CMap<int, int, CRuntimeClass*, CRuntimeClass*> m_mapItemTemplates;
  CRuntimeClass* m_pDefaultItemClass = nullptr;
  // The filter callback answers TRUE for a row to hide.
  BOOL m_bFilterEnabled = FALSE;
  BOOL (*m_pfnFilterCallback)(CDovoGridRow* row, LPARAM data) = nullptr;
  LPARAM m_lFilterCallbackData = 0;

 public:
  // Cell decorations of single columns. An icon set registered for column -1
  // serves every column without one of its own; the grid owns the sets, and
  // null takes a column's set away. GetColumnIconSet answers the set's strip
  // (and the set when asked), or null.
  void SetColumnIconSet(int column, CDovoGridDataStateIconSet* iconSet);
  CDovoToolBarImages* GetColumnIconSet(int column, CDovoGridDataStateIconSet** iconSet = nullptr) const;
  // The colours of a column's data bars; null when it has none.
  void SetColumnDataBarColors(int column, const CDovoGridColors::ColorData& colours);
  const CDovoGridColors::ColorData* GetColumnDataBarColors(int column) const;
  // Rows with cells draw a preview area while it is on.
  virtual BOOL IsPreviewRowEnabled() const { return FALSE; }
  // Feedback of a drag of this grid's cells over it, painted over the rows:
  // an I-shaped marker where the cells would go and a hatched frame around
  // the block they would cover.
  virtual void OnDrawDropMarker(CDC* pDC);
  virtual void OnDrawDropFrame(CDC* pDC);
  // The content of one header item (face, image, sort arrow, text), for
  // grids that draw their own header items; the record learns whether the
  // text fitted.
  virtual void OnDrawHeaderItemContent(CDC* pDC, CRect rect, HeaderColumnDrawInfo* info);

 protected:
  BOOL m_bDragFromGrid = FALSE;
  BOOL m_bDragOver = FALSE;
  CRect m_rectDropMarker;
  CRect m_rectDropFrame;
  std::map<int, std::unique_ptr<CDovoGridDataStateIconSet>> m_mapIconSets;
  std::map<int, CDovoGridColors::ColorData> m_mapDataBars;

 public:
  // Mouse input. The press handlers start an action and record what the
  // release (or timer 1, the 200 ms delayed click) finishes.
  virtual void OnHeaderDividerDblClick(int /*column*/) {}
  virtual void OnColumnHeaderClick(int column, CPoint point, int area);
  virtual void OnRowHeaderClick(CDovoGridRow* row, CPoint point, CRect rect);
  virtual void SelectRowFromHeader(CDovoGridRow* row, CPoint point, CRect rect);
  virtual void OnRowHeaderClicked(CDovoGridRow* /*row*/, CRect /*rect*/) {}
  virtual void OnRowHeaderDblClick(CDovoGridRow* row, CPoint point, CRect rect);
  // The top-left corner selects every cell.
  virtual void OnSelectAllClick();
  // "ZURE_GRID_COLUMN_CLICK" to the owner (wParam the control id, lParam the column).
  virtual void NotifyColumnClick(int column);
  // A press that moved far enough hands the selection to a drag; FALSE when
  // no drag started.
  BOOL BeginDragSelection(int x, int y);
  // Mouse selection holds the capture while the primary button is down.
  BOOL BeginSelecting();
  void EndSelecting();
  // A press that may become a drag of the selection; the moves decide.
  BOOL ArmSelectionDrag(int x, int y);
  void ResetDragState();
  // Extends the last range to the cell (or row or column header) under the point.
  BOOL ExtendSelectionToPoint(int x, int y);
  // A click (also a delayed one) handed to the cell.
  void ClickItem(CDovoGridItem* item, UINT message, int x, int y, BOOL changedCell, BOOL onButton);
  // Presses inside the selection, or on its frame, may drag it.
  void EnableDragSelection(BOOL fromInside = TRUE, BOOL byFrame = FALSE);
  BOOL IsSelecting() const { return m_bSelecting; }
  BOOL IsTrackingColumn() const { return m_bTracking; }

  // Column resizing: one tracking step at client x (x < 0 ends it), and
  // the width the columns info accepts.
  virtual void TrackHeader(int x);
  virtual BOOL SetColumnWidth(int column, int width);

  // Scrolling in pixels through the two scroll-bar children.
  CScrollBar* GetScrollBarCtrl(int bar) const override;
  int GetVertScrollOffset() const { return m_nVertScrollOffset; }
  int GetHorzScrollOffset() const { return m_nHorzScrollOffset; }
  virtual void OnVScrollChanging(int /*newPosition*/, int /*oldPosition*/) {}
  virtual void OnHScrollChanging(int /*newPosition*/, int /*oldPosition*/) {}
  virtual void OnVScrollChanged(int /*newPosition*/, int /*oldPosition*/) {}
  virtual void OnHScrollChanged(int /*newPosition*/, int /*oldPosition*/) {}

  // Report control hooks: whether a click may change or edit a cell, and
  // whether column borders can be dragged below the header.
  virtual BOOL CanEditItems() const { return !m_bReadOnly; }
  virtual BOOL CanResizeColumnsInRowArea() const { return TRUE; }

  // Lays the in-place tooltip over a cut cell text under the client point.
  virtual void UpdateInplaceToolTip(CPoint point);
  const CDovoInplaceToolTipCtrl& GetInplaceToolTip() const { return m_InplaceToolTip; }

 protected:
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnNcPaint();
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);

  CRect m_rectTrackLine;
  CRect m_rectTrackAnchor;
  BOOL m_bDragSelection = FALSE;
  BOOL m_bDragSelectionBorder = FALSE;
  // A press inside the selection waits to become a drag or a click.
  BOOL m_bDragArmed = FALSE;

 private:
  // The selection mode of a click by the modifier keys; a column-header
  // click passes singleClears FALSE, so that single selection keeps them.
  DWORD GetClickSelectionMode(const CDovoGridItemID& id, BOOL singleClears = TRUE) const;
  // The divider of a resizable column within 2 pixels of x, or -1.
  int HitTestDivider(CPoint point) const;
  void SetCurSelFromMouse(const CDovoGridItemID& id, DWORD mode, CDovoGridItem* hint);
  void ArmClickTimer(CPoint point, BOOL changedCell, BOOL onButton);
  void BeginColumnResize(int column);
  void EndColumnResize(CPoint point);
  void CompleteDelayedClick(CPoint point);
  void ReleaseDragCandidate(CPoint point);
  // The press on the strips around the rows: TRUE when one took it.
  BOOL PressOnStrips(CPoint point);
  void PressInList(CPoint point);
  void PressCurrentItem(CDovoGridRow* row, CDovoGridItem* item, CPoint point, BOOL changedCell, BOOL onButton);
  void RightPressEditor(CDovoGridRow* row, CDovoGridItem* item, CPoint point);
  // The delayed click on the cell, and its release unless it was on the button.
  void ClickAndReleaseItem(CDovoGridItem* item, CPoint point);
  // Scroll codes acted on without the guard against mouse interactions.
  // shown is what the bar showed before the scroll began.
  void ScrollVertByCode(UINT code, UINT position, CScrollBar* bar, const GridScrollBarPicture& shown);
  void ScrollHorzByCode(UINT code, UINT position, CScrollBar* bar, const GridScrollBarPicture& shown);
  void TrackHover(CPoint point);
  // The left edge of the tracked column in client x.
  int GetTrackedColumnLeft() const;
  void ScrollVertTo(int position, const GridScrollBarPicture& shown);
  void ScrollHorzTo(int position, const GridScrollBarPicture& shown);
  int ClampVertPosition(int position, int page) const;
  // The last position a bar of the range and page takes.
  static int LastScrollPosition(int total, int page);

 private:
  friend class CDovoGridItem;
  friend class CDovoGridRow;
  friend class CDovoGridColumnsInfo;

  void RequestLayout(BOOL requestLayout);
  void DeleteAllRows();
  void DeleteGroupRows();
  // The display list while sorted or grouped, else the row list.
  const CList<CDovoGridRow*, CDovoGridRow*>& GetDisplayedRows() const;
  int StoreNewRowId(CDovoGridRow* row, int id, BOOL requestLayout);
  // Rows are collected by pointer: ids after an insertion are stale until
  // the next layout pass.
  void CollectRowsToRemove(int index, CList<CDovoGridRow*, CDovoGridRow*>& rows) const;
  int RemoveCollectedRows(const CList<CDovoGridRow*, CDovoGridRow*>& rows);
  BOOL DeleteRow(CDovoGridRow* row, BOOL requestLayout);
  BOOL DeleteRowAt(POSITION pos, BOOL requestLayout);
  CRect GetGroupByBoxRect() const;
  void FreeSelectionRanges(BOOL unselect, BOOL redraw);
  BOOL UpdateSelectionRange(CDovoGridItemID id, DWORD mode, BOOL newRange, BOOL redraw, int firstColumn, int firstRow,
                            int lastColumn, int lastRow);
  BOOL RemoveItemFromSelection(CDovoGridItemID id, DWORD mode, BOOL redraw, int firstColumn, int firstRow,
                               int lastColumn, int lastRow);
  BOOL IsItemInRange(const CDovoGridRange& range, CDovoGridItemID id) const;
  void SelectRangeCells(const CDovoGridRange& range, BOOL select, BOOL redraw);
  void SelectRowCells(CDovoGridRow* row, const CDovoGridRange& range, BOOL select, BOOL redraw);
  void ResolveSelectionPointers();
  void SendSelNotify(int code, const CDovoGridRange& range, BOOL select);

  void CreateHeaderToolTip();
  void CreateScrollBars();
  void CreateScaledFont(CFont& font, HFONT source, LONG weight);
  void EndCurrentRowEdit();
  void EndMouseInteraction();
  BOOL RouteEditorMouseMessage(CDovoGridRow* row, MSG* pMsg);
  void OpenItemList(CDovoGridRow* row);
  // Ends a header drag without dropping the column.
  void CancelColumnDrag();
  void InvalidateSelection();
  void RedrawRow(CDovoGridRow* row);
  void ReleaseGridCapture();

  // Header strips: the group-by box with its columns or its prompt.
  void DrawGroupByItems(CDC* pDC, const CRect& box);
  void DrawGroupByPrompt(CDC* pDC, CRect area);
  // Colour theme: a record whose first colour is -1 leaves the bar alone.
  static void ApplyScrollBarColors(CDovoScrollBar& scrollBar, const ScrollBarColors& colors, BOOL redraw);
  void ApplyScrollBarStyle(CDovoScrollBar& scrollBar);

  // Layout pass.
  void LayOutStrips(const CRect& client);
  void PlaceScrollBars(const CRect& client);
  // Top and bottom of the rows' band, across the given rectangle.
  CRect GetRowBand(const CRect& rect) const;
  int GetRowHeaderColumnWidth() const;
  CRect GetTopFillerIn(const CRect& client) const;
  // The parts are measured for the printer while it has a DC.
  BOOL IsPrintLayout() const { return m_bIsPrinting && m_pPrintDC != nullptr; }
  void RemakeFontsAndLayOut();
  // The text height of the grid's font in dc.
  int TextHeight(CDC* dc);
  // Virtual mode: each cached row at its index's place.
  void ReposVirtualRows();
  void PlaceVirtualRow(CDovoGridRow* row, int index);
  // A row reaching the row area gives m_nFirstVisibleRow its index when no
  // row above it did.
  void NoteFirstVisibleRow(CDovoGridRow* row, int index);
  // A flat list of rows one line high, none of them hidden: each row's place
  // follows from its index, and a pass places only the rows on screen. The
  // others take their index and are placed when first read, as the pass
  // would have placed them (CDovoGridRow::GetBandRect), from what the pass
  // kept: where row 0 starts, the rows' height, the band across, and the
  // sideways scroll and row shift it ran at.
  struct IndexedPlacement {
    int pass = 0;
    int top = 0;
    int height = 0;
    int left = 0;
    int width = 0;
    int horzScroll = 0;
    CPoint rowShift;
  };
  BOOL CanPlaceRowsByIndex() const;
  void PlaceEveryRow(const CList<CDovoGridRow*, CDovoGridRow*>& rows);
  void PlaceRowsByIndex(const CList<CDovoGridRow*, CDovoGridRow*>& rows);
  IndexedPlacement m_indexedPlacement;
  // The rows of the list shown when the last count of the list's extent
  // found every one of them shown, one line high and no group row; -1
  // otherwise. A layout pass takes it once.
  INT_PTR m_nOneLineRowsCounted = -1;

  // Painting.
  void FillScrollBarCorner(CDC* dc, const CRect& client);
  void DrawColumnLines(CDC* dc);
  void DrawRowsFrom(CDC* dc, const CList<CDovoGridRow*, CDovoGridRow*>& rows, POSITION first);
  // The parts of one row, in the order they are painted.
  struct RowPaint;
  void FillRowLeftOffset(CDC* dc, CDovoGridRow* row, const RowPaint& paint);
  void DrawCaptionArea(CDC* dc, CDovoGridRow* row, const RowPaint& paint);
  void DrawExpandBox(CDC* dc, CDovoGridRow* row, RowPaint& paint);
  void DrawRowMarker(CDC* dc, CDovoGridRow* row, const RowPaint& paint);
  void DrawRowName(CDC* dc, CDovoGridRow* row, const RowPaint& paint);
  void DrawRowItemsAndLines(CDC* dc, CDovoGridRow* row, const RowPaint& paint);
  void DrawHorzLine(CDC* dc, int left, int right, int y);
  void SelectClip(CDC* dc, const CRect& rect);
  void RestoreClip(CDC* dc);
  CRect GetRangeCornerRect(const CDovoGridItemID& id);
  CRect GetSelectionBorderClip(const CDovoGridRange& range, const CRect& border) const;
  // A drag of this grid's cells is over it.
  BOOL IsShowingDropFeedback() const;
  // The cells of a merged block that the layout placed, as one rectangle.
  CRect GetMergedBlockRect(const CDovoGridRange& range) const;
  void DrawHeaderContentImage(CDC* pDC, CRect& rect, const HeaderColumnDrawInfo& info, BOOL sorted, BOOL withText,
                              int filterButtonWidth);
  void DrawHeaderContentSortArrow(CDC* pDC, CRect& rect, const HeaderColumnDrawInfo& info, BOOL ascending);
  void DrawHeaderContentText(CDC* pDC, const CRect& rect, HeaderColumnDrawInfo* info);

 public:
  // Filter bar: one search box per column under the header, each hiding the
  // rows whose cell of its column lacks its text, and a button at its left
  // end that clears them all. Enabling or disabling forgets every text.
  // pColumns lists the columns that get a box (null: all).
  void EnableFilterBar(BOOL bEnable = TRUE, LPCTSTR lpszPrompt = nullptr, BOOL bCaseSensitive = FALSE,
                       const CList<int, int>* pColumns = nullptr, BOOL bRecalcLayout = TRUE);
  BOOL IsFilterBarEnabled() const { return m_bFilterBar; }
  // Makes or removes one column's box; FALSE without a window, when the
  // bar is off, or out of range.
  BOOL SetFilterBarColumn(BOOL bEnable, int nColumn, LPCTSTR lpszPrompt = nullptr);
  // The distinct display texts of a column's cells, sorted by ordinal
  // comparison or in row order; 0 in virtual mode.
  virtual int GetColumnValues(int nColumn, CStringList& lstValues, BOOL bSorted = TRUE, BOOL bVisibleOnly = FALSE);
  // An empty text removes the column's filter.
  virtual void SetFilterBarText(int nColumn, CString strText);
  // Empties every box, lays out once and gives the focus to the grid.
  virtual void ClearFilterBar();
  virtual void SetFilterBarFocusColumn(int nColumn);
  // To the box of the next (or previous) shown column; no wrap at the ends.
  virtual void MoveFilterBarFocus(BOOL bBackward);
  void FocusFilterBarEdit(int nColumn);
  int GetFilterBarFocusColumn() const { return m_nFilterBarFocus; }
  const GridFilterParams& GetFilterParams() const { return m_FilterParams; }
  virtual BOOL IsRowFilteredByFilterBar(CDovoGridRow* pRow);
  // TRUE when the cell's text does not contain the filter text. Cells still
  // packed are filtered by their text without an item.
  virtual BOOL IsItemFilteredByFilterBar(CDovoGridItem* pItem, int nColumn, const CString& strFilter);
  BOOL IsTextFilteredByFilterBar(CString text, const CString& strFilter) const;
  virtual void OnFilterBarChanged(int nColumn);
  virtual CDovoEdit* CreateFilterBarEdit(int nColumn, LPCTSTR lpszPrompt);
  // Places the boxes under their columns and the clear button in the corner.
  virtual void RepositionFilterBar();
  CDovoButton& GetClearFilterButton() { return m_btnClearFilter; }

  // Header buttons: with column filtering every header item carries a button
  // at its right end that opens the column's filter menu and shows the sort
  // state as an image (0 unsorted, 1 ascending, 2 descending).
  virtual BOOL HasHeaderFilterButton(int nColumn);
  // -1 when the strip holds no such image.
  virtual int GetHeaderButtonImage(int nColumn, BOOL bSortable);
  virtual void OnDrawHeaderButton(CDC* pDC, CRect rect, int nColumn, BOOL bSortable);
  // Empty without a button; else the right end of the header item, one
  // button wide at most.
  virtual CRect& GetHeaderFilterButtonRect(CRect& rect, CRect rectItem, int nColumn);
  // Tells the owner of the click, then opens the filter menu when column
  // filtering and filter menus are on.
  virtual void ShowHeaderFilterMenu(int nColumn, CRect rectButton);
  // Takes the menu: the popup destroys it, or this does when no popup opens.
  // Closes an open popup menu first; (-1, -1) opens under the column's button.
  BOOL ShowFilterMenu(HMENU hMenu, UINT nCommandId, int nColumn, DOVO_FILTER_COLUMN_INFO* pInfo, CStringList& lstValues,
                      int x, int y);
  // The column's name when its header text was cut, else empty.
  virtual void GetColumnHeaderTooltip(int nColumn, int x, int y, CString& strText);
  virtual void GetFilterButtonTooltip(int nColumn, CString& strText);
  // Header button images supplied by the caller, not owned; null: the grid's.
  void SetHeaderButtonImages(CDovoToolBarImages* pImages) { m_pHeaderBtnImages = pImages; }
  CDovoToolBarImages& GetBuiltInHeaderButtonImages() { return m_HeaderBtnImages; }
  // Column filtering: a filter button on every header item and the callback
  // that hides rows (null: none), given the row and lCallbackData. The first
  // enable makes the filter that the filter menus record into (CreateFilter).
  void EnableFilter(BOOL bEnable = TRUE, BOOL (*pfnCallback)(CDovoGridRow*, LPARAM) = nullptr,
                    LPARAM lCallbackData = 0);
  BOOL IsFilterEnabled() const { return m_bFilterEnabled; }
  CDovoGridFilter* GetColumnFilter() const { return m_pColumnFilter; }
  // With column filtering, a header button opens the column's filter menu:
  // the first submenu of the menu resource (0: none) above the values, each
  // sending nCommandId (0: 102) to the grid when chosen.
  void EnableFilterMenu(BOOL bEnable = TRUE, UINT nMenuResId = 0, UINT nCommandId = 0);
  BOOL IsFilterMenuEnabled() const { return m_bFilterMenu; }

 protected:
  afx_msg void OnFilterMenuCommand();
  afx_msg void OnClearFilterCommand();
  afx_msg BOOL OnHeaderToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
  // Makes the header tooltip anew when the grid tooltip type is in wParam.
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);

  GridFilterParams m_FilterParams;
  CDovoToolBarImages m_FilterBarImages;
  // The button-face colour the filter bar's image was last prepared for.
  COLORREF m_clrFilterBarImageFace = static_cast<COLORREF>(-1);
  CDovoButton m_btnClearFilter;
  BOOL m_bClearingFilters = FALSE;
  BOOL m_bFilterMenu = FALSE;
  UINT m_nFilterMenuResId = 0;
  UINT m_nFilterMenuCmdId = 0;
  // The header tooltip's text, kept while the tooltip shows it.
  CString m_strHeaderToolTip;

 private:
  void PrepareFilterBarImages();
  void CreateClearFilterButton();
  void PlaceClearFilterButton(const CRect& work);
  void PlaceFilterBarEdit(int column, const CRect& work);

 public:
  // Sorting and grouping. The sort state lives in the columns info; the
  // display list is rebuilt from it by the next ReposRows. A header click
  // (flag 0x04) cycles ascending, descending, then ascending again, or none
  // with multiple sort.
  virtual void Sort(int column, BOOL ascending = TRUE, BOOL add = FALSE);
  virtual void ToggleSortColumn(int column);
  // Change the sort state for the next rebuild without laying out.
  void SetSortColumn(int column, BOOL ascending, BOOL add);
  BOOL RemoveSortColumn(int column);
  BOOL IsMultipleSort() const { return m_Columns.IsMultipleSort(); }
  // Rebuilds the display list: a stable sort of every row by the group-by
  // and sort keys, with a group row in front of each new group; with
  // m_bSortEnabled off the rows are inserted one by one instead.
  virtual void ReSort();
  virtual int CompareRowsBySortColumns(CDovoGridRow* pRow1, CDovoGridRow* pRow2);
  // The keys of the rebuild under way (group-by keys first); not owned.
  void SetSortContext(int* pColumns, int nCount, int nGroupCount);
  BOOL GetSortContext(int** ppColumns, int* pnCount, int* pnGroupCount) const;
  // 1 retires the group rows of the last rebuild, 2 deletes the retired
  // ones, 0 deletes both.
  void ClearGeneratedRows(int nMode);
  // Comparison: -1, 0 or 1 for cells; rows by one column in its direction;
  // rows as members of groups by their group numbers, else by value.
  virtual int CompareItems(const CDovoGridItem* pItem1, const CDovoGridItem* pItem2) const;
  virtual int CompareRows(const CDovoGridRow* pRow1, const CDovoGridRow* pRow2, int nColumn) const;
  virtual int CompareGroups(const CDovoGridRow* pRow1, const CDovoGridRow* pRow2, int nColumn) const;
  // Captions of generated group rows: "column: value", or the caption of a
  // group number; every row has none (-1) in the base grid. A row whose
  // cells are still packed is captioned by its text without an item.
  virtual CString GetGroupCaption(int nColumn, CDovoGridItem* pItem);
  CString FormatGroupCaption(int nColumn, const CString& label);
  virtual int GetGroupNumber(const CDovoGridRow* /*pRow*/, int /*nColumn*/) const { return -1; }
  virtual CString GetGroupNumberCaption(int /*nGroupNumber*/, int /*nColumn*/) const { return CString(); }
  // The group-by list as the group-by box changes it; both rebuild the rows.
  int InsertGroupColumn(int nPos, int nColumn);
  BOOL RemoveGroupColumn(int nColumn);
  // A header or group-by item press that may end as a click (sorting) or a
  // drop: on the header, in the group-by box, on the column chooser or out
  // of the grid. The release ends it with apply, a cancel without.
  virtual BOOL BeginColumnDrag(int column, const CRect& rect, BOOL fromGroupByBox, BOOL fromChooser);
  virtual BOOL EndColumnDrag(int x, int y, BOOL apply);

  // Column dragging past a click: at the screen point the drag image
  // follows the pointer and the drop arrows mark where the column would
  // land; FALSE while nothing is dragged or the pointer has not left the
  // press yet.
  virtual BOOL OnColumnDrag(CPoint point);
  // The press a column drag measures its distance from, client coordinates.
  void SetColumnDragPressPoint(CPoint point) { m_ptColumnDragPress = point; }
  // The column being dragged, -1 while none is.
  int GetDraggedColumn() const { return m_nDragColumn; }
  BOOL IsColumnDragFromGroupByBox() const { return m_bDragGroupItem; }
  BOOL IsColumnDragFromChooser() const { return m_bDragFromChooser; }
  // The drag image and the drop arrows; null while there are none.
  CWnd* GetColumnDragWnd() const;
  CWnd* GetColumnDropWnd() const;
  // What a dragged column may do: hide when grouped, leave the grid (header
  // flag 0x02), land at a display position (from the old one, -1 when
  // hidden), leave for the column chooser, join the group-by list.
  virtual BOOL HideColumnWhenGrouped(int /*column*/) const { return FALSE; }
  virtual BOOL CanHideColumnByDrag(int /*column*/) const { return (m_dwHeaderFlags & 0x02) != 0; }
  virtual BOOL CanMoveColumn(int /*newPosition*/, int /*oldPosition*/) const { return TRUE; }
  virtual BOOL CanHideColumnToChooser(int /*column*/) const { return TRUE; }
  virtual BOOL CanGroupByColumn(int /*column*/) const { return TRUE; }

  // The column chooser: a floating list of the hidden columns, made on the
  // first show at the remembered rectangle (screen coordinates), or 100 x
  // 100 at the grid's right edge 50 pixels below its top when none is.
  // Hiding keeps the window; the grid owns it.
  void ShowColumnsChooser(BOOL show = TRUE, BOOL themed = FALSE);
  BOOL IsColumnsChooserVisible() const;
  CDovoGridColumnChooser* GetColumnChooser() const { return m_pColumnChooser; }
  // The chooser's window went (with its owner, perhaps before the grid's).
  void ForgetColumnChooser(const CDovoGridColumnChooser* chooser) {
    if (m_pColumnChooser == chooser) m_pColumnChooser = nullptr;
  }
  const CRect& GetColumnChooserRect() const { return m_rectColumnChooser; }
  void SetColumnChooserRect(const CRect& rect) { m_rectColumnChooser = rect; }
  BOOL IsColumnChooserThemed() const { return m_bColumnChooserThemed; }
  // Shown by an empty chooser instead of its own text, when not empty.
  const CString& GetColumnChooserEmptyText() const { return m_strColumnChooserEmptyText; }
  void SetColumnChooserEmptyText(LPCTSTR text) { m_strColumnChooserEmptyText = text; }
  // The chooser was closed by the user: the visible flag goes, and the
  // owner hears "ZURE_GRID_ON_HIDE_COLUMNCHOOSER".
  virtual void OnHideColumnChooser();
  // The chooser, when there is one, lists the hidden columns again after a
  // column was shown or hidden.
  void UpdateColumnChooser();

  // The column arrangement in the registry, under the workspace's section
  // "DOVOGrids", one key per grid: "<profile>DOVOGrid-<index>". FALSE when
  // nothing was restored, or when the state could not be written whole.
  virtual BOOL LoadState(LPCTSTR profileName, int index);
  virtual BOOL SaveState(LPCTSTR profileName, int index);

 protected:
  CDovoHeaderItemDragWnd* m_pWndHeaderDrag = nullptr;
  CDovoHeaderItemDropWnd* m_pWndHeaderDrop = nullptr;
  // The press that began the column drag (client) and the dragged item
  // (screen).
  CPoint m_ptColumnDragPress;
  CRect m_rectColumnDrag;
  CRect m_rectColumnChooser;
  BOOL m_bColumnChooserVisible = FALSE;
  BOOL m_bColumnChooserThemed = FALSE;
  CString m_strColumnChooserEmptyText;

 private:
  GridColumnDrop GetColumnDropTarget(int column, CPoint point);
  void ShowColumnDropMarker(CPoint point);
  void HideColumnDropMarker();
  void SetColumnDragCursor(const GridColumnDrop& drop);
  void DestroyColumnDragWindows();
  BOOL DropColumn(int column, const GridColumnDrop& drop, BOOL fromGroupByBox, BOOL fromChooser, BOOL dragged);
  BOOL DropColumnInGroupByBox(int column, const GridColumnDrop& drop, BOOL fromGroupByBox, BOOL dragged);
  BOOL DropColumnOnHeader(int column, const GridColumnDrop& drop, BOOL fromGroupByBox, BOOL dragged);
  void RemoveDraggedColumn(int column, BOOL fromGroupByBox);
  void RebuildAfterColumnDrop();

 protected:
  // Group rows of the previous rebuild, owned until the new ones exist.
  CList<CDovoGridRow*, CDovoGridRow*> m_lstRetiredGroupRows;
  // The first retired group row that listed each member row.
  std::unordered_map<const CDovoGridRow*, CDovoGridRow*> m_mapRetiredGroupOfRow;
  int* m_pSortColumns = nullptr;
  int m_nSortColumns = 0;
  int m_nSortGroupColumns = 0;

 private:
  // The display list from the sorted rows; sharesGroup tells whether the row
  // at a position shares the group of a level with the row before it.
  void BuildGroupedDisplayList(const std::vector<CDovoGridRow*>& rows,
                               const std::function<bool(size_t, int)>& sharesGroup);
  void SortByKeys(const std::vector<CDovoGridRow*>& rows, const GridRowSortKeys& sortKeys);
  void SortByComparingRows(std::vector<CDovoGridRow*>& rows, const std::vector<int>& keys);
  void InsertRowsOneByOne();
  void RebuildAfterSortChange();
  // Rebuilds the list shown and places the rows, once.
  void RelayOutRows();

 public:
  // In-place editor input: a character typed on the grid starts an edit of
  // the current cell and goes to its editor, the editor's list and focus
  // notifications reach the current row, and the clipboard, undo,
  // select-all and Delete keys become the editor's messages.
  BOOL IsSelectionChar(UINT character) const;
  BOOL CanBeginEditWithChar(UINT character, UINT repeat, UINT flags) const;
  virtual BOOL ProcessEditClipboardKey(UINT key);
  // "ZURE_GRID_ITEM_BEGININPLACEEDIT" (sent) and
  // "ZURE_GRID_ITEM_ENDINPLACEEDIT" (sent later, from the grid's own queue)
  // to the owner, with the edit reason in the record's last field; the end
  // clears both reasons.
  virtual void OnBeginInplaceEdit(CDovoGridItem* item);
  virtual void OnEndInplaceEdit(CDovoGridItem* item);
  // An empty cell is edited as an empty string; FALSE opens no editor.
  virtual BOOL PrepareEmptyItemValue(int row, int column, CDovoGridItem* item);
  // Called once a cell has made its in-place editor; nothing in the grid.
  virtual void OnInplaceEditCreated(CDovoGridItem* /*item*/, CWnd* /*editor*/) {}
  // A colour cell's popup: the colour picked in it goes into the current
  // colour cell, and once it has closed, the cell's button comes up and its
  // editor takes the focus back.
  virtual void OnColorPopupClosed();
  virtual void SetColorOfCurrentItem(COLORREF color);

 protected:
  afx_msg void OnChar(UINT character, UINT repeat, UINT flags);
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor);
  afx_msg void OnInplaceSelEndOk();
  afx_msg void OnInplaceCloseUp();
  afx_msg void OnInplaceEditKillFocus();
  afx_msg void OnInplaceComboKillFocus();

 private:
  // After the typed character: a cell that opened no editor (a check cell,
  // or one whose key ended the edit) leaves no edit and no capture behind.
  void FinishEditWithoutEditor(CDovoGridRow* row);
  // The focus left the editor or its list for focus: the edit ends, stored,
  // unless the focus stayed inside the grid; refused, it goes back to editor.
  void EndEditOnFocusLeaving(CWnd* editor);

  // In-place edit keys, deferred end notifications and range operations.
 public:
  // Whether the key may end an edit: Enter without Shift or Ctrl, Escape, F4.
  virtual BOOL CanEndInplaceEditOnChar(UINT key, UINT repeat, UINT flags);
  // A key that reached the open editor; TRUE when the grid used it.
  virtual BOOL OnInplaceEditKeyDown(CDovoGridRow* row, MSG* pMsg);
  // Walks over the shown rows of a range (filtered rows and rows under
  // collapsed groups left out), and over its columns in display order from
  // whichever end comes first; any callback may be null.
  using RowInRangeCallback = void (*)(CDovoGridRow* row, const CDovoGridRange& range, void* context);
  using ItemInRangeCallback = void (*)(CDovoGridItem* item, const CDovoGridRange& range, void* context);
  using ColumnInRangeCallback = void (*)(int column, const CDovoGridRange& range, void* context);
  void ForEachRowInRange(const CDovoGridRange& range, RowInRangeCallback rowStart, void* rowStartContext,
                         RowInRangeCallback rowEnd, void* rowEndContext, ItemInRangeCallback item, void* itemContext);
  void ForEachColumnInRange(const CDovoGridRange& range, ColumnInRangeCallback column, void* context) const;
  static void NormalizeRange(CDovoGridRange& range);
  // Editing commands on the selection; FALSE when refused or nothing changed.
  virtual BOOL ClearSelectedCells(BOOL ask);
  virtual BOOL DeleteSelectedRows();
  virtual BOOL IsCutEnabled();
  virtual BOOL IsCopyEnabled();
  virtual BOOL IsPasteEnabled();
  virtual BOOL IsClearEnabled();

 protected:
  afx_msg LRESULT OnSendPendingEndEdit(WPARAM wParam, LPARAM lParam);

 private:
  BOOL EndEditByKey(DWORD reason, BOOL shift, BOOL ctrl);
  BOOL IsEditListDropped(CDovoGridRow* row) const;
  BOOL HasValidCurrentCell() const;
  BOOL IsCurrentRowEditing() const;
  // End records not yet sent to the owner, oldest first; each stays here
  // until the owner has been sent it, and none outlives the window.
  std::list<GridNotifyInfo> m_lstPendingEndEdits;

  // find, accessibility and report
 public:
  // A cell going away: end records still waiting for the owner keep its
  // row and column but no longer point at it.
  void ForgetPendingEndEdits(const CDovoGridItem* item);
  // The Tab-navigation flags (MoveToNextCell) that follow an edit ended for
  // that reason; 0 for a reason that moves nothing.
  virtual DWORD GetMoveFlagsForEndReason(DWORD reason) const;
  // Fills the header (grid window, control id, code) and sends WM_NOTIFY to
  // the owner; 0 without an owner window.
  LRESULT SendNotify(NMHDR* header, int code);
  // The margins that cut a row's preview out of its rectangle; none here.
  virtual CRect GetPreviewMargins(CDovoGridRow* row) const;

  // Find: by the modeless dialog, a repeat of the last search (the dialog
  // message without a dialog), or Find itself. A hit becomes the current
  // cell; every search ends with "ZURE_GRID_FIND_RESULT" to the owner.
  // Replace finds nothing, and a virtual grid never finds anything.
  virtual BOOL ShowFindDialog(BOOL findOnly = TRUE);
  virtual void CloseFindDialog();
  virtual BOOL Find(LPCTSTR text, DWORD dialogFlags, DWORD scope);
  virtual void OnPrepareFindString(CString& /*text*/) {}
  virtual void OnFindNotFound(LPCTSTR text);
  virtual void OnFindFound(LPCTSTR text, int row, int column);
  // The search starts one step after the start cell (the current cell, or
  // the first cell, when the start is no cell), wrapping once at the end.
  virtual BOOL FindItem(CDovoGridItemID& found, int startRow, int startColumn, const GridFindOptions& options);
  virtual CDovoGridItem* FindInRow(CDovoGridRow* row, int& column, int startColumn, const GridFindOptions& options);
  virtual CDovoGridItem* FindInColumn(int column, int& row, int startRow, const GridFindOptions& options);
  virtual BOOL MatchItemText(CDovoGridItem* item, const GridFindOptions& options);
  // The row's cell matched as MatchItemText does, without making the item
  // of a packed cell.
  BOOL MatchCellText(CDovoGridRow* row, int column, const GridFindOptions& options);
  virtual BOOL MatchRowText(CDovoGridRow* row, int& position, int start, const GridFindOptions& options);
  // From the find dialog's flags (down 0x1, whole word 0x2, match case 0x4)
  // and a GridFindScope word; the prefix flag is left as it is.
  virtual void SetFindOptions(GridFindOptions& options, DWORD dialogFlags, DWORD scope);
  CDovoGridFindDlg* GetFindDialog() const { return m_pFindDlg; }
  void OnFindDialogGone(const CDovoGridFindDlg* dialog);

  // Accessibility: the grid is a table whose children are the rows of the
  // displayed sequence, child n the row with id n - 1 (hidden rows count);
  // a virtual grid has none. Each row describes itself into the record.
  BOOL FillAccessibleChildData(long childId) override;
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** result) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT accSelect(long flags, VARIANT child) override;
  HRESULT accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;
  HRESULT put_accName(VARIANT child, BSTR name) override;
  HRESULT put_accValue(VARIANT child, BSTR value) override;

 protected:
  afx_msg LRESULT OnFindReplace(WPARAM wParam, LPARAM lParam);

 private:
  // Shown as the range walk shows rows: a flat sorted list hides only
  // filtered rows, any other list also rows under collapsed groups.
  BOOL IsRowShown(CDovoGridRow* row);
  BOOL StepFindStart(CDovoGridItemID& start, const GridFindOptions& options) const;
  BOOL FindByRows(CDovoGridItemID& found, const CDovoGridItemID& start, const GridFindOptions& options);
  BOOL FindByColumns(CDovoGridItemID& found, const CDovoGridItemID& start, const GridFindOptions& options);
  void SendFindResult(LPCTSTR text, int row, int column);
  // The dialog outlives no grid: it is closed, and told, when the grid goes.
  void DetachFindDialog();
  // The row a child id names, or null.
  CDovoGridRow* GetAccessibleRow(const VARIANT& child) const;

  // Owned by itself: it deletes itself when its window goes.
  CDovoGridFindDlg* m_pFindDlg = nullptr;
  // transfer
 public:
  // Archive hooks of the serialize manager: a row or cell made from the
  // archive (null when it cannot be, or when the cell refuses its place),
  // a cell put in place of the row's cell at the column (only checked when
  // asked), and a cell appended to a new row at index (its cell count).
  // Archive exceptions pass through to the manager.
  virtual CDovoGridRow* ReadRowFromArchive(CArchive& ar, int rowId);
  virtual CDovoGridItem* ReadItemFromArchive(CArchive& ar, int rowId, int column);
  virtual BOOL ReplaceItemFromArchive(CArchive& ar, CDovoGridRow* row, int column, BOOL checkOnly);
  virtual BOOL AppendItemFromArchive(CArchive& ar, CDovoGridRow* row, int index);
  CDovoGridSerializeManager* GetSerializeManager() const { return m_pSerializeManager; }

  // HTML tables of a block of cells or of the whole grid, appended to html;
  // the flags are not used.
  virtual void ExportRangeToHTML(CString& html, const CDovoGridRange& range, DWORD flags);
  virtual void ExportToHTML(CString& html, DWORD flags);
  virtual void ExportRowToHTML(CDovoGridRow* row, CString& html);
  // '&', '<', '>' and '"' as entities, in place.
  virtual void EscapeHTML(CString& text);

  // Copy flags: 0x1 text split by the separator member, quoted; 0x2 text
  // split by tabs; 0x10 HTML; -1 means 0x12.
  virtual void CopyRangeToText(CString& text, const CDovoGridRange& range, DWORD flags);
  virtual void QuoteForText(CString& text, DWORD flags);
  virtual CString GetTextSeparator(DWORD flags);
  // The most recent block as HTML and text, and every block in the grid's
  // own format; TRUE when each format asked for was placed.
  virtual BOOL Copy(DWORD flags = static_cast<DWORD>(-1));
  // Copies, then clears the copied cells without asking (or removes the
  // rows, when whole rows are copied).
  virtual BOOL Cut(DWORD flags = static_cast<DWORD>(-1));
  // The grid's own format from the clipboard at the current cell.
  virtual BOOL Paste();
  // The most recent block, or the whole grid without one, as HTML and as
  // the HTML text.
  virtual BOOL CopyHTML();
  BOOL PasteFromDataObject(COleDataObject* data, int row, int column, BOOL redraw);
  // The clipboard must be open; each answers the handle placed, or null.
  HGLOBAL SetClipboardHTMLFormat(LPCWSTR html, int length);
  HGLOBAL SetClipboardUnicodeText(LPCWSTR text, int length);
  // Places every selected block in the grid's format. cut marks the data so
  // that a paste into this grid, while the clipboard still holds it, clears
  // its source.
  HGLOBAL SetClipboardGridData(BOOL cut);
  // The UTF-8 bytes of exactly length characters, zero-terminated in buffer
  // (left empty for none); answers the byte count.
  static int ToUTF8(LPCWSTR text, int length, std::vector<char>& buffer);

  // Cell drag and drop, in client coordinates. The drop target forwards each
  // step of a drag over the window here; the effect is 1 copy (Ctrl), 2 move.
  virtual DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point);
  virtual void OnDragLeave();
  virtual DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
  virtual BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);
  virtual DROPEFFECT OnDragScroll(DWORD keyState, CPoint point);
  // A press that may become a drag of the selection, the drag itself once
  // the pointer moved more than 5 pixels (TRUE when it ran or the owner took
  // it), and the end of either.
  virtual void StartDragTracking(CPoint point);
  virtual BOOL DoDragCells(CPoint point);
  virtual void StopDragTracking();
  virtual void HideDropRangeMarker();
  virtual BOOL CanDropAt(COleDataObject* data, DWORD keyState, CPoint point);
  virtual BOOL DropAt(COleDataObject* data, DROPEFFECT effect, CPoint point);
  // Rows data lands before (0) or after (1) the target row, cells data on
  // the target cell (2).
  int GetDropPosition() const { return m_nDropPosition; }
  int GetDropEffect() const { return m_nDropEffect; }
  CDovoGridItemID GetDropTargetCell() const { return m_idDropTarget; }
  const CRect& GetDropRangeMarker() const { return m_rectDropFrame; }
  const CRect& GetDropInsertionMarker() const { return m_rectDropMarker; }

 protected:
  CString m_strTextSeparator = L";";
  // Set by a copy made for a cut, with the clipboard's sequence number right
  // after it: a paste honours it only while the clipboard holds that copy.
  BOOL m_bCutPending = FALSE;
  DWORD m_dwCutClipboardSequence = 0;
  BOOL m_bWholeRowDrag = FALSE;
  CDovoGridItemID m_idDragSource{0, 0};
  CDovoGridItemID m_idDropTarget{0, 0};
  int m_nDropEffect = 0;
  int m_nDropPosition = 2;

 private:
  friend class CDovoGridSerializeManager;
  BOOL IsCutMarkCurrent() const;
  BOOL PlaceCopiedFormats(DWORD flags, const CString& html, const CString& text);
  void ShowDropRangeMarker();
  void ShowDropInsertionMarker();
  void HideDropMarkers();
  // The drag of cells neither armed nor under way, nothing dropped.
  void ResetDragTracking();
};
