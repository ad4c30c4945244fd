#pragma once
#include <afxdlgs.h>

class CDovoGridCtrl;

// The grid's modeless find dialog. Made with new by the grid, it deletes
// itself when its window goes and tells the grid then.
class CDovoGridFindDlg : public CFindReplaceDialog {
  DECLARE_DYNAMIC(CDovoGridFindDlg)

 public:
  explicit CDovoGridFindDlg(CDovoGridCtrl* grid) : m_pGrid(grid) {}
  ~CDovoGridFindDlg() override;

  CDovoGridCtrl* GetGrid() const { return m_pGrid; }
  // The grid is going first: the dialog no longer tells it anything.
  void DetachGrid() { m_pGrid = nullptr; }

 private:
  CDovoGridCtrl* m_pGrid;
};
