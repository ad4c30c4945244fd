#pragma once
#include <afxcoll.h>
#include <afxwin.h>

#include "ui/grid/CDovoBaseFilterPopupMenu.h"

class CDovoGridCtrl;
struct DOVO_FILTER_COLUMN_INFO;

// The filter popup of a grid column: the grid's filter menu above the
// column's values. OK writes the choice into the column's filter record and
// sends the command to the grid, which filters its rows again.
class CDovoGridFilterPopupMenu : public CDovoBaseFilterPopupMenu {
  DECLARE_DYNAMIC(CDovoGridFilterPopupMenu)

 public:
  // The record belongs to the grid's filter; neither it nor the grid is owned.
  CDovoGridFilterPopupMenu(UINT commandId, const CStringList& values, DOVO_FILTER_COLUMN_INFO* info,
                           CDovoGridCtrl* grid);

  BOOL IsAll() const override;
  void SetAll(BOOL all) override;
  BOOL IsValueSelected(const CString& value) const override;
  void AddValue(const CString& value) override;
  // The grid's own command goes to the grid; any other as the base sends it.
  void Apply(CWnd* target, UINT commandId) override;

  DOVO_FILTER_COLUMN_INFO* GetColumnInfo() const { return m_pColumnInfo; }
  CDovoGridCtrl* GetGrid() const { return m_pGrid; }

 private:
  DOVO_FILTER_COLUMN_INFO* m_pColumnInfo;
  CDovoGridCtrl* m_pGrid;
};
