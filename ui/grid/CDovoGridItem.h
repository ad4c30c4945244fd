#pragma once
#include <afxdisp.h>
#include <afxwin.h>

class CDovoGridRow;
class CDovoGridCtrl;

// One cell of the grid: a VARIANT value shown as text, an image, and the
// rectangle the row's layout gives it. Owned by its row.
class CDovoGridItem : public CObject {
  DECLARE_DYNCREATE(CDovoGridItem)

 public:
  // An empty value (VT_EMPTY) and a clean label.
  CDovoGridItem() = default;
  ~CDovoGridItem() override = default;
  CDovoGridItem(const CDovoGridItem&) = delete;
  CDovoGridItem& operator=(const CDovoGridItem&) = delete;

  // Called by the grid's item factory right after creation; FALSE makes the
  // factory drop the item.
  virtual BOOL OnItemCreated(int row, int column);

  void SetOwnerRow(CDovoGridRow* row) { m_pGridRow = row; }
  CDovoGridRow* GetOwnerRow() const { return m_pGridRow; }
  CDovoGridCtrl* GetOwnerList() const;
  int GetColumnId() const { return m_iColumn; }

  // Takes a value of any type while the item is empty, afterwards only one
  // of the type it holds; a value of another type is ignored.
  void SetValue(const VARIANT& value, BOOL redraw = TRUE);
  const VARIANT& GetValue() const { return m_varValue; }
  // The value as display text, formatted again after every change.
  CString GetLabel();
  virtual CString FormatItem();

  void SetImage(int image, BOOL redraw = TRUE);
  int GetImage() const { return m_iImage; }

  void Select(BOOL select) { m_bSelected = select; }
  BOOL IsSelected() const { return m_bSelected; }

  const CRect& GetRect() const { return m_Rect; }
  // Invalidates the cell in the grid window and updates the window unless
  // the grid holds updates back.
  void Redraw();

  // In-place editing. A plain cell opens no editor of its own: OnEdit
  // answers FALSE. A cell with an editor makes it a child of the grid with
  // control id 1; OnUpdateValue takes its text into the value and is FALSE
  // when the text does not fit the cell.
  virtual BOOL OnEdit(LPPOINT /*point*/) { return FALSE; }
  virtual BOOL OnEndEdit() { return TRUE; }
  virtual BOOL OnUpdateValue() { return TRUE; }
  virtual BOOL OnDblClk(CPoint /*point*/) { return FALSE; }
  virtual BOOL OnKillFocus(CWnd* /*newFocus*/) { return TRUE; }
  virtual CWnd* GetInPlaceWnd() const { return nullptr; }

 private:
  friend class CDovoGridRow;

  COleVariant m_varValue;
  CString m_strLabel;
  BOOL m_bLabelDirty = FALSE;
  CDovoGridRow* m_pGridRow = nullptr;
  CRect m_Rect;
  BOOL m_bSelected = FALSE;
  int m_iColumn = -1;
  int m_iImage = -1;
};
