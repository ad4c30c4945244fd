#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <memory>

#include "ui/foundation/CDovoBaseAccessibleObject.h"
#include "ui/grid/GridPackedCells.h"

class CDovoGridCtrl;
class CDovoGridItem;

// One line of the grid: one item per column, addressed by column index.
// Owns its items; the grid owns the row once it is added, and every row of a
// group, sub-rows included, is held by the grid on its own. An accessible
// table row whose children are its row-header cell and its items.
class CDovoGridRow : public CDovoBaseAccessibleObject {
  DECLARE_SERIAL(CDovoGridRow)

 public:
  // The column count is not used: items come from AddItem or the grid's
  // row factory.
  explicit CDovoGridRow(int columnCount = 0, DWORD_PTR data = 0);
  // A group row; the caption is the business of the classes that show one.
  explicit CDovoGridRow(LPCTSTR caption, DWORD_PTR data = 0);
  // Leaves the group it belongs to and lets its sub-rows go, so that rows
  // of a group may be deleted in any order.
  ~CDovoGridRow() override;
  CDovoGridRow(const CDovoGridRow&) = delete;
  CDovoGridRow& operator=(const CDovoGridRow&) = delete;
  // Rows come from the grid's block pools, as their cells do.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);

  // Null for an index outside the row's items. Packed cells get their
  // items here.
  CDovoGridItem* GetItem(int column) const;
  int GetItemCount() const {
    return m_pPackedCells != nullptr ? m_pPackedCells->Count() : static_cast<int>(m_arrItems.GetSize());
  }
  // Fills the row's cells in one go, as a long list does. A row without
  // items keeps them packed in one block and makes their items, from the
  // grid's item factory, only when one is asked for: to be painted, edited
  // or read through GetItem. The items then hold what SetValue and SetImage
  // would have given them. A row with items has them take the values.
  void SetCells(const GridCellValue* cells, int count);
  bool HasPackedCells() const { return m_pPackedCells != nullptr; }
  // Null once the items are made.
  const GridPackedCells* GetPackedCells() const { return m_pPackedCells.get(); }
  // A cell read without making its item: the label its item shows (its
  // GetLabel) and its image. Empty, and -1, for a column the row does not
  // have.
  CString GetItemLabel(int column) const;
  int GetItemImage(int column) const;
  // Makes this row the item's owner and gives it its column index.
  void AddItem(CDovoGridItem* item);
  // The grid's item factory; null without a grid.
  virtual CDovoGridItem* CreateItem(int row, int column);
  // Puts item into a column of the row and deletes the one it replaces; the
  // grid's current and last-selected items follow, and a repositioned row
  // keeps its id. FALSE for a column outside the row or no item.
  virtual BOOL ReplaceItem(int column, CDovoGridItem* item, BOOL redraw, BOOL reposition);
  // Whether the grid lets item take a column's place; FALSE without an item
  // or a grid.
  virtual BOOL CanReplaceItem(int column, CDovoGridItem* item);
  // Passes a user's change of an item on to the grid, which tells its owner;
  // FALSE without a grid or when nobody answered.
  virtual BOOL OnItemChanged(CDovoGridItem* item, int row, int column);
  // The items' texts in column order, joined by the grid's separator and a
  // blank; a row without values says so.
  virtual CString GetItemsText();
  virtual BOOL HasValueField() const { return TRUE; }

