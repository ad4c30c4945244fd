#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoGridCtrl;
class CDovoGridItem;

// One line of the grid: one item per column, addressed by column index.
// Owns its items; the grid owns the row once it is added.
class CDovoGridRow : public CObject {
  DECLARE_DYNCREATE(CDovoGridRow)

 public:
  // The column count is not used: items come from AddItem or the grid's
  // row factory.
  explicit CDovoGridRow(int columnCount = 0, DWORD_PTR data = 0);
  ~CDovoGridRow() override;
  CDovoGridRow(const CDovoGridRow&) = delete;
  CDovoGridRow& operator=(const CDovoGridRow&) = delete;

  // Null for an index outside the row's items.
  CDovoGridItem* GetItem(int column) const;
  int GetItemCount() const { return static_cast<int>(m_arrItems.GetSize()); }
  // Makes this row the item's owner and gives it its column index.
  void AddItem(CDovoGridItem* item);
  // The grid's item factory; null without a grid.
  virtual CDovoGridItem* CreateItem(int row, int column);

  void AttachToGrid(CDovoGridCtrl* grid) { m_pGrid = grid; }
  CDovoGridCtrl* GetOwnerList() const { return m_pGrid; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR data) { m_dwData = data; }
  // The row's position in the list being displayed; -1 until added.
  int GetRowId() const { return m_nRowId; }
  const CRect& GetRect() const { return m_Rect; }

  // The grid's current row, or marked selected by a selection range.
  BOOL IsSelected() const;
  // Whether a selection range may mark the row.
  virtual BOOL IsSelectable() const;

  // Takes the next row id, its rectangle from y and its items' rectangles
  // across the columns; y moves to the next row's top.
  void Reposition(int& y);

  // In-place editing as the grid drives it: the cell under the
  // point, or the grid's current cell without one, opens its editor;
  // OnUpdateValue stores what the open editor holds (FALSE when the cell
  // refuses it) or, with no editor open, reports the current cell changed.
  virtual BOOL OnUpdateValue();
  virtual BOOL OnEdit(LPPOINT point);
  virtual BOOL OnEndEdit();
  virtual BOOL OnDblClk(CPoint point);
  // Whether the focus may leave the current cell for `newFocus`.
  virtual BOOL OnKillFocus(CWnd* newFocus);
  BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
  // A disabled row is not edited; one that does not allow editing shows
  // its editor read-only.
  BOOL IsEnabled() const { return m_bEnabled; }
  void Enable(BOOL enable) { m_bEnabled = enable; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  void AllowEdit(BOOL allow) { m_bAllowEdit = allow; }

 private:
  friend class CDovoGridCtrl;

  CArray<CDovoGridItem*, CDovoGridItem*> m_arrItems;
  CDovoGridCtrl* m_pGrid = nullptr;
  DWORD_PTR m_dwData;
  CRect m_Rect;
  BOOL m_bSelected = FALSE;
  int m_nRowId = -1;
  BOOL m_bInPlaceEdit = FALSE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bAllowEdit = TRUE;
};
