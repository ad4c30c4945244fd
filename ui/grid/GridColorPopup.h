#pragma once
#include <afxwin.h>

#include "ui/pickers/CColorPopup.h"

class CDovoGridCtrl;

// The colour popup of a grid's colour cell: as its window goes, the grid
// hears that it closed.
class GridColorPopup : public CColorPopup {
 public:
  GridColorPopup(CDovoGridCtrl* grid, const CArray<COLORREF, COLORREF>& colors, COLORREF color, int columns,
                 COLORREF colorAutomatic);

  void PassColorToGrid(COLORREF color) override;

 protected:
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // The grid, while its window lives: one already gone is not called.
  CDovoGridCtrl* LiveGrid() const;

  // The grid by its window, so that a grid already gone is not called.
  HWND m_hGrid = nullptr;
};