  // Takes the grid as owner of this row and its sub-rows, and counts their
  // extra lines there.
  void AttachToGrid(CDovoGridCtrl* grid);
  CDovoGridCtrl* GetOwnerList() const { return m_pGrid; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR data) { m_dwData = data; }
  // The row's position in the list being displayed; -1 until added.
  int GetRowId() const { return m_nRowId; }
  // Where the row lies now: a row the grid's last scrolls left alone
  // follows them first.
  const CRect& GetRect() const {
    FollowRowShift();
    return m_Rect;
  }
  BOOL IsEnabled() const { return m_bEnabled; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  DWORD GetFlags() const { return m_dwFlags; }
  // Flag 0x100 marks a group row that the grid made for grouping.
  void SetFlags(DWORD flags) { m_dwFlags = flags; }
  // The text lines the row spans; fewer than one counts as one.
  int GetLines() const { return m_nLines; }
  void SetLines(int lines);

  // Sub-rows. A group row that belongs to a grid puts a new sub-row into the
  // grid's rows after its own sub-tree; one that does not yet only lists it,
  // and the caller adds the sub-row to the grid after the group row.
  void AllowSubItems(BOOL allow = TRUE);
  BOOL IsGroup() const { return m_bGroup; }
  BOOL AddSubItem(CDovoGridRow* row, BOOL redraw = TRUE);
  int GetSubItemsCount(BOOL recursive = FALSE) const;
  // Null out of range.
  CDovoGridRow* GetSubItem(int index) const;
  // Appends the sub-rows, each before its own sub-rows when recursive.
  void GetSubItems(CList<CDovoGridRow*, CDovoGridRow*>& rows, BOOL recursive = FALSE) const;
  BOOL IsSubItem(const CDovoGridRow* row) const;
  CDovoGridRow* FindSubItemByData(DWORD_PTR data) const;
  CDovoGridRow* FindSubItemById(int rowId) const;
  void SetParent(CDovoGridRow* parent);
  CDovoGridRow* GetParent() const { return m_pParent; }
  virtual int GetHierarchyLevel() const;
  BOOL IsParentExpanded() const;
  // Shown by the hierarchy (every parent expanded) and not hidden by the
  // grid's filter.
  virtual BOOL IsVisible();
  BOOL IsFilteredOut();
  // The caption: a group row made for grouping is named by the grid, any
  // other group row "Group"; other rows have none.
  virtual CString GetName();

  // Shows or hides the sub-rows and lays the grid out again.
  void Expand(BOOL expand = TRUE);
  BOOL IsExpanded() const { return m_bExpanded; }
  // Called before the expanded state changes.
  virtual void OnExpand(BOOL expand);

  // The grid's current row, or marked selected by a selection range.
  BOOL IsSelected() const;
  // Whether a selection range may mark the row.
  virtual BOOL IsSelectable() const;
  // Whole-row single selection: this row became the current one, or stopped
  // being it.
  virtual void OnSelect(CDovoGridRow* /*oldRow*/) {}
  virtual void OnDeselect(CDovoGridRow* /*newRow*/) {}

  // Takes the next row id, its rectangle from y and its items' rectangles
  // across the columns; y moves to the next row's top.
  void Reposition(int& y);
  // This row when the point lies in it, with the cell hit (column, item and
  // area 2), or column -1 with area 0 on a group row's expand box and area 1
  // elsewhere; null outside the row.
  CDovoGridRow* HitTest(CPoint point, int& column, CDovoGridItem*& item, int* area = nullptr);

  // The row's own record in the grid's archives (its items and sub-rows are
  // written around it). It is read exactly as written; a test-only read
  // consumes it and changes nothing.
  virtual void ReadFromArchive(CArchive& ar, BOOL testOnly);
  virtual void WriteToArchive(CArchive& ar);
  void Serialize(CArchive& ar) override;
  // In-place editing as the grid drives it: the cell under the
  // point, or the grid's current cell without one, opens its editor;
  // OnUpdateValue stores what the open editor holds (FALSE when the cell
  // refuses it) or, with no editor open, reports the current cell changed.
  virtual BOOL OnUpdateValue();
  virtual BOOL OnEdit(LPPOINT point);
  virtual BOOL OnEndEdit();
  virtual BOOL OnDblClk(CPoint point);
  // Clicks on the row outside its cells, and a right click on a cell, which
  // the cell hears of while the row is not being edited.
  virtual void OnClickRow(CPoint /*point*/) {}
  virtual void OnRClickRow(CPoint /*point*/) {}
  virtual void OnRClickValue(CPoint point, BOOL changedCell);
  // Whether the focus may leave the current cell for `newFocus`.
  virtual BOOL OnKillFocus(CWnd* newFocus);
  BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
  // A disabled row is not edited; one that does not allow editing shows
  // its editor read-only.
  void Enable(BOOL enable) { m_bEnabled = enable; }
  void AllowEdit(BOOL allow) { m_bAllowEdit = allow; }

  // Layout and drawing as the grid runs them. Shift moves the row and its
  // cells by a scroll; cells of frozen columns stay put on a horizontal
  // scroll and are repainted instead.
  void Shift(int dx, int dy);
  // Moves the row by the grid's row shifts since it was last placed or
  // moved: a scroll moves the rows on screen only, the others follow when
  // they are read.
  void FollowRowShift() const;
  // Places the button of each cell that shows one.
  void RepositionButtons();
  // Where the caption's tooltip goes; empty for a row not shown.
  virtual CRect GetNameTooltipRect();
  // Tooltip texts, empty unless the last drawing cut the text: the caption,
  // and the value shown on a group caption row (none in the base row).
  virtual CString GetNameTooltip();
  virtual CString GetValueTooltip() { return CString(); }
  // Hooks of the layout: the row's and a cell's rectangle may be changed,
  // and the row hears where it was before.
  virtual void OnAdjustRowRect(CRect& /*rect*/) {}
  virtual void OnAdjustItemRect(CRect& /*rect*/, CDovoGridItem* /*item*/) {}
  virtual void OnPosSizeChanged(CRect /*oldRect*/) {}
  // The caption of a row without cells, or of a group row made for grouping;
  // any other row draws its preview there while the grid shows previews.
  virtual void OnDrawName(CDC* dc, CRect rect);
  // The preview area of a row with cells; the base row has none.
  virtual void OnDrawPreview(CDC* /*dc*/, CRect /*rect*/) {}
  virtual void OnDrawExpandBox(CDC* dc, CRect rect);
  virtual void OnDrawRowMarker(CDC* dc, CRect rect);
  // Each cell clipped to rect; cells of merged blocks are left to the grid.
  virtual void OnDrawItems(CDC* dc, CRect rect);
  // On paper, while the grid prints: the caption of a row without cells,
  // and the cells of the page's columns.
  virtual void OnPrintName(CDC* dc, CRect rect);
  virtual void OnPrintItems(CDC* dc, CRect rect);
  // The last caption drawn did not fit.
  BOOL IsNameTruncated() const { return m_bNameTruncated; }
  // The colours and brush of an in-place editor of the row: the grid's group
  // or background brush when it has one, else null.
  virtual HBRUSH OnCtlColor(CDC* dc, UINT ctlColor);

  // Accessibility. Child ids: 0 the row; with the grid's row header shown
  // 1 is the header cell and 2 on the items, else 1 on the items. Items
  // describe themselves into the row's record.
  BOOL FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) override;
  CWnd* GetAccessibleParentWnd() override;
  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** result) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;

  // Row ordering in the grid's display list: this row goes in after every
  // listed row that compares equal to it, with the group rows it needs in
  // front of it. CreateGroupRows makes the group rows of the levels past
  // the shared one before where (moved up past the group rows of the entries
  // that follow) and answers the position of the row's innermost group row.
  void AddToSortedList(CList<CDovoGridRow*, CDovoGridRow*>& list);
  void AddToGroupedList(CList<CDovoGridRow*, CDovoGridRow*>& list);
  POSITION CreateGroupRows(CList<CDovoGridRow*, CDovoGridRow*>& list, POSITION& where, POSITION first, int level,
                           CDovoGridRow* row);
  // Whether the group depth levels above the row's innermost group of the
  // previous rebuild was expanded; TRUE when there was none.
  BOOL GetPreviousGroupExpanded(CDovoGridRow* row, int depth);

  // The current cell's editor input, for the cell of this row: a character
  // typed on the grid, its list closing with an entry chosen and at all,
  // and whether its editor may lose the focus. The editor's windows are
  // null while the row is not edited.
  virtual BOOL PushChar(UINT character);
  virtual void OnSelectCombo();
  virtual void OnCloseCombo();
  virtual BOOL OnEditKillFocus();
  CWnd* GetInPlaceEditWnd() const;
  CWnd* GetInPlaceComboWnd() const;
  CWnd* GetInPlaceSpinWnd() const;

 private:
  // The grid's current cell when it belongs to this row, else null.
  CDovoGridItem* GetCurrentItem() const;
  friend class CDovoGridCtrl;

  // The items of packed cells, placed where the last layout put the row.
  void MakeItems() const;
  void AddCellItem(int column, const CString* text, int image);

  struct LayoutUnits;
  // Reposition, with the items placed now only when the row meets the band
  // from shownTop to shownBottom; the others are placed when first read.
  void Place(int& y, int shownTop, int shownBottom);
  // The items across the columns, in the band from top down.
  void PlaceItems(const LayoutUnits& units, int indent, int top, int height);
  void PlacePendingItems();
  // Where the row lies now, its cells left as the layout pass left them.
  const CRect& GetBandRect() const;
  // The rectangle a pass that placed rows by their index gave this row.
  void PlaceByIndex();
  void RemoveSubItem(CDovoGridRow* row);
  // OnEdit without a point: the grid's current cell of this row.
  BOOL EditCurrentItem();
  void PrintExpandBox(CDC* dc, const CRect& rect, BOOL opened);
  // Where a click expands or collapses a group row.
  CRect GetExpandBoxArea() const;
  void AddExtraLines(int lines);
  // What an accessible child id addresses; item is set for an item.
  enum class AccessibleChild { kSelf, kRowHeader, kItem, kNothing };
  AccessibleChild ResolveAccessibleChild(const VARIANT& child, CDovoGridItem*& item) const;
  // The grid window that shows the row; null without one.
  CWnd* AccessibleGridWnd() const;

  CArray<CDovoGridItem*, CDovoGridItem*> m_arrItems;
  // The cells until their items are made; then null.
  std::unique_ptr<GridPackedCells, GridPackedCells::Deleter> m_pPackedCells;
  CDovoGridCtrl* m_pGrid = nullptr;
  DWORD_PTR m_dwData;
  CRect m_Rect;
  // The grid's total row shift that m_Rect and the items' rectangles reflect.
  CPoint m_ptPlacedShift;
  // Items left unplaced by the last layout pass, and what that pass would
  // have placed them by: the band's top below m_Rect.top, its height, the
  // first cell's indent, the sideways scroll and the grid's row shift.
  struct PendingItems {
    int top = 0;
    int height = 0;
    int indent = 0;
    int horzScroll = 0;
    CPoint rowShift;
  };
  bool m_bItemsPending = false;
  PendingItems m_pendingItems;
  BOOL m_bGroup = FALSE;
  BOOL m_bExpanded = TRUE;
  BOOL m_bSelected = FALSE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bAllowEdit = TRUE;
  DWORD m_dwFlags = 0;
  // The group row this row is listed under; not owned.
  CDovoGridRow* m_pParent = nullptr;
  // Direct sub-rows in order; not owned.
  CList<CDovoGridRow*, CDovoGridRow*> m_lstSubItems;
  // Direct sub-rows of more than one line.
  int m_nMultiLineSubItems = 0;
  int m_nRowId = -1;
  // The pass that left this row to be placed by its index when first read;
  // 0 once placed. Next to the id, which that pass writes too.
  int m_nPendingPass = 0;
  int m_nLines = 1;
  BOOL m_bInPlaceEdit = FALSE;

 protected:
  // The caption's printing, shared with the rows that always show one.
  void PrintCaption(CDC* dc, CRect rect, const CString& caption);

  BOOL m_bNameTruncated = FALSE;

  // find, accessibility and report
 public:
  // The text shown under the row's cells while the grid shows previews;
  // the base row has none.
  virtual CString GetPreviewText() const { return CString(); }
  // With key routing off, keys the grid does not use in an open editor go
  // to the row, which hands them to its current cell's editor.
  BOOL IsKeyRouting() const { return m_bKeyRouting; }
  void SetKeyRouting(BOOL routing) { m_bKeyRouting = routing; }
  virtual BOOL OnEditorKeyDown(MSG* pMsg);

 private:
  BOOL m_bKeyRouting = TRUE;
};
