#pragma once
#include <afx.h>

class CDovoGridCtrl;

// Carries the grid's rows and cells to and from the clipboard and drags.
// Made by the grid when its window is set up and owned by it.
class CDovoGridSerializeManager : public CObject {
 public:
  explicit CDovoGridSerializeManager(CDovoGridCtrl* grid) : m_pGrid(grid) {}
  CDovoGridCtrl* GetOwnerGrid() const { return m_pGrid; }
  // What a copy carries: 1 whole rows, 2 cells. Flag 0x1 chooses rows, else 0x2
  // cells; flags without either are refused.
  virtual BOOL SetClipboardFormatType(DWORD flags);
  DWORD GetClipboardFormatType() const { return m_dwFormatType; }
  // The registered clipboard format of the kind copied.
  UINT GetClipboardFormat() const;
  CString GetClipboardFormatName() const;

 private:
  CDovoGridCtrl* m_pGrid;
  DWORD m_dwFormatType = 2;
};
