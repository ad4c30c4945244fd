#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridColumnsInfo.h"
#include "ui/grid/CDovoGridItemID.h"
#include "ui/grid/CDovoGridRange.h"

class CDovoGridItem;
class CDovoGridRow;

// The grid control: a child window of rows of cells under a column header.
// Its owner creates the window and the columns, then adds rows made by the
// grid's row factory; row changes post one deferred layout pass per batch.
// The grid owns every row it holds, and every row owns its items.
class CDovoGridCtrl : public CWnd {
  DECLARE_DYNAMIC(CDovoGridCtrl)

 public:
  CDovoGridCtrl();
  ~CDovoGridCtrl() override;

  // A window of the class "DOVOGridCtrl" with no text.
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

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
  void AddRowItems(CDovoGridRow* row, int columnCount);

  // Row store. AddRow takes the row and returns its id; with requestLayout
  // it posts one layout pass for all changes until the queue is served.
  int AddRow(CDovoGridRow* row, BOOL requestLayout = TRUE);
  // Before or after the row at that index of the row list; first or last
  // when there is none. Answers the new row's id.
  int InsertRowBefore(int index, CDovoGridRow* row, BOOL requestLayout = TRUE);
  int InsertRowAfter(int index, CDovoGridRow* row, BOOL requestLayout = TRUE);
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
  int GetRowCount() const { return static_cast<int>(m_lstRows.GetCount()); }

  // Selection.
  CDovoGridRow* GetCurSel() const;
  CDovoGridItem* GetCurSelItem() const { return m_pSelItem; }
  CDovoGridItemID GetCurSelItemID() const { return m_idActive; }
  // Null clears the selection.
  void SelectRow(CDovoGridRow* row, BOOL redraw = TRUE);
  // Selects, extends or clears by the GridSelectionMode bits; TRUE when the
  // request was carried out.
  virtual BOOL SetCurSel(CDovoGridItemID id, DWORD mode, BOOL redraw = TRUE);
  int GetSelectionRangeCount() const { return static_cast<int>(m_lstSel.GetCount()); }
  BOOL GetSelectionRange(int index, CDovoGridRange& range) const;
  BOOL IsItemInSelection(CDovoGridItemID id) const;

  // Layout: places the header and the rows from the font and the columns,
  // then redraws. Does nothing without a window or while it runs already.
  virtual void AdjustLayout();
  virtual void SetRowHeight();
  virtual void ReposRows();
  // The width of the area in front of each row's first cell.
  virtual int GetRowExtraOffset() const;
  virtual int GetRowExtraOffsetWidth() const { return m_nBaseRowHeight; }
  const CRect& GetListRect() const { return m_rectList; }
  const CRect& GetHeaderRect() const { return m_rectHeader; }
  int GetRowHeight() const { return m_nRowHeight; }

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
  // column headers the whole height.
  void EnableHeader(BOOL enable = TRUE, DWORD flags = 0);
  DWORD GetHeaderFlags() const { return m_dwHeaderFlags; }

  // The owner's colours; a field of -1 leaves that colour to the look.
  const CDovoGridColors& GetColorTheme() const { return m_ColorData; }
  void SetColorTheme(const CDovoGridColors& colors) { m_ColorData = colors; }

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

 protected:
  virtual void InitControl();
  // Sent to the owner around each range change (LVN_ITEMCHANGING, then
  // LVN_ITEMCHANGED).
  void NotifySelChanging(const CDovoGridRange& range, BOOL select);
  void NotifySelChanged(const CDovoGridRange& range, BOOL select);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnAdjustLayoutMessage(WPARAM wParam, LPARAM lParam);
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
  // Given by WM_SETFONT; not owned.
  HFONT m_hFont = nullptr;

  CRect m_rectList;
  CRect m_rectHeader;
  int m_nBaseRowHeight = 0;
  int m_nRowHeight = 0;

  CDovoGridColumnsInfo m_Columns;
  int m_nFirstVisibleRow = -1;
  // Zoom factor of the columns and rows.
  double m_dScale = 1.0;
  // 0 while the group-by box is hidden.
  int m_nGroupByBoxHeight = 0;
  CRect m_rectSelBorder;

  CList<CDovoGridRow*, CDovoGridRow*> m_lstRows;
  CList<CDovoGridRange*, CDovoGridRange*> m_lstSel;
  CDovoGridItemID m_idActive;
  CDovoGridItemID m_idLastSel;
  CDovoGridRow* m_pSelRow = nullptr;
  CDovoGridItem* m_pSelItem = nullptr;
  CDovoGridRow* m_pLastSelRow = nullptr;
  CDovoGridItem* m_pLastSelItem = nullptr;

  BOOL m_bRebuildDisplayList = TRUE;
  BOOL m_bHoldUpdateWindow = FALSE;
  BOOL m_bInAdjustLayout = FALSE;
  BOOL m_bLayoutPosted = FALSE;

  BOOL m_bSingleSel = FALSE;
  BOOL m_bWholeRowSel = FALSE;

  int m_nRowIdCounter = -1;

 public:
  // Lines beyond the first of the multi-line rows attached to the grid; the
  // rows keep it as they attach, collapse and go.
  int GetExtraLineCount() const { return m_nExtraLines; }

 protected:
  int m_nExtraLines = 0;

 private:
  friend class CDovoGridItem;
  friend class CDovoGridRow;
  friend class CDovoGridColumnsInfo;

  void RequestLayout(BOOL requestLayout);
  void DeleteAllRows();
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
};
