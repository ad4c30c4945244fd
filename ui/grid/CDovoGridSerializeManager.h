#pragma once
#include <afx.h>

class CDovoGridCtrl;

// Carries the grid's rows and cells to and from the clipboard and drags.
// Made by the grid when its window is set up and owned by it.
class CDovoGridSerializeManager : public CObject {
 public:
  explicit CDovoGridSerializeManager(CDovoGridCtrl* grid) : m_pGrid(grid) {}
  CDovoGridCtrl* GetOwnerGrid() const { return m_pGrid; }

 private:
  CDovoGridCtrl* m_pGrid;
};
