#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoEdit.h"

class CDovoGridCtrl;

// One column's box of the grid's filter bar: each change of its text filters
// the rows at once, Escape empties it (or, empty already, every box), and Tab
// moves to the next column's box.
class CDovoGridFilterEdit : public CDovoEdit {
  DECLARE_DYNAMIC(CDovoGridFilterEdit)

 public:
  CDovoGridFilterEdit(CDovoGridCtrl* grid, int column) : m_pGrid(grid), m_nColumn(column) {}

  int GetColumn() const { return m_nColumn; }

 protected:
  afx_msg BOOL OnChange();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL HasGridWindow() const;

  // Not owned.
  CDovoGridCtrl* m_pGrid;
  int m_nColumn;
};
